// Spanish number words, written piece by piece from the millions down.
//
// The pieces carry their own blanks and nothing tidies them afterwards, so
// many texts end in a blank, 1000..1999 begin with one ("mil uno" behind the
// blank of " mil "), and a piece ending in a blank before " mil " or
// " millones " leaves two in a row ("doscientos  mil "). These blanks are part
// of the words. Forms also depend on the place: 16, 22, 23 and 26 keep their
// accents in the last two digits and before " millones ", not before " mil ".
//
// The texts of every three-digit group 0..999 (as the count of millions, as
// the count of thousands, each with its scale word, and as the last three
// digits) are worked out once, at compile time, by SpanishCore, so that
// spelling a number is three fixed-size copies into a stack buffer and one
// string of the exact size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "group_table.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// The word of 1..16, of a round ten 20..90, of 100, 500, 700 and 900; empty
// for any other value.
constexpr std::string_view SpanishWord(std::uint32_t value) {
    switch (value) {
        case 1: return "uno";
        case 2: return "dos";
        case 3: return "tres";
        case 4: return "cuatro";
        case 5: return "cinco";
        case 6: return "seis";
        case 7: return "siete";
        case 8: return "ocho";
        case 9: return "nueve";
        case 10: return "diez";
        case 11: return "once";
        case 12: return "doce";
        case 13: return "trece";
        case 14: return "catorce";
        case 15: return "quince";
        case 16: return "diecis\xE9" "is";
        case 20: return "veinte";
        case 30: return "treinta";
        case 40: return "cuarenta";
        case 50: return "cincuenta";
        case 60: return "sesenta";
        case 70: return "setenta";
        case 80: return "ochenta";
        case 90: return "noventa";
        case 100: return "cien";
        case 500: return "quinientos";
        case 700: return "setecientos";
        case 900: return "novecientos";
        default: return {};
    }
}

// Indexed by the tens digit 3..9: the tens phrase ending in "un" (one thousand
// in a count of thousands), and the one that a units word follows.
constexpr std::string_view SpanishTensWithOne[10] = {
    "", "", "",
    "treinta y un", "cuarenta y un", "cincuenta y un", "sesenta y un",
    "setenta y un", "ochenta y un", "noventa y un",
};
constexpr std::string_view SpanishTensBeforeUnits[10] = {
    "", "", "",
    "treinta y ", "cuarenta y ", "cincuenta y ", "sesenta y ",
    "setenta y ", "ochenta y ", "noventa y ",
};

constexpr std::string_view kUnMillon = "un mill\xF3" "n ";
constexpr std::string_view kMillones = " millones ";
constexpr std::string_view kCiento = "ciento ";
constexpr std::string_view kCientos = "cientos ";
constexpr std::string_view kBlank = " ";
constexpr std::string_view kMil = " mil ";
constexpr std::string_view kUn = "un";
constexpr std::string_view kDieci = "dieci";
constexpr std::string_view kVeinti = "veinti";
constexpr std::string_view kVeintiun = "veintiun";
constexpr std::string_view kVeintidos = "veintid\xF3" "s";
constexpr std::string_view kVeintitres = "veintitr\xE9" "s";
constexpr std::string_view kVeintiseis = "veintis\xE9" "is";
constexpr std::string_view kCero = "Cero";

// The hundreds piece of digit x; `lowerNonZero` tells whether either of its
// two lower digits is not 0 (100 alone is "cien", 1xx starts with "ciento ").
template <class Out>
constexpr void SpanishHundreds(std::uint32_t x, bool lowerNonZero, Out& out) {
    switch (x) {
        case 0:
            break;
        case 1:
            out.Append(lowerNonZero ? kCiento : SpanishWord(100));
            break;
        case 5: case 7: case 9:
            out.Append(SpanishWord(100 * x));
            out.Append(kBlank);
            break;
        default:
            out.Append(SpanishWord(x));
            out.Append(kCientos);
            break;
    }
}

