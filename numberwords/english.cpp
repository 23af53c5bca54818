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
    "", "",       "",       "",         "",         "",        "",        "",          "",          "",
    "", "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eightteen", "nineteen",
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

using support::Text;

// Appends the words of one group g (1..999), free of blanks at either end:
// "one hundred", "one hundred and one", "twenty one".
constexpr void EnglishGroup(std::uint32_t g, Text& out) {
    const std::uint32_t h = g / 100;
    const std::uint32_t r = g % 100;
    if (h > 0) {
        out += EnglishUnits[h];
        out += " hundred";
        if (r > 0) out += " and ";
    }
    if (r >= 11 && r <= 19) {
        out += EnglishTeens[r];
    } else {
        out += EnglishTens[r / 10];
        if (r / 10 > 0 && r % 10 > 0) out += " ";
        out += EnglishUnits[r % 10];
    }
}

// Appends the words of the three lowest groups of n (nothing for 0); the
// billions are not read. The groups are written from the millions down: a
// group of zero leaves no trace, and ", " stands between a scale word and
// the next lower non-zero group.
constexpr void EnglishCore(std::uint32_t n, Text& out) {
    const char* const start = out.end;
    const std::uint32_t groups[3] = {n / 1'000'000 % 1000, n / 1000 % 1000, n % 1000};
    const std::string_view scales[3] = {" million", " thousand", ""};
    for (int i = 0; i < 3; ++i) {
        if (groups[i] == 0) continue;
        if (out.end != start) out += ", ";
        EnglishGroup(groups[i], out);
        out += scales[i];
    }
}

}  // namespace

// Only numbers above 0 are spelt, so 0 and every negative number give the
// empty text; of a number from 1,000,000,000 up only the three lowest groups
// are written and the billions are dropped (1,000,000,000 gives "").
std::size_t SpellEnglishInto(std::int32_t n, char* out) {
    if (n <= 0) return 0;
    Text text(out);
    support::JoinedFromTables<EnglishCore, std::string_view(", ").size()>(
        support::WithoutBillions(static_cast<std::uint32_t>(n)), text);
    return text.Size();
}

std::string SpellEnglish(std::int32_t n) { return support::Spelled<SpellEnglishInto>(n); }

}  // namespace numberwords
