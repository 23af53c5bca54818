/*
 * Checks SpellGerman against exact bytes for chosen numbers from 0 to INT_MAX and for negatives,
 * then tests two rules over a sample: no blanks, and "eins" at the end just when the number calls
 * for it. The tables go through ExpectAll; the sample loop calls the converter itself.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "numberwords/spell.h"
#include "spell_cases.h"

using numberwords::SpellGerman;
using spelltest::Case;
using spelltest::ExpectAll;

TEST(German, WordsOfTheCasesThatMatter) {
    // One takes three forms: "eins" at the end, "ein" before "hundert" and "tausend", "eine"
    // before "million". So 101,001 is "einhundert" + "ein" + "tausend" + "eins". The count of
    // millions may itself pass 999: 1,000,000,000 is a thousand of them, "eintausendmillionen".
    const std::vector<Case> cases = {
        {0, "null"}, {1, "eins"}, {2, "zwei"}, {5, "f\xFCnf"}, {9, "neun"},
        {10, "zehn"}, {11, "elf"}, {12, "zw\xF6lf"}, {15, "f\xFCnfzehn"}, {16, "sechzehn"},
        {17, "siebzehn"}, {18, "achtzehn"}, {19, "neunzehn"},
        {20, "zwanzig"}, {21, "einundzwanzig"}, {30, "drei\xDFig"}, {31, "einunddrei\xDFig"},
        {55, "f\xFCnfundf\xFCnfzig"}, {99, "neunundneunzig"},
        {100, "einhundert"}, {101, "einhunderteins"}, {110, "einhundertzehn"}, {111, "einhundertelf"},
        {118, "einhundertachtzehn"}, {121, "einhunderteinundzwanzig"}, {200, "zweihundert"},
        {201, "zweihunderteins"}, {999, "neunhundertneunundneunzig"},
        {1000, "eintausend"}, {1001, "eintausendeins"}, {1100, "eintausendeinhundert"},
        {2000, "zweitausend"}, {21000, "einundzwanzigtausend"}, {101001, "einhunderteintausendeins"},
        {999999, "neunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000, "einemillion"}, {1000001, "einemillioneins"}, {1001000, "einemillioneintausend"},
        {2000000, "zweimillionen"}, {2000001, "zweimillioneneins"}, {21000000, "einundzwanzigmillionen"},
        {101000000, "einhunderteinmillionen"},
        {999999999, "neunhundertneunundneunzigmillionenneunhundertneunundneunzigtausendneunhundertneunundneunzig"},
        {1000000000, "eintausendmillionen"},
        {INT_MAX, "zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausend"
                  "sechshundertsiebenundvierzig"},
    };
    ExpectAll(SpellGerman, cases);
}

// Negative numbers lie outside the listing's domain: the magnitude's words behind "-".
TEST(German, NegativeNumbersTakeAMinusSign) {
    ExpectAll(SpellGerman, {
        {-1, "-eins"},
        {-21, "-einundzwanzig"},
        {-101, "-einhunderteins"},
        {INT_MIN, "-zweitausendeinhundertsiebenundvierzigmillionenvierhundertdreiundachtzigtausend"
                  "sechshundertachtundvierzig"},
    });
}

// The final "s" goes exactly to the numbers ending in 01, and no word has a blank.
TEST(German, FinalSAndNoBlanksOverALargeRange) {
    for (const std::int32_t n : spelltest::DomainSample({})) {
        const std::string words = SpellGerman(n);
        ASSERT_EQ(words.find(' '), std::string::npos) << n;
        // The size test must stand first. "elf" has three letters, so size() - 4 would wrap around
        // to a huge position and compare would throw out_of_range.
        const bool endsInEins = words.size() >= 4 && words.compare(words.size() - 4, 4, "eins") == 0;
        // Comparing the two truth values checks both directions: 101 must end in "eins", and 21,
        // "einundzwanzig", must not.
        ASSERT_EQ(endsInEins, n % 100 == 1) << n << " " << words;
    }
}
