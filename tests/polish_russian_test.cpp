// Polish and Russian number words: exact bytes, blanks included.
//
// Words are code points of the display fonts "NumLatin" and "NumCyril",
// written as byte escapes.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellPolish;
using numberwords::SpellRussian;

using spelltest::Case;
using spelltest::ExpectAll;

// Every number 1..200,000 and a fixed-seed sample of the whole domain.
std::vector<std::int32_t> SweepNumbers() { return spelltest::Distinct(spelltest::DomainSample({})); }

// For 1..999,999,999: exactly one trailing blank, none in front, none doubled,
// and no two numbers share a text.
void ExpectBlanksAndUniqueness(std::string (*spell)(std::int32_t)) {
    // A text seen a second time fails the sweep, so the numbers walked must be distinct: a
    // repeated n would look like two numbers sharing one text.
    std::unordered_set<std::string> seen;
    for (std::int32_t n : SweepNumbers()) {
        const std::string s = spell(n);
        // Must come first: the check two lines down reads s[s.size() - 2], which would wrap below
        // zero on a text of fewer than two bytes. A failed ASSERT leaves this function, so later
        // lines can rely on it.
        ASSERT_GE(s.size(), 2u) << "n = " << n;
        ASSERT_EQ(s.back(), ' ') << "n = " << n;
        ASSERT_NE(s[s.size() - 2], ' ') << "n = " << n;
        ASSERT_NE(s.front(), ' ') << "n = " << n;
        ASSERT_EQ(s.find("  "), std::string::npos) << "n = " << n;
        // insert() reports false in `second` when the text is already in the set. The message
        // names only the later number; the earlier one has to be looked up by its text.
        ASSERT_TRUE(seen.insert(s).second) << "n = " << n << " repeats \"" << s << "\"";
    }
}

// The three groups do not affect each other's words: a number's text is the
// texts of its millions, thousands and units parts in that order.
void ExpectGroupsConcatenate(std::string (*spell)(std::int32_t)) {
    std::mt19937 rng(7);
    // Both bounds matter. For 0 every part would be skipped and the joined text stay empty, while
    // spell(0) gives the zero word. For 1,000,000,001 the millions part would be 1,000,000,000,
    // which spells as the zero word, while the whole number gives only the word for 1.
    std::uniform_int_distribution<std::int32_t> dist(1, 999999999);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = dist(rng);
        // Each part keeps its place value, so that spell() adds the scale word itself: 21,002,345
        // splits into 21,000,000, then 21002 % 1000 * 1000 = 2,000, then 345.
        const std::int32_t parts[] = {n / 1000000 * 1000000, n / 1000 % 1000 * 1000, n % 1000};
        std::string joined;
        for (std::int32_t p : parts) {
            // An empty group writes nothing, but spell(0) would give the zero word: 1,000,001 has
            // the parts 1,000,000, 0 and 1, and the middle one must be left out.
            if (p != 0) joined += spell(p);
        }
        // No separator is added, because every part's text already ends with its own blank.
        ASSERT_EQ(spell(n), joined) << "n = " << n;
    }
}

