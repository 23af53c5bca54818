// French number words, built from the decimal digits of the number. The text
// grows from the units towards the left by prepending pieces; the pieces leave
// surplus blanks behind, which are tidied away: every run of blanks becomes
// one blank, and the blank at either end goes.
//
// FrenchDigits fills, at compile time, tables of the tidied words of every
// three-digit group as millions, as thousands and as the last digits; every
// group's words end in the blank that joins them to the next group. Spelling
// a number is then three fixed-size copies into a stack buffer and one string
// of the exact size.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "group_table.h"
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
// byte. No piece holds two blanks in a row. While compiling only the piece's
// own bytes are copied.
constexpr FrenchText Prepend(FrenchText text, const Piece& piece) {
    const std::size_t drop = piece.trailing_blank && text.leading_blank ? 1 : 0;
    char* const end = text.start + drop;
    if (std::is_constant_evaluated()) {
        const char* const word = piece.bytes + sizeof piece.bytes - piece.size;
        char* const first = end - piece.size;
        for (std::size_t i = 0; i < piece.size; ++i) first[i] = word[i];
    } else {
        std::memcpy(end - sizeof piece.bytes, piece.bytes, sizeof piece.bytes);
    }
    text.start = end - piece.size;
    if (piece.size > drop) text.leading_blank = piece.leading_blank;
    return text;
}

// Prepends the words of 10*a + b (nothing for 0), taken from the table.
constexpr FrenchText FrenchPair(unsigned a, unsigned b, FrenchText text) {
    return Prepend(text, kPairs[10 * a + b]);
}

// Prepends the words of 1..999,999,999 (nothing for 0). The digits sit
// right-aligned in a store of ten cells, the units in the last one, and d
// points L cells before the units: d[1]..d[L] are the digits, most
// significant first, and d[0] is a leading 0, read as the missing digit of a
// short leading group. Each digit comes from its own group of three, which
// keeps the divisions independent of each other.
constexpr FrenchText FrenchDigits(std::uint32_t number, FrenchText text) {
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
constexpr FrenchText FrenchMilliards(std::uint32_t g, FrenchText text) {
    text = Prepend(text, kBlank);
    text = Prepend(text, g > 1 ? kPlural : kNothing);
    text = Prepend(text, kMilliard);
    return FrenchPair(0, g, text);
}

// Tidying: the runs of blanks in a text that ends at end are single already;
// what is left is the blank at either end.
constexpr std::string_view Tidied(FrenchText text, const char* end) {
    const char* first = text.start;
    const char* last = end;
    if (last != first && last[-1] == ' ') --last;
    if (last != first && text.leading_blank) ++first;
    return std::string_view(first, static_cast<std::size_t>(last - first));
}

using GroupText = support::GroupAppendText;

// The tidied words of a text that ends at end, and a blank behind them unless
// there are none. The pieces of a group before the last end in a blank, so
// these texts put back to back are the tidied words of the whole number.
constexpr GroupText GroupWords(FrenchText text, const char* end) {
    GroupText out{};
    const std::string_view words = Tidied(text, end);
    out += words;
    if (!words.empty()) out += " ";
    return out;
}

// The longest text before tidying has fewer than 140 bytes.
constexpr std::size_t kDigitsBuffer = 256;

// The tidied words of number (below 1,000,000,000) with their joining blank.
constexpr void FrenchGroupWords(std::uint32_t number, GroupText& out) {
    char buffer[kDigitsBuffer]{};
    char* const end = buffer + sizeof buffer;
    out = GroupWords(FrenchDigits(number, FrenchText{end, false}), end);
}

constexpr const auto& kMillionGroups = support::kCoreGroups<FrenchGroupWords, 1'000'000>;
constexpr const auto& kThousandGroups = support::kCoreGroups<FrenchGroupWords, 1000>;
constexpr const auto& kLastGroups = support::kCoreGroups<FrenchGroupWords>;

constexpr GroupText FrenchMilliardsText(std::uint32_t g) {
    char buffer[kDigitsBuffer]{};
    char* const end = buffer + sizeof buffer;
    return GroupWords(FrenchMilliards(g, FrenchText{end, false}), end);
}

// The milliards of a 32-bit magnitude: at most 2.
constexpr std::array<GroupText, 3> kMilliardWords = {
    GroupText{}, FrenchMilliardsText(1), FrenchMilliardsText(2)};

}  // namespace

// 0 is "z\xE9ro" (zero, e acute). Numbers from 1,000,000,000 up, which no
// listing passes, lead with their milliards: "un milliard", "deux milliards
// cent quarante-sept millions ...". Negative numbers, which no listing passes
// either, are the words of the magnitude behind a "-" ("-un", "-deux
// milliards ...").
std::string SpellFrench(std::int32_t number) {
    if (number == 0) return "z\xE9ro";
    const std::uint32_t m = support::Magnitude(number);
    GroupText text;
    if (number < 0) text += support::kMinusSign;
    if (m >= 1'000'000'000u) text += kMilliardWords[m / 1'000'000'000u].Words();
    const std::uint32_t rest = m % 1'000'000'000u;
    kMillionGroups.AppendTo(text, rest / 1'000'000);
    kThousandGroups.AppendTo(text, rest / 1000 % 1000);
    kLastGroups.AppendTo(text, rest % 1000);
    // The words end in the blank that would join a further group.
    return std::string(text.bytes.data(), text.size - 1);
}

}  // namespace numberwords
