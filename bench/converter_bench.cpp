// zifferlinge_bench: the converters of the language table, ICU's rule-based
// spellout on the same numbers, and ListRange, timed with Google Benchmark.
//
// Every position of the language table is covered, in both forms (SpellX and
// SpellXInto), each beside its floor: the same bytes, already known, copied
// into a reused buffer (for Into) or made into a new string (for SpellX).
#include <benchmark/benchmark.h>

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "listing/listing.h"
#include "numberwords/language_table.h"

namespace {

constexpr std::int32_t kRangeCount = 25'000;
constexpr std::int32_t kSampleCount = 25'000;
constexpr std::uint32_t kSampleSeed = 0x5A1F'F3E1u;

// The languages for which ICU has spellout rules, by the code our language
// table uses for them. Japanese in transcription has no ICU counterpart, so
// ICU's "ja" stands beside the numeral signs (position 7, code "ja").
constexpr std::array<std::string_view, 16> kIcuLocales = {
    "de", "da", "en", "eo", "fr", "el", "it", "ja", "nl", "pl", "ru", "sv", "es", "cs", "tr", "hu"};

std::vector<std::int32_t> RangeNumbers() {
    std::vector<std::int32_t> numbers(kRangeCount);
    for (std::int32_t i = 0; i < kRangeCount; ++i) numbers[static_cast<std::size_t>(i)] = i + 1;
    return numbers;
}

// Uniform in 1..999,999,999. mt19937's sequence is fixed by the standard and
// the mapping is spelled out here (not uniform_int_distribution, whose
// algorithm differs between libraries), so every build gets the same numbers.
std::vector<std::int32_t> RandomNumbers() {
    std::mt19937 generator(kSampleSeed);
    std::vector<std::int32_t> numbers(kSampleCount);
    for (auto& n : numbers) {
        const std::uint64_t r = generator();
        n = 1 + static_cast<std::int32_t>((r * 999'999'999u) >> 32);
    }
    return numbers;
}

const std::vector<std::int32_t>& NumberSet(bool random) {
    static const std::vector<std::int32_t> range = RangeNumbers();
    static const std::vector<std::int32_t> sample = RandomNumbers();
    return random ? sample : range;
}

const char* SetName(bool random) { return random ? "random" : "range"; }

void Finish(benchmark::State& state, std::size_t count, std::int64_t bytes) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
    state.SetBytesProcessed(bytes);
    state.counters["time_per_number"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(count),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SpellNumbers(benchmark::State& state, numberwords::SpellProc spell, bool random) {
    const std::vector<std::int32_t>& numbers = NumberSet(random);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            std::string words = spell(n);
            bytes += static_cast<std::int64_t>(words.size());
            benchmark::DoNotOptimize(words.data());
        }
    }
    Finish(state, numbers.size(), bytes);
}

// The words into one reused buffer, as a listing writes its rows.
void SpellNumbersInto(benchmark::State& state, numberwords::SpellIntoProc spell, bool random) {
    const std::vector<std::int32_t>& numbers = NumberSet(random);
    char out[numberwords::kSpellBufferSize];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            const std::size_t size = spell(n, out);
            bytes += static_cast<std::int64_t>(size);
            benchmark::DoNotOptimize(out);
            benchmark::ClobberMemory();
        }
    }
    Finish(state, numbers.size(), bytes);
}

// The texts of a number set, worked out beforehand, back to back.
struct KnownTexts {
    std::string bytes;
    std::vector<std::uint32_t> offset;  // text i is bytes[offset[i], offset[i + 1])
};

KnownTexts KnownTextsOf(numberwords::SpellProc spell, bool random) {
    KnownTexts known;
    known.offset.push_back(0);
    for (const std::int32_t n : NumberSet(random)) {
        known.bytes += spell(n);
        known.offset.push_back(static_cast<std::uint32_t>(known.bytes.size()));
    }
    return known;
}

// The floor of SpellXInto: the same bytes, already known, copied into a
// reused buffer.
void CopyKnownTexts(benchmark::State& state, numberwords::SpellProc spell, bool random) {
    const KnownTexts known = KnownTextsOf(spell, random);
    const std::size_t count = known.offset.size() - 1;
    char out[numberwords::kSpellBufferSize];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t size = known.offset[i + 1] - known.offset[i];
            std::memcpy(out, known.bytes.data() + known.offset[i], size);
            bytes += static_cast<std::int64_t>(size);
            benchmark::DoNotOptimize(out);
            benchmark::ClobberMemory();
        }
    }
    Finish(state, count, bytes);
}

// The floor of SpellX: a new string of the same bytes, already known.
void NewStringsOfKnownTexts(benchmark::State& state, numberwords::SpellProc spell, bool random) {
    const KnownTexts known = KnownTextsOf(spell, random);
    const std::size_t count = known.offset.size() - 1;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            std::string words(known.bytes.data() + known.offset[i], known.offset[i + 1] - known.offset[i]);
            bytes += static_cast<std::int64_t>(words.size());
            benchmark::DoNotOptimize(words.data());
        }
    }
    Finish(state, count, bytes);
}

