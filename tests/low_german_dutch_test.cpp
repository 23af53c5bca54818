/*
 * Holds the Low German and Dutch spellings against fixed texts and against rules that must hold
 * over a large sweep of numbers. The tables pin exact bytes, blanks included, both inside the
 * listing range and beyond it, at zero, below zero and at the ends of 32 bits. Sweep runs a check
 * per language on each sampled number and also requires different numbers to give different texts.
 * Low German joins its pieces without a blank, whereas Dutch pieces carry blanks of their own, so
 * its check follows where these end up.
 */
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

using numberwords::SpellDutch;
using numberwords::SpellLowGerman;

using spelltest::Case;
using spelltest::ExpectAll;

using spelltest::kMax;
using spelltest::kMin;

// Every number 1..200,000 and a fixed-seed sample up to 999,999,999.
std::vector<std::int32_t> SweepNumbers() { return spelltest::ModuloSample(20240611u); }

// Runs check(n, text) over the sweep and fails when two numbers share a text.
template <typename Check>
void Sweep(numberwords::SpellProc spell, Check check) {
    std::unordered_map<std::string, std::int32_t> seen;
    for (std::int32_t n : SweepNumbers()) {
        const std::string text = spell(n);
        // The checks may call front() and back(), which need a text that isn't empty.
        ASSERT_FALSE(text.empty()) << n;
        check(n, text);
        // An ASSERT inside check leaves only the check itself, so the loop has to look for the
        // failure and stop.
        if (::testing::Test::HasFatalFailure()) return;
        // emplace keeps an existing entry, so it->second is the number that gave this text first.
        // Meeting the same number again is no clash, hence the comparison with n.
        const auto [it, inserted] = seen.emplace(text, n);
        ASSERT_TRUE(inserted || it->second == n)
            << n << " and " << it->second << " both give \"" << text << '"';
    }
}

TEST(LowGerman, Words) {
    // A hex escape takes in all hex digits that follow, so the literal is closed before letters
    // such as b or f and goes on in a new piece. Units come before tens, 21 being een + un +
    // twintig, and a zero group adds nothing: 1,000,001 is eenmilljeon + een.
    ExpectAll(SpellLowGerman, {
        {1, "een"}, {2, "twee"}, {6, "s\xF6" "ss"}, {10, "teihn"}, {11, "\xF6" "lben"},
        {12, "tw\xF6" "lf"}, {15, "f\xF6" "ffteihn"}, {17, "s\xF6" "benteihn"},
        {18, "achtteihn"}, {19, "negenteihn"}, {20, "twintig"}, {21, "eenuntwintig"},
        {30, "d\xF6" "rtig"}, {55, "fiefunf\xF6" "fftig"}, {99, "negenunnegentig"},
        {100, "eenhunnert"}, {101, "eenhunnerteen"}, {118, "eenhunnertachtteihn"},
        {200, "tweehunnert"}, {999, "negenhunnertnegenunnegentig"},
        {1000, "eendusend"}, {1001, "eendusendeen"}, {2000, "tweedusend"},
        {10'000, "teihndusend"}, {100'000, "eenhunnertdusend"},
        {1'000'000, "eenmilljeon"}, {1'000'001, "eenmilljeoneen"},
        {1'001'000, "eenmilljeoneendusend"}, {2'000'000, "tweemilljeon"},
        {100'000'000, "eenhunnertmilljeon"},
        {123'456'789, "eenhunnertdreeuntwintigmilljeonveerhunnerts\xF6" "ssunf\xF6" "fftig"
                      "dusends\xF6" "benhunnertnegenunachtig"},
        {999'999'999, "negenhunnertnegenunnegentigmilljeonnegenhunnertnegenunnegentig"
                      "dusendnegenhunnertnegenunnegentig"},
    });
}

