/*
 * Checks the Czech and Sorbian spellers in two ways. Tables of chosen numbers fix the exact bytes,
 * blanks included, and go through ExpectAll. Sweeps over many more numbers need no expected words:
 * they work out from the digits where blanks must stand, and keep each text in a map to find two
 * numbers that share one. The two languages follow different blank rules, so each sweep has its
 * own conditions, and each test builds its own map.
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

using numberwords::SpellCzech;
using numberwords::SpellSorbian;

using spelltest::Case;
using spelltest::ExpectAll;

// Words are NumLatin bytes; the AD that begins several of them is a letter.
const std::vector<Case> kCzechCases = {
    {1, "jeden"},
    {2, "dva"},
    {3, "t\xBFi"},
    {4, "\xACty\xBFi"},
    {5, "p\xEBt"},
    {6, "\xAD" "est"},
    {7, "sedm"},
    {8, "osm"},
    {9, "dev\xEBt"},
    {10, "deset"},
    {11, "jeden\xE1" "ct"},
    {12, "dvan\xE1" "ct"},
    {13, "t\xBFin\xE1" "ct"},
    {14, "\xACty\xBFn\xE1" "ct"},
    {15, "patn\xE1" "ct"},
    {16, "\xAD" "estn\xE1" "ct"},
    {17, "sedmn\xE1" "ct"},
    {18, "osmn\xE1" "ct"},
    {19, "devaten\xE1" "ct"},
    {20, "dvacet"},
    {21, "dvacetjeden"},
    {30, "t\xBFicet"},
    {40, "\xACty\xBFicet"},
    {50, "pades\xE1t"},
    {60, "\xAD" "edes\xE1t"},
    {70, "sedmdes\xE1t"},
    {80, "osmdes\xE1t"},
    {90, "decades\xE1t"},
    {99, "decades\xE1tdev\xEBt"},
    {100, "sto "},
    {101, "sto jeden"},
    {121, "sto dvacetjeden"},
    {200, "dv\xEB st\xEB "},
    {201, "dv\xEB st\xEB jeden"},
    {300, "t\xBFi sta "},
    {400, "\xACty\xBFi sta "},
    {500, "p\xEBt set "},
    {600, "\xAD" "est set "},
    {916, "dev\xEBt set \xAD" "estn\xE1" "ct"},
    {999, "dev\xEBt set decades\xE1tdev\xEBt"},
    {1'000, "tis\xED" "c "},
    {1'001, "tis\xED" "c jeden"},
    {1'100, "tis\xED" "c sto "},
    {2'000, "dva tis\xED" "ce "},
    {4'999, "\xACty\xBFi tis\xED" "ce dev\xEBt set decades\xE1tdev\xEBt"},
    {5'000, "p\xEBt tis\xED" "c "},
    {21'000, "dvacetjeden tis\xED" "c "},
    {22'000, "dvacetdva tis\xED" "c "},
    {100'000, "sto  tis\xED" "c "},
    {101'000, "sto jeden tis\xED" "c "},
    {200'000, "dv\xEB st\xEB  tis\xED" "c "},
    {300'005, "t\xBFi sta  tis\xED" "c p\xEBt"},
    {1'000'000, "milion "},
    {1'000'001, "milion jeden"},
    {1'002'000, "milion dva tis\xED" "ce "},
    {2'000'000, "dva miliony "},
    {3'000'000, "t\xBFi miliony "},
    {5'000'000, "p\xEBt milion\xFB "},
    {21'000'000, "dvacetjeden milion\xFB "},
    {100'000'000, "sto  milion\xFB "},
    {999'999'999,
     "dev\xEBt set decades\xE1tdev\xEBt milion\xFB dev\xEBt set decades\xE1tdev\xEBt tis\xED"
     "c dev\xEBt set decades\xE1tdev\xEBt"},
};

// Literals are split after a hex escape when the next letter is a hex digit, because an escape
// takes in every hex digit that follows: "\xEF" "e" in one piece would read as a single, longer
// escape. From 21 on the unit stands before the ten, joined by "a": 64 is 4, "a", 60. Behind a
// hundred the rest is led in by "a " and closed by a blank, so 101 ends in a blank while 1 does
// not.
const std::vector<Case> kSorbianCases = {
    {1, "jedyn"},
    {2, "dwaj"},
    {3, "t\xBFi"},
    {4, "\xADtyri"},
    {5, "pje\xE7"},
    {6, "\xAD\xEBs\xE7"},
    {7, "sydom"},
    {8, "wosom"},
    {9, "d\xEF" "ewje\xE7"},
    {10, "d\xEF" "esa\xE7"},
    {11, "j\xEB" "dna\xE7" "e"},
    {12, "dwana\xE7" "e"},
    {13, "t\xBFina\xE7" "e"},
    {14, "\xADtyrna\xE7" "e"},
    {15, "pjatna\xE7" "e"},
    {16, "\xAD\xEBsna\xE7" "e"},
    {17, "sydomd\xEF" "esa\xE7"},
    {18, "wosomd\xEF" "esa\xE7"},
    {19, "d\xEF" "ewje\xE7" "d\xEF" "esa\xE7"},
    {20, "dwace\xE7i"},
    {21, "jedynadwace\xE7i"},
    {30, "t\xBFice\xE7i"},
    {40, "\xADtyrce\xE7i"},
    {50, "pje\xE7" "d\xEF" "esat"},
    {60, "\xAD\xEBs\xE7" "d\xEF" "esat"},
    {64, "\xADtyria\xAD\xEBs\xE7" "d\xEF" "esat"},
    {70, "sydomd\xEF" "esat"},
    {80, "wosomd\xEF" "esat"},
    {99, "d\xEF" "ewje\xE7" "ad\xEF" "ewje\xE7" "d\xEF" "esat"},
    {100, "sto "},
    {101, "sto a jedyn "},
    {110, "sto a d\xEF" "esa\xE7 "},
    {117, "sto a sydomd\xEF" "esa\xE7 "},
    {200, "dw\xEBs\xE7\xEB "},
    {300, "t\xBFista "},
    {400, "\xADtyrista "},
    {500, "pje\xE7stow "},
    {600, "\xAD\xEBs\xE7stow "},
    {700, "sydomstow "},
    {800, "wosomstow "},
    {999, "d\xEF" "ewje\xE7stow a d\xEF" "ewje\xE7" "ad\xEF" "ewje\xE7" "d\xEF" "esat "},
    {1'000, "jedyn tysac "},
    {1'001, "jedyn tysac jedyn"},
    {1'100, "jedyn tysac sto "},
    {2'000, "dwaj tysac "},
    {100'000, "sto  tysac "},
    {101'101, "sto a jedyn  tysac sto a jedyn "},
    {1'000'000, "jedyn million "},
    {1'000'001, "jedyn million jedyn"},
    {1'001'000, "jedyn million jedyn tysac "},
    {2'000'000, "dwaj milliona "},
    {3'000'000, "t\xBFi milliona "},
    {4'000'000, "\xADtyri milliona "},
    {5'000'000, "pje\xE7 millionow "},
    // The million form follows the whole count: 21 and 102 are "millionow".
    {21'000'000, "jedynadwace\xE7i millionow "},
    {22'000'000, "dwajadwace\xE7i millionow "},
    {100'000'000, "sto  millionow "},
    {102'000'000, "sto a dwaj  millionow "},
    {999'999'999,
     "d\xEF" "ewje\xE7stow a d\xEF" "ewje\xE7" "ad\xEF" "ewje\xE7" "d\xEF" "esat  millionow d\xEF"
     "ewje\xE7stow a d\xEF" "ewje\xE7" "ad\xEF" "ewje\xE7" "d\xEF" "esat  tysac d\xEF"
     "ewje\xE7stow a d\xEF" "ewje\xE7" "ad\xEF" "ewje\xE7" "d\xEF" "esat "},
};

// Outside the listing's range: zero words, the thousand-millions and negatives
// (the words of the magnitude behind "-"; INT_MIN has no positive twin).
const std::vector<Case> kCzechOutsideCases = {
    {0, "nula"},
    {1'000'000'000, "tis\xED" "c  milion\xFB "},
    {-1, "-jeden"},
    {-100, "-sto "},
    {INT_MAX,
     "dva tis\xED" "ce sto \xACty\xBFicetsedm milion\xFB \xACty\xBFi sta osmdes\xE1tt\xBFi tis\xED"
     "c \xAD" "est set \xACty\xBFicetsedm"},
    {INT_MIN,
     "-dva tis\xED" "ce sto \xACty\xBFicetsedm milion\xFB \xACty\xBFi sta osmdes\xE1tt\xBFi tis\xED"
     "c \xAD" "est set \xACty\xBFicetosm"},
};

// A thousand millions is spelled as a count of 1,000 millions: "jedyn tysac " with its own blank,
// then " millionow ", which gives the two blanks. INT_MAX splits into 2,147 millions, 483
// thousands and 647; INT_MIN has the magnitude 2,147,483,648, so apart from the "-" only the last
// unit changes, from "sydom" to "wosom".
const std::vector<Case> kSorbianOutsideCases = {
    {0, "nul"},
    {1'000'000'000, "jedyn tysac  millionow "},
    {-1, "-jedyn"},
    {-2, "-dwaj"},
    {INT_MAX,
     "dwaj tysac sto a sydoma\xADtyrce\xE7i  millionow \xADtyrista a t\xBFiawosomd\xEF"
     "esat  tysac \xAD\xEBs\xE7stow a sydoma\xADtyrce\xE7i "},
    {INT_MIN,
     "-dwaj tysac sto a sydoma\xADtyrce\xE7i  millionow \xADtyrista a t\xBFiawosomd\xEF"
     "esat  tysac \xAD\xEBs\xE7stow a wosoma\xADtyrce\xE7i "},
};

// Every number 1..200,000 and a fixed-seed sample up to 999,999,999.
std::vector<std::int32_t> SweepNumbers() { return spelltest::ModuloSample(20240613u); }

// The lower bound matters for a count of 0, which also divides by 100. In 1,000,001 the thousands
// count is 0 and no thousands word is written, so no double blank may be expected there.
bool IsWholeHundredCount(std::int32_t count) { return count >= 100 && count % 100 == 0; }

// The table covers the count forms too: 2,000 and 4,999 take the form in "ce", while 1,000, 5,000
// and 22,000 take the one in "c", so a final 2 in a larger count does not bring the "ce" form
// back.
TEST(Czech, WordsAndBlanks) { ExpectAll(SpellCzech, kCzechCases); }

TEST(Czech, OutsideTheListingRange) { ExpectAll(SpellCzech, kCzechOutsideCases); }

// A text ends with a blank exactly for multiples of 100; two blanks in a row
// appear exactly where a thousands or millions count is a whole hundred.
TEST(Czech, BlankRulesAndDistinctTexts) {
    std::unordered_map<std::string, std::int32_t> seen;  // text -> first number
    // Room for the 200,000 consecutive numbers and some of the sample; a low figure costs only
    // rehashing.
    seen.reserve(250'000);
    for (const std::int32_t n : SweepNumbers()) {
        const std::string text = SpellCzech(n);
        // An ASSERT, not an EXPECT: it leaves the test at once, because front() and back() below
        // are undefined on an empty string.
        ASSERT_FALSE(text.empty()) << n;
        EXPECT_NE(text.front(), ' ') << n;
        // Compares two truth values, so a missing blank fails as well as an unwanted one. For
        // 1,100 both sides are true, for 1,001 both are false.
        EXPECT_EQ(text.back() == ' ', n >= 100 && n % 100 == 0) << n;
        // Splits off the thousands count and the millions count. For 300,005 they are 300 and 0:
        // the count's own blank meets the one before the thousands word. For 101,000 the count is
        // 101, which ends without a blank, so only one stands there.
        const bool doubled = IsWholeHundredCount(n / 1'000 % 1'000) || IsWholeHundredCount(n / 1'000'000);
        EXPECT_EQ(text.find("  ") != std::string::npos, doubled) << n;
        // The search for two blanks would also be satisfied by three, so a longer run needs its
        // own check.
        EXPECT_EQ(text.find("   "), std::string::npos) << n;
        // emplace leaves an existing entry alone and returns it, so the comparison is with the
        // first number that gave this text. A number drawn twice by the sample therefore passes;
        // only a different number fails.
        EXPECT_EQ(seen.emplace(text, n).first->second, n) << "same text as another number: " << n;
    }
}

TEST(Sorbian, WordsAndBlanks) { ExpectAll(SpellSorbian, kSorbianCases); }

TEST(Sorbian, OutsideTheListingRange) { ExpectAll(SpellSorbian, kSorbianOutsideCases); }

// A text ends with a blank exactly when its last three digits are 000 or
// 100..999; two blanks in a row appear exactly where a thousands or millions
// count is 100 or more.
TEST(Sorbian, BlankRulesAndDistinctTexts) {
    std::unordered_map<std::string, std::int32_t> seen;  // text -> first number
    seen.reserve(250'000);
    for (const std::int32_t n : SweepNumbers()) {
        const std::string text = SpellSorbian(n);
        ASSERT_FALSE(text.empty()) << n;
        EXPECT_NE(text.front(), ' ') << n;
        // Unlike Czech, 101 counts here, as its rest is closed by a blank, while 1,001 leaves a
        // remainder of 1 and ends in a letter. The condition would also hold for 0, whose text
        // "nul" has no blank; the sweep starts at 1, and 0 is checked in the table.
        EXPECT_EQ(text.back() == ' ', n % 1'000 == 0 || n % 1'000 >= 100) << n;
        // Any count from 100 up ends in a blank of its own, not just whole hundreds: 102,000,000
        // has the count 102 and doubles the blank before "millionow". A count of 0 fails the bound
        // by itself.
        const bool doubled = n / 1'000 % 1'000 >= 100 || n / 1'000'000 >= 100;
        EXPECT_EQ(text.find("  ") != std::string::npos, doubled) << n;
        EXPECT_EQ(text.find("   "), std::string::npos) << n;
        EXPECT_EQ(seen.emplace(text, n).first->second, n) << "same text as another number: " << n;
    }
}

}  // namespace
