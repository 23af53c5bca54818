/*
 * Checks two number-to-words converters in two ways: tables of exact texts go through ExpectAll,
 * and sweeps test general rules on numbers that have no listed text. Each sweep gets its numbers
 * from SweepNumbers, converts them one by one and collects the texts in a set. The uniqueness
 * check depends on those numbers being distinct, since a repeated number would look like two
 * numbers sharing a text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellUni;
using numberwords::SpellZwanzigEins;

using spelltest::Case;
using spelltest::ExpectAll;

// Every number 1..200,000 and a fixed sample of larger ones up to 999,999,999,
// each once.
std::vector<std::int32_t> SweepNumbers() { return spelltest::Distinct(spelltest::UniformSample(21)); }

bool EndsWith(std::string_view s, std::string_view tail) {
    // The length test must come first: with a tail longer than s the unsigned subtraction would
    // wrap to a huge offset and substr would throw.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

TEST(ZwanzigEins, Groups) {
    // Tens stand before units without a joining word, also from 11 to 19, so 57 is "fünfzig" +
    // "sieben". The escapes \xFC and \xDF are one byte each for ü and ß. A hex escape swallows all
    // hex digits behind it, so a new literal with a digit or a letter a to f there must be split.
    const std::vector<Case> cases = {
        {1, "eins"},
        {5, "f\xFCnf"},
        {9, "neun"},
        {10, "zehn"},
        {11, "zehneins"},
        {15, "zehnf\xFCnf"},
        {19, "zehnneun"},
        {20, "zwanzig"},
        {21, "zwanzigeins"},
        {30, "drei\xDFig"},
        {57, "f\xFCnfzigsieben"},
        {99, "neunzigneun"},
        {100, "einshundert"},
        {101, "einshunderteins"},
        {110, "einshundertzehn"},
        {111, "einshundertzehneins"},
        {121, "einshundertzwanzigeins"},
        {999, "neunhundertneunzigneun"},
    };
    ExpectAll(SpellZwanzigEins, cases);
}

// A scale word takes a blank only when a lower non-zero group follows.
TEST(ZwanzigEins, ScaleWords) {
    // 21000021 splits into the groups 21, 0 and 21: the zero group leaves neither a word nor a
    // second blank.
    const std::vector<Case> cases = {
        {1000, "einstausend"},
        {1001, "einstausend eins"},
        {1011, "einstausend zehneins"},
        {1100, "einstausend einshundert"},
        {2000, "zweitausend"},
        {11000, "zehneinstausend"},
        {20001, "zwanzigtausend eins"},
        {25000, "zwanzigf\xFCnftausend"},
        {999999, "neunhundertneunzigneuntausend neunhundertneunzigneun"},
        {1000000, "einsmillion"},
        {1000001, "einsmillion eins"},
        {1000100, "einsmillion einshundert"},
        {1001000, "einsmillion einstausend"},
        {1001001, "einsmillion einstausend eins"},
        {2000000, "zweimillion"},
        {21000021, "zwanzigeinsmillion zwanzigeins"},
        {300030000, "dreihundertmillion drei\xDFigtausend"},
        {999999999, "neunhundertneunzigneunmillion neunhundertneunzigneuntausend neunhundertneunzigneun"},
    };
    ExpectAll(SpellZwanzigEins, cases);
}

// The billions are dropped without a word; 0 and negative numbers have no
// group above 0.
TEST(ZwanzigEins, OutsideTheListedRange) {
    // 1234567890 is spelled as 234567890, and 1000000001 gets the same text as 1, so texts are
    // unique only within 1..999,999,999.
    const std::vector<Case> cases = {
        {0, ""},
        {1000000000, ""},
        {2000000000, ""},
        {1000000001, "eins"},
        {1234567890, "zweihundertdrei\xDFigviermillion f\xFCnfhundertsechzigsiebentausend achthundertneunzig"},
        {INT_MAX, "einshundertvierzigsiebenmillion vierhundertachtzigdreitausend sechshundertvierzigsieben"},
        {-1, ""},
        {-1001, ""},
        {INT_MIN, ""},
    };
    ExpectAll(SpellZwanzigEins, cases);
}

// No leading or trailing blank, no two blanks in a row, every blank right
// behind "tausend" or "million", and no two numbers share a text.
TEST(ZwanzigEins, BlanksAndUniquenessOverTheRange) {
    std::unordered_set<std::string> seen;
    for (const std::int32_t n : SweepNumbers()) {
        const std::string s = SpellZwanzigEins(n);
        // Has to precede front() and back(), which need a non-empty string; a failed ASSERT leaves
        // the test at once.
        ASSERT_FALSE(s.empty()) << n;
        ASSERT_NE(s.front(), ' ') << n;
        ASSERT_NE(s.back(), ' ') << n;
        ASSERT_EQ(s.find("  "), std::string::npos) << n;
        // For 1001001 the loop checks "einsmillion" first, then "einsmillion einstausend".
        for (std::size_t at = s.find(' '); at != std::string::npos; at = s.find(' ', at + 1)) {
            const std::string_view before = std::string_view(s).substr(0, at);
            ASSERT_TRUE(EndsWith(before, "tausend") || EndsWith(before, "million")) << n << " \"" << s << "\"";
        }
        ASSERT_TRUE(seen.insert(s).second) << n << " \"" << s << "\"";
    }
}

TEST(Uni, Syllables) {
    // Here 0 has a text, billions are kept and a minus sign leads. INT_MIN matters because its
    // magnitude, 2147483648, doesn't fit a signed 32-bit integer.
    const std::vector<Case> cases = {
        {0, "ze"},
        {1, "un"},
        {9, "ni"},
        {10, "unze"},
        {11, "unun"},
        {100, "unzeze"},
        {25000, "tosizezeze"},
        {1000000, "unzezezezezeze"},
        {123456789, "untotikasisaetponi"},
        {999999999, "ninininininininini"},
        {1000000000, "unzezezezezezezezeze"},
        {1234567890, "untotikasisaetponize"},
        {INT_MAX, "tounkaetkapotisakaet"},
        {-5, "-si"},
        {-10, "-unze"},
        {INT_MIN, "-tounkaetkapotisakapo"},
    };
    ExpectAll(SpellUni, cases);
}

// Two letters per digit, no blank at all, and no two numbers share a text.
TEST(Uni, NoBlankAndUniquenessOverTheRange) {
    std::unordered_set<std::string> seen;
    for (const std::int32_t n : SweepNumbers()) {
        const std::string s = SpellUni(n);
        // Holds only without a sign: "-si" has 3 bytes, while "-5" would demand 4.
        ASSERT_EQ(s.size(), 2 * std::to_string(n).size()) << n;
        ASSERT_EQ(s.find(' '), std::string::npos) << n;
        ASSERT_TRUE(seen.insert(s).second) << n << " \"" << s << "\"";
    }
}

}  // namespace
