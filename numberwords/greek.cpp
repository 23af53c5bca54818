// Greek number words.
//
// The words are stored as plain ASCII letters; the display font "NumGreek"
// draws them as Greek letters, so the upper-case final "V" is data. Words
// inside a part are joined by one blank; the scale words keep their own
// blanks, so a multiple of 1,000 ends in a blank ("cilio ", "duo ciliadeV ").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

constexpr std::string_view GreekUnits[] = {
    "",
    "enaV",
    "duo",
    "treiV",
    "tessereiV",
    "pente",
    "exi",
    "efta",
    "octw",
    "ennia",
    "deka",
    "endeka",
    "dwdeka",
};

// Entry 1 is never read: 10 to 19 are spelled from GreekUnits.
constexpr std::string_view GreekTens[] = {
    "",
    "deka",
    "eikosi",
    "triavta",
    "saranta",
    "penhnta",
    "exhnta",
    "ebdomhnta",
    "ogdonta",
    "enenhnta",
};

constexpr std::string_view GreekHundreds[] = {
    "",
    "ekaton",
    "diakosoi",
    "triekosoi",
    "tesserakosoi",
    "pentekosoi",
    "exikosoi",
    "eftakosoi",
    "oxtwkosoi",
    "enniakosoi",
};

constexpr std::string_view kGreekTeenPrefix = "deka";
constexpr std::string_view kGreekBlank = " ";
constexpr std::string_view kGreekThousandOne = "cilio ";
constexpr std::string_view kGreekThousands = " ciliadeV ";
constexpr std::string_view kGreekMillionOne = "ekatommurio ";
constexpr std::string_view kGreekMillions = " ekatommuria ";
constexpr std::string_view kGreekZero = "mhden";

using support::Text;

// Appends the words of n; 0 appends nothing. Takes the magnitude unsigned so
// that every 32-bit value, 2,147,483,648 included, is spelled without overflow.
constexpr void GreekCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 12) {
        out += GreekUnits[n];
    } else if (n <= 19) {
        out += kGreekTeenPrefix;
        out += GreekUnits[n % 10];
    } else if (n <= 99) {
        out += GreekTens[n / 10];
        if (n % 10 != 0) {
            out += kGreekBlank;
            GreekCore(n % 10, out);
        }
    } else if (n <= 999) {
        out += GreekHundreds[n / 100];
        if (n % 100 != 0) {
            out += kGreekBlank;
            GreekCore(n % 100, out);
        }
    } else if (n <= 999999) {
        const std::uint32_t k = n / 1000;
        if (k == 1) {
            out += kGreekThousandOne;
        } else {
            GreekCore(k, out);
            out += kGreekThousands;
        }
        GreekCore(n % 1000, out);
    } else {
        // From 1,000,000,000 up the millions count (1,000 to 2,147) is itself
        // spelled with thousands; a multiple of 1,000 then ends in a blank that
        // meets the leading blank of the plural, so 1,000,000,000 is
        // "cilio  ekatommuria " with two blanks. That is kept as it falls out.
        const std::uint32_t m = n / 1000000;
        if (m == 1) {
            out += kGreekMillionOne;
        } else {
            GreekCore(m, out);
            out += kGreekMillions;
        }
        GreekCore(n % 1000000, out);
    }
}

}  // namespace

// 0 has its own word; a negative number is the words of its magnitude behind
// a minus sign, e.g. -1 is "-enaV".
std::size_t SpellGreekInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<GreekCore>>(n, out, kGreekZero);
}

std::string SpellGreek(std::int32_t n) { return support::Spelled<SpellGreekInto>(n); }

}  // namespace numberwords
