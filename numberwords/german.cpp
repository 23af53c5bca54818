// German number words: one word without blanks, units before tens ("einundzwanzig").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

// Entry 1 is read only to build 18 and 19.
constexpr std::string_view GermanTens[10] = {
    "",
    "zehn",
    "zwanzig",
    "drei\xDFig",
    "vierzig",
    "f\xFCnfzig",
    "sechzig",
    "siebzig",
    "achtzig",
    "neunzig",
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
        out += GermanTens[1];
    } else if (n <= 99) {
        if (n % 10 != 0) {
            out += GermanUnits[n % 10];
            out += "und";
        }
        out += GermanTens[n / 10];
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
    Text text(out);
    if (n == 0) {
        text += "null";
        return text.Size();
    }
    if (n < 0) text += support::kMinusSign;
    support::FromTables<GermanCore, GermanLastGroup>(support::Magnitude(n), text);
    return text.Size();
}

std::string SpellGerman(std::int32_t n) { return support::Spelled<SpellGermanInto>(n); }

}  // namespace numberwords
