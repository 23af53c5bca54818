/*
 * Checks the Klingon number speller, above all where its blanks fall. Tables run through
 * ExpectAll, from small numbers through the place suffixes and the millions to the limits of int.
 * A sweep then confirms the blank rules and the uniqueness of the texts on a sample, using
 * EndsWith to see what stands before each blank.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellKlingon;

using spelltest::Case;
using spelltest::ExpectAll;

// A ten with a count above one ends in a blank, "cha'maH ", but 10 is "wa'maH" with none. Before a
// unit both have one, as in 11 and 21.
TEST(Klingon, BelowOneHundred) {
    ExpectAll(SpellKlingon, {
        {0, "pagh"},
        {1, "wa'"},
        {2, "cha'"},
        {9, "Hut"},
        {10, "wa'maH"},
        {11, "wa'maH wa'"},
        {19, "wa'maH Hut"},
        {20, "cha'maH "},
        {21, "cha'maH wa'"},
        {90, "HutmaH "},
        {99, "HutmaH Hut"},
    });
}

// Each suffix from "vatlh" up brings a trailing blank even with a count of one, so 100 is
// "wa'vatlh ". In 110 the text ends in "wa'maH" and the blank is gone again.
TEST(Klingon, PlaceSuffixesAndTrailingBlanks) {
    ExpectAll(SpellKlingon, {
        {100, "wa'vatlh "},
        {101, "wa'vatlh wa'"},
        {110, "wa'vatlh wa'maH"},
        {120, "wa'vatlh cha'maH "},
        {200, "cha'vatlh "},
        {999, "Hutvatlh HutmaH Hut"},
        {1000, "wa'SaD "},
        {1001, "wa'SaD wa'"},
        {1100, "wa'SaD wa'vatlh "},
        {2000, "cha'SaD "},
        {9999, "HutSaD Hutvatlh HutmaH Hut"},
        {10000, "wa'netlh "},
        {10010, "wa'netlh wa'maH"},
        {20000, "cha'netlh "},
        {100000, "wa'bIp "},
        {100001, "wa'bIp wa'"},
        {999999, "HutbIp Hutnetlh HutSaD Hutvatlh HutmaH Hut"},
    });
}

// The count of millions is joined to "'uy'" directly, keeping its own
// trailing blank when it has one.
TEST(Klingon, Millions) {
    // The doubled apostrophe in "wa''uy'" is the end of "wa'" meeting the start of "'uy'". A count
    // of 10 has no trailing blank and joins directly, "wa'maH'uy' ", while 20 keeps its blank,
    // "cha'maH 'uy' ". In 123456789 the count 123 is spelled first, then 456789 by its own places.
    ExpectAll(SpellKlingon, {
        {1000000, "wa''uy' "},
        {1000001, "wa''uy' wa'"},
        {2000000, "cha''uy' "},
        {10000000, "wa'maH'uy' "},
        {11000000, "wa'maH wa''uy' "},
        {20000000, "cha'maH 'uy' "},
        {100000000, "wa'vatlh 'uy' "},
        {110000010, "wa'vatlh wa'maH'uy' wa'maH"},
        {123456789, "wa'vatlh cha'maH wej'uy' loSbIp vaghnetlh javSaD Sochvatlh chorghmaH Hut"},
        {999999999, "Hutvatlh HutmaH Hut'uy' HutbIp Hutnetlh HutSaD Hutvatlh HutmaH Hut"},
    });
}

// There is no unit above the million, so 1000000000 is a count of 1000, "wa'SaD ", before "'uy' ".
// A negative number takes "-" and otherwise keeps its words and blanks.
TEST(Klingon, OutsideTheListedRange) {
    ExpectAll(SpellKlingon, {
        {1000000000, "wa'SaD 'uy' "},
        {1234567890, "wa'SaD cha'vatlh wejmaH loS'uy' vaghbIp javnetlh SochSaD chorghvatlh HutmaH "},
        {INT_MAX, "cha'SaD wa'vatlh loSmaH Soch'uy' loSbIp chorghnetlh wejSaD javvatlh loSmaH Soch"},
        {-1, "-wa'"},
        {-20, "-cha'maH "},
        {-1000000, "-wa''uy' "},
        {INT_MIN, "-cha'SaD wa'vatlh loSmaH Soch'uy' loSbIp chorghnetlh wejSaD javvatlh loSmaH chorgh"},
    });
}

// The size test must come first: with a shorter text the unsigned subtraction would wrap and
// substr would throw.
bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// No leading blank, no two blanks in a row, every blank right behind a
// suffix, a trailing blank exactly when the last digit is 0 and the last two
// digits are not 10, and no two numbers share a text.
TEST(Klingon, BlanksAndUniquenessOverTheRange) {
    const std::vector<std::int32_t> numbers = spelltest::UniformSample(7);

    constexpr std::string_view kSuffixes[] = {"maH", "vatlh", "SaD", "netlh", "bIp", "'uy'"};
    std::unordered_set<std::string> seen;
    std::unordered_set<std::int32_t> distinct;
    for (const std::int32_t n : numbers) {
        const std::string s = SpellKlingon(n);
        ASSERT_FALSE(s.empty()) << n;
        ASSERT_NE(s.front(), ' ') << n;
        ASSERT_EQ(s.find("  "), std::string::npos) << n;
        // The search restarts one past each hit, so every blank is visited, the trailing one
        // included.
        for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
            const std::string_view before = std::string_view(s).substr(0, at);
            bool after_suffix = false;
            // Blanks before "'uy'" pass as well, because the count ahead of them ends in a suffix
            // such as "maH".
            for (const std::string_view suffix : kSuffixes) after_suffix = after_suffix || EndsWith(before, suffix);
            ASSERT_TRUE(after_suffix) << n << " \"" << s << "\"";
        }
        // 20 and 100 must end in a blank, 10 and 110 must not. For 0 the condition would ask for a
        // blank that "pagh" lacks, so the sample has to hold positive numbers.
        ASSERT_EQ(s.back() == ' ', n % 10 == 0 && n % 100 != 10) << n << " \"" << s << "\"";
        // Repeated numbers skip the uniqueness check, which they would fail against their own
        // text.
        if (distinct.insert(n).second) {
            ASSERT_TRUE(seen.insert(s).second) << n << " \"" << s << "\"";
        }
    }
}

}  // namespace
