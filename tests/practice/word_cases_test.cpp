// The word-building cases: what they say of chosen numbers, that the forms
// of the scale words are read completely from the converters, and that every
// number meets some case.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "numberwords/language_table.h"
#include "word_cases.h"

namespace {

// Checks the practice cases against the converters from three sides: hand-picked numbers with
// names they must and must not meet, a sweep over the multipliers of each scale word, and a thin
// sample of the whole number range. A language code is first turned into its table position, which
// the practice functions take. The first two tests compare case names as text, the last one looks
// at the bit mask of CasesOf. A code the table lacks throws at value(), so a mistyped row cannot
// test some other language by accident.
std::size_t PositionOf(std::string_view code) { return numberwords::FindLanguage(code).value(); }

// Compares whole names byte for byte, so the UTF-8 quotes and umlauts in the rows below must equal
// those of the case table.
bool Meets(std::string_view code, std::int32_t n, std::string_view name) {
    const auto names = practice::CaseNamesOf(PositionOf(code), n);
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(WordCases, NumbersMeetTheCasesOfTheirDigits) {
    struct Row {
        std::string_view code;
        std::int32_t n;
        std::vector<std::string_view> meets;
        // Holds only the cases worth excluding; a number may meet others that neither list names.
        std::vector<std::string_view> misses;
    };
    // Some literals are split after a hex escape because the escape takes every hex digit that
    // follows: written in one piece, the "e" of "et un" would become part of \x9E.
    const Row rows[] = {
        {"de", 7, {"Einer (1 bis 9)"}, {"Zehn bis Neunzehn", "Hunderter", "eins am Ende (einhunderteins)"}},
        {"de", 101, {"Einer (1 bis 9)", "Hunderter", "eins am Ende (einhunderteins)"}, {"Tausender"}},
        {"de",
         1'000'000,
         {"Millionen", "Million als \xE2\x80\x9Emillion\xE2\x80\x9C"},
         {"Million als \xE2\x80\x9Emillionen\xE2\x80\x9C", "Einer (1 bis 9)"}},
        {"de",
         2'000'070,
         {"Millionen",
          "Glatte Zehner",
          "sech-, sieb- (sechzehn, siebzig)",
          "Million als \xE2\x80\x9Emillionen\xE2\x80\x9C"},
         {"Tausender"}},
        {"de", 45, {"Zehner mit Einern"}, {"Glatte Zehner"}},
        {"fr",
         71,
         {"soixante-dix bis quatre-vingt-dix-neuf",
          "\xE2\x80\x9E" "et un\xE2\x80\x9C (vingt et un)"},
         {}},
        {"fr", 80, {"Mehrzahl-s (quatre-vingts, deux cents)"}, {"\xE2\x80\x9E" "et un\xE2\x80\x9C (vingt et un)"}},
        {"fr", 201, {"Hunderter"}, {"Mehrzahl-s (quatre-vingts, deux cents)"}},
        {"en", 1'001'000, {"Komma nach thousand, million"}, {"\xE2\x80\x9E" "and\xE2\x80\x9C nach hundred"}},
        {"pl",
         22'000,
         {"Tausend als \xE2\x80\x9Etysi\xC4\x99" "cy\xE2\x80\x9C"},
         {"Tausend als \xE2\x80\x9Etysi\xC4\x85" "ce\xE2\x80\x9C"}},
        {"pl", 4'000, {"Tausend als \xE2\x80\x9Etysi\xC4\x85" "ce\xE2\x80\x9C"}, {}},
        {"cs", 300, {"Hundert als \xE2\x80\x9Esta\xE2\x80\x9C"}, {"Hundert als \xE2\x80\x9Eset\xE2\x80\x9C"}},
        {"ja-Latn", 8'300, {"Lautwandel (san-byaku, roku-pyaku, san-zen, has-sen)"}, {"man (Zehntausender)"}},
        {"ja-Latn", 420'000, {"man (Zehntausender)"}, {"Lautwandel (san-byaku, roku-pyaku, san-zen, has-sen)"}},
        {"ja", 1'110, {"\xE5\x8D\x81, \xE7\x99\xBE, \xE5\x8D\x83 ohne \xE4\xB8\x80"}, {"\xE4\xB8\x87 (Zehntausender)"}},
        {"tlh", 20'000, {"netlh (Zehntausender)", "Tausender"}, {"bIp (Hunderttausender)"}},
        {"uni", 105, {"Null in der Zahl (ze)"}, {}},
        {"da", 55, {"Zwanzigerz\xC3\xA4hlung (halvtreds bis halvfems)"}, {}},
    };
    for (const Row& row : rows) {
        for (const std::string_view name : row.meets)
            EXPECT_TRUE(Meets(row.code, row.n, name)) << row.code << " " << row.n << " " << name;
        for (const std::string_view name : row.misses)
            EXPECT_FALSE(Meets(row.code, row.n, name)) << row.code << " " << row.n << " " << name;
    }
}

// Where a language has form cases for a scale word, each multiplier's words
// take exactly one of them: no form of the converter is left out.
TEST(WordCases, FormCasesTakeEveryMultiplierOnce) {
    // The link to the case table is the German prefix alone. Its "als " keeps "Hundert als " from
    // counting "Hunderter" as a form.
    const std::pair<std::string_view, std::int32_t> scales[] = {
        {"Hundert als ", 100}, {"Tausend als ", 1000}, {"Million als ", 1'000'000}};
    // Guards against a test that passes by doing nothing: if the prefixes no longer matched, each
    // scale would be skipped below.
    int checked = 0;
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        for (const auto& entry : scales) {
            const std::string_view prefix = entry.first;  // a named copy: lambdas below capture it
            const std::int32_t scale = entry.second;
            const std::vector<std::string>& names = practice::CaseNames(p);
            const auto forms = std::count_if(
                names.begin(), names.end(), [&](const std::string& n) { return n.starts_with(prefix); });
            if (forms == 0) continue;
            EXPECT_GE(forms, 2) << numberwords::LanguageCode(p) << ": one form is no case";
            std::vector<int> used(names.size(), 0);
            // Hundreds stop at 9 because 10 * 100 is already a thousand. For the others 999 is the
            // largest multiplier; 999 * 1'000'000 still fits in 32 bits.
            for (std::int32_t m = 1; m <= (scale == 100 ? 9 : 999); ++m) {
                const auto met = practice::CaseNamesOf(p, m * scale);
                const auto taken = std::count_if(
                    met.begin(), met.end(), [&](std::string_view n) { return n.starts_with(prefix); });
                // None taken would mean a form that no case covers, two would mean cases that
                // overlap.
                EXPECT_EQ(taken, 1) << numberwords::LanguageCode(p) << " " << m * scale;
                for (std::size_t c = 0; c < names.size(); ++c)
                    used[c] += std::find(met.begin(), met.end(), names[c]) != met.end();
                ++checked;
            }
            // The other direction: a case that no multiplier takes could never be practised.
            for (std::size_t c = 0; c < names.size(); ++c) {
                if (names[c].starts_with(prefix)) {
                    EXPECT_GT(used[c], 0) << numberwords::LanguageCode(p) << ": " << names[c] << " never applies";
                }
            }
        }
    }
    // A hundred adds 9 checks, a thousand or a million 999 each, so even ten of the large scales
    // (9'990) are not enough alone.
    EXPECT_GT(checked, 10'000) << "the form cases of a dozen languages";
}

// The drawing of new numbers picks a case first, so every number must meet one.
TEST(WordCases, EveryNumberMeetsACase) {
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        // Each case is one bit of a CaseMask, which bounds how many a language may have.
        EXPECT_LE(practice::CaseNames(p).size(), 32u);
        // Runs through 1, 4, 13, 40 and so on up to 581'130'733, 19 numbers per language of very
        // different lengths.
        for (std::int64_t n = 1; n <= 999'999'999; n = n * 3 + 1) {
            EXPECT_NE(practice::CasesOf(p, static_cast<std::int32_t>(n)), 0u)
                << numberwords::LanguageCode(p) << " " << n;
        }
        // Round numbers have almost no digits to meet a case with, and the series above skips them
        // as well as the upper end.
        for (const std::int32_t n : {1000, 1'000'000, 100'000'000, 999'999'999}) EXPECT_NE(practice::CasesOf(p, n), 0u);
    }
    // The table's size is the first position past its end.
    EXPECT_THROW(practice::CaseNames(numberwords::LanguageTable.size()), std::out_of_range);
}

}  // namespace