TEST(Polish, WordsOfTheTablesAndPlainGroups) {
    // A literal is split wherever a letter from a to f follows a byte escape: in "\xEE" "cie" the
    // c would otherwise be read as a further hex digit. Before other letters, as in "\xE7set", no
    // split is needed.
    ExpectAll(SpellPolish, {
        {1, "jeden "},
        {5, "pi\xE6\xE7 "},
        {10, "dziesi\xE6\xE7 "},
        {11, "jedena\xEE" "cie "},
        {20, "dwadzie\xEE" "cia "},
        {21, "dwadzie\xEE" "cia jeden "},
        {22, "dwadzie\xEE" "cia dwa "},
        {100, "sto "},
        {101, "sto jeden "},
        {110, "sto dziesi\xE6\xE7 "},
        {111, "sto jedena\xEE" "cie "},
        {200, "dwie\xEE" "cie "},
        {999, "dziewi\xE6\xE7set dziewi\xE6\xE7" "dziesi\xE3t dziewi\xE6\xE7 "},
        // Together these reach every remaining table entry once.
        {123, "sto dwadzie\xEE" "cia trzy "},
        {234, "dwie\xEE" "cie trzydzie\xEE" "ci cztery "},
        {345, "trzysta czterdzie\xEE" "ci pi\xE6\xE7 "},
        {456, "czterysta pi\xE6\xE7" "dziesi\xE3t sze\xEE\xE7 "},
        {567, "pi\xE6\xE7set sze\xEE\xE7" "dziesi\xE3t siedem "},
        {678, "sze\xEE\xE7set siedemdziesi\xE3t osiem "},
        {789, "siedemset osiemdziesi\xE3t dziewi\xE6\xE7 "},
        {891, "osiemset dziewi\xE6\xE7" "dziesi\xE3t jeden "},
        {912, "dziewi\xE6\xE7set dwana\xEE" "cie "},
        {13, "trzyna\xEE" "cie "},
        {14, "czterna\xEE" "cie "},
        {15, "pi\xE6tna\xEE" "cie "},
        {16, "szesna\xEE" "cie "},
        {17, "siedemna\xEE" "cie "},
        {18, "osiemna\xEE" "cie "},
        {19, "dziewi\xE6tna\xEE" "cie "},
    });
}

TEST(Polish, ScaleFormFollowsTheWholeGroupValue) {
    // The group's value from 0 to 999 picks the form, not its last digit: 1 takes the first form,
    // 2 to 4 the second and everything above the third. So 22,000 is written with the thousand
    // word of 5,000, not of 2,000, and 101,000 with that of 100,000. The millions choose among
    // their three forms by the same limits.
    ExpectAll(SpellPolish, {
        {1000, "jeden tysi\xE3" "c "},
        {1001, "jeden tysi\xE3" "c jeden "},
        {2000, "dwa tysi\xE3" "ce "},
        {3000, "trzy tysi\xE3" "ce "},
        {4000, "cztery tysi\xE3" "ce "},
        {5000, "pi\xE6\xE7 tysi\xE6" "cy "},
        {12000, "dwana\xEE" "cie tysi\xE6" "cy "},
        {21000, "dwadzie\xEE" "cia jeden tysi\xE6" "cy "},
        {22000, "dwadzie\xEE" "cia dwa tysi\xE6" "cy "},
        {24000, "dwadzie\xEE" "cia cztery tysi\xE6" "cy "},
        {100000, "sto tysi\xE6" "cy "},
        {101000, "sto jeden tysi\xE6" "cy "},
        {102000, "sto dwa tysi\xE6" "cy "},
        {304000, "trzysta cztery tysi\xE6" "cy "},
        {1000000, "jeden milion "},
        {1000001, "jeden milion jeden "},
        {1001001, "jeden milion jeden tysi\xE3" "c jeden "},
        {2000000, "dwa miliona "},
        {3000000, "trzy miliona "},
        {4000000, "cztery miliona "},
        {5000000, "pi\xE6\xE7 miliony "},
        {21000000, "dwadzie\xEE" "cia jeden miliony "},
        {22000000, "dwadzie\xEE" "cia dwa miliony "},
        {999999999,
         "dziewi\xE6\xE7set dziewi\xE6\xE7" "dziesi\xE3t dziewi\xE6\xE7 miliony "
         "dziewi\xE6\xE7set dziewi\xE6\xE7" "dziesi\xE3t dziewi\xE6\xE7 tysi\xE6" "cy "
         "dziewi\xE6\xE7set dziewi\xE6\xE7" "dziesi\xE3t dziewi\xE6\xE7 "},
    });
}

