#include "word_rules.h"

#include <algorithm>
#include <iterator>

#include "numberwords/display_code.h"

namespace wordrules {
namespace {

// A count of whole hundreds below a thousand: 100, 200, ..., 900.
constexpr bool WholeHundreds(std::uint32_t count) { return count >= 100 && count <= 900 && count % 100 == 0; }

constexpr std::uint32_t ThousandsGroup(std::uint32_t n) { return n / 1000 % 1000; }
constexpr std::uint32_t Millions(std::uint32_t n) { return n / 1'000'000; }

constexpr Condition kNever{"never", [](std::uint32_t) { return false; }};
constexpr Condition kAlways{"always", [](std::uint32_t) { return true; }};
constexpr Condition kUnitsZero{"n%10==0", [](std::uint32_t n) { return n % 10 == 0; }};
constexpr Condition kUnitsZeroNotTen{"n%10==0 && n%100!=10",
                                     [](std::uint32_t n) { return n % 10 == 0 && n % 100 != 10; }};
constexpr Condition kWholeHundred{"n%100==0", [](std::uint32_t n) { return n % 100 == 0; }};
constexpr Condition kWholeThousand{"n%1000==0", [](std::uint32_t n) { return n % 1000 == 0; }};

// No blank anywhere: the languages that write a number as one word.
constexpr LanguageRules OneWord(std::string_view code, bool unique = false) {
    return {code, 0, kNever, kNever, kNever, {}, {}, unique};
}

// Single blanks between words, none at the start, and `trailing` at the end.
constexpr LanguageRules SingleBlanks(std::string_view code, Condition trailing, bool unique = false) {
    return {code, 1, kNever, trailing, kNever, {}, {}, unique};
}

}  // namespace

// The rows follow how each converter joins its pieces: a piece that ends in
// a blank and is followed by nothing leaves a trailing blank, and such a
// piece followed by one that begins with a blank leaves two in a row.
namespace {

constexpr LanguageRules kRows[] = {
    /*  0 */ OneWord("de"),
    // Hundreds and thousands end in a blank; "million" is glued to both sides,
    // so whole millions end without one.
    /*  1 */
    SingleBlanks("da",
                 {"n%100==0 && n%1000000!=0", [](std::uint32_t n) { return n % 100 == 0 && n % 1'000'000 != 0; }}),
    /*  2 */ SingleBlanks("en", kNever),
    /*  3 */ SingleBlanks("eo", kUnitsZero, true),
    /*  4 */ SingleBlanks("fr", kNever, true),
    /*  5 */ SingleBlanks("el", kWholeThousand),
    /*  6 */ OneWord("it", true),
    /*  7 */ OneWord("ja"),
    /*  8 */ {"ja-Latn", 1, kNever, kUnitsZeroNotTen, kNever, " -", {}, false},
    /*  9 */ SingleBlanks("la", kWholeThousand, true),
    // "honderd " keeps its blank in front of " miljoen ".
    /* 10 */
    {"nl",
     2,
     kNever,
     kWholeHundred,
     {"n/1000000 in 100..900 step 100", [](std::uint32_t n) { return WholeHundreds(Millions(n)); }},
     {},
     {},
     false},
    /* 11 */ OneWord("nds"),
    /* 12 */ SingleBlanks("pl", kAlways),
    /* 13 */ SingleBlanks("ru", kAlways),
    /* 14 */ SingleBlanks("sv", kWholeThousand),
    // Every hundreds group ends in a blank, and so does a count of 100 or more
    // in front of " tysac " or the million word.
    /* 15 */
    {"hsb",
     2,
     kNever,
     {"n%1000==0 || n%1000>=100", [](std::uint32_t n) { return n % 1000 == 0 || n % 1000 >= 100; }},
     {"(n/1000)%1000>=100 || n/1000000>=100",
      [](std::uint32_t n) { return ThousandsGroup(n) >= 100 || Millions(n) >= 100; }},
     {},
     {},
     false},
    // " mil " leads from 1000 to 1999; "cien" is the one hundreds piece
    // without a blank; two blanks where a blank-ended piece meets " mil " or
    // " millones ".
    /* 16 */
    {"es",
     2,
     {"1000<=n<=1999", [](std::uint32_t n) { return n >= 1000 && n <= 1999; }},
     {"n%100==0 && n%1000!=100", [](std::uint32_t n) { return n % 100 == 0 && n % 1000 != 100; }},
     {"(n/1000)%1000 in 200..900 step 100 || (n>=1000000 && (n/1000)%1000==1) || " "n/1000000 in 200..900 step 100",
      [](std::uint32_t n) {
          const std::uint32_t t = ThousandsGroup(n), m = Millions(n);
          return (t >= 200 && WholeHundreds(t)) || (m >= 1 && t == 1) || (m >= 200 && WholeHundreds(m));
      }},
     {},
     {},
     true},
    /* 17 */
    {"cs",
     2,
     kNever,
     kWholeHundred,
     {"(n/1000)%1000 or n/1000000 in 100..900 step 100",
      [](std::uint32_t n) { return WholeHundreds(ThousandsGroup(n)) || WholeHundreds(Millions(n)); }},
     {},
     {},
     false},
    /* 18 */
    {"tr",
     2,
     kNever,
     kWholeHundred,
     {"(n/1000)%1000 or n/1000000 in 100..900 step 100",
      [](std::uint32_t n) { return WholeHundreds(ThousandsGroup(n)) || WholeHundreds(Millions(n)); }},
     {},
     {},
     false},
    /* 19 */ OneWord("hu"),
    // One syllable per decimal digit: different numbers, different texts.
    /* 20 */ OneWord("uni", true),
    /* 21 */ {"zwanzig-eins", 1, kNever, kNever, kNever, {}, {"tausend", "million"}, false},
    // Every place suffix ends in a blank; a units digit of 0 leaves it at the
    // end, except in "wa'maH", ten, which has no suffix of its own.
    /* 22 */ SingleBlanks("tlh", kUnitsZeroNotTen),
};

constexpr bool RowsFollowTheRegistry() {
    if (std::size(kRows) != numberwords::kLanguageCount) return false;
    for (std::size_t p = 0; p < numberwords::kLanguageCount; ++p) {
        if (kRows[p].code != numberwords::kLanguageRows[p].Code) return false;
    }
    return true;
}
static_assert(std::size(kRows) == numberwords::kLanguageCount, "every language needs its row of rules");
static_assert(RowsFollowTheRegistry(), "the rows of rules follow the order of the registry");

}  // namespace

const std::array<LanguageRules, numberwords::kLanguageCount> kRules = std::to_array(kRows);

std::string_view FaultName(Fault f) {
    switch (f) {
        case Fault::Empty: return "empty text";
        case Fault::UndefinedByte: return "undefined byte";
        case Fault::Leading: return "leading blank";
        case Fault::Trailing: return "trailing blank";
        case Fault::Doubled: return "two blanks in a row";
        case Fault::BlankRun: return "too many blanks in a row";
        case Fault::Forbidden: return "forbidden piece";
        case Fault::BlankPlace: return "blank in a wrong place";
    }
    return "?";
}

namespace {

using ByteSet = std::array<bool, 256>;

const std::array<ByteSet, numberwords::kLanguageCount>& DefinedBytes() {
    static const auto sets = [] {
        std::array<ByteSet, numberwords::kLanguageCount> s{};
        for (std::size_t p = 0; p < s.size(); ++p) {
            const numberwords::DisplayFont font = numberwords::LanguageFont(p);
            for (unsigned b = 0; b < 256; ++b)
                s[p][b] = numberwords::DisplayChar(font, static_cast<unsigned char>(b)) != 0;
        }
        return s;
    }();
    return sets;
}

bool BlankAllowedAfter(std::string_view before, const std::array<std::string_view, 2>& words) {
    return std::any_of(
        words.begin(), words.end(), [&](std::string_view w) { return !w.empty() && before.ends_with(w); });
}

// A blank at the edge, and exactly one there.
bool OneBlankAtStart(std::string_view w) { return w.starts_with(' ') && !w.starts_with("  "); }
bool OneBlankAtEnd(std::string_view w) { return w.ends_with(' ') && !w.ends_with("  "); }

}  // namespace

bool AllBytesDefined(std::size_t position, std::string_view words) {
    const ByteSet& defined = DefinedBytes().at(position);
    return std::all_of(words.begin(), words.end(), [&](char c) { return defined[static_cast<unsigned char>(c)]; });
}

unsigned Check(std::size_t position, std::uint32_t n, std::string_view words) {
    const LanguageRules& rules = kRules.at(position);
    if (words.empty()) return Bit(Fault::Empty);

    const ByteSet& defined = DefinedBytes()[position];
    const bool checkPlace = !rules.blankFollows[0].empty();
    unsigned faults = 0;
    int run = 0;
    int longest = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const auto byte = static_cast<unsigned char>(words[i]);
        if (!defined[byte]) faults |= Bit(Fault::UndefinedByte);
        if (byte != ' ') {
            run = 0;
            continue;
        }
        longest = std::max(longest, ++run);
        if (checkPlace && run == 1 && !BlankAllowedAfter(words.substr(0, i), rules.blankFollows)) {
            faults |= Bit(Fault::BlankPlace);
        }
    }

