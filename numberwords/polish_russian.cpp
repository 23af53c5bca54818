// Polish and Russian number words.
//
// Both converters split the number into three groups of three digits
// (units, thousands, millions), spell each group with one blank behind every
// word and put a scale word behind the thousands and millions groups. So every
// text for 1..999,999,999 has single blanks between words, none in front and
// exactly one at the end.
//
// The words are code points of the display fonts "NumLatin" (Polish) and
// "NumCyril" (Russian), written here as byte escapes; they are copied as they
// are, never translated.
//
// The groups are written from the millions down into one fixed buffer: the
// bytes are the same as spelling the units group first and putting each
// higher group in front, without copying the text once per group.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"
#include "text_buffer.h"

namespace numberwords {
namespace {

// Every word and scale word fits in 16 bytes.
constexpr std::size_t kWordRoom = 16;
using Word = support::PaddedWord<kWordRoom>;

constexpr auto MakeWord = support::MakePaddedWord<kWordRoom>;

// ---------------------------------------------------------------- Polish ---

constexpr std::string_view PolishUnits[] = {
    "",
    "jeden",
    "dwa",
    "trzy",
    "cztery",
    "pi\xE6\xE7",
    "sze\xEE\xE7",
    "siedem",
    "osiem",
    "dziewi\xE6\xE7",
    "dziesi\xE6\xE7",
    "jedena\xEE" "cie",
    "dwana\xEE" "cie",
    "trzyna\xEE" "cie",
    "czterna\xEE" "cie",
    "pi\xE6tna\xEE" "cie",
    "szesna\xEE" "cie",
    "siedemna\xEE" "cie",
    "osiemna\xEE" "cie",
    "dziewi\xE6tna\xEE" "cie",
};

// Entry 1 is never read: 10 to 19 come from PolishUnits.
constexpr std::string_view PolishTens[] = {
    "",
    "dziesi\xE6\xE7",
    "dwadzie\xEE" "cia",
    "trzydzie\xEE" "ci",
    "czterdzie\xEE" "ci",
    "pi\xE6\xE7" "dziesi\xE3t",
    "sze\xEE\xE7" "dziesi\xE3t",
    "siedemdziesi\xE3t",
    "osiemdziesi\xE3t",
    "dziewi\xE6\xE7" "dziesi\xE3t",
};

constexpr std::string_view PolishHundreds[] = {
    "",
    "sto",
    "dwie\xEE" "cie",
    "trzysta",
    "czterysta",
    "pi\xE6\xE7set",
    "sze\xEE\xE7set",
    "siedemset",
    "osiemset",
    "dziewi\xE6\xE7set",
};

constexpr Word kPolishThousandOne = MakeWord("tysi\xE3" "c ");
constexpr Word kPolishThousandFew = MakeWord("tysi\xE3" "ce ");
constexpr Word kPolishThousandMany = MakeWord("tysi\xE6" "cy ");
constexpr Word kPolishMillionOne = MakeWord("milion ");
constexpr Word kPolishMillionFew = MakeWord("miliona ");
constexpr Word kPolishMillionMany = MakeWord("miliony ");
constexpr std::string_view kPolishZero = "zero";

// --------------------------------------------------------------- Russian ---

// Entries 17 and 18 really lack the "d" that the other teens have in their
// ending ("naza..." against "nadza..."); the text carries them so.
constexpr std::string_view RussianUnits[] = {
    "",
    "odin",
    "dwa",
    "tri",
    "yet\xDFre",
    "p\xE4t\xF3",
    "vect\xF3",
    "cem\xF3",
    "wocem\xF3",
    "dew\xE4t\xF3",
    "dec\xE4t\xF3",
    "odinnadzat\xF3",
    "dwenadzat\xF3",
    "trinadzat\xF3",
    "yet\xDFrnadzat\xF3",
    "p\xE4tnadzat\xF3",
    "vectnadzat\xF3",
    "cemnazat\xF3",
    "wocemnazat\xF3",
    "dew\xE4tnadzat\xF3",
};

// Entry 1 is empty and never read: 10 to 19 come from RussianUnits.
constexpr std::string_view RussianTens[] = {
    "",
    "",
    "dwadzat\xF3",
    "tridzat\xF3",
    "corok",
    "p\xE4t\xF3" "dec\xE4t",
    "vect\xF3" "dec\xE4t",
    "cem\xF3" "dec\xE4t",
    "wocem\xF3" "dec\xE4t",
    "dew\xE4nocto",
};

constexpr std::string_view RussianHundreds[] = {
    "",
    "cto",
    "dwecti",
    "tricta",
    "yet\xDFrecta",
    "p\xE4t\xF3" "cot",
    "vect\xF3" "cot",
    "cem\xF3" "cot",
    "wocem\xF3" "cot",
    "dew\xE4t\xF3" "cot",
};

// The first two thousand words finish a group text that has been cut short:
// "odin " loses three bytes and "dwa " two, leaving "od" and "dw".
constexpr Word kRussianThousandOne = MakeWord("na t\xDF" "c\xE4ya ");
constexpr std::size_t kRussianThousandOneCut = 3;
constexpr Word kRussianThousandTwo = MakeWord("e t\xDF" "c\xE4yi ");
constexpr std::size_t kRussianThousandTwoCut = 2;
constexpr Word kRussianThousandMany = MakeWord("t\xDF" "c\xE4y ");
constexpr Word kRussianThousandFew = MakeWord("t\xDF" "c\xE4yi ");
constexpr Word kRussianMillionOne = MakeWord("million ");
constexpr Word kRussianMillionFew = MakeWord("milliona ");
constexpr Word kRussianMillionMany = MakeWord("millionow ");
constexpr std::string_view kRussianZero = "nul\xF3";

// ---------------------------------------------------------------- groups ---

// The longest text is well under 160 bytes: three groups of at most 38 bytes
// and two scale words of at most 10.
using Text = support::PaddedText<kWordRoom>;

struct GroupWords {
    std::array<Word, std::size(PolishUnits)> units;
    std::array<Word, std::size(PolishTens)> tens;
    std::array<Word, std::size(PolishHundreds)> hundreds;
};

static_assert(std::size(RussianUnits) == std::size(PolishUnits) &&
              std::size(RussianTens) == std::size(PolishTens) &&
              std::size(RussianHundreds) == std::size(PolishHundreds));

constexpr GroupWords kPolishWords{support::MakePaddedWords<kWordRoom>(PolishUnits),
                                  support::MakePaddedWords<kWordRoom>(PolishTens),
                                  support::MakePaddedWords<kWordRoom>(PolishHundreds)};
constexpr GroupWords kRussianWords{support::MakePaddedWords<kWordRoom>(RussianUnits),
                                   support::MakePaddedWords<kWordRoom>(RussianTens),
                                   support::MakePaddedWords<kWordRoom>(RussianHundreds)};

// Appends the words of a group value 1..999, each followed by one blank.
void AppendGroup(const GroupWords& t, std::uint32_t g, Text& out) {
    const std::uint32_t h = g / 100;
    if (h != 0) {
        out.Append(t.hundreds[h]);
        out.Blank();
    }
    const std::uint32_t r = g % 100;
    if (r == 0) return;
    if (r / 10 >= 2) {
        out.Append(t.tens[r / 10]);
        out.Blank();
        if (r % 10 > 0) {
            out.Append(t.units[r % 10]);
            out.Blank();
        }
    } else {
        out.Append(t.units[r]);
        out.Blank();
    }
}

void PolishGroup(std::uint32_t g, Text& out) { AppendGroup(kPolishWords, g, out); }

void RussianGroup(std::uint32_t g, Text& out) { AppendGroup(kRussianWords, g, out); }

// Polish chooses the scale form on the whole group value: only 2, 3 and 4 take
// the second form, so 22 or 102 thousand take the third.
const Word& PolishScale(std::uint32_t v, const Word& one, const Word& few, const Word& many) {
    if (v == 1) return one;
    if (v >= 2 && v <= 4) return few;
    return many;
}

// Russian looks at the last digit, except for the "teens" 11..20 (20 included,
// 10 not), which always take the plural of many.
bool RussianTeen(std::uint32_t v) {
    const std::uint32_t c = v % 100;
    return c >= 11 && c <= 20;
}

void AppendRussianThousands(std::uint32_t a, Text& out) {
    const std::uint32_t d = a % 10;
    const bool teen = RussianTeen(a);
    RussianGroup(a, out);
    if (d == 1 && !teen) {
        // The group ends in "odin ": keep "od" and finish it to "odna".
        out.Cut(kRussianThousandOneCut);
        out.Append(kRussianThousandOne);
    } else if (d == 2 && !teen) {
        // The group ends in "dwa ": keep "dw" and finish it to "dwe".
        out.Cut(kRussianThousandTwoCut);
        out.Append(kRussianThousandTwo);
    } else if (d >= 5 || teen) {
        out.Append(kRussianThousandMany);
    } else {
        out.Append(kRussianThousandFew);
    }
}

void AppendRussianMillions(std::uint32_t b, Text& out) {
    const std::uint32_t d = b % 10;
    const bool teen = RussianTeen(b);
    RussianGroup(b, out);
    if (d == 1 && !teen) {
        out.Append(kRussianMillionOne);
    } else if (d >= 5 || teen) {
        out.Append(kRussianMillionMany);
    } else {
        out.Append(kRussianMillionFew);
    }
}

// Group values of the three lowest groups. Numbers of 0 and below have no
// group above 0 (their remainders are 0 or negative), so they get the zero
// word; from 1,000,000,000 up the billions are dropped without a word, so
// 1,000,000,000 itself is spelled as zero.
struct Groups {
    std::uint32_t millions;
    std::uint32_t thousands;
    std::uint32_t units;
};

Groups SplitGroups(std::int32_t n) {
    if (n <= 0) return {0, 0, 0};
    const auto u = static_cast<std::uint32_t>(n);
    return {(u / 1000000) % 1000, (u / 1000) % 1000, u % 1000};
}

}  // namespace

std::string SpellPolish(std::int32_t n) {
    const Groups g = SplitGroups(n);
    if (g.millions == 0 && g.thousands == 0 && g.units == 0) return std::string(kPolishZero);
    Text result;
    if (g.millions > 0) {
        PolishGroup(g.millions, result);
        result.Append(PolishScale(g.millions, kPolishMillionOne, kPolishMillionFew,
                                  kPolishMillionMany));
    }
    if (g.thousands > 0) {
        // A group of 1 is spelled too: 1000 is "jeden" and the singular word.
        PolishGroup(g.thousands, result);
        result.Append(PolishScale(g.thousands, kPolishThousandOne, kPolishThousandFew,
                                  kPolishThousandMany));
    }
    if (g.units > 0) PolishGroup(g.units, result);
    return result.Str();
}

std::string SpellRussian(std::int32_t n) {
    const Groups g = SplitGroups(n);
    if (g.millions == 0 && g.thousands == 0 && g.units == 0) return std::string(kRussianZero);
    Text result;
    if (g.millions > 0) AppendRussianMillions(g.millions, result);
    if (g.thousands > 0) AppendRussianThousands(g.thousands, result);
    if (g.units > 0) RussianGroup(g.units, result);
    return result.Str();
}

}  // namespace numberwords
