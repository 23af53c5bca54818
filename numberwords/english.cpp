// English number words: groups of three digits, "and" inside a group, a comma
// after a scale word ("one million, two hundred and thirty four thousand, ...").
// Tens and units are joined by a blank, never by a hyphen. The spellings
// "eightteen" and "fourty" are this program's own and are kept.
//
// Speed: EnglishCore runs at compile time and fills packed tables of the
// millions, thousands and last three digits; at run time a number is three
// fixed-size copies into a stack buffer and one string of the exact size.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "group_table.h"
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

// No text is longer than 114 bytes.
using EnglishText = support::GroupAppendText;

// Appends the words of one group g (1..999), free of blanks at either end:
// "one hundred", "one hundred and one", "twenty one".
constexpr void EnglishGroup(std::uint32_t g, EnglishText& out) {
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

// Appends the words of n from the tables that EnglishCore filled.
void AppendEnglishParts(std::uint32_t n, EnglishText& out);

// Appends the words of the three lowest groups of n (nothing for 0); the
// billions are not read. The groups are written from the millions down: a
// group of zero leaves no trace, and ", " stands between a scale word and
// the next lower non-zero group.
constexpr void EnglishCore(std::uint32_t n, EnglishText& out) {
    if (!std::is_constant_evaluated()) {
        AppendEnglishParts(n, out);
        return;
    }
    const std::size_t start = out.size;
    const std::uint32_t groups[3] = {n / 1'000'000 % 1000, n / 1000 % 1000, n % 1000};
    const std::string_view scales[3] = {" million", " thousand", ""};
    for (int i = 0; i < 3; ++i) {
        if (groups[i] == 0) continue;
        if (out.size != start) out += ", ";
        EnglishGroup(groups[i], out);
        out += scales[i];
    }
}

constexpr EnglishText EnglishWordsOf(std::uint32_t n) {
    EnglishText t{};
    EnglishCore(n, t);
    return t;
}

// The thousands and the last group are stored as they follow a higher group,
// with EnglishCore's ", " in front (nothing for 0): the words of
// 1,000,000 + k * kScale after those of 1,000,000.
template <std::uint32_t kScale>
constexpr EnglishText EnglishLowerText(std::uint32_t k) {
    const EnglishText whole = EnglishWordsOf(1'000'000 + k * kScale);
    const std::size_t skip = EnglishWordsOf(1'000'000).size;
    EnglishText t{};
    t += whole.Words().substr(skip);
    return t;
}
constexpr const auto& EnglishMillions = support::kCoreGroups<EnglishCore, 1'000'000>;
constexpr const auto& EnglishThousands = support::kPackedGroupsOf<EnglishLowerText<1000>>;
constexpr const auto& EnglishLast = support::kPackedGroupsOf<EnglishLowerText<1>>;

// Moves the text k of a lower table to end and returns the new end; with no
// non-zero group before it (alone) its ", " is left out. The cursor stays in
// a register, and alone comes from the digits rather than from the cursor so
// that the three table reads do not wait for each other.
template <typename Table>
char* PutLower(const Table& table, std::uint32_t k, bool alone, char* end) {
    const std::size_t skip = (alone && k != 0) ? 2 : 0;
    std::memcpy(end, table.bytes.data() + table.offset[k] + skip, support::kGroupMove);
    return end + (table.Size(k) - skip);
}

void AppendEnglishParts(std::uint32_t n, EnglishText& out) {
    const std::uint32_t m = n / 1'000'000 % 1000;
    const std::uint32_t t = n / 1000 % 1000;
    char* end = out.bytes.data() + out.size;
    std::memcpy(end, EnglishMillions.bytes.data() + EnglishMillions.offset[m],
                support::kGroupMove);
    end += EnglishMillions.Size(m);
    end = PutLower(EnglishThousands, t, m == 0, end);
    end = PutLower(EnglishLast, n % 1000, m == 0 && t == 0, end);
    out.size = static_cast<std::size_t>(end - out.bytes.data());
}

}  // namespace

// Only numbers above 0 are spelt, so 0 and every negative number give the
// empty text; of a number from 1,000,000,000 up only the three lowest groups
// are written and the billions are dropped (1,000,000,000 gives "").
std::string SpellEnglish(std::int32_t n) {
    if (n <= 0) return {};
    EnglishText out;
    EnglishCore(static_cast<std::uint32_t>(n) % 1'000'000'000u, out);
    return std::string(out.Words());
}

}  // namespace numberwords
