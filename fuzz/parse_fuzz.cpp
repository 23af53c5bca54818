// Parse and identify on arbitrary bytes: no crash or undefined behaviour
// (the sanitizers watch), and every number they give back really matches:
// its words are the text (exact), or match it under the lenient rule. The
// first byte picks the language; a number's words with the fuzzer's bytes
// mixed in are tried as well, so that the parse goes deep into its tables.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"

namespace {

[[noreturn]] void Fail(std::size_t position, std::int32_t n, const char* what) {
    std::fprintf(stderr, "position %zu, number %d: %s\n", position, static_cast<int>(n), what);
    std::abort();
}

void CheckText(std::size_t position, std::string_view text) {
    for (const std::int32_t n : numberwords::ParseExact(position, text)) {
        if (numberwords::LanguageTable[position].Spell(n) != text) Fail(position, n, "exact parse of other words");
    }
    for (const std::int32_t n : numberwords::ParseLenient(position, text)) {
        if (!numberwords::MatchesLeniently(position, text, n))
            Fail(position, n, "lenient parse of words that do not match");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return -1;
    const std::size_t position = data[0] % numberwords::LanguageTable.size();
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckText(position, rest);

    // A number's words, in its bytes and in UTF-8, with the rest spliced in.
    std::uint32_t n;
    std::memcpy(&n, data + 1, sizeof n);
    n = n % numberwords::kDomainLast + numberwords::kDomainFirst;
    const std::string words = numberwords::LanguageTable[position].Spell(static_cast<std::int32_t>(n));
    const std::string utf8 = numberwords::WordsToUtf8(words, numberwords::LanguageFont(position));
    const std::string_view splice = rest.substr(sizeof n);
    for (const std::string& base : {words, utf8}) {
        const std::size_t at = splice.empty() ? 0 : static_cast<unsigned char>(splice[0]) % (base.size() + 1);
        CheckText(position, base.substr(0, at) + std::string(splice) + base.substr(at));
    }

    for (const auto& match : numberwords::Identify(rest)) {
        if (!numberwords::MatchesLeniently(match.Position, rest, match.Number)) {
            Fail(match.Position, match.Number, "identify of words that do not match");
        }
    }
    return 0;
}