// Zero and negatives give the zero word; from 1,000,000,000 up the billions
// are dropped.
TEST(Polish, OutsideTheListingRange) {
    // What counts is the remainder below 1,000,000,000: 2,002,000,000 leaves 2,000,000, and
    // INT_MAX leaves 147,483,647. A remainder of 0 gives the zero word rather than an empty text,
    // and that word has no trailing blank. INT_MIN is listed because negating it would overflow.
    ExpectAll(SpellPolish, {
        {0, "zero"},
        {-1, "zero"},
        {-1000, "zero"},
        {INT_MIN, "zero"},
        {1000000000, "zero"},
        {1000000001, "jeden "},
        {2002000000, "dwa miliona "},
        {INT_MAX,
         "sto czterdzie\xEE" "ci siedem miliony czterysta osiemdziesi\xE3t trzy tysi\xE6" "cy "
         "sze\xEE\xE7set czterdzie\xEE" "ci siedem "},
    });
}

// The place of the scale word keeps texts apart that use the same words: 100,001 has it before
// "jeden", 101,000 after.
TEST(Polish, BlanksAndUniquenessOverTheDomain) { ExpectBlanksAndUniqueness(SpellPolish); }

TEST(Polish, GroupsConcatenate) { ExpectGroupsConcatenate(SpellPolish); }

TEST(Russian, WordsOfTheTablesAndPlainGroups) {
    // The tens from 50 to 80 are the digit's word with "dec\xE4t" joined on, and the hundreds from
    // 500 to 900 the digit's word with "cot", both keeping the digit's final \xF3. 40 and 90 and
    // the hundreds up to 400 have words of their own.
    ExpectAll(SpellRussian, {
        {1, "odin "},
        {2, "dwa "},
        {4, "yet\xDFre "},
        {10, "dec\xE4t\xF3 "},
        // 17 and 18 lack the "d" of the other teens.
        {17, "cemnazat\xF3 "},
        {18, "wocemnazat\xF3 "},
        {19, "dew\xE4tnadzat\xF3 "},
        {20, "dwadzat\xF3 "},
        {21, "dwadzat\xF3 odin "},
        {100, "cto "},
        {121, "cto dwadzat\xF3 odin "},
        {999, "dew\xE4t\xF3" "cot dew\xE4nocto dew\xE4t\xF3 "},
        // Together these reach every remaining table entry once.
        {234, "dwecti tridzat\xF3 yet\xDFre "},
        {345, "tricta corok p\xE4t\xF3 "},
        {456, "yet\xDFrecta p\xE4t\xF3" "dec\xE4t vect\xF3 "},
        {567, "p\xE4t\xF3" "cot vect\xF3" "dec\xE4t cem\xF3 "},
        {678, "vect\xF3" "cot cem\xF3" "dec\xE4t wocem\xF3 "},
        {789, "cem\xF3" "cot wocem\xF3" "dec\xE4t dew\xE4t\xF3 "},
        {893, "wocem\xF3" "cot dew\xE4nocto tri "},
        {11, "odinnadzat\xF3 "},
        {12, "dwenadzat\xF3 "},
        {13, "trinadzat\xF3 "},
        {14, "yet\xDFrnadzat\xF3 "},
        {15, "p\xE4tnadzat\xF3 "},
        {16, "vectnadzat\xF3 "},
    });
}

