// Two constructed number languages:
// - Zwanzig-Eins: German words with the tens before the units ("zwanzigeins")
//   and every count written out ("einshundert", "einstausend", "einsmillion");
//   one blank follows a scale word only when a lower group follows it.
// - UNI-Sprache: one two-letter syllable per decimal digit, nothing between.
#include <cstddef>
#include <cstring>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords {
namespace {

constexpr std::string_view ZwanzigEinsUnits[10] = {
    "",
    "eins",
    "zwei",
    "drei",
    "vier",
    "f\xFCnf",
    "sechs",
    "sieben",
    "acht",
    "neun",
};

// Entry 1 serves for 10 alone; 11 to 19 are "zehn" + units word.
constexpr std::string_view ZwanzigEinsTens[10] = {
    "",
    "zehn",
    "zwanzig",
    "drei\xDFig",
    "vierzig",
    "f\xFCnfzig",
    "sechzig",
    "siebzig",
    "achtzig",
    "neunzig",
};

constexpr std::string_view UniSyllables[10] = {
    "ze", "un", "to", "ti", "ka", "si", "sa", "et", "po", "ni",
};
static_assert([] {
    for (const std::string_view syllable : UniSyllables) {
        if (syllable.size() != 2) return false;
    }
    return true;
}());

// Every word fits in eight bytes; appending one is a fixed-size copy.
constexpr std::size_t kPieceRoom = 8;
using Piece = support::PaddedWord<kPieceRoom>;
constexpr auto MakePiece = support::MakePaddedWord<kPieceRoom>;

constexpr auto kUnitPieces = support::MakePaddedWords<kPieceRoom>(ZwanzigEinsUnits);
constexpr auto kTenPieces = support::MakePaddedWords<kPieceRoom>(ZwanzigEinsTens);
constexpr Piece kTeen = MakePiece("zehn");
constexpr Piece kHundred = MakePiece("hundert");
constexpr Piece kThousand = MakePiece("tausend");
constexpr Piece kMillion = MakePiece("million");
constexpr Piece kBlank = MakePiece(" ");

constexpr std::size_t LongestWord(const std::string_view (&words)[10]) {
    std::size_t longest = 0;
    for (const std::string_view w : words) longest = w.size() > longest ? w.size() : longest;
    return longest;
}

// The longest text: three groups of hundreds word, "hundert", tens word and
// units word ("zehn" and a units word are shorter), two scale words and two
// blanks.
constexpr std::size_t kLongest =
    3 * (2 * LongestWord(ZwanzigEinsUnits) + kHundred.size + LongestWord(ZwanzigEinsTens)) + kMillion.size +
    kThousand.size + 2 * kBlank.size;
static_assert(kLongest <= support::kResultReserve);

using ZwanzigEinsText = support::PaddedText<kPieceRoom>;

// Appends the words of one group 1..999 (nothing for 0); they hold no blank.
// The pieces come in reading order: hundreds, then tens, then units.
void ZwanzigEinsGroup(std::uint32_t g, ZwanzigEinsText& out) {
    const std::uint32_t h = (g / 100) % 10;
    if (h > 0) {
        out.Append(kUnitPieces[h]);
        out.Append(kHundred);
    }
    const std::uint32_t r = g % 100;
    if (r >= 11 && r <= 19) {
        out.Append(kTeen);
        out.Append(kUnitPieces[r - 10]);
    } else {
        out.Append(kTenPieces[r / 10]);  // empty for a tens digit of 0
        out.Append(kUnitPieces[r % 10]);
    }
}

}  // namespace

// Only the three lowest groups are spelled: from 1,000,000,000 up the
// billions are dropped without a word, so 1,000,000,000 gives "" and
// 1,000,000,001 gives "eins". 0 and every negative number give "" (no group
// is above 0). Since a group's words are never empty and hold no blank, the
// result is the non-zero groups, highest first, millions and thousands each
// with its scale word, joined by one blank: the same text as prepending scale
// word and group from the units up and trimming after each group.
std::string SpellZwanzigEins(std::int32_t n) {
    if (n <= 0) return std::string();
    const auto v = static_cast<std::uint32_t>(n);
    const std::uint32_t units = v % 1000;
    const std::uint32_t thousands = (v / 1000) % 1000;
    const std::uint32_t millions = (v / 1'000'000) % 1000;
    ZwanzigEinsText out;
    if (millions > 0) {
        ZwanzigEinsGroup(millions, out);
        out.Append(kMillion);
    }
    if (thousands > 0) {
        if (!out.Empty()) out.Append(kBlank);
        ZwanzigEinsGroup(thousands, out);
        out.Append(kThousand);
    }
    if (units > 0) {
        if (!out.Empty()) out.Append(kBlank);
        ZwanzigEinsGroup(units, out);
    }
    return out.Str();
}

// 0 is "ze"; numbers from 1,000,000,000 up simply have ten syllables.
// Negative numbers, which no listing passes, are the syllables of the
// magnitude behind a "-" (the sign itself has no syllable).
std::string SpellUni(std::int32_t n) {
    // Filled from the back, lowest digit first, so no digit string is needed.
    char bytes[support::kMinusSign.size() + 2 * 10];
    char* const end = bytes + sizeof(bytes);
    char* first = end;
    std::uint32_t v = support::Magnitude(n);
    do {
        first -= 2;
        std::memcpy(first, UniSyllables[v % 10].data(), 2);
        v /= 10;
    } while (v != 0);
    if (n < 0) {
        first -= support::kMinusSign.size();
        std::memcpy(first, support::kMinusSign.data(), support::kMinusSign.size());
    }
    return std::string(first, end);
}

}  // namespace numberwords
