// Latin and Esperanto number words (plain Windows-1252 text).
//
// Neither converter tidies blanks: a piece that ends in a blank and has
// nothing behind it leaves the result ending in that blank ("mille ",
// "dek ").
//
// Speed: a text is built in a fixed buffer and copied into the result once,
// and the words of a three-digit group are not put together again for every
// number. The steps below run at compile time for 0..999 and fill a packed
// table; at run time a part below 1000 is one fixed-size copy from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "group_table.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// ---------------------------------------------------------------- Latin

constexpr std::string_view LatinUnits[] = {
    "",
    "unus",
    "duo",
    "tres",
    "quattuor",
    "quinque",
    "sex",
    "septem",
    "octo",
    "novem",
    "decem",
    "undecim",
    "duodecim",
    "tredecim",
    "quattuordecim",
    "quindecim",
    "sedecim",
    "septendecim",
    "duodeviginti",
    "undeviginti",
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
constexpr std::string_view kLatinOne = "unus";
constexpr std::string_view kLatinBlank = " ";
constexpr std::string_view kLatinThousand = "mille ";
constexpr std::string_view kLatinThousands = " millia ";
constexpr std::string_view kLatinMillion = "mille millia ";
constexpr std::string_view kLatinMillions = " millia millia ";

// No text, a sign included, is longer than 132 bytes (-1,454,454,454).
using LatinText = support::GroupAppendText;

// Appends the words of n below 1000 from the table that LatinCore filled.
void AppendLatinGroup(std::uint32_t n, LatinText& out);

// Appends the words of n (nothing for 0). Every step writes its pieces from
// the highest down, so appending gives the same bytes as joining the parts.
// Above 999,999,999 the count of millions (1000..4294) is spelled by the
// thousands steps; a count that ends in a blank keeps it in front of
// " millia millia " (1,000,000,000: "mille  millia millia ").
constexpr void LatinCore(std::uint32_t n, LatinText& out) {
    if (!std::is_constant_evaluated() && n < 1000) {
        AppendLatinGroup(n, out);
        return;
    }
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

constexpr const auto& LatinGroups = support::kCoreGroups<LatinCore>;

void AppendLatinGroup(std::uint32_t n, LatinText& out) { LatinGroups.AppendTo(out, n); }

// -------------------------------------------------------------- Esperanto

constexpr std::string_view EsperantoWords[] = {
    "",
    "unu", "du", "tri", "kvar", "kvin", "ses", "sep", "ok", "na\xFB",
    "dek", "cent", "mil", "miliono", "miliardo",
};

// Fixed entries of EsperantoWords.
constexpr std::size_t kEsperantoTen = 10;
constexpr std::size_t kEsperantoHundred = 11;
constexpr std::size_t kEsperantoThousand = 12;
constexpr std::size_t kEsperantoMillion = 13;
constexpr std::size_t kEsperantoMilliard = 14;

constexpr std::string_view kEsperantoZero = "nul";
constexpr std::string_view kEsperantoBlank = " ";

// The working number W and the text T that EsperantoTriple shares with
// SpellEsperanto. T grows at its front, so it lives at the back of a fixed
// buffer and prepending is a copy of the new piece only. No text, a sign
// included, is longer than 88 bytes (-1,444,444,444).
struct EsperantoState {
    std::uint32_t w = 0;
    support::GroupPrependText t;

    constexpr void Prepend(std::string_view piece) { t.Prepend(piece); }
    constexpr std::string_view Words() const { return t.Words(); }
};

// Prepends the words of the group 0..999 from the table that EsperantoTriple
// filled.
void PrependEsperantoGroup(std::uint32_t digits, EsperantoState& s);

// Consumes the three lowest digits of W and prepends their words to T:
// hundreds piece, tens piece, units word; a zero digit writes nothing.
constexpr void EsperantoTriple(EsperantoState& s) {
    if (!std::is_constant_evaluated()) {
        PrependEsperantoGroup(s.w % 1000, s);
        s.w /= 1000;
        return;
    }

    const std::uint32_t u = s.w % 10;
    if (u > 0) s.Prepend(EsperantoWords[u]);

    s.w /= 10;
    const std::uint32_t t = s.w % 10;
    if (t >= 1) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoTen]);
        if (t >= 2) s.Prepend(EsperantoWords[t]);
    }

    s.w /= 10;
    const std::uint32_t h = s.w % 10;
    if (h >= 1) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoHundred]);
        if (h >= 2) s.Prepend(EsperantoWords[h]);
    }

    s.w /= 10;
}

constexpr EsperantoState EsperantoGroupText(std::uint32_t digits) {
    EsperantoState s{};
    s.w = digits;
    EsperantoTriple(s);
    return s;
}

constexpr const auto& EsperantoGroups = support::kPackedGroupsOf<EsperantoGroupText>;

void PrependEsperantoGroup(std::uint32_t digits, EsperantoState& s) {
    EsperantoGroups.PrependTo(s.t, digits);
}

}  // namespace

// 0 gives "zero", 1 "unus". A negative number gives "-" and the words of its
// magnitude (-1: "-unus"); INT32_MIN's magnitude 2,147,483,648 is spelled
// like any other number above 999,999,999.
std::string SpellLatin(std::int32_t n) {
    if (n == 0) return std::string(kLatinZero);
    if (n == 1) return std::string(kLatinOne);
    LatinText out;
    if (n < 0) out += support::kMinusSign;
    LatinCore(support::Magnitude(n), out);
    return std::string(out.Words());
}

// 0 gives "nul". A negative number gives "-" and the words of its magnitude.
// From 1,000,000,000 up the scheme goes on with a milliards group and the
// table's "miliardo" (1,000,000,000: "unumiliardo "); the millions group is
// then written, like the thousands group, only when it is not zero. Taking
// the millions count whole would drop its thousands digit instead.
std::string SpellEsperanto(std::int32_t n) {
    if (n == 0) return std::string(kEsperantoZero);
    const std::uint32_t m = support::Magnitude(n);
    EsperantoState s;

    s.w = m;
    EsperantoTriple(s);

    if ((m / 1000) % 1000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoThousand]);
        s.w = m / 1000;
        EsperantoTriple(s);
    }

    if ((m / 1000000) % 1000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoMillion]);
        s.w = m / 1000000;
        EsperantoTriple(s);
    }

    if (m / 1000000000 != 0) {
        s.Prepend(kEsperantoBlank);
        s.Prepend(EsperantoWords[kEsperantoMilliard]);
        s.w = m / 1000000000;
        EsperantoTriple(s);
    }

    if (n < 0) s.Prepend(support::kMinusSign);
    return std::string(s.Words());
}

}  // namespace numberwords
