/*
 * Holds SpellFrench to exact bytes for chosen numbers, first within 1..999,999,999 and then for
 * zero, negatives and the thousand millions, and finally checks blanks and uniqueness over a
 * sample. The tables go through ExpectAll. The sample loop calls the converter directly and stops
 * at the first number that breaks a rule, naming it in the message.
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

using numberwords::SpellFrench;

using spelltest::Case;
using spelltest::ExpectAll;

TEST(French, WordsOfTheDomain) {
    // Neighbouring rows fix where a word changes with its place. 1000 is a bare "mille" but
    // 1,000,000 is "un million", so 1,001,000 becomes "un million mille". "cents" has its s where
    // it ends the text, as in 200 and 1200, and loses it before another word, as in 201 and
    // 200,000. 71 takes "et" while 81 and 91 take a hyphen.
    const std::vector<Case> cases = {
        {1, "un"},
        {9, "neuf"},
        {10, "dix"},
        {16, "seize"},
        {17, "dix-sept"},
        {20, "vingt"},
        {21, "vingt et un"},
        {22, "vingt-deux"},
        {61, "soixante et un"},
        {70, "soixante-dix"},
        {71, "soixante et onze"},
        {72, "soixante-douze"},
        {77, "soixante-dix-sept"},
        {79, "soixante-dix-neuf"},
        {80, "quatre-vingts"},
        {81, "quatre-vingt-un"},
        {90, "quatre-vingt-dix"},
        {91, "quatre-vingt-onze"},
        {99, "quatre-vingt-dix-neuf"},
        {100, "cent"},
        {101, "cent un"},
        {180, "cent quatre-vingts"},
        {200, "deux cents"},
        {201, "deux cent un"},
        {999, "neuf cent quatre-vingt-dix-neuf"},
        {1000, "mille"},
        {1001, "mille un"},
        {1080, "mille quatre-vingts"},
        {1200, "mille deux cents"},
        {2000, "deux mille"},
        {21000, "vingt et un mille"},
        {71000, "soixante et onze mille"},
        {80000, "quatre-vingts mille"},
        {100000, "cent mille"},
        {100100, "cent mille cent"},
        {101000, "cent un mille"},
        {200000, "deux cent mille"},
        {200200, "deux cent mille deux cents"},
        {201000, "deux cent un mille"},
        {1000000, "un million"},
        {1000001, "un million un"},
        {1001000, "un million mille"},
        {1200000, "un million deux cent mille"},
        {2000000, "deux millions"},
        {21000000, "vingt et un millions"},
        {80000000, "quatre-vingts millions"},
        {100000000, "cent millions"},
        {101000000, "cent un millions"},
        {200000000, "deux cent millions"},
        {123456789,
         "cent vingt-trois millions quatre cent cinquante-six mille sept cent "
         "quatre-vingt-neuf"},
        {999999999,
         "neuf cent quatre-vingt-dix-neuf millions neuf cent quatre-vingt-dix-neuf mille "
         "neuf cent quatre-vingt-dix-neuf"},
    };
    ExpectAll(SpellFrench, cases);
}

// 0 has its own word; from 1,000,000,000 up the milliards lead; a negative
// number is the magnitude's words behind "-".
TEST(French, OutsideTheDomain) {
    // The texts are single-byte: \xE9 is one byte, and the escape ends there because "r" is no hex
    // digit. The minus touches the first word with no blank. INT_MIN's magnitude is one more than
    // INT_MAX and does not fit in 32 signed bits, which is why its text ends in "huit" where
    // INT_MAX ends in "sept".
    const std::vector<Case> cases = {
        {0, "z\xE9ro"},
        {1000000000, "un milliard"},
        {1000000001, "un milliard un"},
        {1001000000, "un milliard un million"},
        {2000000000, "deux milliards"},
        {INT_MAX,
         "deux milliards cent quarante-sept millions quatre cent quatre-vingt-trois mille "
         "six cent quarante-sept"},
        {-1, "-un"},
        {-80, "-quatre-vingts"},
        {-1000, "-mille"},
        {INT_MIN,
         "-deux milliards cent quarante-sept millions quatre cent quatre-vingt-trois mille "
         "six cent quarante-huit"},
    };
    ExpectAll(SpellFrench, cases);
}

// Every text of 1..999,999,999 has single blanks between words, none at
// either end, and belongs to one number only.
TEST(French, BlanksAndUniquenessOverARange) {
    // Unlike blanks, hyphens go unchecked here, since they belong to words such as "dix-sept".
    const std::vector<std::int32_t> numbers = spelltest::ModuloSample(20240611u);

    std::unordered_map<std::string, std::int32_t> owner;
    owner.reserve(numbers.size());
    for (const std::int32_t n : numbers) {
        const std::string text = SpellFrench(n);
        ASSERT_FALSE(text.empty()) << n;
        ASSERT_NE(text.front(), ' ') << n;
        ASSERT_NE(text.back(), ' ') << n;
        // Guards the joints around groups that are zero: 1,000,001 has no thousands, yet "un
        // million un" must keep just one blank there.
        ASSERT_EQ(text.find("  "), std::string::npos) << n;
        const auto [it, fresh] = owner.emplace(text, n);
        // When the text was already present, the entry still holds the earlier number, so the
        // message can name both numbers that collided.
        ASSERT_TRUE(fresh || it->second == n) << n << " and " << it->second << ": " << text;
    }
}

}  // namespace
