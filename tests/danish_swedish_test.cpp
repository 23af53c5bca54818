#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellDanish;
using numberwords::SpellSwedish;

using spelltest::Case;
using spelltest::ExpectAll;

using spelltest::kMax;
using spelltest::kMin;

// Every number 1..200,000 and a fixed-seed sample up to 999,999,999.
std::vector<std::int32_t> SweepNumbers() { return spelltest::ModuloSample(20240611u); }

// No text is empty, begins with a blank or holds two blanks in a row; a text
// ends with one blank exactly when ends_with_blank(n) says so; no two numbers
// share a text.
template <typename EndsWithBlank>
void CheckSweep(numberwords::SpellProc spell, EndsWithBlank ends_with_blank) {
    std::unordered_map<std::string, std::int32_t> seen;
    for (std::int32_t n : SweepNumbers()) {
        const std::string text = spell(n);
        ASSERT_FALSE(text.empty()) << n;
        ASSERT_NE(text.front(), ' ') << n;
        ASSERT_EQ(text.find("  "), std::string::npos) << n << " \"" << text << '"';
        ASSERT_EQ(text.back() == ' ', ends_with_blank(n)) << n << " \"" << text << '"';
        const auto [it, inserted] = seen.emplace(text, n);
        ASSERT_TRUE(inserted || it->second == n)
            << n << " and " << it->second << " both give \"" << text << '"';
    }
}

TEST(Danish, Words) {
    ExpectAll(SpellDanish, {
        {1, "en"}, {2, "to"}, {10, "ti"}, {11, "elleve"}, {19, "nitten"},
        {20, "tyve"}, {21, "enogtyve"}, {44, "fireogfyrre"}, {50, "halvtreds"},
        {59, "nioghalvtreds"}, {70, "halvfjerds"}, {99, "nioghalvfems"},
        {100, "enhundred "}, {101, "enhundred en"}, {110, "enhundred ti"},
        {200, "tohundrede "}, {201, "tohundrede en"}, {999, "nihundrede nioghalvfems"},
        {1000, "entusind "}, {1001, "entusind en"}, {1100, "entusind enhundred "},
        {2000, "totusind "}, {21'000, "enogtyvetusind "},
        // One trailing blank of the count goes before "tusind".
        {100'000, "enhundredtusind "}, {101'000, "enhundred entusind "},
        {200'000, "tohundredetusind "},
        {999'999, "nihundrede nioghalvfemstusind nihundrede nioghalvfems"},
        // "million" is glued on both sides; the count keeps its blank.
        {1'000'000, "enmillion"}, {1'000'001, "enmillionen"},
        {1'001'000, "enmillionentusind "}, {2'000'000, "tomillion"},
        {20'000'000, "tyvemillion"}, {100'000'000, "enhundred million"},
        {200'100'000, "tohundrede millionenhundredtusind "},
        {123'456'789, "enhundred treogtyvemillionfirehundrede seksoghalvtredstusind "
                      "syvhundrede niogfirs"},
        {999'999'999, "nihundrede nioghalvfemsmillionnihundrede nioghalvfemstusind "
                      "nihundrede nioghalvfems"},
    });
}

TEST(Danish, OutsideTheListingRange) {
    ExpectAll(SpellDanish, {
        {0, "nul"},
        {-1, "-en"},
        {-100, "-enhundred "},
        {1'000'000'000, "entusind million"},
        {kMax, "totusind enhundred syvogfyrremillionfirehundrede treogfirstusind "
               "sekshundrede syvogfyrre"},
        {kMin, "-totusind enhundred syvogfyrremillionfirehundrede treogfirstusind "
               "sekshundrede otteogfyrre"},
    });
}

TEST(Danish, BlanksAndDistinctTexts) {
    // A trailing blank comes from "hundred(e) " or "tusind " with nothing
    // behind; a whole number of millions ends in the glued "million".
    CheckSweep(SpellDanish, [](std::int32_t n) {
        return n % 100 == 0 && n % 1'000'000 != 0;
    });
}

TEST(Swedish, Words) {
    ExpectAll(SpellSwedish, {
        {1, "ett"}, {2, "tv\xE5"}, {10, "tio"}, {11, "elva"}, {19, "nitton"},
        {20, "tjugo"}, {21, "tjugoett"}, {22, "tjugotv\xE5"}, {80, "\xE5" "ttio"},
        {88, "\xE5" "ttio" "\xE5" "tta"}, {99, "nittionio"},
        {100, "etthundra"}, {101, "etthundraett"}, {110, "etthundratio"},
        {121, "etthundratjugoett"}, {200, "tv\xE5" "hundra"}, {999, "niohundranittionio"},
        {1000, "ett tusen "}, {1001, "ett tusen ett"}, {1100, "ett tusen etthundra"},
        {2000, "tv\xE5 tusen "}, {101'000, "etthundraett tusen "},
        {1'000'000, "ett miljon "}, {1'000'001, "ett miljon ett"},
        {1'001'000, "ett miljon ett tusen "}, {2'000'000, "tv\xE5 miljon "},
        {100'000'000, "etthundra miljon "},
        {123'456'789, "etthundratjugotre miljon fyrahundrafemtiosex tusen "
                      "sjuhundra\xE5" "ttionio"},
        {999'999'999, "niohundranittionio miljon niohundranittionio tusen "
                      "niohundranittionio"},
    });
}

TEST(Swedish, OutsideTheListingRange) {
    ExpectAll(SpellSwedish, {
        {0, "noll"},
        {-1, "-ett"},
        {-1000, "-ett tusen "},
        // The count's own trailing blank stands before " miljon ".
        {1'000'000'000, "ett tusen  miljon "},
        {kMax, "tv\xE5 tusen etthundrafyrtiosju miljon fyrahundra\xE5" "ttiotre tusen "
               "sexhundrafyrtiosju"},
        {kMin, "-tv\xE5 tusen etthundrafyrtiosju miljon fyrahundra\xE5" "ttiotre tusen "
               "sexhundrafyrtio\xE5" "tta"},
    });
}

TEST(Swedish, BlanksAndDistinctTexts) {
    // A trailing blank comes from " tusen " or " miljon " with nothing behind.
    CheckSweep(SpellSwedish, [](std::int32_t n) { return n % 1000 == 0; });
}

}  // namespace
