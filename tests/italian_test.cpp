/*
 * Checks the Italian number speller against fixed tables and then over a sample. The tables pin
 * where vowels merge, where the unit words change between singular and plural, and that the sign
 * is dropped. The sweep checks properties that need no expected text, and keeps its own sets of
 * numbers and texts to do so.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellItalian;

using spelltest::Case;
using spelltest::ExpectAll;

// Within a group a final vowel drops before "uno", "otto" and "ottanta": 21 is "ventuno", 108
// "centotto", 180 "centottanta". Across a group border it stays, so 1001 is "milleuno" and 2008
// "duemilaotto". One thousand is "mille" without a count and 2000 is "duemila", whereas one
// million is counted, "unmilione".
TEST(Italian, Words) {
    const std::vector<Case> cases = {
        {0, "zero"},
        {1, "uno"},
        {11, "undici"},
        {17, "diciassette"},
        {19, "diciannove"},
        {20, "venti"},
        {21, "ventuno"},
        {22, "ventidue"},
        {23, "ventitre"},
        {28, "ventotto"},
        {31, "trentuno"},
        {80, "ottanta"},
        {83, "ottantatre"},
        {88, "ottantotto"},
        {98, "novantotto"},
        {99, "novantanove"},
        {100, "cento"},
        {101, "centuno"},
        {102, "centodue"},
        {108, "centotto"},
        {111, "centundici"},
        {120, "centoventi"},
        {180, "centottanta"},
        {200, "duecento"},
        {201, "duecentuno"},
        {380, "trecentottanta"},
        {888, "ottocentottantotto"},
        {1000, "mille"},
        {1001, "milleuno"},
        {1080, "milleottanta"},
        {1100, "millecento"},
        {2000, "duemila"},
        {2008, "duemilaotto"},
        {8000, "ottomila"},
        {21000, "ventunomila"},
        {80080, "ottantamilaottanta"},
        {101000, "centunomila"},
        {108108, "centottomilacentotto"},
        {999999, "novecentonovantanovemilanovecentonovantanove"},
        {1000000, "unmilione"},
        {1000001, "unmilioneuno"},
        {1000008, "unmilioneotto"},
        {1001000, "unmilionemille"},
        {1001001, "unmilionemilleuno"},
        {2000000, "duemilioni"},
        {21000000, "ventunomilioni"},
        {123456789, "centoventitremilioniquattrocentocinquantaseimilasettecentottantanove"},
        {999999999, "novecentonovantanovemilioninovecentonovantanovemilanovecentonovantanove"},
    };
    ExpectAll(SpellItalian, cases);
}

// The text shows no minus, so -21 and 21 read the same. INT_MIN ends in "quarantotto" where
// INT_MAX ends in "quarantasette", a magnitude that int cannot hold as a positive value.
TEST(Italian, MilliardsAndNegatives) {
    const std::vector<Case> cases = {
        {1000000000, "unmiliardo"},
        {1000000001, "unmiliardouno"},
        {1100000000, "unmiliardocentomilioni"},
        {2000000000, "duemiliardi"},
        {INT_MAX, "duemiliardicentoquarantasettemilioniquattrocentottantatremilaseicentoquarantasette"},
        {-1, "uno"},
        {-5, "cinque"},
        {-21, "ventuno"},
        {-1000000000, "unmiliardo"},
        {INT_MIN, "duemiliardicentoquarantasettemilioniquattrocentottantatremilaseicentoquarantotto"},
    };
    ExpectAll(SpellItalian, cases);
    // INT_MIN is left to the table above, since -n would overflow for it.
    for (std::int32_t n : {7, 123456789, 999999999, INT_MAX}) {
        EXPECT_EQ(SpellItalian(-n), SpellItalian(n)) << n;
    }
}

// Every text is one word of lower-case letters, "zero" stands only for 0, and
// no two numbers share a text.
TEST(Italian, SweepOneWordAndUnique) {
    const std::vector<std::int32_t> numbers = spelltest::UniformSample(20240608, {0, 999999999});

    std::unordered_set<std::string> seen;
    std::unordered_set<std::int32_t> distinct;
    seen.reserve(numbers.size());
    for (std::int32_t n : numbers) {
        // A number drawn twice would give its text a second time and fail the uniqueness check
        // below.
        if (!distinct.insert(n).second) continue;
        const std::string text = SpellItalian(n);
        ASSERT_FALSE(text.empty()) << n;
        for (char ch : text) {
            // A blank, a hyphen, a capital or an accented byte stops the test here.
            ASSERT_TRUE(ch >= 'a' && ch <= 'z') << n << " '" << text << "'";
        }
        if (n != 0) {
            // An empty group must stay silent inside a larger number: 1000 is "mille", with no
            // word for the missing units.
            EXPECT_EQ(text.find("zero"), std::string::npos) << n;
        }
        EXPECT_TRUE(seen.insert(text).second) << n << " shares '" << text << "'";
    }
}

}  // namespace
