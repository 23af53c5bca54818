// Klingon number words: every power of ten up to a hundred thousand has its
// own suffix written straight onto the digit word ("wa'vatlh"), millions are a
// count followed by "'uy'". Each suffix carries one blank behind it, so a zero
// remainder leaves a trailing blank ("cha'maH "); nothing is trimmed.
#include <cstddef>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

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

// Every word and suffix fits in eight bytes; appending one is a fixed-size
// copy.
constexpr std::size_t kPieceRoom = 8;
using Piece = support::PaddedWord<kPieceRoom>;
constexpr auto MakePiece = support::MakePaddedWord<kPieceRoom>;

constexpr auto kWordPieces = support::MakePaddedWords<kPieceRoom>(KlingonWords);

// Each suffix with the one blank that always follows it.
constexpr Piece kTen = MakePiece("maH ");
constexpr Piece kHundred = MakePiece("vatlh ");
constexpr Piece kThousand = MakePiece("SaD ");
constexpr Piece kTenThousand = MakePiece("netlh ");
constexpr Piece kHundredThousand = MakePiece("bIp ");
constexpr Piece kMillion = MakePiece("'uy' ");
constexpr Piece kMinus = MakePiece(support::kMinusSign);

// The longest text: a sign, then ten digits at most, each with its word and
// the longest suffix with its blank, and one "'uy' ".
constexpr std::size_t kLongest = [] {
    std::size_t word = 0;
    for (const std::string_view w : KlingonWords) word = w.size() > word ? w.size() : word;
    return support::kMinusSign.size() + 10 * (word + kHundred.size) + kMillion.size;
}();
static_assert(kLongest <= support::kResultReserve);

using KlingonText = support::PaddedText<kPieceRoom>;

void KlingonCore(std::uint32_t n, KlingonText& out);

// Digit word and suffix of the leading digit at place, then the remainder.
void KlingonPlace(std::uint32_t n, std::uint32_t place, const Piece& suffix, KlingonText& out) {
    out.Append(kWordPieces[n / place]);
    out.Append(suffix);
    KlingonCore(n % place, out);
}

// Appends the words of n (nothing for 0). Unsigned, so that the magnitude of
// every 32-bit value fits; the million rule covers everything from 1,000,000
// up, so a count of millions above 999 is spelled by the thousand rules.
void KlingonCore(std::uint32_t n, KlingonText& out) {
    if (n == 0) return;
    if (n <= 10) {
        out.Append(kWordPieces[n]);
    } else if (n <= 99) {
        out.Append(kWordPieces[n / 10]);
        out.Append(kTen);
        out.Append(kWordPieces[n % 10]);  // empty for a units digit of 0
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
        out.Append(kMillion);
        KlingonCore(n % 1'000'000, out);
    }
}

}  // namespace

// 0 is "pagh". Numbers from 1,000,000,000 up follow the million rule with a
// count above 999 ("wa'SaD 'uy' " for 1,000,000,000). Negative numbers, which
// no listing passes, are the words of the magnitude behind a "-" ("-wa'").
std::string SpellKlingon(std::int32_t n) {
    if (n == 0) return "pagh";
    if (n == 1) return std::string(KlingonWords[1]);
    KlingonText out;
    if (n < 0) out.Append(kMinus);
    KlingonCore(support::Magnitude(n), out);
    return out.Str();
}

}  // namespace numberwords
