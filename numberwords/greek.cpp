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
#include "text_buffer.h"

namespace numberwords {
namespace {

// Every word and scale word fits in 16 bytes.
constexpr std::size_t kWordRoom = 16;
using Word = support::PaddedWord<kWordRoom>;

constexpr auto MakeWord = support::MakePaddedWord<kWordRoom>;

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

constexpr Word kGreekTeenPrefix = MakeWord("deka");
constexpr Word kGreekThousandOne = MakeWord("cilio ");
constexpr Word kGreekThousands = MakeWord(" ciliadeV ");
constexpr Word kGreekMillionOne = MakeWord("ekatommurio ");
constexpr Word kGreekMillions = MakeWord(" ekatommuria ");
constexpr std::string_view kGreekZero = "mhden";
constexpr Word kGreekMinus = MakeWord(support::kMinusSign);

constexpr auto kGreekUnitWords = support::MakePaddedWords<kWordRoom>(GreekUnits);
constexpr auto kGreekTenWords = support::MakePaddedWords<kWordRoom>(GreekTens);
constexpr auto kGreekHundredWords = support::MakePaddedWords<kWordRoom>(GreekHundreds);

// The longest text is well under 160 bytes: a part below 1,000 has at most 32
// bytes, so 999,999,999 needs 119, and no 32-bit number, minus sign included,
// needs more than 126.
using Text = support::PaddedText<kWordRoom>;

// Appends the words of n; 0 appends nothing. Takes the magnitude unsigned so
// that every 32-bit value, 2,147,483,648 included, is spelled without overflow.
void GreekCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 12) {
        out.Append(kGreekUnitWords[n]);
    } else if (n <= 19) {
        out.Append(kGreekTeenPrefix);
        out.Append(kGreekUnitWords[n % 10]);
    } else if (n <= 99) {
        out.Append(kGreekTenWords[n / 10]);
        if (n % 10 != 0) {
            out.Blank();
            GreekCore(n % 10, out);
        }
    } else if (n <= 999) {
        out.Append(kGreekHundredWords[n / 100]);
        if (n % 100 != 0) {
            out.Blank();
            GreekCore(n % 100, out);
        }
    } else if (n <= 999999) {
        const std::uint32_t k = n / 1000;
        if (k == 1) {
            out.Append(kGreekThousandOne);
        } else {
            GreekCore(k, out);
            out.Append(kGreekThousands);
        }
        GreekCore(n % 1000, out);
    } else {
        // From 1,000,000,000 up the millions count (1,000 to 2,147) is itself
        // spelled with thousands; a multiple of 1,000 then ends in a blank that
        // meets the leading blank of the plural, so 1,000,000,000 is
        // "cilio  ekatommuria " with two blanks. That is kept as it falls out.
        const std::uint32_t m = n / 1000000;
        if (m == 1) {
            out.Append(kGreekMillionOne);
        } else {
            GreekCore(m, out);
            out.Append(kGreekMillions);
        }
        GreekCore(n % 1000000, out);
    }
}

}  // namespace

// 0 has its own word; a negative number is the words of its magnitude behind
// a minus sign, e.g. -1 is "-enaV".
std::string SpellGreek(std::int32_t n) {
    if (n == 0) return std::string(kGreekZero);
    Text result;
    if (n < 0) result.Append(kGreekMinus);
    GreekCore(support::Magnitude(n), result);
    return result.Str();
}

}  // namespace numberwords