TEST(LowGerman, OutsideTheListingRange) {
    // The count of millions can pass 999 here and is then spelled with its own dusend: 2,147 comes
    // before milljeon. The magnitude of kMin, one above kMax, has no positive 32-bit counterpart.
    ExpectAll(SpellLowGerman, {
        {0, "null"},
        {-1, "-een"},
        {-21, "-eenuntwintig"},
        {1'000'000'000, "eendusendmilljeon"},
        {kMax, "tweedusendeenhunnerts\xF6" "benunveertigmilljeonveerhunnertdreeunachtig"
               "dusends\xF6" "sshunnerts\xF6" "benunveertig"},
        {kMin, "-tweedusendeenhunnerts\xF6" "benunveertigmilljeonveerhunnertdreeunachtig"
               "dusends\xF6" "sshunnertachtunveertig"},
    });
}

TEST(LowGerman, NoBlankAndDistinctTexts) {
    Sweep(SpellLowGerman, [](std::int32_t n, const std::string& text) {
        ASSERT_EQ(text.find(' '), std::string::npos) << n << " \"" << text << '"';
    });
}

TEST(Dutch, Words) {
    // Pieces bring their own blanks: 101 is "eenhonderd " + "een", and 100,000,000 is "eenhonderd
    // " + " miljoen ", hence two blanks in a row.
    ExpectAll(SpellDutch, {
        {1, "een"}, {10, "tien"}, {12, "twaalf"}, {14, "veertien"}, {15, "vijftien"},
        {18, "achttien"}, {19, "negentien"}, {20, "twintig"}, {21, "eenentwintig"},
        {22, "twee\xEBntwintig"}, {23, "drie\xEBntwintig"}, {24, "vierentwintig"},
        {83, "drie\xEBntachtig"}, {99, "negenennegentig"},
        {100, "eenhonderd "}, {101, "eenhonderd een"}, {110, "eenhonderd tien"},
        {200, "tweehonderd "}, {999, "negenhonderd negenennegentig"},
        {1000, "eenduizend "}, {1001, "eenduizend een"}, {1100, "eenduizend eenhonderd "},
        {2000, "tweeduizend "}, {21'000, "eenentwintigduizend "},
        // One trailing blank of the count goes before "duizend".
        {100'000, "eenhonderdduizend "}, {101'000, "eenhonderd eenduizend "},
        {999'999, "negenhonderd negenennegentigduizend negenhonderd negenennegentig"},
        {1'000'000, "een miljoen "}, {1'000'001, "een miljoen een"},
        {1'001'000, "een miljoen eenduizend "}, {2'000'000, "twee miljoen "},
        {20'000'000, "twintig miljoen "},
        // ... but the count of a million keeps it.
        {100'000'000, "eenhonderd  miljoen "},
        {300'200'000, "driehonderd  miljoen tweehonderdduizend "},
        {123'456'789, "eenhonderd drie\xEBntwintig miljoen vierhonderd zesenvijftigduizend "
                      "zevenhonderd negenentachtig"},
        {999'999'999, "negenhonderd negenennegentig miljoen negenhonderd "
                      "negenennegentigduizend negenhonderd negenennegentig"},
    });
}

TEST(Dutch, OutsideTheListingRange) {
    // A count of 1,000 million ends in "eenduizend ", so it meets " miljoen " with two blanks just
    // as whole hundreds do.
    ExpectAll(SpellDutch, {
        {0, "nul"},
        {-1, "-een"},
        {-100, "-eenhonderd "},
        {1'000'000'000, "eenduizend  miljoen "},
        {kMax, "tweeduizend eenhonderd zevenenveertig miljoen vierhonderd "
               "drie\xEBntachtigduizend zeshonderd zevenenveertig"},
        {kMin, "-tweeduizend eenhonderd zevenenveertig miljoen vierhonderd "
               "drie\xEBntachtigduizend zeshonderd achtenveertig"},
    });
}

TEST(Dutch, BlanksAndDistinctTexts) {
    // The sweep starts at 1, so 0 never gets here; "nul" has no trailing blank although 0 % 100 is
    // 0.
    Sweep(SpellDutch, [](std::int32_t n, const std::string& text) {
        ASSERT_NE(text.front(), ' ') << n;
        // A trailing blank comes from "honderd ", "duizend " or " miljoen "
        // with nothing behind.
        ASSERT_EQ(text.back() == ' ', n % 100 == 0) << n << " \"" << text << '"';
        // Two blanks stand only between "honderd" and "miljoen", and always
        // there when the count of a million is whole hundreds.
        const std::int32_t millions = n / 1'000'000;
        const std::size_t twice = text.find("  ");
        // Below a million the count is 0, and 0 % 100 is 0 too, so the first test keeps those
        // numbers out.
        if (millions > 0 && millions % 100 == 0) {
            ASSERT_NE(twice, std::string::npos) << n;
            ASSERT_EQ(text.compare(twice + 2, 7, "miljoen"), 0) << n << " \"" << text << '"';
            // For 100,000,000 the blanks start at index 10 and "honderd" at 3, which is 10 - 7:
            // the word touches the blanks.
            ASSERT_EQ(text.rfind("honderd", twice), twice - 7) << n;
            // Starting at the second blank finds a longer run as well as a later pair.
            ASSERT_EQ(text.find("  ", twice + 1), std::string::npos) << n;
        } else {
            ASSERT_EQ(twice, std::string::npos) << n << " \"" << text << '"';
        }
    });
}

}  // namespace
