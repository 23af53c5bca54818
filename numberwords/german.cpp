// German number words: one word without blanks, units before tens ("einundzwanzig").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "german_tens.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

constexpr std::string_view GermanUnits[18] = {
    "",
    "ein",
    "zwei",
    "drei",
    "vier",
    "f\xFCnf",
    "sechs",
    "sieben",
    "acht",
    "neun",
    "zehn",
    "elf",
    "zw\xF6lf",
    "dreizehn",
    "vierzehn",
    "f\xFCnfzehn",
    "sechzehn",
    "siebzehn",
};

using support::Text;

// Appends the words of n (nothing for 0), without the final-s rule.
// Takes the magnitude unsigned so that every 32-bit value fits.
constexpr void GermanCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 17) {
        out += GermanUnits[n];
    } else if (n <= 19) {
        out += GermanUnits[n % 10];
        out += kGermanTens[1];  // 18 and 19: the units word and "zehn"
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += GermanUnits[n % 10];
            out += "und";
        }
        out += kGermanTens[n / 10];
    } else if (n <= 999) {
        GermanCore(n / 100, out);
        out += "hundert";
        GermanCore(n % 100, out);
    } else if (n <= 999'999) {
        GermanCore(n / 1000, out);
        out += "tausend";
        GermanCore(n % 1000, out);
    } else {
        const std::uint32_t millions = n / 1'000'000;
        if (millions == 1) {
            out += "eine";
        } else {
            GermanCore(millions, out);
        }
        out += "million";
        if (millions > 1) out += "en";
        GermanCore(n % 1'000'000, out);
    }
}

// The words of a last group g as they end a number: a text ending in "ein"
// takes an "s" ("eins", "einhunderteins"). Only the last group's words can
// end so ("tausend", "million", "millionen" never do), and they are never
// shorter than "ein", so the rule looks at them alone when their table is
// built, and at the whole text from 1,000,000,000 up.
constexpr void GermanLastGroup(std::uint32_t g, Text& out) {
    GermanCore(g, out);
    if (out.EndsWith("ein")) out += 's';
}

}  // namespace

// 0 is "null"; a text ending in "ein" takes an "s" ("eins", "einhunderteins").
// Numbers from 1,000,000,000 up are thousands of millions
// ("eintausendmillionen"). Negative numbers, which no listing passes, are the
// words of the magnitude behind a "-" ("-eins", "-zweitausend...").
std::size_t SpellGermanInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<GermanCore, GermanLastGroup>>(n, out, "null");
}

std::string SpellGerman(std::int32_t n) { return support::Spelled<SpellGermanInto>(n); }

}  // namespace numberwords