// The count of thousands, digits d (tens) and e (units); c is the hundreds
// digit before them. "un" is written only after a hundreds word.
template <class Out>
constexpr void SpanishThousandsPair(std::uint32_t c, std::uint32_t d, std::uint32_t e, Out& out) {
    switch (d) {
        case 0:
            if (e == 1) {
                if (c != 0) out.Append(kUn);
            } else {
                out.Append(SpanishWord(e));
            }
            break;
        case 1:
            if (e > 5) {
                out.Append(kDieci);
                out.Append(SpanishWord(e));
            } else {
                out.Append(SpanishWord(10 + e));
            }
            break;
        case 2:
            if (e == 0) {
                out.Append(SpanishWord(20));
            } else if (e == 1) {
                out.Append(kVeintiun);
            } else {
                out.Append(kVeinti);
                out.Append(SpanishWord(e));
            }
            break;
        default:
            if (e == 0) {
                out.Append(SpanishWord(10 * d));
            } else if (e == 1) {
                out.Append(SpanishTensWithOne[d]);
            } else {
                out.Append(SpanishTensBeforeUnits[d]);
                out.Append(SpanishWord(e));
            }
            break;
    }
}

// The last two digits, tens g and units h.
template <class Out>
constexpr void SpanishLastPair(std::uint32_t g, std::uint32_t h, Out& out) {
    switch (g) {
        case 0:
            out.Append(SpanishWord(h));
            break;
        case 1:
            if (h > 6) {
                out.Append(kDieci);
                out.Append(SpanishWord(h));
            } else {
                out.Append(SpanishWord(10 + h));
            }
            break;
        case 2:
            switch (h) {
                case 0: out.Append(SpanishWord(20)); break;
                case 2: out.Append(kVeintidos); break;
                case 3: out.Append(kVeintitres); break;
                case 6: out.Append(kVeintiseis); break;
                default:
                    out.Append(kVeinti);
                    out.Append(SpanishWord(h));
                    break;
            }
            break;
        default:
            if (h == 0) {
                out.Append(SpanishWord(10 * g));
            } else {
                out.Append(SpanishTensBeforeUnits[g]);
                out.Append(SpanishWord(h));
            }
            break;
    }
}

// The hundreds piece and the count of thousands (steps for c, d, e); " mil "
// itself is added by the caller.
template <class Out>
constexpr void SpanishThousandsGroup(std::uint32_t k, Out& out) {
    const std::uint32_t c = k / 100;
    const std::uint32_t d = k / 10 % 10;
    const std::uint32_t e = k % 10;
    SpanishHundreds(c, d != 0 || e != 0, out);
    SpanishThousandsPair(c, d, e, out);
}

// The hundreds piece and the last two digits (steps for f, g, h).
template <class Out>
constexpr void SpanishLastGroup(std::uint32_t k, Out& out) {
    const std::uint32_t f = k / 100;
    const std::uint32_t g = k / 10 % 10;
    const std::uint32_t h = k % 10;
    SpanishHundreds(f, g != 0 || h != 0, out);
    SpanishLastPair(g, h, out);
}

// The text being built: room for the longest text (under 120 bytes) and one
// group move behind it. Usable at compile time, where the group tables are
// filled by SpanishCore.
struct SpanishText : support::GroupAppendText {
    constexpr void Append(std::string_view piece) { *this += piece; }
};

// Appends the words of n; nothing for 0. The count of millions is spelled by
// the same routine and used as it comes, trailing blank included. Beyond
// 999,999,999 the same scheme simply continues: the count of millions reaches
// the thousands (at most 2147), so 1,000,000,000 is " mil  millones ".
constexpr void SpanishCore(std::uint32_t n, SpanishText& out) {
    const std::uint32_t m = n / 1000000;
    const std::uint32_t thousands = n / 1000 % 1000;
    const std::uint32_t last = n % 1000;

    if (m == 1) {
        out.Append(kUnMillon);
    } else if (m >= 2) {
        SpanishCore(m, out);
        out.Append(kMillones);
    }

    SpanishThousandsGroup(thousands, out);
    if (thousands > 0) out.Append(kMil);
    SpanishLastGroup(last, out);
}

// SpanishCore(n, out) from the tables. From 1,000,000,000 up the count of
// millions (at most 2147) is spelled as SpanishCore spells it, by its own
// thousands and last groups, before " millones ".
void AppendSpanish(std::uint32_t n, SpanishText& out) {
    support::AppendCoreWords<SpanishCore>(n, kMillones, out);
}

}  // namespace

// 0 is "Cero". A negative number is "-" followed by the words of its
// magnitude (2,147,483,648 for the most negative int32).
std::string SpellSpanish(std::int32_t n) {
    if (n == 0) return std::string(kCero);
    SpanishText text;
    if (n < 0) text.Append(support::kMinusSign);
    AppendSpanish(support::Magnitude(n), text);
    return std::string(text.Words());
}

}  // namespace numberwords
