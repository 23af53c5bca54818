// French number words, built from the decimal digits of the number. The text
// grows from the units towards the left by prepending pieces; the pieces leave
// surplus blanks behind, which are tidied away: every run of blanks becomes
// one blank, and the blank at either end goes.
#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords {
namespace {

constexpr std::string_view FrenchUnits[20] = {
    "",
    "un",
    "deux",
    "trois",
    "quatre",
    "cinq",
    "six",
    "sept",
    "huit",
    "neuf",
    "dix",
    "onze",
    "douze",
    "treize",
    "quatorze",
    "quinze",
    "seize",
    "dix-sept",
    "dix-huit",
    "dix-neuf",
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

// The words of a pair, built at compile time by prepending pieces; a pair
// text too long for it stops the build.
using PairText = support::PrependText<32>;

// Prepends the words of 10*a + b (nothing for 0); a and b are digits.
constexpr void FrenchPair(unsigned a, unsigned b, PairText& text) {
    const unsigned c = 10 * a + b;
    if (c <= 19) {
        text.Prepend(FrenchUnits[c]);
        return;
    }
    if (a == 7 || a == 9) {
        if (b != 0) {
            text.Prepend(FrenchUnits[10 + b]);
            text.Prepend(b == 1 && a == 7 ? " et " : "-");
            text.Prepend(FrenchTens[a]);
        } else {
            // The tens word, "-" and dix, as one word.
            text.Prepend(FrenchUnits[10]);
            text.Prepend("-");
            text.Prepend(FrenchTens[a]);
        }
        return;
    }
    if (b != 0) text.Prepend(FrenchUnits[b]);
    if (b == 0 && a == 8) text.Prepend("s");
    if (b == 1) text.Prepend(a == 8 ? "-" : " et ");
    if (b >= 2) text.Prepend("-");
    text.Prepend(FrenchTens[a]);
}

// A word or literal held right-aligned in a fixed 32 bytes, so that
// prepending it is one fixed-size copy with no branch on its length; the
// bytes in front of the word land before the text's start, where the next
// piece overwrites them. Made from the tables at compile time.
struct Piece {
    char bytes[32];
    std::size_t size;
    bool leading_blank;
    bool trailing_blank;
};

constexpr Piece MakePiece(std::string_view word) {
    Piece piece{};
    if (word.size() > sizeof piece.bytes) throw "word too long for a piece";
    const std::size_t offset = sizeof piece.bytes - word.size();
    for (std::size_t i = 0; i < word.size(); ++i) piece.bytes[offset + i] = word[i];
    piece.size = word.size();
    piece.leading_blank = !word.empty() && word.front() == ' ';
    piece.trailing_blank = !word.empty() && word.back() == ' ';
    return piece;
}

// FrenchPair's words for every value 0..99, so that a pair costs one copy.
constexpr std::array<Piece, 100> MakePairs() {
    std::array<Piece, 100> pairs{};
    for (unsigned c = 0; c < 100; ++c) {
        PairText text{};
        FrenchPair(c / 10, c % 10, text);
        pairs[c] = MakePiece(text.Words());
    }
    return pairs;
}

constexpr auto kUnits = support::MakeEach(FrenchUnits, MakePiece);
constexpr auto kPairs = MakePairs();
constexpr Piece kNothing = MakePiece("");
constexpr Piece kBlank = MakePiece(" ");
constexpr Piece kPlural = MakePiece("s");
constexpr Piece kCent = MakePiece(" cent");
constexpr Piece kCentBlank = MakePiece(" cent ");
constexpr Piece kMille = MakePiece(" mille");
constexpr Piece kMillion = MakePiece(" million");
constexpr Piece kMilliard = MakePiece(" milliard");

// The text while it is built: it fills a caller's buffer from the end, start
// is its first byte. Passed by value, so that it stays in registers.
struct FrenchText {
    char* start;
    bool leading_blank;
};

// Prepends a piece. The finished text keeps one blank of every run, so a
// piece's trailing blank that would stand beside the text's own leading blank
// is left out at once: the piece is then copied one byte further right, and
// its blank falls on the text's blank. The tidying thus need not visit every
// byte. No piece holds two blanks in a row.
inline FrenchText Prepend(FrenchText text, const Piece& piece) {
    const std::size_t drop = piece.trailing_blank && text.leading_blank ? 1 : 0;
    char* const end = text.start + drop;
    std::memcpy(end - sizeof piece.bytes, piece.bytes, sizeof piece.bytes);
    text.start = end - piece.size;
    if (piece.size > drop) text.leading_blank = piece.leading_blank;
    return text;
}

// Prepends the words of 10*a + b (nothing for 0), taken from the table.
inline FrenchText FrenchPair(unsigned a, unsigned b, FrenchText text) {
    return Prepend(text, kPairs[10 * a + b]);
}

// Prepends the words of 1..999,999,999 (nothing for 0). The digits sit
// right-aligned in a store of ten cells, the units in the last one, and d
// points L cells before the units: d[1]..d[L] are the digits, most
// significant first, and d[0] is a leading 0, read as the missing digit of a
// short leading group. Each digit comes from its own group of three, which
// keeps the divisions independent of each other.
FrenchText FrenchDigits(std::uint32_t number, FrenchText text) {
    if (number == 0) return text;
    unsigned store[10] = {};
    const std::uint32_t groups[3] = {number / 1'000'000, number / 1000 % 1000, number % 1000};
    for (std::size_t i = 0; i < 3; ++i) {
        store[1 + 3 * i] = groups[i] / 100;
        store[2 + 3 * i] = groups[i] / 10 % 10;
        store[3 + 3 * i] = groups[i] % 10;
    }
    std::size_t L = 1;
    for (std::uint32_t bound = 10; L < 9 && number >= bound; bound *= 10) ++L;
    const unsigned* const d = store + (9 - L);

    if (L == 1) return Prepend(text, kUnits[d[1]]);

    // Last group: the hundreds take the plural s only when nothing follows,
    // that is when the last two digits are 00. Where a piece is missing, an
    // empty one is prepended: a select costs less than a branch on random
    // digits.
    text = FrenchPair(d[L - 1], d[L], text);
    if (L >= 3) {
        const unsigned h = d[L - 2];
        const bool empty = d[L - 1] == 0 && d[L] == 0;
        text = Prepend(text, empty && h >= 2 ? kPlural : kBlank);
        text = Prepend(text, h >= 1 ? kCent : kNothing);
        text = Prepend(text, h >= 2 ? kUnits[h] : kNothing);
    }

    // Thousands: mille is never plural, and a group of exactly 1 is "mille"
    // alone; its hundreds never take an s.
    if (L >= 4) {
        const unsigned u = d[L - 3];
        const unsigned t = L >= 5 ? d[L - 4] : 0;
        const unsigned k = L >= 5 ? d[L - 5] : 0;
        const unsigned g = 100 * k + 10 * t + u;
        text = Prepend(text, kBlank);
        text = Prepend(text, g > 0 ? kMille : kNothing);
        text = Prepend(text, g > 1 ? kPairs[10 * t + u] : kNothing);  // FrenchPair(t, u)
        text = Prepend(text, k >= 1 ? kCentBlank : kNothing);
        text = Prepend(text, k >= 2 ? kUnits[k] : kNothing);
    }

    // Millions: "un million", "deux millions"; the hundreds never take an s.
    if (L >= 7) {
        const unsigned u = d[L - 6];
        const unsigned t = L >= 8 ? d[L - 7] : 0;
        const unsigned k = L >= 8 ? d[L - 8] : 0;
        const unsigned g = 100 * k + 10 * t + u;
        text = Prepend(text, kBlank);
        text = Prepend(text, g > 1 ? kPlural : kNothing);
        text = Prepend(text, g > 0 ? kMillion : kNothing);
        text = FrenchPair(t, u, text);
        text = Prepend(text, k >= 1 ? kCentBlank : kNothing);
        text = Prepend(text, k >= 2 ? kUnits[k] : kNothing);
    }
    return text;
}

// Milliards continue the millions scheme for the tenth digit, which the
// digit store has no cell for: "un milliard", "deux milliards".
FrenchText FrenchMilliards(std::uint32_t g, FrenchText text) {
    text = Prepend(text, kBlank);
    text = Prepend(text, g > 1 ? kPlural : kNothing);
    text = Prepend(text, kMilliard);
    return FrenchPair(0, g, text);
}

}  // namespace

// 0 is "z\xE9ro" (zero, e acute). Numbers from 1,000,000,000 up, which no
// listing passes, lead with their milliards: "un milliard", "deux milliards
// cent quarante-sept millions ...". Negative numbers, which no listing passes
// either, are the words of the magnitude behind a "-" ("-un", "-deux
// milliards ...").
std::string SpellFrench(std::int32_t number) {
    if (number == 0) return "z\xE9ro";
    const std::uint32_t m = support::Magnitude(number);
    // The longest text before tidying, that of a ten-digit number, has fewer
    // than 140 bytes; a piece's copy may reach 32 bytes in front of the text.
    char buffer[256];
    char* const end = buffer + sizeof buffer;
    FrenchText text{end, false};
    text = FrenchDigits(m % 1'000'000'000u, text);
    if (m >= 1'000'000'000u) text = FrenchMilliards(m / 1'000'000'000u, text);

    // Tidying: the runs of blanks are single already; what is left is the
    // blank at either end. The sign then goes in front, into the buffer.
    char* first = text.start;
    char* last = end;
    if (last != first && last[-1] == ' ') --last;
    if (last != first && text.leading_blank) ++first;
    if (number < 0) {
        first -= support::kMinusSign.size();
        support::kMinusSign.copy(first, support::kMinusSign.size());
    }
    std::string out(first, last);
    return out;
}

}  // namespace numberwords
