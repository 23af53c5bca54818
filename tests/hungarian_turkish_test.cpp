/*
 * Checks the Hungarian and Turkish number spellers from two sides. Tables pair single numbers with
 * the exact bytes expected and go through ExpectAll, while CheckSweep runs a speller over a shared
 * sample and tests a rule on blanks plus the uniqueness of the texts. The two sweeps differ only
 * in the speller and the rule they pass: Hungarian texts hold no blank at all, whereas Turkish
 * texts must carry trailing and double blanks at exact places.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellHungarian;
using numberwords::SpellTurkish;

using spelltest::Case;
using spelltest::ExpectAll;
using spelltest::kMax;
using spelltest::kMin;

// The domain sample, with the round counts that make Turkish double its blanks.
const std::vector<std::int32_t>& SweepNumbers() {
    // The static is built once, on the first call, so both sweeps share one vector and the
    // returned reference stays valid between calls.
    static const std::vector<std::int32_t> numbers =
        spelltest::DomainSample({1000000, 2000000, 100000000, 300200000, 900900900, 999999999});
    return numbers;
}

// Reports the first number whose text breaks `rule`, or two numbers that
// share a text.
template <typename Rule>
void CheckSweep(std::string (*spell)(std::int32_t), Rule rule) {
    std::unordered_map<std::string, std::int32_t> seen;
    seen.reserve(SweepNumbers().size());
    for (std::int32_t n : SweepNumbers()) {
        const std::string text = spell(n);
        // The first miss ends the sweep, so a broken rule gives one failure and not one per
        // number.
        if (!rule(n, text)) {
            ADD_FAILURE() << "blanks of " << n << ": \"" << text << "\"";
            return;
        }
        const auto [it, fresh] = seen.emplace(text, n);
        // A number may occur twice in the sample and then meets its own entry, so a clash needs a
        // stored number that differs.
        if (!fresh && it->second != n) {
            ADD_FAILURE() << it->second << " and " << n << " share \"" << text << "\"";
            return;
        }
    }
}

// A count of 100, 200, ..., 900 ends in the blank of the hundreds literal.
bool RoundHundreds(std::int32_t count) { return count >= 100 && count < 1000 && count % 100 == 0; }

// The word for two is short directly before a unit, as in 200, 2000 and 2000000, but 12000 keeps
// the longer form, "tizenkett[ezer". A single thousand is counted, "egyezer", while a single
// million stands without a count. The literal for 1000001 is split because a hex escape swallows
// every hex digit behind it, and the "e" of "egy" is one.
TEST(Hungarian, Words) {
    ExpectAll(SpellHungarian, {
        {1, "egy"},
        {2, "\x6B\x65\x74\x74\x5B"},
        {5, "\xF6t"},
        {10, "t\xEDz"},
        {11, "tizenegy"},
        {12, "tizenkett["},
        {13, "tizenh\xE1rom"},
        {19, "tizenkilenc"},
        {20, "h\xFAsz"},
        {21, "huszonegy"},
        {22, "huszonkett["},
        {29, "huszonkilenc"},
        {30, "harminc"},
        {32, "harminckett["},
        {57, "\xF6tvenh\xE9t"},
        {99, "kilencvenkilenc"},
        {100, "egysz\xE1z"},
        {101, "egysz\xE1zegy"},
        {112, "egysz\xE1ztizenkett["},
        {200, "k\xE9tsz\xE1z"},
        {999, "kilencsz\xE1zkilencvenkilenc"},
        {1000, "egyezer"},
        {1001, "egyezeregy"},
        {2000, "k\xE9tezer"},
        {2001, "k\xE9tezeregy"},
        {3000, "h\xE1romezer"},
        {12000, "tizenkett[ezer"},
        {22000, "huszonkett[ezer"},
        {100000, "egysz\xE1zezer"},
        {200000, "k\xE9tsz\xE1zezer"},
        {1000000, "milli\xF3"},
        {1000001, "milli\xF3" "egy"},
        {1002000, "milli\xF3k\xE9tezer"},
        {2000000, "k\xE9tmilli\xF3"},
        {3000000, "h\xE1rommilli\xF3"},
        {12000000, "tizenkett[milli\xF3"},
        {999999999,
         "kilencsz\xE1zkilencvenkilencmilli\xF3kilencsz\xE1zkilencvenkilencezer"
         "kilencsz\xE1zkilencvenkilenc"},
    });
}

// 1000000000 has no word of its own: the count of millions is 1000, so "egyezer" stands before the
// word for million. The kMin text ends one higher than the kMax text, so its magnitude does not
// fit std::int32_t and cannot come from negating the number in that type.
TEST(Hungarian, OutsideTheListing) {
    ExpectAll(SpellHungarian, {
        {0, "nulla"},
        {-1, "-egy"},
        {-2000, "-k\xE9tezer"},
        {1000000000, "egyezermilli\xF3"},
        {kMax,
         "k\xE9tezeregysz\xE1znegyvenh\xE9tmilli\xF3n\xE9gysz\xE1znyolcvanh\xE1romezer"
         "hatsz\xE1znegyvenh\xE9t"},
        {kMin,
         "-k\xE9tezeregysz\xE1znegyvenh\xE9tmilli\xF3n\xE9gysz\xE1znyolcvanh\xE1romezer"
         "hatsz\xE1znegyvennyolc"},
    });
}

TEST(Hungarian, NoBlankAndUniqueness) {
    CheckSweep(SpellHungarian, [](std::int32_t, const std::string& text) {
        return !text.empty() && text.find(' ') == std::string::npos;
    });
}

// A group word has a blank on both sides, and the hundreds word brings one behind it. 100
// thousands therefore join "bir y\xFCz " and " bin " into two blanks in a row, while 101 thousands
// end in "bir" and give a single one. Tens have no blank of their own at the end: 10 is "on".
TEST(Turkish, Words) {
    ExpectAll(SpellTurkish, {
        {1, "bir"},
        {3, "\xFC\xA6"},
        {10, "on"},
        {11, "on bir"},
        {13, "on \xFC\xA6"},
        {16, "on alt\xB0"},
        {20, "yirmi"},
        {21, "yirmi bir"},
        {45, "k\xB0rk be\xA5"},
        {64, "altm\xB0\xA5 d\xF6rt"},
        {99, "doksan dokuz"},
        {100, "\x62\x69\x72\x20\x79\xFC\x7A\x20"},
        {101, "bir y\xFCz bir"},
        {111, "bir y\xFCz on bir"},
        {200, "iki y\xFCz "},
        {999, "dokuz y\xFCz doksan dokuz"},
        {1000, "bir bin "},
        {1001, "bir bin bir"},
        {2000, "iki bin "},
        {100000, "bir y\xFCz  bin "},
        {101000, "bir y\xFCz bir bin "},
        {1000000, "bir milyon "},
        {1000001, "bir milyon bir"},
        {2000000, "iki milyon "},
        {100000000, "bir y\xFCz  milyon "},
        {300200000, "\xFC\xA6 y\xFCz  milyon iki y\xFCz  bin "},
        {999999999,
         "dokuz y\xFCz doksan dokuz milyon dokuz y\xFCz doksan dokuz bin dokuz y\xFCz "
         "doksan dokuz"},
    });
}

// A count of 1000 millions ends in the blank of "bin ", so another double blank appears before
// "milyon". The sign leaves the words alone: -100 keeps its trailing blank.
TEST(Turkish, OutsideTheListing) {
    ExpectAll(SpellTurkish, {
        {0, "\x73\xB0\x66\xB0\x72"},
        {-1, "-bir"},
        {-100, "-bir y\xFCz "},
        {1000000000, "bir bin  milyon "},
        {kMax,
         "iki bin bir y\xFCz k\xB0rk yedi milyon d\xF6rt y\xFCz seksen \xFC\xA6 bin "
         "alt\xB0 y\xFCz k\xB0rk yedi"},
        {kMin,
         "-iki bin bir y\xFCz k\xB0rk yedi milyon d\xF6rt y\xFCz seksen \xFC\xA6 bin "
         "alt\xB0 y\xFCz k\xB0rk sekiz"},
    });
}

// No leading blank; a trailing blank exactly for the multiples of 100 from
// 100 up; a double blank exactly behind a round-hundreds count of thousands
// or millions, and never three in a row.
TEST(Turkish, BlanksAndUniqueness) {
    // The rule fits numbers below 1000000000. At that value the count of millions is 1000, which
    // RoundHundreds rejects although the text has a double blank.
    CheckSweep(SpellTurkish, [](std::int32_t n, const std::string& text) {
        const bool trailing = n >= 100 && n % 100 == 0;
        // For 300200000 the thousands are 300200 % 1000 = 200 and the millions 300, both round
        // hundreds. For 101000 the counts are 101 and 0, so a double blank would fail.
        const bool doubled = RoundHundreds((n / 1000) % 1000) || RoundHundreds(n / 1000000);
        // The empty test comes first because front() and back() need at least one character.
        return !text.empty() && text.front() != ' ' && (text.back() == ' ') == trailing &&
               (text.find("  ") != std::string::npos) == doubled &&
               text.find("   ") == std::string::npos;
    });
}

}  // namespace
