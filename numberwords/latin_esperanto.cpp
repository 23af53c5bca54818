// Latin and Esperanto number words (plain Windows-1252 text).
//
// Neither converter tidies blanks: a piece that ends in a blank and has
// nothing behind it leaves the result ending in that blank ("mille ",
// "dek ").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// ---------------------------------------------------------------- Latin

constexpr std::string_view LatinUnits[] = {
    "",        "unus",        "duo",          "tres",        "quattuor", "quinque",  "sex",           "septem",
    "octo",    "novem",       "decem",        "undecim",     "duodecim", "tredecim", "quattuordecim", "quindecim",
    "sedecim", "septendecim", "duodeviginti", "undeviginti",
};

// Entry 1 is never read: 10..19 come from LatinUnits.
constexpr std::string_view LatinTens[] = {
    "",
    "decem",
    "viginti",
    "triginta",
    "quadraginta",
    "quinquaginta",
    "sexaginta",
    "septuaginta",
    "octoginta",
    "nonaginta",
};

constexpr std::string_view LatinHundreds[] = {
    "",
    "centum",
    "ducenti",
    "trecenti",
    "quadringenti",
    "quingenti",
    "sescenti",
    "septingenti",
    "octingenti",
    "nongenti",
};

constexpr std::string_view kLatinZero = "zero";
constexpr std::string_view kLatinBlank = " ";
constexpr std::string_view kLatinThousand = "mille ";
constexpr std::string_view kLatinThousands = " millia ";
constexpr std::string_view kLatinMillion = "mille millia ";
constexpr std::string_view kLatinMillions = " millia millia ";

using support::Text;

// Appends the words of n (nothing for 0). Every step writes its pieces from
// the highest down, so appending gives the same bytes as joining the parts.
// Above 999,999,999 the count of millions (1000..4294) is spelled by the
// thousands steps; a count that ends in a blank keeps it in front of
// " millia millia " (1,000,000,000: "mille  millia millia ").
constexpr void LatinCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n < 20) {
        out += LatinUnits[n];
    } else if (n < 100) {
        out += LatinTens[n / 10];
        if (n % 10 != 0) {
            out += kLatinBlank;
            LatinCore(n % 10, out);
        }
    } else if (n < 1000) {
        out += LatinHundreds[n / 100];
        if (n % 100 != 0) {
            out += kLatinBlank;
            LatinCore(n % 100, out);
        }
    } else if (n < 2000) {
        out += kLatinThousand;
        LatinCore(n % 1000, out);
    } else if (n < 1000000) {
        LatinCore(n / 1000, out);
        out += kLatinThousands;
        LatinCore(n % 1000, out);
    } else if (n < 2000000) {
        out += kLatinMillion;
        LatinCore(n % 1000000, out);
    } else {
        LatinCore(n / 1000000, out);
        out += kLatinMillions;
        LatinCore(n % 1000000, out);
    }
}

// -------------------------------------------------------------- Esperanto

constexpr std::string_view EsperantoWords[] = {
    "",
    "unu",
    "du",
    "tri",
    "kvar",
    "kvin",
    "ses",
    "sep",
    "ok",
    "na\xFB",
    "dek",
    "cent",
    "mil",
    "miliono",
    "miliardo",
};

// Fixed entries of EsperantoWords.
constexpr std::size_t kEsperantoTen = 10;
constexpr std::size_t kEsperantoHundred = 11;
constexpr std::size_t kEsperantoThousand = 12;
constexpr std::size_t kEsperantoMillion = 13;
constexpr std::size_t kEsperantoMilliard = 14;

constexpr std::string_view kEsperantoZero = "nul";
constexpr std::string_view kEsperantoBlank = " ";

// Appends the words of a group 0..999: hundreds piece, tens piece, units
// word, each piece with its blank; a zero digit writes nothing.
constexpr void EsperantoGroup(std::uint32_t g, Text& out) {
    const std::uint32_t h = g / 100;
    const std::uint32_t t = g / 10 % 10;
    const std::uint32_t u = g % 10;
    if (h >= 1) {
        if (h >= 2) out += EsperantoWords[h];
        out += EsperantoWords[kEsperantoHundred];
        out += kEsperantoBlank;
    }
    if (t >= 1) {
        if (t >= 2) out += EsperantoWords[t];
        out += EsperantoWords[kEsperantoTen];
        out += kEsperantoBlank;
    }
    if (u > 0) out += EsperantoWords[u];
}

// Appends the words of n (nothing for 0): the milliards, millions and
// thousands groups that are not zero, each with its scale word, then the
// last group. From 1,000,000,000 up the scheme goes on with a milliards group
// and the table's "miliardo" (1,000,000,000: "unumiliardo "); the millions
// group is then written, like the thousands group, only when it is not zero.
// Taking the millions count whole would drop its thousands digit instead.
constexpr void EsperantoCore(std::uint32_t n, Text& out) {
    const std::uint32_t scales[3] = {n / 1'000'000'000, n / 1'000'000 % 1000, n / 1000 % 1000};
    constexpr std::size_t words[3] = {kEsperantoMilliard, kEsperantoMillion, kEsperantoThousand};
    for (int i = 0; i < 3; ++i) {
        if (scales[i] == 0) continue;
        EsperantoGroup(scales[i], out);
        out += EsperantoWords[words[i]];
        out += kEsperantoBlank;
    }
    EsperantoGroup(n % 1000, out);
}

}  // namespace

// 0 gives "zero", 1 "unus". A negative number gives "-" and the words of its
// magnitude (-1: "-unus"); INT32_MIN's magnitude 2,147,483,648 is spelled
// like any other number above 999,999,999.
std::size_t SpellLatinInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<LatinCore>>(n, out, kLatinZero);
}

std::string SpellLatin(std::int32_t n) { return support::Spelled<SpellLatinInto>(n); }

// 0 gives "nul". A negative number gives "-" and the words of its magnitude.
std::size_t SpellEsperantoInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<EsperantoCore>>(n, out, kEsperantoZero);
}

std::string SpellEsperanto(std::int32_t n) { return support::Spelled<SpellEsperantoInto>(n); }

}  // namespace numberwords
