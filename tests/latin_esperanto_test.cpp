/*
 * Checks the Latin and Esperanto number spellers with exact tables and with one sweep per
 * language. Both sweeps run through CheckSweep over the same sample, and each passes a small
 * predicate that says which numbers end in a blank. The tables for zero, negative numbers and the
 * largest magnitudes stand apart, because some of those texts would break the sweep's rules.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

namespace {

using numberwords::SpellEsperanto;
using numberwords::SpellLatin;

using spelltest::Case;
using spelltest::ExpectAll;
using spelltest::kMax;
using spelltest::kMin;

// The domain sample, with round numbers of the millions.
const std::vector<std::int32_t>& SweepNumbers() {
    // Built on the first call and kept, so the second sweep reuses the numbers and the returned
    // reference stays valid.
    static const std::vector<std::int32_t> numbers =
        spelltest::DomainSample({1000000, 1001000, 2000000, 100000000, 999999999});
    return numbers;
}

// Never a leading blank, never two in a row, a trailing blank exactly where
// `trailing` says, and no text shared by two numbers.
void CheckSweep(std::string (*spell)(std::int32_t), bool (*trailing)(std::int32_t)) {
    std::unordered_map<std::string, std::int32_t> seen;
    seen.reserve(SweepNumbers().size());
    for (std::int32_t n : SweepNumbers()) {
        const std::string text = spell(n);
        // The order counts: the empty test shields front() and back(), which need at least one
        // character.
        if (text.empty() || text.front() == ' ' || text.find("  ") != std::string::npos ||
            (text.back() == ' ') != trailing(n)) {
            ADD_FAILURE() << "blanks of " << n << ": \"" << text << "\"";
            return;
        }
        const auto [it, fresh] = seen.emplace(text, n);
        // A number that occurs twice in the sample finds its own entry and is no clash.
        if (!fresh && it->second != n) {
            ADD_FAILURE() << it->second << " and " << n << " share \"" << text << "\"";
            return;
        }
    }
}

// One thousand is "mille " alone, while other counts stand before "millia ", as in "duo millia ".
// Millions repeat the word: 2000000 is "duo millia millia " and 1000000 "mille millia ". 18 and 19
// are built by subtraction from twenty, unlike 17. "centum" has no trailing blank, the thousands
// do.
TEST(Latin, Words) {
    ExpectAll(SpellLatin, {
        {1, "unus"},
        {2, "duo"},
        {10, "decem"},
        {17, "septendecim"},
        {18, "duodeviginti"},
        {19, "undeviginti"},
        {20, "viginti"},
        {21, "viginti unus"},
        {99, "nonaginta novem"},
        {100, "centum"},
        {101, "centum unus"},
        {121, "centum viginti unus"},
        {400, "quadringenti"},
        {999, "nongenti nonaginta novem"},
        {1000, "mille "},
        {1001, "mille unus"},
        {1999, "mille nongenti nonaginta novem"},
        {2000, "duo millia "},
        {2001, "duo millia unus"},
        {21000, "viginti unus millia "},
        {100000, "centum millia "},
        {999999, "nongenti nonaginta novem millia nongenti nonaginta novem"},
        {1000000, "mille millia "},
        {1000001, "mille millia unus"},
        {1001000, "mille millia mille "},
        {1002000, "mille millia duo millia "},
        {2000000, "duo millia millia "},
        {21000000, "viginti unus millia millia "},
        {123456789,
         "centum viginti tres millia millia quadringenti quinquaginta sex millia "
         "septingenti octoginta novem"},
        {999999999,
         "nongenti nonaginta novem millia millia nongenti nonaginta novem millia "
         "nongenti nonaginta novem"},
    });
}

// For 1000000000 the count of millions is 1000, spelled "mille " with its own blank, and the next
// word adds another. CheckSweep rejects such a double blank, so its sample must not hold this
// number.
TEST(Latin, OutsideTheListing) {
    ExpectAll(SpellLatin, {
        {0, "zero"},
        {-1, "-unus"},
        {-2000, "-duo millia "},
        {1000000000, "mille  millia millia "},
        {kMax,
         "duo millia centum quadraginta septem millia millia quadringenti octoginta tres "
         "millia sescenti quadraginta septem"},
        {kMin,
         "-duo millia centum quadraginta septem millia millia quadringenti octoginta tres "
         "millia sescenti quadraginta octo"},
    });
}

TEST(Latin, BlanksAndUniqueness) {
    // 100 is a round number without a blank, so the test is on whole thousands. The lower bound
    // keeps out 0, whose text "zero" ends in a letter.
    CheckSweep(SpellLatin, [](std::int32_t n) { return n >= 1000 && n % 1000 == 0; });
}

// A unit joins the group word directly, "unumil ", but a ten or hundred keeps its blank before it,
// "dek mil ". 11000 shows both: "dek unumil ". The literals are split after \xFB when "c" or "d"
// follows, since those letters would be read as further hex digits; "m" needs no split.
TEST(Esperanto, Words) {
    ExpectAll(SpellEsperanto, {
        {1, "unu"},
        {9, "na\xFB"},
        {10, "dek "},
        {11, "dek unu"},
        {20, "dudek "},
        {21, "dudek unu"},
        {99, "na\xFB" "dek na\xFB"},
        {100, "cent "},
        {101, "cent unu"},
        {110, "cent dek "},
        {200, "ducent "},
        {999, "na\xFB" "cent na\xFB" "dek na\xFB"},
        {1000, "unumil "},
        {1001, "unumil unu"},
        {2000, "dumil "},
        {10000, "dek mil "},
        {11000, "dek unumil "},
        {21000, "dudek unumil "},
        {100000, "cent mil "},
        {999999, "na\xFB" "cent na\xFB" "dek na\xFBmil na\xFB" "cent na\xFB" "dek na\xFB"},
        {1000000, "unumiliono "},
        {1000001, "unumiliono unu"},
        {1001000, "unumiliono unumil "},
        {2000000, "dumiliono "},
        {5000017, "kvinmiliono dek sep"},
        {100000000, "cent miliono "},
        {123456789, "cent dudek trimiliono kvarcent kvindek sesmil sepcent okdek na\xFB"},
        {999999999,
         "na\xFB" "cent na\xFB" "dek na\xFBmiliono na\xFB" "cent na\xFB" "dek na\xFBmil "
         "na\xFB" "cent na\xFB" "dek na\xFB"},
    });
}

// Unlike Latin, there is a separate word for 1000000000, so the count of millions stays below 1000
// and no double blank arises. The kMin text ends in "ok" where kMax ends in "sep", a magnitude one
// above the largest std::int32_t.
TEST(Esperanto, OutsideTheListing) {
    ExpectAll(SpellEsperanto, {
        {0, "nul"},
        {-1, "-unu"},
        {-10, "-dek "},
        {1000000000, "unumiliardo "},
        {1000000001, "unumiliardo unu"},
        {1001000000, "unumiliardo unumiliono "},
        {2000001000, "dumiliardo unumil "},
        {kMax,
         "dumiliardo cent kvardek sepmiliono kvarcent okdek trimil sescent kvardek sep"},
        {kMin,
         "-dumiliardo cent kvardek sepmiliono kvarcent okdek trimil sescent kvardek ok"},
    });
}

TEST(Esperanto, BlanksAndUniqueness) {
    // 10, 100 and 1000 all end in a blank, so the last digit decides. For 0 this would demand a
    // blank that "nul" does not have, so the sample must not contain it.
    CheckSweep(SpellEsperanto, [](std::int32_t n) { return n % 10 == 0; });
}

}  // namespace
