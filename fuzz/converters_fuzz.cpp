// Every converter on arbitrary 32-bit numbers: no crash or undefined
// behaviour (the sanitizers watch), the same text on a second call, only
// bytes that the position's display code defines, and within 1..999,999,999
// the language's blank rules.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "numberwords/language_table.h"
#include "word_rules.h"

namespace {

[[noreturn]] void Fail(std::size_t position, std::int32_t n, const char* what, const std::string& words) {
    std::fprintf(stderr, "position %zu, number %d: %s: \"%s\"\n", position, static_cast<int>(n), what, words.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(std::int32_t)) return -1;
    std::int32_t n;
    std::memcpy(&n, data, sizeof n);
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const numberwords::SpellProc spell = numberwords::LanguageTable[p].Spell;
        const std::string words = spell(n);
        if (spell(n) != words) Fail(p, n, "a second call gave another text", words);
        if (!wordrules::AllBytesDefined(p, words)) Fail(p, n, "undefined byte", words);
        if (numberwords::InDomain(n)) {
            if (const unsigned faults = wordrules::Check(p, static_cast<std::uint32_t>(n), words); faults != 0) {
                Fail(p, n, "breaks the language's rules", words);
            }
        }
    }
    return 0;
}
