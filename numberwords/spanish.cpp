// Spanish number words, written piece by piece from the millions down.
//
// The pieces carry their own blanks and nothing tidies them afterwards, so
// many texts end in a blank, 1000..1999 begin with one ("mil uno" behind the
// blank of " mil "), and a piece ending in a blank before " mil " or
// " millones " leaves two in a row ("doscientos  mil "). These blanks are part
// of the words. Forms also depend on the place: 16, 22, 23 and 26 keep their
// accents in the last two digits and before " millones ", not before " mil ".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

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
    "",
    "",
    "",
    "treinta y un",
    "cuarenta y un",
    "cincuenta y un",
    "sesenta y un",
    "setenta y un",
    "ochenta y un",
    "noventa y un",
};
constexpr std::string_view SpanishTensBeforeUnits[10] = {
    "",
    "",
    "",
    "treinta y ",
    "cuarenta y ",
    "cincuenta y ",
    "sesenta y ",
    "setenta y ",
    "ochenta y ",
    "noventa y ",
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
constexpr void SpanishHundreds(std::uint32_t x, bool lowerNonZero, Text& out) {
    switch (x) {
        case 0: break;
        case 1: out += lowerNonZero ? kCiento : SpanishWord(100); break;
        case 5:
        case 7:
        case 9:
            out += SpanishWord(100 * x);
            out += kBlank;
            break;
        default:
            out += SpanishWord(x);
            out += kCientos;
            break;
    }
}

// The count of thousands, digits d (tens) and e (units); c is the hundreds
// digit before them. "un" is written only after a hundreds word.
constexpr void SpanishThousandsPair(std::uint32_t c, std::uint32_t d, std::uint32_t e, Text& out) {
    switch (d) {
        case 0:
            if (e == 1) {
                if (c != 0) out += kUn;
            } else {
                out += SpanishWord(e);
            }
            break;
        case 1:
            if (e > 5) {
                out += kDieci;
                out += SpanishWord(e);
            } else {
                out += SpanishWord(10 + e);
            }
            break;
        case 2:
            if (e == 0) {
                out += SpanishWord(20);
            } else if (e == 1) {
                out += kVeintiun;
            } else {
                out += kVeinti;
                out += SpanishWord(e);
            }
            break;
        default:
            if (e == 0) {
                out += SpanishWord(10 * d);
            } else if (e == 1) {
                out += SpanishTensWithOne[d];
            } else {
                out += SpanishTensBeforeUnits[d];
                out += SpanishWord(e);
            }
            break;
    }
}

// The last two digits, tens g and units h.
constexpr void SpanishLastPair(std::uint32_t g, std::uint32_t h, Text& out) {
    switch (g) {
        case 0: out += SpanishWord(h); break;
        case 1:
            if (h > 6) {
                out += kDieci;
                out += SpanishWord(h);
            } else {
                out += SpanishWord(10 + h);
            }
            break;
        case 2:
            switch (h) {
                case 0: out += SpanishWord(20); break;
                case 2: out += kVeintidos; break;
                case 3: out += kVeintitres; break;
                case 6: out += kVeintiseis; break;
                default:
                    out += kVeinti;
                    out += SpanishWord(h);
                    break;
            }
            break;
        default:
            if (h == 0) {
                out += SpanishWord(10 * g);
            } else {
                out += SpanishTensBeforeUnits[g];
                out += SpanishWord(h);
            }
            break;
    }
}

// The hundreds piece and the count of thousands (steps for c, d, e); " mil "
// itself is added by the caller.
constexpr void SpanishThousandsGroup(std::uint32_t k, Text& out) {
    const std::uint32_t c = k / 100;
    const std::uint32_t d = k / 10 % 10;
    const std::uint32_t e = k % 10;
    SpanishHundreds(c, d != 0 || e != 0, out);
    SpanishThousandsPair(c, d, e, out);
}

// The hundreds piece and the last two digits (steps for f, g, h).
constexpr void SpanishLastGroup(std::uint32_t k, Text& out) {
    const std::uint32_t f = k / 100;
    const std::uint32_t g = k / 10 % 10;
    const std::uint32_t h = k % 10;
    SpanishHundreds(f, g != 0 || h != 0, out);
    SpanishLastPair(g, h, out);
}

// Appends the words of n; nothing for 0. The count of millions is spelled by
// the same routine and used as it comes, trailing blank included. Beyond
// 999,999,999 the same scheme simply continues: the count of millions reaches
// the thousands (at most 2147), so 1,000,000,000 is " mil  millones ".
constexpr void SpanishCore(std::uint32_t n, Text& out) {
    const std::uint32_t m = n / 1000000;
    const std::uint32_t thousands = n / 1000 % 1000;
    const std::uint32_t last = n % 1000;

    if (m == 1) {
        out += kUnMillon;
    } else if (m >= 2) {
        SpanishCore(m, out);
        out += kMillones;
    }

    SpanishThousandsGroup(thousands, out);
    if (thousands > 0) out += kMil;
    SpanishLastGroup(last, out);
}

}  // namespace

// 0 is "Cero". A negative number is "-" followed by the words of its
// magnitude (2,147,483,648 for the most negative int32).
std::size_t SpellSpanishInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<SpanishCore>>(n, out, kCero);
}

std::string SpellSpanish(std::int32_t n) { return support::Spelled<SpellSpanishInto>(n); }

}  // namespace numberwords
