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
// The groups are written from the millions down: the bytes are the same as
// spelling the units group first and putting each higher group in front.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/spell.h"
#include "spell_support.h"

namespace numberwords {
namespace {

using support::Text;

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

constexpr std::string_view kPolishThousandOne = "tysi\xE3" "c ";
constexpr std::string_view kPolishThousandFew = "tysi\xE3" "ce ";
constexpr std::string_view kPolishThousandMany = "tysi\xE6" "cy ";
constexpr std::string_view kPolishMillionOne = "milion ";
constexpr std::string_view kPolishMillionFew = "miliona ";
constexpr std::string_view kPolishMillionMany = "miliony ";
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
constexpr std::string_view kRussianThousandOne = "na t\xDF" "c\xE4ya ";
constexpr std::size_t kRussianThousandOneCut = 3;
constexpr std::string_view kRussianThousandTwo = "e t\xDF" "c\xE4yi ";
constexpr std::size_t kRussianThousandTwoCut = 2;
constexpr std::string_view kRussianThousandMany = "t\xDF" "c\xE4y ";
constexpr std::string_view kRussianThousandFew = "t\xDF" "c\xE4yi ";
constexpr std::string_view kRussianMillionOne = "million ";
constexpr std::string_view kRussianMillionFew = "milliona ";
constexpr std::string_view kRussianMillionMany = "millionow ";
constexpr std::string_view kRussianZero = "nul\xF3";

// ---------------------------------------------------------------- groups ---

struct GroupWords {
    const std::string_view* units;
    const std::string_view* tens;
    const std::string_view* hundreds;
};

constexpr GroupWords kPolishWords{PolishUnits, PolishTens, PolishHundreds};
constexpr GroupWords kRussianWords{RussianUnits, RussianTens, RussianHundreds};

// Appends a word and its blank.
constexpr void AppendWord(std::string_view word, Text& out) {
    out += word;
    out += ' ';
}

// Appends the words of a group value 1..999, each followed by one blank.
constexpr void AppendGroup(const GroupWords& t, std::uint32_t g, Text& out) {
    const std::uint32_t h = g / 100;
    if (h != 0) AppendWord(t.hundreds[h], out);
    const std::uint32_t r = g % 100;
    if (r == 0) return;
    if (r / 10 >= 2) {
        AppendWord(t.tens[r / 10], out);
        if (r % 10 > 0) AppendWord(t.units[r % 10], out);
    } else {
        AppendWord(t.units[r], out);
    }
}

// Polish chooses the scale form on the whole group value: only 2, 3 and 4 take
// the second form, so 22 or 102 thousand take the third.
constexpr std::string_view PolishScale(std::uint32_t v, std::string_view one, std::string_view few,
                                       std::string_view many) {
    if (v == 1) return one;
    if (v >= 2 && v <= 4) return few;
    return many;
}

// Appends the words of the three lowest groups of n (nothing for 0): each
// group that is not zero, the millions and thousands with their scale word.
// A thousands group of 1 is spelled too: 1000 is "jeden" and the singular.
constexpr void PolishCore(std::uint32_t n, Text& out) {
    const std::uint32_t m = n / 1'000'000 % 1000;
    const std::uint32_t t = n / 1000 % 1000;
    const std::uint32_t u = n % 1000;
    if (m > 0) {
        AppendGroup(kPolishWords, m, out);
        out += PolishScale(m, kPolishMillionOne, kPolishMillionFew, kPolishMillionMany);
    }
    if (t > 0) {
        AppendGroup(kPolishWords, t, out);
        out += PolishScale(t, kPolishThousandOne, kPolishThousandFew, kPolishThousandMany);
    }
    if (u > 0) AppendGroup(kPolishWords, u, out);
}

// Russian looks at the last digit, except for the "teens" 11..20 (20 included,
// 10 not), which always take the plural of many.
constexpr bool RussianTeen(std::uint32_t v) {
    const std::uint32_t c = v % 100;
    return c >= 11 && c <= 20;
}

constexpr void AppendRussianThousands(std::uint32_t a, Text& out) {
    const std::uint32_t d = a % 10;
    const bool teen = RussianTeen(a);
    AppendGroup(kRussianWords, a, out);
    if (d == 1 && !teen) {
        // The group ends in "odin ": keep "od" and finish it to "odna".
        out.Cut(kRussianThousandOneCut);
        out += kRussianThousandOne;
    } else if (d == 2 && !teen) {
        // The group ends in "dwa ": keep "dw" and finish it to "dwe".
        out.Cut(kRussianThousandTwoCut);
        out += kRussianThousandTwo;
    } else if (d >= 5 || teen) {
        out += kRussianThousandMany;
    } else {
        out += kRussianThousandFew;
    }
}

constexpr void AppendRussianMillions(std::uint32_t b, Text& out) {
    const std::uint32_t d = b % 10;
    const bool teen = RussianTeen(b);
    AppendGroup(kRussianWords, b, out);
    if (d == 1 && !teen) {
        out += kRussianMillionOne;
    } else if (d >= 5 || teen) {
        out += kRussianMillionMany;
    } else {
        out += kRussianMillionFew;
    }
}

// Appends the words of the three lowest groups of n (nothing for 0).
constexpr void RussianCore(std::uint32_t n, Text& out) {
    const std::uint32_t m = n / 1'000'000 % 1000;
    const std::uint32_t t = n / 1000 % 1000;
    const std::uint32_t u = n % 1000;
    if (m > 0) AppendRussianMillions(m, out);
    if (t > 0) AppendRussianThousands(t, out);
    if (u > 0) AppendGroup(kRussianWords, u, out);
}

// The three lowest groups of n. Numbers of 0 and below have no group above 0
// (their remainders are 0 or negative), so they get the zero word; from
// 1,000,000,000 up the billions are dropped without a word, so 1,000,000,000
// itself is spelled as zero.
constexpr std::uint32_t LowestGroups(std::int32_t n) {
    return n <= 0 ? 0 : support::WithoutBillions(static_cast<std::uint32_t>(n));
}

}  // namespace

std::size_t SpellPolishInto(std::int32_t n, char* out) {
    Text text(out);
    const std::uint32_t groups = LowestGroups(n);
    if (groups == 0) {
        text += kPolishZero;
    } else {
        support::FromTables<PolishCore>(groups, text);
    }
    return text.Size();
}

std::string SpellPolish(std::int32_t n) { return support::Spelled<SpellPolishInto>(n); }

std::size_t SpellRussianInto(std::int32_t n, char* out) {
    Text text(out);
    const std::uint32_t groups = LowestGroups(n);
    if (groups == 0) {
        text += kRussianZero;
    } else {
        support::FromTables<RussianCore>(groups, text);
    }
    return text.Size();
}

std::string SpellRussian(std::int32_t n) { return support::Spelled<SpellRussianInto>(n); }

}  // namespace numberwords
