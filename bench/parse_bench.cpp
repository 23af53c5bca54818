// parse_bench: words back to numbers, ours beside ICU's rule-based spellout
// parse, timed with Google Benchmark.
//
// For every language: ParseExact of the converter's bytes, ParseLenient of
// the words in UTF-8 and Identify of the same UTF-8 over all languages; for
// the languages ICU has, ICU's parse of its own words for the same numbers,
// strict and lenient. The numbers are every 25th of the converter bench's two
// sets (1..25,000 and its random sample of 1..999,999,999), with the offset
// moving through all 25 places, so that ICU's lenient parse, which takes up
// to milliseconds a text, keeps the run short; every benchmark uses the same
// numbers.
#include <benchmark/benchmark.h>

#include <unicode/fmtable.h>
#include <unicode/locid.h>
#include <unicode/parsepos.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"

namespace {

constexpr std::int32_t kSetCount = 25'000;
constexpr std::uint32_t kSampleSeed = 0x5A1F'F3E1u;  // the converter bench's sample
constexpr std::size_t kStride = 25;

constexpr std::array<std::string_view, 16> kIcuLocales = {
    "de", "da", "en", "eo", "fr", "el", "it", "ja", "nl", "pl", "ru", "sv", "es", "cs", "tr", "hu"};

std::vector<std::int32_t> Strided(const std::vector<std::int32_t>& all) {
    std::vector<std::int32_t> some;
    for (std::size_t k = 0; k * kStride < all.size(); ++k) {
        const std::size_t i = k * kStride + k % kStride;
        if (i < all.size()) some.push_back(all[i]);
    }
    return some;
}

const std::vector<std::int32_t>& NumberSet(bool random) {
    static const std::vector<std::int32_t> range = [] {
        std::vector<std::int32_t> numbers(kSetCount);
        for (std::int32_t i = 0; i < kSetCount; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
        return Strided(numbers);
    }();
    static const std::vector<std::int32_t> sample = [] {
        std::mt19937 generator(kSampleSeed);
        std::vector<std::int32_t> numbers(kSetCount);
        for (auto& n : numbers) {
            const std::uint64_t r = generator();
            n = 1 + static_cast<std::int32_t>((r * 999'999'999u) >> 32);
        }
        return Strided(numbers);
    }();
    return random ? sample : range;
}

const char* SetName(bool random) { return random ? "random" : "range"; }

void Finish(benchmark::State& state, std::size_t count, std::size_t found) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.counters["time_per_text"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Every text must give its number back, or the timing means nothing.
    if (found != static_cast<std::size_t>(state.iterations()) * count)
        state.SkipWithError("a text was not parsed back");
}

std::vector<std::string> Texts(std::size_t position, bool random, bool utf8) {
    std::vector<std::string> texts;
    for (const std::int32_t n : NumberSet(random)) {
        const std::string words = numberwords::LanguageTable[position].Spell(n);
        texts.push_back(utf8 ? numberwords::WordsToUtf8(words, numberwords::LanguageFont(position)) : words);
    }
    return texts;
}

enum class Way { Exact, Lenient, Identify };

void OurParse(benchmark::State& state, std::size_t position, bool random, Way way) {
    const std::vector<std::string> texts = Texts(position, random, way != Way::Exact);
    const std::vector<std::int32_t>& numbers = NumberSet(random);
    std::vector<std::int32_t> found;
    std::size_t right = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (way == Way::Identify) {
                const auto matches = numberwords::Identify(texts[i]);
                right += std::find(matches.begin(), matches.end(), numberwords::LanguageMatch{position, numbers[i]}) !=
                         matches.end();
                benchmark::DoNotOptimize(matches.data());
                continue;
            }
            if (way == Way::Exact) numberwords::ParseExact(position, texts[i], found);
            else numberwords::ParseLenient(position, texts[i], found);
            right += std::binary_search(found.begin(), found.end(), numbers[i]);
            benchmark::DoNotOptimize(found.data());
        }
    }
    Finish(state, texts.size(), right);
    state.counters["position"] = static_cast<double>(position);  // for the summary's order
}

// ICU's parse of ICU's own words, as a C++ user of ICU would call it: one
// formatter built once, the texts as UnicodeStrings made beforehand (which
// only helps ICU).
void IcuParse(benchmark::State& state, const std::string& locale, bool random, bool lenient) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    formatter.setLenient(lenient);
    const std::vector<std::int32_t>& numbers = NumberSet(random);
    std::vector<icu::UnicodeString> texts;
    for (const std::int32_t n : numbers) {
        icu::UnicodeString text;
        formatter.format(n, text);
        texts.push_back(text);
    }
    std::size_t right = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            icu::Formattable result;
            icu::ParsePosition position(0);
            formatter.parse(texts[i], result, position);
            UErrorCode s = U_ZERO_ERROR;
            right += position.getIndex() > 0 && result.getInt64(s) == numbers[i];
            benchmark::DoNotOptimize(result);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
    state.counters["time_per_text"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(texts.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // ICU does not read all of its own words back; the share it does is shown.
    state.counters["parsed_back"] = static_cast<double>(right) /
                                    (static_cast<double>(state.iterations()) * static_cast<double>(texts.size()));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The tables of every language are built before any clock runs.
    numberwords::Identify("");
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const std::string code(numberwords::LanguageCode(p));
        const bool icu = std::find(kIcuLocales.begin(), kIcuLocales.end(), code) != kIcuLocales.end();
        for (const bool random : {false, true}) {
            const std::string suffix = code + "/" + SetName(random);
            benchmark::RegisterBenchmark(("ParseExact/" + suffix).c_str(), OurParse, p, random, Way::Exact);
            benchmark::RegisterBenchmark(("ParseLenient/" + suffix).c_str(), OurParse, p, random, Way::Lenient);
            benchmark::RegisterBenchmark(("Identify/" + suffix).c_str(), OurParse, p, random, Way::Identify);
            if (icu) {
                benchmark::RegisterBenchmark(("IcuParse/" + suffix).c_str(), IcuParse, code, random, false);
                benchmark::RegisterBenchmark(("IcuParseLenient/" + suffix).c_str(), IcuParse, code, random, true);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
