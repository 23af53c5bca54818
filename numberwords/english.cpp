// English number words: groups of three digits, "and" inside a group, a comma
// after a scale word ("one million, two hundred and thirty four thousand, ...").
// Tens and units are joined by a blank, never by a hyphen. The spellings
// "eightteen" and "fourty" are this program's own and are kept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords {
namespace {

// Read for the units digit and for the hundreds digit.
constexpr std::string_view EnglishUnits[10] = {
    "",
    "one",
    "two",
    "three",
    "four",
    "five",
    "six",
    "seven",
    "eight",
    "nine",
};

// Indexed by the last two digits of a group, 11 to 19.
constexpr std::string_view EnglishTeens[20] = {
    "", "", "", "", "", "", "", "", "", "", "",
    "eleven",
    "twelve",
    "thirteen",
    "fourteen",
    "fifteen",
    "sixteen",
    "seventeen",
    "eightteen",
    "nineteen",
};

// Indexed by the tens digit; entry 1 serves 10 only.
constexpr std::string_view EnglishTens[10] = {
    "",
    "ten",
    "twenty",
    "thirty",
    "fourty",
    "fifty",
    "sixty",
    "seventy",
    "eighty",
    "ninety",
};

// Every word and literal fits in 16 bytes; appending one is a fixed-size
// copy with no branch on its length.
constexpr std::size_t kPieceRoom = 16;
using Piece = support::PaddedWord<kPieceRoom>;
constexpr auto MakePiece = support::MakePaddedWord<kPieceRoom>;

constexpr auto kUnits = support::MakePaddedWords<kPieceRoom>(EnglishUnits);
constexpr auto kTeens = support::MakePaddedWords<kPieceRoom>(EnglishTeens);
constexpr auto kTens = support::MakePaddedWords<kPieceRoom>(EnglishTens);
constexpr Piece kNothing = MakePiece("");
constexpr Piece kBlank = MakePiece(" ");
constexpr Piece kHundred = MakePiece(" hundred");
constexpr Piece kAnd = MakePiece(" and ");
constexpr Piece kThousand = MakePiece(" thousand");
constexpr Piece kMillion = MakePiece(" million");
constexpr Piece kComma = MakePiece(", ");

// The text is built in a caller's fixed buffer and copied into the result
// string once; the cursor is passed by value so that it stays in a register.
using support::AppendPadded;

// Appends the words of one group g (0..999; nothing for 0), already free of
// blanks at either end: "one hundred", "one hundred and one", "twenty one".
// Every piece is appended, an empty one where a part is missing: the choice
// is a select instead of a branch on random digits.
char* EnglishGroup(std::uint32_t g, char* end) {
    const std::uint32_t h = g / 100 % 10;
    const std::uint32_t r = g % 100;
    const std::uint32_t t = r / 10;
    const std::uint32_t u = r % 10;
    const bool teen = r >= 11 && r <= 19;
    end = AppendPadded(end, kUnits[h]);
    end = AppendPadded(end, h > 0 ? kHundred : kNothing);
    end = AppendPadded(end, h > 0 && r > 0 ? kAnd : kNothing);
    end = AppendPadded(end, teen ? kTeens[r] : kTens[t]);
    end = AppendPadded(end, !teen && t > 0 && u > 0 ? kBlank : kNothing);
    return AppendPadded(end, teen ? kNothing : kUnits[u]);
}

}  // namespace

// The groups are written from the millions down: a group of zero leaves no
// trace, and ", " stands between a scale word and the next lower non-zero
// group. Only groups above 0 are spelt, so 0 and every negative number give
// the empty text; of a number from 1,000,000,000 up only the three lowest
// groups are written and the billions are dropped (1,000,000,000 gives "").
std::string SpellEnglish(std::int32_t n) {
    if (n <= 0) return {};
    const std::uint32_t m = static_cast<std::uint32_t>(n) % 1'000'000'000u;
    const std::uint32_t millions = m / 1'000'000;
    const std::uint32_t thousands = m / 1000 % 1000;
    const std::uint32_t units = m % 1000;
    // The longest text has 114 bytes; the last piece's copy may reach 16
    // bytes beyond it.
    char buffer[support::kResultReserve + sizeof(Piece::bytes)];
    char* end = buffer;
    if (millions > 0) {
        end = EnglishGroup(millions, end);
        end = AppendPadded(end, kMillion);
    }
    if (thousands > 0) {
        if (end != buffer) end = AppendPadded(end, kComma);
        end = EnglishGroup(thousands, end);
        end = AppendPadded(end, kThousand);
    }
    if (units > 0) {
        if (end != buffer) end = AppendPadded(end, kComma);
        end = EnglishGroup(units, end);
    }
    return std::string(buffer, end);
}

}  // namespace numberwords
