// Japanese number words, in two forms: numeral signs (one lower-case letter per
// sign, drawn by the "NumJapan" display font) and a Latin transcription.
// Both count in groups of ten thousand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

// Signs: "a".."i" are the digits 1..9; these four are the place values.
constexpr char kSignTen = 'j';
constexpr char kSignHundred = 'k';
constexpr char kSignThousand = 'l';
constexpr char kSignTenThousand = 'm';

// A place value with its digit in front; the digit 1 is left out.
constexpr void AppendSignPlace(std::int32_t digit, char place, Text& out) {
    if (digit <= 0) return;
    if (digit > 1) out += static_cast<char>(96 + digit);
    out += place;
}

// Appends the signs of a group 0..9999; nothing for 0.
constexpr void JapaneseSignsGroup(std::uint32_t n, Text& out) {
    AppendSignPlace(static_cast<std::int32_t>(n / 1'000), kSignThousand, out);
    n %= 1'000;
    AppendSignPlace(static_cast<std::int32_t>(n / 100), kSignHundred, out);
    n %= 100;
    AppendSignPlace(static_cast<std::int32_t>(n / 10), kSignTen, out);
    if (n % 10 > 0) out += static_cast<char>(96 + n % 10);
}

// Appends the signs of n, each group below 10,000 as group(g, out) writes it;
// nothing for 0 and for negative numbers. A count of ten-thousands is written
// in full by the same routine, 1 included ("a"), so only 10000 itself is a
// bare "m", and a count from 10000 up brings its own "m" (100,000,000 is
// "mm").
template <auto group>
constexpr void JapaneseSigns(std::int32_t n, Text& out) {
    if (n <= 0) return;
    if (n > 10'000) {
        JapaneseSigns<group>(n / 10'000, out);
        out += kSignTenThousand;
        n %= 10'000;
    }
    if (n / 10'000 > 0) out += kSignTenThousand;
    group(static_cast<std::uint32_t>(n % 10'000), out);
}

// The signs of a group from the table of all 10,000.
void SignsGroupFromTable(std::uint32_t n, Text& out) { support::Table<JapaneseSignsGroup, 10'000>().AppendTo(out, n); }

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
constexpr void AppendScale(std::string_view scale, Text& out) {
    if (!out.Empty() && out.Back() == ' ') out.Cut(1);
    out += scale;
}

// Appends the transcription of n (nothing for 0). From 100,000 to 99,999,999
// only the leading digit of the count of ten-thousands is split off (as 10,
// 100 or 1000 times that digit), so every non-zero digit of that count gets
// its own "-man ".
constexpr void JapaneseRomajiCore(std::uint32_t n, Text& out) {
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

// The transcription is a row of parts, each JapaneseRomajiCore of a part of
// the digits: the count of hundred-millions with its "-oku ", the upper and
// the lower two digits of the count of ten-thousands (every non-zero digit
// with its own "-man "), the thousands and hundreds, and the last two digits
// (10 is "ju", 11 "ju ichi"). A zero part's text is empty.
// Each pair of digits is taken from two quotients of m, not from a chain of
// divisions, so that every table read waits for one multiplication.
void RomajiFromTables(std::uint32_t m, Text& out) {
    const std::uint32_t above2 = m / 100;
    const std::uint32_t above4 = m / 10'000;
    const std::uint32_t above6 = m / 1'000'000;
    const std::uint32_t above8 = m / 100'000'000;
    // The count of hundred-millions is at most 21 (2,147,483,648).
    support::Table<support::ScaledWords<JapaneseRomajiCore, 100'000'000>, 22>().AppendTo(out, above8);
    support::Table<support::ScaledWords<JapaneseRomajiCore, 1'000'000>, 100>().AppendTo(out, above6 - above8 * 100);
    support::Table<support::ScaledWords<JapaneseRomajiCore, 10'000>, 100>().AppendTo(out, above4 - above6 * 100);
    support::Table<support::ScaledWords<JapaneseRomajiCore, 100>, 100>().AppendTo(out, above2 - above4 * 100);
    support::Table<support::ScaledWords<JapaneseRomajiCore, 1>, 100>().AppendTo(out, m - above2 * 100);
}

}  // namespace

// Empty for 0 and for every negative number: the signs have no zero and no
// minus. Numbers from 1,000,000,000 up follow the same rule as the others
// (1,000,000,000 is "jmm").
std::size_t SpellJapaneseSignsInto(std::int32_t n, char* out) {
    Text text(out);
    JapaneseSigns<SignsGroupFromTable>(n, text);
    return text.Size();
}

std::string SpellJapaneseSigns(std::int32_t n) { return support::Spelled<SpellJapaneseSignsInto>(n); }

// 0 is "rei" and 1 is "ichi". Negative numbers, which no listing passes, are
// the words of the magnitude behind a "-" ("-ni-ju "). From 1,000,000,000 up
// the count of hundred-millions is simply 10 to 21 ("ju-oku ").
std::size_t SpellJapaneseRomajiInto(std::int32_t n, char* out) {
    return support::SignedInto<RomajiFromTables>(n, out, "rei");
}

std::string SpellJapaneseRomaji(std::int32_t n) { return support::Spelled<SpellJapaneseRomajiInto>(n); }

}  // namespace numberwords
