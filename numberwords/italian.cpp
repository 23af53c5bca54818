// Italian number words: one word without blanks, e.g. "duemilatrecentoquarantacinque".
//
// A chain of routines, one per scale, each splitting off its own part and
// handing the rest down. A tens or hundreds word loses its final vowel before
// a word that starts with a vowel ("ventuno", "centotto"); group words such as
// "mila" or "milioni" never take part in that elision.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

constexpr std::string_view ItalianUnits[21] = {
    "zero",        "uno",      "due",    "tre",         "quattro",  "cinque",     "sei",
    "sette",       "otto",     "nove",   "dieci",       "undici",   "dodici",     "tredici",
    "quattordici", "quindici", "sedici", "diciassette", "diciotto", "diciannove", "venti",
};

// Indexed by the tens digit 2..9.
constexpr std::string_view ItalianTens[10] = {
    "",
    "",
    "venti",
    "trenta",
    "quaranta",
    "cinquanta",
    "sessanta",
    "settanta",
    "ottanta",
    "novanta",
};

constexpr std::string_view kCento = "cento";
constexpr std::string_view kMille = "mille";
constexpr std::string_view kMila = "mila";
constexpr std::string_view kUnMilione = "unmilione";
constexpr std::string_view kMilioni = "milioni";
constexpr std::string_view kUnMiliardo = "unmiliardo";
constexpr std::string_view kMiliardi = "miliardi";

constexpr bool IsItalianVowel(char c) {
    switch (c) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
        case 'A':
        case 'E':
        case 'I':
        case 'O':
        case 'U': return true;
        default: return false;
    }
}

// The first piece, shortened by its final vowel when the second piece starts
// with a vowel. Only the first byte of the second piece matters.
constexpr std::string_view ItalianElide(std::string_view first, std::string_view second) {
    if (!first.empty() && !second.empty() && IsItalianVowel(first.back()) && IsItalianVowel(second.front())) {
        first.remove_suffix(1);
    }
    return first;
}

// The word a pair 1..99 starts with; it decides the elision of a hundreds word.
constexpr std::string_view ItalianPairLead(std::uint32_t a) {
    if (a == 0) return {};
    return a <= 20 ? ItalianUnits[a] : ItalianTens[a / 10];
}

// 0..99; nothing for 0.
constexpr void ItalianPair(std::uint32_t a, Text& out) {
    if (a == 0) return;
    if (a <= 20) {
        out += ItalianUnits[a];
        return;
    }
    const std::string_view second = a % 10 == 0 ? std::string_view{} : ItalianUnits[a % 10];
    out += ItalianElide(ItalianTens[a / 10], second);
    out += second;
}

// 0..999; nothing for 0.
constexpr void ItalianHundreds(std::uint32_t a, Text& out) {
    const std::uint32_t k = a / 100;
    const std::uint32_t rest = a % 100;
    if (k >= 2) out += ItalianUnits[k];
    // The hundreds word always ends in the "o" of "cento", so eliding "cento"
    // alone is the same as eliding the whole "duecento".
    if (k >= 1) out += ItalianElide(kCento, ItalianPairLead(rest));
    ItalianPair(rest, out);
}

// 0..999,999; nothing for 0.
constexpr void ItalianThousands(std::uint32_t a, Text& out) {
    const std::uint32_t n = a / 1000;
    const std::uint32_t r = a % 1000;
    if (n == 1) {
        out += kMille;
    } else if (n >= 2) {
        ItalianHundreds(n, out);
        out += kMila;
    }
    if (r > 0) ItalianHundreds(r, out);
}

// 0..999,999,999; nothing for 0.
constexpr void ItalianMillions(std::uint32_t a, Text& out) {
    const std::uint32_t b = a / 1000000;
    const std::uint32_t r = a % 1000000;
    if (b == 1) {
        out += kUnMilione;
    } else if (b >= 2) {
        ItalianHundreds(b, out);
        out += kMilioni;
    }
    if (r > 0) ItalianThousands(r, out);
}

// Any number up to 2,147,483,648 (the magnitude of the most negative int32).
constexpr void ItalianMilliards(std::uint32_t a, Text& out) {
    const std::uint32_t b = a / 1000000000;
    const std::uint32_t r = a % 1000000000;
    if (b == 1) {
        out += kUnMiliardo;
    } else if (b >= 2) {
        ItalianMillions(b, out);
        out += kMiliardi;
    }
    if (r > 0) ItalianMillions(r, out);
}

}  // namespace

// 0 is "zero"; a negative number is spelled as its magnitude, which for
// -2,147,483,648 is computed unsigned and spelled with milliards like any
// other number from 1,000,000,000 up.
std::size_t SpellItalianInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<ItalianMilliards>>(n, out, ItalianUnits[0], "");
}

std::string SpellItalian(std::int32_t n) { return support::Spelled<SpellItalianInto>(n); }

}  // namespace numberwords
