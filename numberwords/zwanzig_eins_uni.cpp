// Two constructed number languages:
// - Zwanzig-Eins: German words with the tens before the units ("zwanzigeins")
//   and every count written out ("einshundert", "einstausend", "einsmillion");
//   one blank follows a scale word only when a lower group follows it.
// - UNI-Sprache: one two-letter syllable per decimal digit, nothing between.
#include <cstddef>
#include <string>
#include <string_view>

#include "german_tens.h"
#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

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

constexpr std::string_view UniSyllables[10] = {
    "ze",
    "un",
    "to",
    "ti",
    "ka",
    "si",
    "sa",
    "et",
    "po",
    "ni",
};
static_assert([] {
    for (const std::string_view syllable : UniSyllables) {
        if (syllable.size() != 2) return false;
    }
    return true;
}());

// Appends the words of one group 1..999 (nothing for 0); they hold no blank.
// The pieces come in reading order: hundreds, then tens, then units.
constexpr void ZwanzigEinsGroup(std::uint32_t g, Text& out) {
    const std::uint32_t h = (g / 100) % 10;
    if (h > 0) {
        out += ZwanzigEinsUnits[h];
        out += "hundert";
    }
    const std::uint32_t r = g % 100;
    if (r >= 11 && r <= 19) {
        out += "zehn";
        out += ZwanzigEinsUnits[r - 10];
    } else {
        out += kGermanTens[r / 10];  // empty for a tens digit of 0
        out += ZwanzigEinsUnits[r % 10];
    }
}

// Appends the words of the three lowest groups of n: the non-zero groups,
// highest first, millions and thousands each with its scale word, joined by
// one blank.
constexpr void ZwanzigEinsCore(std::uint32_t n, Text& out) {
    const std::uint32_t groups[3] = {n / 1'000'000 % 1000, n / 1000 % 1000, n % 1000};
    const std::string_view scales[3] = {"million", "tausend", ""};
    const char* const start = out.end;
    for (int i = 0; i < 3; ++i) {
        if (groups[i] == 0) continue;
        if (out.end != start) out += ' ';
        ZwanzigEinsGroup(groups[i], out);
        out += scales[i];
    }
}

// The syllables of the digits of a group, the leading zeros left out (0 is
// "ze"), or all three.
constexpr void UniLeadingGroup(std::uint32_t g, Text& out) {
    if (g >= 100) out += UniSyllables[g / 100];
    if (g >= 10) out += UniSyllables[g / 10 % 10];
    out += UniSyllables[g % 10];
}

constexpr void UniFullGroup(std::uint32_t g, Text& out) {
    out += UniSyllables[g / 100];
    out += UniSyllables[g / 10 % 10];
    out += UniSyllables[g % 10];
}

}  // namespace

// Only the three lowest groups are spelled: from 1,000,000,000 up the
// billions are dropped without a word, so 1,000,000,000 gives "" and
// 1,000,000,001 gives "eins". 0 and every negative number give "" (no group
// is above 0). Since a group's words are never empty and hold no blank,
// joining the non-zero groups with one blank gives the same text as
// prepending scale word and group from the units up and trimming after each
// group.
std::size_t SpellZwanzigEinsInto(std::int32_t n, char* out) {
    if (n <= 0) return 0;
    Text text(out);
    support::JoinedFromTables<ZwanzigEinsCore, 1>(support::WithoutBillions(static_cast<std::uint32_t>(n)), text);
    return text.Size();
}

std::string SpellZwanzigEins(std::int32_t n) { return support::Spelled<SpellZwanzigEinsInto>(n); }

// 0 is "ze"; numbers from 1,000,000,000 up simply have ten syllables.
// Negative numbers, which no listing passes, are the syllables of the
// magnitude behind a "-" (the sign itself has no syllable).
std::size_t SpellUniInto(std::int32_t n, char* out) {
    const std::uint32_t v = support::Magnitude(n);
    Text text(out);
    if (n < 0) text += support::kMinusSign;
    // The leading group without its leading zeros, every later group with
    // all three syllables.
    const auto& lead = support::Table<UniLeadingGroup>();
    const auto& full = support::Table<UniFullGroup>();
    if (v >= 1'000'000'000) {
        lead.AppendTo(text, v / 1'000'000'000);
        full.AppendTo(text, v / 1'000'000 % 1000);
        full.AppendTo(text, v / 1000 % 1000);
        full.AppendTo(text, v % 1000);
        return text.Size();
    }
    const support::GroupsOf parts(v);
    if (v >= 1'000'000) {
        lead.AppendTo(text, parts.millions);
        full.AppendTo(text, parts.thousands);
    } else if (v >= 1000) {
        lead.AppendTo(text, parts.thousands);
    } else {
        lead.AppendTo(text, v);
        return text.Size();
    }
    full.AppendTo(text, parts.last);
    return text.Size();
}

std::string SpellUni(std::int32_t n) { return support::Spelled<SpellUniInto>(n); }

}  // namespace numberwords
