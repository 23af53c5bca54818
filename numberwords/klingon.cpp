// Klingon number words: every power of ten up to a hundred thousand has its
// own suffix written straight onto the digit word ("wa'vatlh"), millions are a
// count followed by "'uy'". Each suffix carries one blank behind it, so a zero
// remainder leaves a trailing blank ("cha'maH "); nothing is trimmed.
#include <cstddef>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

// Entry 10 is read only for the number 10 itself: every other step indexes
// the table by a single digit 1..9.
constexpr std::string_view KlingonWords[11] = {
    "",
    "wa'",
    "cha'",
    "wej",
    "loS",
    "vagh",
    "jav",
    "Soch",
    "chorgh",
    "Hut",
    "wa'maH",
};

using support::Text;

// Each suffix with the one blank that always follows it.
constexpr std::string_view kTen = "maH ";
constexpr std::string_view kHundred = "vatlh ";
constexpr std::string_view kThousand = "SaD ";
constexpr std::string_view kTenThousand = "netlh ";
constexpr std::string_view kHundredThousand = "bIp ";
constexpr std::string_view kMillion = "'uy' ";

constexpr void KlingonCore(std::uint32_t n, Text& out);

// Digit word and suffix of the leading digit at place, then the remainder.
constexpr void KlingonPlace(std::uint32_t n, std::uint32_t place, std::string_view suffix, Text& out) {
    out += KlingonWords[n / place];
    out += suffix;
    KlingonCore(n % place, out);
}

// Appends the words of n (nothing for 0). Unsigned, so that the magnitude of
// every 32-bit value fits; the million rule covers everything from 1,000,000
// up, so a count of millions above 999 is spelled by the thousand rules.
constexpr void KlingonCore(std::uint32_t n, Text& out) {
    if (n == 0) return;
    if (n <= 10) {
        out += KlingonWords[n];
    } else if (n <= 99) {
        out += KlingonWords[n / 10];
        out += kTen;
        out += KlingonWords[n % 10];  // empty for a units digit of 0
    } else if (n <= 999) {
        KlingonPlace(n, 100, kHundred, out);
    } else if (n <= 9'999) {
        KlingonPlace(n, 1'000, kThousand, out);
    } else if (n <= 99'999) {
        KlingonPlace(n, 10'000, kTenThousand, out);
    } else if (n <= 999'999) {
        KlingonPlace(n, 100'000, kHundredThousand, out);
    } else {
        // The count's own trailing blank, if any, stays in front of "'uy'".
        KlingonCore(n / 1'000'000, out);
        out += kMillion;
        KlingonCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 is "pagh". Numbers from 1,000,000,000 up follow the million rule with a
// count above 999 ("wa'SaD 'uy' " for 1,000,000,000). Negative numbers, which
// no listing passes, are the words of the magnitude behind a "-" ("-wa'").
std::size_t SpellKlingonInto(std::int32_t n, char* out) {
    return support::SignedInto<support::FromTables<KlingonCore>>(n, out, "pagh");
}

std::string SpellKlingon(std::int32_t n) { return support::Spelled<SpellKlingonInto>(n); }

}  // namespace numberwords