// The floor of the window's listing of 1..rows: each row's numeral and words
// written through SpellInto into one reused buffer, in this process, which
// never loads Qt, so that the figure carries no cost of the window's process.
void ListingFloor(benchmark::State& state, numberwords::SpellIntoProc spell, std::int32_t rows) {
    char out[16 + numberwords::kSpellBufferSize];
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (std::int32_t n = 1; n <= rows; ++n) {
            char* const numeralEnd = std::to_chars(out, out + 16, n).ptr;
            const std::size_t size = spell(n, numeralEnd);
            bytes += static_cast<std::int64_t>(size) + (numeralEnd - out);
            benchmark::DoNotOptimize(out);
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
    state.SetBytesProcessed(bytes);
}

// As a C++ user of ICU would spell many numbers: one formatter, built once,
// and for each number its text as a new UTF-8 string, like our converters
// return a new string. The UnicodeString is reused, which only helps ICU.
void IcuSpellNumbers(benchmark::State& state, const std::string& locale, bool random) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) {
        state.SkipWithError(u_errorName(status));
        return;
    }
    const std::vector<std::int32_t>& numbers = NumberSet(random);
    icu::UnicodeString text;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::int32_t n : numbers) {
            text.remove();
            formatter.format(n, text);
            std::string utf8;
            text.toUTF8String(utf8);
            bytes += static_cast<std::int64_t>(utf8.size());
            benchmark::DoNotOptimize(utf8.data());
        }
    }
    Finish(state, numbers.size(), bytes);
}

void ListRangeRows(benchmark::State& state, std::size_t position) {
    const std::string to = std::to_string(listing::kMaxRows);
    for (auto _ : state) {
        listing::ListingResult result = listing::ListRange("1", to, position);
        benchmark::DoNotOptimize(result.Rows.data());
    }
    state.SetItemsProcessed(state.iterations() * listing::kMaxRows);
    state.counters["time_per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * listing::kMaxRows,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Shows which rules ICU really uses for a code: a locale without its own
// spellout rules would fall back to the root rules and compare nothing.
void ReportIcuLocale(std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    const std::string name(code);
    icu::RuleBasedNumberFormat formatter(icu::URBNF_SPELLOUT, icu::Locale(name.c_str()), status);
    if (U_FAILURE(status)) {
        std::fprintf(stderr, "note: ICU %s: %s\n", name.c_str(), u_errorName(status));
        return;
    }
    icu::UnicodeString text;
    formatter.format(static_cast<std::int32_t>(123'456'789), text);
    std::string utf8;
    text.toUTF8String(utf8);
    const char* actual = formatter.getLocale(ULOC_ACTUAL_LOCALE, status).getName();
    std::fprintf(stderr, "note: ICU %s (rules of \"%s\"): 123456789 = %s\n", name.c_str(), actual, utf8.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

    // Ours and ICU's for one language side by side, so that both are timed
    // in the same stretch of a busy machine.
    for (const std::string_view code : kIcuLocales) {
        ReportIcuLocale(code);
        if (!numberwords::FindLanguage(code)) {
            std::fprintf(stderr, "note: ICU %.*s has no position\n", static_cast<int>(code.size()), code.data());
        }
    }
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const numberwords::LanguageEntry& language = numberwords::LanguageTable[p];
        const std::string code(numberwords::LanguageCode(p));
        const bool icu = std::find(kIcuLocales.begin(), kIcuLocales.end(), code) != kIcuLocales.end();
        for (const bool random : {false, true}) {
            const std::string suffix = code + "/" + SetName(random);
            benchmark::RegisterBenchmark(("Spell/" + suffix).c_str(), SpellNumbers, language.Spell, random);
            benchmark::RegisterBenchmark(
                ("NewString/" + suffix).c_str(), NewStringsOfKnownTexts, language.Spell, random);
            benchmark::RegisterBenchmark(("Into/" + suffix).c_str(), SpellNumbersInto, language.SpellInto, random);
            benchmark::RegisterBenchmark(("Copy/" + suffix).c_str(), CopyKnownTexts, language.Spell, random);
            if (icu) benchmark::RegisterBenchmark(("ICU/" + suffix).c_str(), IcuSpellNumbers, code, random);
        }
    }

    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const std::string code(numberwords::LanguageCode(p));
        benchmark::RegisterBenchmark(
            ("ListingFloor/" + code + "/25000").c_str(), ListingFloor, numberwords::LanguageTable[p].SpellInto, 25'000);
    }

    // German (the default position) and a few whose words are built differently:
    // long Latin-script words, display-font bytes, Slavic inflection.
    for (const std::string code : {"de", "en", "ja", "ru", "cs"}) {
        benchmark::RegisterBenchmark(
            ("ListRange/" + code + "/25000").c_str(), ListRangeRows, numberwords::FindLanguage(code).value());
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