// The thousand word follows the last digit, with 11..20 always taking the
// plural of many; "odin" and "dwa" are cut and completed to "odna" and "dwe".
TEST(Russian, ThousandsCutAndForms) {
    // The group's last two digits are looked at first: 11 to 20 take "c\xE4y". Otherwise the last
    // digit decides: 1 gives "c\xE4ya", 2 to 4 and also 0 give "c\xE4yi", 5 to 9 give "c\xE4y".
    // Hence 110,000 (ending in 10) and 120,000 (ending in 20) differ. In 2,002,002 only the
    // thousands turn "dwa" into "dwe".
    ExpectAll(SpellRussian, {
        {1000, "odna t\xDF" "c\xE4ya "},
        {1001, "odna t\xDF" "c\xE4ya odin "},
        {2000, "dwe t\xDF" "c\xE4yi "},
        {3000, "tri t\xDF" "c\xE4yi "},
        {4000, "yet\xDFre t\xDF" "c\xE4yi "},
        {5000, "p\xE4t\xF3 t\xDF" "c\xE4y "},
        {10000, "dec\xE4t\xF3 t\xDF" "c\xE4yi "},
        {11000, "odinnadzat\xF3 t\xDF" "c\xE4y "},
        {12000, "dwenadzat\xF3 t\xDF" "c\xE4y "},
        {20000, "dwadzat\xF3 t\xDF" "c\xE4y "},
        {21000, "dwadzat\xF3 odna t\xDF" "c\xE4ya "},
        {22000, "dwadzat\xF3 dwe t\xDF" "c\xE4yi "},
        {30000, "tridzat\xF3 t\xDF" "c\xE4yi "},
        {100000, "cto t\xDF" "c\xE4yi "},
        {101000, "cto odna t\xDF" "c\xE4ya "},
        {102000, "cto dwe t\xDF" "c\xE4yi "},
        {110000, "cto dec\xE4t\xF3 t\xDF" "c\xE4yi "},
        {111000, "cto odinnadzat\xF3 t\xDF" "c\xE4y "},
        {112000, "cto dwenadzat\xF3 t\xDF" "c\xE4y "},
        {120000, "cto dwadzat\xF3 t\xDF" "c\xE4y "},
        {121000, "cto dwadzat\xF3 odna t\xDF" "c\xE4ya "},
        {1001000, "odin million odna t\xDF" "c\xE4ya "},
        {2002002, "dwa milliona dwe t\xDF" "c\xE4yi dwa "},
    });
}

// The millions group is never cut.
TEST(Russian, MillionForms) {
    // The form is chosen as for the thousands, 0 going with 2 to 4 outside 11 to 20: 10,000,000
    // takes "milliona" but 20,000,000 "millionow". The digit words stay whole, so 21,000,000 has
    // "odin" where 21,000 has "odna".
    ExpectAll(SpellRussian, {
        {1000000, "odin million "},
        {2000000, "dwa milliona "},
        {4000000, "yet\xDFre milliona "},
        {5000000, "p\xE4t\xF3 millionow "},
        {10000000, "dec\xE4t\xF3 milliona "},
        {11000000, "odinnadzat\xF3 millionow "},
        {20000000, "dwadzat\xF3 millionow "},
        {21000000, "dwadzat\xF3 odin million "},
        {22000000, "dwadzat\xF3 dwa milliona "},
        {999999999,
         "dew\xE4t\xF3" "cot dew\xE4nocto dew\xE4t\xF3 millionow "
         "dew\xE4t\xF3" "cot dew\xE4nocto dew\xE4t\xF3 t\xDF" "c\xE4y "
         "dew\xE4t\xF3" "cot dew\xE4nocto dew\xE4t\xF3 "},
    });
}

TEST(Russian, OutsideTheListingRange) {
    // -21000 shows that a negative number is not spelled by its digits. INT_MAX leaves
    // 147,483,647: 47 ends in 7 and takes "millionow", 83 ends in 3 and takes "c\xE4yi".
    ExpectAll(SpellRussian, {
        {0, "nul\xF3"},
        {-1, "nul\xF3"},
        {-21000, "nul\xF3"},
        {INT_MIN, "nul\xF3"},
        {1000000000, "nul\xF3"},
        {1000000001, "odin "},
        {2001000000, "odin million "},
        {INT_MAX,
         "cto corok cem\xF3 millionow yet\xDFrecta wocem\xF3" "dec\xE4t tri t\xDF" "c\xE4yi "
         "vect\xF3" "cot corok cem\xF3 "},
    });
}

TEST(Russian, BlanksAndUniquenessOverTheDomain) { ExpectBlanksAndUniqueness(SpellRussian); }

// This also holds the cut to its own group: were "odna" or "dwe" to reach the millions or units,
// the joined parts would no longer equal the whole text.
TEST(Russian, GroupsConcatenate) { ExpectGroupsConcatenate(SpellRussian); }

}  // namespace
