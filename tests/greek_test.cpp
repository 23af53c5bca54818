// Greek number words: exact bytes, blanks included. The words are plain ASCII
// letters that the display font "NumGreek" draws as Greek.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellGreek;

using spelltest::Case;
using spelltest::ExpectAll;

std::vector<std::int32_t> SweepNumbers() {
    std::vector<std::int32_t> numbers = spelltest::DomainSample({});
    // Multiples of a thousand and of a million are rare in a random sample.
    for (std::int32_t n = 1000000; n <= 999000000; n += 1000000) numbers.push_back(n + 1000);
    for (std::int32_t n = 1000000; n <= 999000000; n += 7000000) numbers.push_back(n);
    return spelltest::Distinct(std::move(numbers));
}

TEST(Greek, UpToOneThousand) {
    ExpectAll(SpellGreek, {
        {1, "enaV"},
        {2, "duo"},
        {9, "ennia"},
        {10, "deka"},
        {11, "endeka"},
        {12, "dwdeka"},
        {13, "dekatreiV"},
        {14, "dekatessereiV"},
        {15, "dekapente"},
        {19, "dekaennia"},
        {20, "eikosi"},
        {21, "eikosi enaV"},
        {30, "triavta"},
        {99, "enenhnta ennia"},
        {100, "ekaton"},
        {101, "ekaton enaV"},
        {110, "ekaton deka"},
        {113, "ekaton dekatreiV"},
        {121, "ekaton eikosi enaV"},
        {200, "diakosoi"},
        {999, "enniakosoi enenhnta ennia"},
        // Together these reach every remaining table entry once.
        {345, "triekosoi saranta pente"},
        {456, "tesserakosoi penhnta exi"},
        {567, "pentekosoi exhnta efta"},
        {678, "exikosoi ebdomhnta octw"},
        {789, "eftakosoi ogdonta ennia"},
        {816, "oxtwkosoi dekaexi"},
    });
}

// The singular scale words stand alone; the plurals follow the count. A
// multiple of a thousand keeps the scale word's trailing blank.
TEST(Greek, ThousandsAndMillions) {
    ExpectAll(SpellGreek, {
        {1000, "cilio "},
        {1001, "cilio enaV"},
        {1100, "cilio ekaton"},
        {2000, "duo ciliadeV "},
        {2001, "duo ciliadeV enaV"},
        {13000, "dekatreiV ciliadeV "},
        {21000, "eikosi enaV ciliadeV "},
        {101000, "ekaton enaV ciliadeV "},
        {999999, "enniakosoi enenhnta ennia ciliadeV enniakosoi enenhnta ennia"},
        {1000000, "ekatommurio "},
        {1000001, "ekatommurio enaV"},
        {1001000, "ekatommurio cilio "},
        {1002000, "ekatommurio duo ciliadeV "},
        {2000000, "duo ekatommuria "},
        {2000001, "duo ekatommuria enaV"},
        {101000000, "ekaton enaV ekatommuria "},
        {999999999,
         "enniakosoi enenhnta ennia ekatommuria enniakosoi enenhnta ennia ciliadeV "
         "enniakosoi enenhnta ennia"},
    });
}

// Zero has its own word, negatives are the magnitude's words behind a minus,
// and from a billion up the millions count is spelled with thousands, so a
// count that is a multiple of a thousand leaves two blanks.
TEST(Greek, OutsideTheListingRange) {
    ExpectAll(SpellGreek, {
        {0, "mhden"},
        {-1, "-enaV"},
        {-1000, "-cilio "},
        {-21000, "-eikosi enaV ciliadeV "},
        {1000000000, "cilio  ekatommuria "},
        {1001000000, "cilio enaV ekatommuria "},
        {2000000000, "duo ciliadeV  ekatommuria "},
        {INT_MAX,
         "duo ciliadeV ekaton saranta efta ekatommuria "
         "tesserakosoi ogdonta treiV ciliadeV exikosoi saranta efta"},
        {INT_MIN,
         "-duo ciliadeV ekaton saranta efta ekatommuria "
         "tesserakosoi ogdonta treiV ciliadeV exikosoi saranta octw"},
    });
}

// For 1..999,999,999: a trailing blank exactly for the multiples of 1,000 from
// 1,000 up, never a leading or doubled blank, and no two numbers share a text.
TEST(Greek, BlanksAndUniquenessOverTheDomain) {
    std::unordered_set<std::string> seen;
    for (std::int32_t n : SweepNumbers()) {
        const std::string s = SpellGreek(n);
        ASSERT_FALSE(s.empty()) << "n = " << n;
        const bool trailing_expected = n >= 1000 && n % 1000 == 0;
        ASSERT_EQ(s.back() == ' ', trailing_expected) << "n = " << n;
        ASSERT_NE(s.front(), ' ') << "n = " << n;
        ASSERT_EQ(s.find("  "), std::string::npos) << "n = " << n;
        ASSERT_TRUE(seen.insert(s).second) << "n = " << n << " repeats \"" << s << "\"";
    }
}

// Above 1,000 a number's text is the text of its rounded-down scale part
// followed by the text of the rest, with no blank added between.
TEST(Greek, PartsConcatenate) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> dist(1000, 999999999);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = dist(rng);
        const std::int32_t scale = n >= 1000000 ? 1000000 : 1000;
        const std::int32_t rest = n % scale;
        const std::string expected =
            SpellGreek(n - rest) + (rest == 0 ? std::string() : SpellGreek(rest));
        ASSERT_EQ(SpellGreek(n), expected) << "n = " << n;
    }
}

}  // namespace
