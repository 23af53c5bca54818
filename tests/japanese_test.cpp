/*
 * Checks two Japanese spellers, one that writes a letter per sign and one that writes romanized
 * words. Each has a table for the normal range, a table for zero, negative and very large numbers,
 * and a sweep that tests the form of the texts and that no two numbers share one. The case tables
 * are constants at the top, and both sweeps take their numbers from SweepNumbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellJapaneseRomaji;
using numberwords::SpellJapaneseSigns;

using spelltest::Case;
using spelltest::ExpectAll;

// "a".."i" are the digits, "j" ten, "k" hundred, "l" thousand, "m" ten thousand.
const std::vector<Case> kSignsCases = {
    {1, "a"},
    {9, "i"},
    {10, "j"},
    {11, "ja"},
    {20, "bj"},
    {21, "bja"},
    {99, "iji"},
    {100, "k"},
    {101, "ka"},
    {110, "kj"},
    {200, "bk"},
    {999, "ikiji"},
    {1'000, "l"},
    {2'000, "bl"},
    {9'999, "ilikiji"},
    {10'000, "m"},
    {10'001, "ama"},
    {11'000, "aml"},
    {20'000, "bm"},
    {99'999, "imilikiji"},
    {100'000, "jm"},
    {110'000, "jam"},
    {123'456, "jbmcldkejf"},
    {1'000'000, "km"},
    {2'000'000, "bkm"},
    {100'000'000, "mm"},
    {100'010'000, "amam"},
    {123'456'789, "amblckdjemflgkhji"},
    {200'000'000, "bmm"},
    {999'999'999, "imilikijimilikiji"},
};

// Outside the listing's range: no sign for zero or for a negative number.
const std::vector<Case> kSignsOutsideCases = {
    {0, ""},
    {-1, ""},
    {-10'000, ""},
    {INT_MIN, ""},
    {1'000'000'000, "jmm"},
    {INT_MAX, "bjamdlgkdjhmclfkdjg"},
};

// A place word with a count is joined to it by a hyphen and ends in a blank, "ni-ju "; "hyaku" and
// "sen" end in one even without a count, while bare "ju" has a blank only when a unit follows.
// Some places change sound after certain digits: 300 is "san-byaku", 600 "roku-pyaku", 3'000
// "san-zen", 8'000 "has-sen". In the ten thousands each digit gets its own "man", so 123'456
// starts with "ju-man ni-man".
const std::vector<Case> kRomajiCases = {
    {1, "ichi"},
    {2, "ni"},
    {9, "kyu"},
    {10, "ju"},
    {11, "ju ichi"},
    {19, "ju kyu"},
    {20, "ni-ju "},
    {21, "ni-ju ichi"},
    {99, "kyu-ju kyu"},
    {100, "hyaku "},
    {101, "hyaku ichi"},
    {110, "hyaku ju"},
    {120, "hyaku ni-ju "},
    {200, "ni-hyaku "},
    {300, "san-byaku "},
    {400, "yon-hyaku "},
    {600, "roku-pyaku "},
    {800, "hachi-pyaku "},
    {999, "kyu-hyaku kyu-ju kyu"},
    {1'000, "sen "},
    {1'001, "sen ichi"},
    {2'000, "ni-sen "},
    {3'000, "san-zen "},
    {6'000, "roku-sen "},
    {8'000, "has-sen "},
    {8'888, "has-sen hachi-pyaku hachi-ju hachi"},
    {10'000, "ichi-man "},
    {10'001, "ichi-man ichi"},
    {11'000, "ichi-man sen "},
    {20'000, "ni-man "},
    {100'000, "ju-man "},
    {110'000, "ju-man ichi-man "},
    {123'456, "ju-man ni-man san-zen yon-hyaku go-ju roku"},
    {200'000, "ni-ju-man "},
    {1'000'000, "hyaku-man "},
    {2'000'000, "ni-hyaku-man "},
    {10'000'000, "sen-man "},
    {12'345'678, "sen-man ni-hyaku-man san-ju-man yon-man go-sen roku-pyaku nana-ju hachi"},
    {80'000'000, "has-sen-man "},
    {100'000'000, "ichi-oku "},
    {100'010'000, "ichi-oku ichi-man "},
    {123'456'789,
     "ichi-oku ni-sen-man san-byaku-man yon-ju-man go-man roku-sen nana-hyaku hachi-ju kyu"},
    {999'999'999,
     "kyu-oku kyu-sen-man kyu-hyaku-man kyu-ju-man kyu-man kyu-sen kyu-hyaku kyu-ju kyu"},
};

// Outside the listing's range: zero, the words of the magnitude behind "-",
// and counts of ten or more hundred-millions.
const std::vector<Case> kRomajiOutsideCases = {
    {0, "rei"},
    {-1, "-ichi"},
    {-20, "-ni-ju "},
    {1'000'000'000, "ju-oku "},
    {2'000'000'000, "ni-ju-oku "},
    {INT_MAX,
     "ni-ju ichi-oku yon-sen-man nana-hyaku-man yon-ju-man hachi-man san-zen roku-pyaku "
     "yon-ju nana"},
    {INT_MIN,
     "-ni-ju ichi-oku yon-sen-man nana-hyaku-man yon-ju-man hachi-man san-zen roku-pyaku "
     "yon-ju hachi"},
};

// Every number 1..200,000 and a fixed-seed sample up to 999,999,999.
std::vector<std::int32_t> SweepNumbers() { return spelltest::ModuloSample(20240613u); }

// 123'456 reads as 12 ten thousands, "jbm", then "cl" for 3000, "dk" for 400, "ej" for 50 and "f"
// for 6. A count of one is not written before "j", "k" or "l". Before "m" it depends on what
// follows: 10'000 is "m", but 10'001 is "ama".
TEST(JapaneseSigns, Signs) { ExpectAll(SpellJapaneseSigns, kSignsCases); }

// Zero and the negative numbers share the empty text, so they could not pass the sweep below,
// which demands a text that is neither empty nor shared.
TEST(JapaneseSigns, OutsideTheListingRange) { ExpectAll(SpellJapaneseSigns, kSignsOutsideCases); }

// Only the letters "a" to "m": no blank, nothing else.
TEST(JapaneseSigns, OnlySignLettersAndDistinctTexts) {
    std::unordered_map<std::string, std::int32_t> seen;  // text -> first number
    // The figure is a size hint that saves rehashing; the map still grows if the sample is larger.
    seen.reserve(250'000);
    for (const std::int32_t n : SweepNumbers()) {
        const std::string text = SpellJapaneseSigns(n);
        ASSERT_FALSE(text.empty()) << n;
        for (const char c : text) ASSERT_TRUE(c >= 'a' && c <= 'm') << n << ": " << text;
        // emplace leaves an existing entry alone, so the number read back is the first one with
        // this text. A number met twice finds itself and passes.
        EXPECT_EQ(seen.emplace(text, n).first->second, n) << "same text as another number: " << n;
    }
}

TEST(JapaneseRomaji, Words) { ExpectAll(SpellJapaneseRomaji, kRomajiCases); }

// Hundred-millions work unlike the ten thousands: the count is spelled whole and "oku" comes once,
// so 20 of them give "ni-ju-oku " and 21 give "ni-ju ichi-oku". The INT_MIN text ends one higher
// than the INT_MAX text.
TEST(JapaneseRomaji, OutsideTheListingRange) { ExpectAll(SpellJapaneseRomaji, kRomajiOutsideCases); }

// No leading blank, no two blanks in a row and no blank before a hyphen.
TEST(JapaneseRomaji, BlankRulesAndDistinctTexts) {
    std::unordered_map<std::string, std::int32_t> seen;  // text -> first number
    seen.reserve(250'000);
    for (const std::int32_t n : SweepNumbers()) {
        const std::string text = SpellJapaneseRomaji(n);
        // ASSERT ends the test on an empty text, so front() below has a character to read.
        ASSERT_FALSE(text.empty()) << n;
        EXPECT_NE(text.front(), ' ') << n;
        EXPECT_EQ(text.find("  "), std::string::npos) << n << ": " << text;
        // A count must lose its own trailing blank before the hyphen: 20 alone is "ni-ju ", but
        // 200'000 is "ni-ju-man ".
        EXPECT_EQ(text.find(" -"), std::string::npos) << n << ": " << text;
        EXPECT_EQ(seen.emplace(text, n).first->second, n) << "same text as another number: " << n;
    }
}

}  // namespace
