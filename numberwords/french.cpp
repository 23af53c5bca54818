// French number words, built from the decimal digits of the number. The text
// grows from the units towards the left by prepending pieces; the pieces leave
// surplus blanks behind, which are tidied away: every run of blanks becomes
// one blank, and the blank at either end goes.
//
// The tidied words of every three-digit group as millions, as thousands and
// as the last digits each end in the blank that joins them to the next
// group, so that they can be put side by side from the tables.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

constexpr std::string_view FrenchUnits[20] = {
    "",    "un",   "deux",  "trois",  "quatre",   "cinq",   "six",   "sept",     "huit",     "neuf",
    "dix", "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf",
};

// 70 and 90 are sixty and eighty plus ten-to-nineteen, hence the repeats.
constexpr std::string_view FrenchTens[10] = {
    "",
    "",
    "vingt",
    "trente",
    "quarante",
    "cinquante",
    "soixante",
    "soixante",
    "quatre-vingt",
    "quatre-vingt",
};

// Prepends a piece. The finished text keeps one blank of every run, so a
// piece's trailing blank that would stand beside the text's own leading blank
// is left out at once, and the tidying need not visit every byte. No piece
// holds two blanks in a row.
constexpr void Prepend(Text& text, std::string_view piece) {
    if (!piece.empty() && piece.back() == ' ' && !text.Empty() && text.begin[0] == ' ') {
        piece.remove_suffix(1);
    }
    text.Prepend(piece);
}

// Prepends the words of 10*a + b (nothing for 0); a and b are digits.
constexpr void FrenchPair(unsigned a, unsigned b, Text& text) {
    const unsigned c = 10 * a + b;
    if (c <= 19) {
        Prepend(text, FrenchUnits[c]);
        return;
    }
    if (a == 7 || a == 9) {
        if (b != 0) {
            Prepend(text, FrenchUnits[10 + b]);
            Prepend(text, b == 1 && a == 7 ? " et " : "-");
            Prepend(text, FrenchTens[a]);
        } else {
            // The tens word, "-" and dix, as one word.
            Prepend(text, FrenchUnits[10]);
            Prepend(text, "-");
            Prepend(text, FrenchTens[a]);
        }
        return;
    }
    if (b != 0) Prepend(text, FrenchUnits[b]);
    if (b == 0 && a == 8) Prepend(text, "s");
    if (b == 1) Prepend(text, a == 8 ? "-" : " et ");
    if (b >= 2) Prepend(text, "-");
    Prepend(text, FrenchTens[a]);
}

// Prepends the words of a count of three digits h, t, u in front of a scale
// word; its hundreds never take the plural s.
constexpr void FrenchCount(unsigned h, unsigned t, unsigned u, Text& text) {
    FrenchPair(t, u, text);
    if (h >= 1) Prepend(text, " cent ");
    if (h >= 2) Prepend(text, FrenchUnits[h]);
}

// Prepends the words of 0..999,999,999 (nothing for 0), group by group from
// the units up.
constexpr void FrenchDigits(std::uint32_t number, Text& text) {
    if (number == 0) return;
    if (number < 10) {
        Prepend(text, FrenchUnits[number]);
        return;
    }
    const std::uint32_t groups[3] = {number / 1'000'000, number / 1000 % 1000, number % 1000};

    // Last group: the hundreds take the plural s only when nothing follows,
    // that is when the last two digits are 00.
    const unsigned h = groups[2] / 100;
    FrenchPair(groups[2] / 10 % 10, groups[2] % 10, text);
    if (number >= 100) {
        Prepend(text, groups[2] % 100 == 0 && h >= 2 ? "s" : " ");
        if (h >= 1) Prepend(text, " cent");
        if (h >= 2) Prepend(text, FrenchUnits[h]);
    }

    // Thousands: mille is never plural, and a group of exactly 1 is "mille"
    // alone.
    if (number >= 1000) {
        const std::uint32_t g = groups[1];
        Prepend(text, " ");
        if (g > 0) Prepend(text, " mille");
        if (g > 1) FrenchCount(g / 100, g / 10 % 10, g % 10, text);
    }

    // Millions: "un million", "deux millions".
    if (number >= 1'000'000) {
        const std::uint32_t g = groups[0];
        Prepend(text, " ");
        if (g > 1) Prepend(text, "s");
        if (g > 0) Prepend(text, " million");
        FrenchCount(g / 100, g / 10 % 10, g % 10, text);
    }
}

// Milliards continue the millions scheme for the tenth digit: "un milliard",
// "deux milliards".
constexpr void FrenchMilliards(std::uint32_t g, Text& text) {
    Prepend(text, " ");
    if (g > 1) Prepend(text, "s");
    Prepend(text, " milliard");
    FrenchPair(0, g, text);
}

// The longest text before tidying has fewer than 140 bytes.
constexpr std::size_t kDigitsBuffer = 256;

// Appends the tidied words that spell(number, text) prepends, and a blank
// behind them unless there are none. The pieces of a group before the last
// end in a blank, so these texts put back to back are the tidied words of the
// whole number.
template <auto spell>
constexpr void TidiedWords(std::uint32_t number, Text& out) {
    char buffer[kDigitsBuffer]{};
    Text text(buffer + kDigitsBuffer);
    spell(number, text);
    const char* first = text.begin;
    const char* last = text.end;
    if (last != first && last[-1] == ' ') --last;
    if (last != first && first[0] == ' ') ++first;
    if (first == last) return;
    out += std::string_view(first, static_cast<std::size_t>(last - first));
    out += ' ';
}

constexpr void FrenchCore(std::uint32_t number, Text& out) { TidiedWords<FrenchDigits>(number, out); }
constexpr void FrenchMilliardWords(std::uint32_t g, Text& out) { TidiedWords<FrenchMilliards>(g, out); }

// The words of a magnitude m >= 1: its milliards (at most 2 in 32 bits), then
// the rest from the tables. Each table text ends in the blank that would join
// a further group; the last one goes.
void FrenchMagnitude(std::uint32_t m, Text& text) {
    if (m >= 1'000'000'000u) support::Table<FrenchMilliardWords, 3>().AppendTo(text, m / 1'000'000'000u);
    support::FromTables<FrenchCore>(support::WithoutBillions(m), text);
    text.Cut(1);
}

}  // namespace

// 0 is "z\xE9ro" (zero, e acute). Numbers from 1,000,000,000 up, which no
// listing passes, lead with their milliards: "un milliard", "deux milliards
// cent quarante-sept millions ...". Negative numbers, which no listing passes
// either, are the words of the magnitude behind a "-" ("-un", "-deux
// milliards ...").
std::size_t SpellFrenchInto(std::int32_t n, char* out) {
    return support::SignedInto<FrenchMagnitude>(n, out, "z\xE9ro");
}

std::string SpellFrench(std::int32_t n) { return support::Spelled<SpellFrenchInto>(n); }

}  // namespace numberwords