    if (longest > rules.longestBlankRun) faults |= Bit(Fault::BlankRun);
    if (rules.leading.holds(n) ? !OneBlankAtStart(words) : words.starts_with(' ')) faults |= Bit(Fault::Leading);
    if (rules.trailing.holds(n) ? !OneBlankAtEnd(words) : words.ends_with(' ')) faults |= Bit(Fault::Trailing);
    if (rules.longestBlankRun >= 2 && (longest >= 2) != rules.doubled.holds(n)) faults |= Bit(Fault::Doubled);
    if (!rules.forbidden.empty() && words.find(rules.forbidden) != std::string_view::npos) {
        faults |= Bit(Fault::Forbidden);
    }
    return faults;
}

std::string Summary(std::size_t position) {
    const LanguageRules& r = kRules.at(position);
    std::string s;
    if (r.longestBlankRun == 0) {
        s = "no blank";
    } else {
        s = "lead: " + std::string(r.leading.text) + "; trail: " + std::string(r.trailing.text);
        if (r.longestBlankRun >= 2) s += "; double: " + std::string(r.doubled.text);
        if (!r.forbidden.empty()) s += "; never \"" + std::string(r.forbidden) + "\"";
        if (!r.blankFollows[0].empty()) {
            s += "; blanks only after";
            for (std::string_view w : r.blankFollows) {
                if (!w.empty()) s += " \"" + std::string(w) + "\"";
            }
        }
    }
    if (r.uniqueTexts) s += "; unique";
    return s;
}

}  // namespace wordrules
