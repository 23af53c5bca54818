// Japanese number words, in two forms: numeral signs (one lower-case letter per
// sign, drawn by the "NumJapan" display font) and a Latin transcription.
// Both count in groups of ten thousand.
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// Signs: "a".."i" are the digits 1..9; these four are the place values.
constexpr char kSignTen = 'j';
constexpr char kSignHundred = 'k';
constexpr char kSignThousand = 'l';
constexpr char kSignTenThousand = 'm';

// A place value with its digit in front; the digit 1 is left out.
void AppendSignPlace(std::int32_t digit, char place, std::string& out) {
    if (digit <= 0) return;
    if (digit > 1) out += static_cast<char>(96 + digit);
    out += place;
}

// Appends the signs of n; nothing for 0 and for negative numbers. A count of
// ten-thousands is written in full by the same routine, 1 included ("a"), so
// only 10000 itself is a bare "m", and a count from 10000 up brings its own
// "m" (100,000,000 is "mm").
void JapaneseSignsCore(std::int32_t n, std::string& out) {
    if (n <= 0) return;
    if (n > 10'000) {
        JapaneseSignsCore(n / 10'000, out);
        out += kSignTenThousand;
        n %= 10'000;
    }
    if (n / 10'000 > 0) out += kSignTenThousand;
    n %= 10'000;
    AppendSignPlace(n / 1'000, kSignThousand, out);
    n %= 1'000;
    AppendSignPlace(n / 100, kSignHundred, out);
    n %= 100;
    AppendSignPlace(n / 10, kSignTen, out);
    if (n % 10 > 0) out += static_cast<char>(96 + n % 10);
}

constexpr std::string_view RomajiWords[11] = {
    "",
    "ichi",
    "ni",
    "san",
    "yon",
    "go",
    "roku",
    "nana",
    "hachi",
    "kyu",
    "ju",
};

// A multiplier may end with a blank ("ni-ju "); where it meets "-man " or
// "-oku " that blank goes, so that the two join ("ni-ju-man "). This is the
// only place where a blank can stand before a hyphen (every other hyphen
// follows a RomajiWords entry), so dropping it here gives the same text as
// deleting the blank of each " -" once the whole text is written.
void AppendScale(std::string_view scale, std::string& out) {
    if (!out.empty() && out.back() == ' ') out.pop_back();
    out += scale;
}

// Appends the transcription of n (nothing for 0). From 100,000 to 99,999,999
// only the leading digit of the count of ten-thousands is split off (as 10,
// 100 or 1000 times that digit), so every non-zero digit of that count gets
// its own "-man ".
void JapaneseRomajiCore(std::uint32_t n, std::string& out) {
    if (n == 0) return;
    if (n <= 10) {
        out += RomajiWords[n];
    } else if (n <= 19) {
        out += "ju ";
        out += RomajiWords[n % 10];
    } else if (n <= 99) {
        out += RomajiWords[n / 10];
        out += "-ju ";
        JapaneseRomajiCore(n % 10, out);
    } else if (n <= 999) {
        const std::uint32_t h = n / 100;
        if (h == 1) {
            out += "hyaku ";
        } else {
            out += RomajiWords[h];
            if (h == 3) {
                out += "-byaku ";
            } else if (h == 6 || h == 8) {
                out += "-pyaku ";
            } else {
                out += "-hyaku ";
            }
        }
        JapaneseRomajiCore(n % 100, out);
    } else if (n <= 9'999) {
        const std::uint32_t b = n / 1'000;
        if (b == 1) {
            out += "sen ";
        } else if (b == 3) {
            out += RomajiWords[3];
            out += "-zen ";
        } else if (b == 8) {
            out += "has-sen ";
        } else {
            out += RomajiWords[b];
            out += "-sen ";
        }
        JapaneseRomajiCore(n % 1'000, out);
    } else if (n <= 99'999'999) {
        // unit is the place of the leading digit, scale what it multiplies
        // that digit by in front of "-man ".
        std::uint32_t unit = 10'000;
        std::uint32_t scale = 1;
        if (n >= 10'000'000) {
            unit = 10'000'000;
            scale = 1'000;
        } else if (n >= 1'000'000) {
            unit = 1'000'000;
            scale = 100;
        } else if (n >= 100'000) {
            unit = 100'000;
            scale = 10;
        }
        JapaneseRomajiCore(n / unit * scale, out);
        AppendScale("-man ", out);
        JapaneseRomajiCore(n % unit, out);
    } else {
        // From 1,000,000,000 up the count of hundred-millions is 10 to 21.
        JapaneseRomajiCore(n / 100'000'000, out);
        AppendScale("-oku ", out);
        JapaneseRomajiCore(n % 100'000'000, out);
    }
}

}  // namespace

// Empty for 0 and for every negative number: the signs have no zero and no
// minus. Numbers from 1,000,000,000 up follow the same rule as the others
// (1,000,000,000 is "jmm").
std::string SpellJapaneseSigns(std::int32_t n) {
    std::string out;
    out.reserve(support::kResultReserve);
    JapaneseSignsCore(n, out);
    return out;
}

// 0 is "rei" and 1 is "ichi". Negative numbers, which no listing passes, are
// the words of the magnitude behind a "-" ("-ni-ju "). From 1,000,000,000 up
// the count of hundred-millions is simply 10 to 21 ("ju-oku ").
std::string SpellJapaneseRomaji(std::int32_t n) {
    if (n == 0) return "rei";
    if (n == 1) return "ichi";
    std::string out;
    out.reserve(support::kResultReserve);
    if (n < 0) out += support::kMinusSign;
    JapaneseRomajiCore(support::Magnitude(n), out);
    return out;
}

}  // namespace numberwords
