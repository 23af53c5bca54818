/*
 * Pins SpellEnglish in three ways: exact texts for chosen numbers of 1..999,999,999, exact texts
 * for numbers on either side of that range, and properties that hold for each number of a sample.
 * The two tables hand the converter itself to ExpectAll, while the sample test calls it directly
 * and remembers which number produced each text. No test depends on another having run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellEnglish;

using spelltest::Case;
using spelltest::ExpectAll;

TEST(English, WordsOfTheDomain) {
    // The rows follow the groups of three digits. "and" joins the hundreds to the rest inside a
    // group, and a comma parts the groups, so 1001 is "one thousand, one" without "and". A group
    // of zeros leaves neither word nor comma: 1,001,000 ends at "one thousand".
    const std::vector<Case> cases = {
        {1, "one"},
        {9, "nine"},
        {10, "ten"},
        {11, "eleven"},
        {18, "eightteen"},
        {19, "nineteen"},
        {20, "twenty"},
        {21, "twenty one"},
        {40, "fourty"},
        {44, "fourty four"},
        {99, "ninety nine"},
        {100, "one hundred"},
        {101, "one hundred and one"},
        {110, "one hundred and ten"},
        {115, "one hundred and fifteen"},
        {120, "one hundred and twenty"},
        {999, "nine hundred and ninety nine"},
        {1000, "one thousand"},
        {1001, "one thousand, one"},
        {1010, "one thousand, ten"},
        {1100, "one thousand, one hundred"},
        {2000, "two thousand"},
        {12345, "twelve thousand, three hundred and fourty five"},
        {101000, "one hundred and one thousand"},
        {999999, "nine hundred and ninety nine thousand, nine hundred and ninety nine"},
        {1000000, "one million"},
        {1000001, "one million, one"},
        {1001000, "one million, one thousand"},
        {1000100, "one million, one hundred"},
        {2000000, "two million"},
        {1234567, "one million, two hundred and thirty four thousand, five hundred and sixty seven"},
        {118018018, "one hundred and eightteen million, eightteen thousand, eightteen"},
        {999999999,
         "nine hundred and ninety nine million, nine hundred and ninety nine thousand, "
         "nine hundred and ninety nine"},
    };
    ExpectAll(SpellEnglish, cases);
}

// 0 and negative numbers have no group above 0; from 1,000,000,000 up the
// billions are dropped without a word.
TEST(English, OutsideTheDomain) {
    // 2,001,002,003 loses its leading 2 and is spelled as 1,002,003. 1,000,000,000 has nothing
    // left after that, so it gives the same empty text as 0.
    const std::vector<Case> cases = {
        {0, ""},
        {-1, ""},
        {-1234567, ""},
        {INT_MIN, ""},
        {1000000000, ""},
        {1000000001, "one"},
        {2001002003, "one million, two thousand, three"},
        {INT_MAX,
         "one hundred and fourty seven million, four hundred and eighty three thousand, "
         "six hundred and fourty seven"},
    };
    ExpectAll(SpellEnglish, cases);
}

// Every text of 1..999,999,999 is non-empty, has single blanks between words,
// none at either end, no hyphen, and belongs to one number only.
TEST(English, BlanksAndUniquenessOverARange) {
    const std::vector<std::int32_t> numbers = spelltest::ModuloSample(20240611u);

    std::unordered_map<std::string, std::int32_t> owner;
    owner.reserve(numbers.size());
    for (const std::int32_t n : numbers) {
        const std::string text = SpellEnglish(n);
        // Has to come first: front() and back() are undefined on an empty string, and ASSERT
        // leaves the test before reaching them.
        ASSERT_FALSE(text.empty()) << n;
        ASSERT_NE(text.front(), ' ') << n;
        ASSERT_NE(text.back(), ' ') << n;
        ASSERT_EQ(text.find("  "), std::string::npos) << n;
        ASSERT_EQ(text.find('-'), std::string::npos) << n;
        const auto [it, fresh] = owner.emplace(text, n);
        // emplace keeps the first owner of a text. A number that occurs twice in the sample
        // therefore passes, and only a different number with the same text fails.
        ASSERT_TRUE(fresh || it->second == n) << n << " and " << it->second << ": " << text;
    }
}

}  // namespace
