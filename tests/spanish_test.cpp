#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellSpanish;

using spelltest::Case;
using spelltest::ExpectAll;

// Blanks and accented bytes are part of every expected text.
TEST(Spanish, Words) {
    const std::vector<Case> cases = {
        {0, "Cero"},
        {1, "uno"},
        {15, "quince"},
        {16, "diecis\xE9" "is"},
        {17, "diecisiete"},
        {20, "veinte"},
        {21, "veintiuno"},
        {22, "veintid\xF3" "s"},
        {23, "veintitr\xE9" "s"},
        {24, "veinticuatro"},
        {26, "veintis\xE9" "is"},
        {31, "treinta y uno"},
        {40, "cuarenta"},
        {99, "noventa y nueve"},
        {100, "cien"},
        {101, "ciento uno"},
        {116, "ciento diecis\xE9" "is"},
        {200, "doscientos "},
        {500, "quinientos "},
        {555, "quinientos cincuenta y cinco"},
        {700, "setecientos "},
        {999, "novecientos noventa y nueve"},
        {1000, " mil "},
        {1001, " mil uno"},
        {1016, " mil diecis\xE9" "is"},
        {1100, " mil cien"},
        {1999, " mil novecientos noventa y nueve"},
        {2000, "dos mil "},
        {11011, "once mil once"},
        {16000, "dieciseis mil "},
        {17017, "diecisiete mil diecisiete"},
        {21000, "veintiun mil "},
        {22000, "veintidos mil "},
        {31000, "treinta y un mil "},
        {40041, "cuarenta mil cuarenta y uno"},
        {41041, "cuarenta y un mil cuarenta y uno"},
        {100000, "cien mil "},
        {101000, "ciento un mil "},
        {110000, "ciento diez mil "},
        {200000, "doscientos  mil "},
        {201000, "doscientos un mil "},
        {500500, "quinientos  mil quinientos "},
        {999999, "novecientos noventa y nueve mil novecientos noventa y nueve"},
        {1000000, "un mill\xF3" "n "},
        {1000001, "un mill\xF3" "n uno"},
        {1000100, "un mill\xF3" "n cien"},
        {1001000, "un mill\xF3" "n  mil "},
        {2000000, "dos millones "},
        {2001000, "dos millones  mil "},
        {16000000, "diecis\xE9" "is millones "},
        {21000000, "veintiuno millones "},
        {21021021, "veintiuno millones veintiun mil veintiuno"},
        {23023023, "veintitr\xE9" "s millones veintitres mil veintitr\xE9" "s"},
        {26026026, "veintis\xE9" "is millones veintiseis mil veintis\xE9" "is"},
        {100000000, "cien millones "},
        {101000000, "ciento uno millones "},
        {200000000, "doscientos  millones "},
        {200200000, "doscientos  millones doscientos  mil "},
        {900000000, "novecientos  millones "},
        {123456789,
         "ciento veintitr\xE9" "s millones cuatrocientos cincuenta y seis mil setecientos ochenta y nueve"},
        {999999999,
         "novecientos noventa y nueve millones novecientos noventa y nueve mil novecientos noventa y "
         "nueve"},
    };
    ExpectAll(SpellSpanish, cases);
}

// Beyond the listing's range: the count of millions runs into the thousands,
// and a negative number is "-" before the words of its magnitude.
TEST(Spanish, OutsideListingRange) {
    const std::vector<Case> cases = {
        {1000000000, " mil  millones "},
        {2000000000, "dos mil  millones "},
        {INT_MAX,
         "dos mil ciento cuarenta y siete millones cuatrocientos ochenta y tres mil seiscientos "
         "cuarenta y siete"},
        {-1, "-uno"},
        {-1000, "- mil "},
        {-16000000, "-diecis\xE9" "is millones "},
        {INT_MIN,
         "-dos mil ciento cuarenta y siete millones cuatrocientos ochenta y tres mil seiscientos "
         "cuarenta y ocho"},
    };
    ExpectAll(SpellSpanish, cases);
}

bool HasDoubleBlank(const std::string& text) { return text.find("  ") != std::string::npos; }

// Where the blanks stand, from the digits alone:
// - a leading blank exactly for 1000..1999;
// - a trailing blank exactly when the text ends in " mil ", a millions word or
//   a bare hundreds word 200..900 (n ends in 00 but not in 100);
// - two blanks in a row exactly after a thousands group 200, 300, .. 900,
//   before a thousands group of one that follows the millions, and before
//   " millones " after a round count 200, 300, .. 900;
// - never three, and no two numbers share a text.
TEST(Spanish, SweepBlanksAndUnique) {
    std::vector<std::int32_t> numbers = spelltest::UniformSample(20240608);
    // Random draws rarely hit the double-blank shapes; add them on purpose.
    for (std::int32_t m : {1, 2, 21, 200, 300, 900, 999}) {
        for (std::int32_t low : {0, 1000, 1001, 200000, 300999, 900000, 101000}) {
            numbers.push_back(m * 1000000 + low);
        }
    }

    std::unordered_set<std::string> seen;
    std::unordered_set<std::int32_t> distinct;
    seen.reserve(numbers.size());
    for (std::int32_t n : numbers) {
        if (!distinct.insert(n).second) continue;
        const std::string text = SpellSpanish(n);
        ASSERT_FALSE(text.empty()) << n;

        const std::int32_t m = n / 1000000;
        const std::int32_t c = n / 100000 % 10;
        const std::int32_t d = n / 10000 % 10;
        const std::int32_t e = n / 1000 % 10;
        const bool leading = n >= 1000 && n <= 1999;
        const bool trailing = n % 100 == 0 && n % 1000 != 100;
        const bool doubled = (c >= 2 && d == 0 && e == 0) || (m >= 1 && c == 0 && d == 0 && e == 1) ||
                             (m >= 200 && m % 100 == 0);

        EXPECT_EQ(text.front() == ' ', leading) << n << " '" << text << "'";
        EXPECT_EQ(text.back() == ' ', trailing) << n << " '" << text << "'";
        EXPECT_EQ(HasDoubleBlank(text), doubled) << n << " '" << text << "'";
        EXPECT_EQ(text.find("   "), std::string::npos) << n << " '" << text << "'";
        if (trailing) {
            EXPECT_NE(text[text.size() - 2], ' ') << n;
        }
        EXPECT_TRUE(seen.insert(text).second) << n << " shares '" << text << "'";
    }
}

}  // namespace
