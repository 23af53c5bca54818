// What each language's words look like over many numbers, beyond the worked
// examples of tests/golden/: where its blanks stand, which letters occur,
// that no two numbers share a text, and how the words of a number are made
// of the words of its parts. One row per language; a sample holds every
// number up to 200,000 and a fixed draw of larger ones, so that every group
// shape comes up.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "numberwords/spell.h"

namespace {

// ---------------------------------------------------------------- samples

// Every number up to 200,000, 50,000 numbers drawn uniformly from
// 200,001..999,999,999 by mt19937(seed), and the given extra numbers.
std::vector<std::int32_t> UniformSample(std::uint32_t seed, std::initializer_list<std::int32_t> extra = {}) {
    std::vector<std::int32_t> v;
    v.reserve(250'000 + extra.size());
    for (std::int32_t n = 1; n <= 200000; ++n) v.push_back(n);
    std::mt19937 gen(seed);
    std::uniform_int_distribution<std::int32_t> dist(200001, numberwords::kDomainLast);
    for (int i = 0; i < 50000; ++i) v.push_back(dist(gen));
    v.insert(v.end(), extra);
    return v;
}

// The listing's usual sample plus the given round numbers.
std::vector<std::int32_t> DomainSample(std::initializer_list<std::int32_t> round = {}) {
    return UniformSample(20240611, round);
}

// Every number up to 200,000 and 50,000 numbers drawn from the domain by
// mt19937(seed) modulo 999,999,999, plus one.
std::vector<std::int32_t> ModuloSample(std::uint32_t seed) {
    std::vector<std::int32_t> v;
    v.reserve(250'000);
    for (std::int32_t n = 1; n <= 200'000; ++n) v.push_back(n);
    std::mt19937 gen(seed);
    for (int i = 0; i < 50'000; ++i) {
        v.push_back(static_cast<std::int32_t>(1 + gen() % static_cast<std::uint32_t>(numberwords::kDomainLast)));
    }
    return v;
}

std::vector<std::int32_t> Modulo11() { return ModuloSample(20240611u); }
std::vector<std::int32_t> Modulo13() { return ModuloSample(20240613u); }
std::vector<std::int32_t> Domain() { return DomainSample(); }

std::vector<std::int32_t> GreekNumbers() {
    std::vector<std::int32_t> numbers = DomainSample();
    // Multiples of a thousand and of a million are rare in a random sample.
    for (std::int32_t n = 1000000; n <= 999000000; n += 1000000) numbers.push_back(n + 1000);
    for (std::int32_t n = 1000000; n <= 999000000; n += 7000000) numbers.push_back(n);
    return numbers;
}

// With the round counts that make Turkish double its blanks.
std::vector<std::int32_t> HungarianTurkishNumbers() {
    return DomainSample({1000000, 2000000, 100000000, 300200000, 900900900, 999999999});
}

std::vector<std::int32_t> LatinEsperantoNumbers() {
    return DomainSample({1000000, 1001000, 2000000, 100000000, 999999999});
}

std::vector<std::int32_t> ItalianNumbers() { return UniformSample(20240608, {0, 999999999}); }
std::vector<std::int32_t> KlingonNumbers() { return UniformSample(7); }
std::vector<std::int32_t> ConstructedNumbers() { return UniformSample(21); }

std::vector<std::int32_t> SpanishNumbers() {
    std::vector<std::int32_t> numbers = UniformSample(20240608);
    // Random draws rarely hit the double-blank shapes; add them on purpose.
    for (std::int32_t m : {1, 2, 21, 200, 300, 900, 999}) {
        for (std::int32_t low : {0, 1000, 1001, 200000, 300999, 900000, 101000}) numbers.push_back(m * 1000000 + low);
    }
    return numbers;
}

// ------------------------------------------------------------------ rules

bool Leading(std::string_view t) { return t.front() == ' '; }
bool Trailing(std::string_view t) { return t.back() == ' '; }
bool Has(std::string_view t, std::string_view piece) { return t.find(piece) != std::string_view::npos; }

// A count of 100, 200, ..., 900.
bool WholeHundreds(std::int32_t count) { return count >= 100 && count < 1000 && count % 100 == 0; }

// Single blanks between words, none in front, a trailing one exactly when
// `trailing` holds.
const char* SingleBlanks(std::string_view t, bool trailing) {
    if (Leading(t)) return "a leading blank";
    if (Has(t, "  ")) return "two blanks in a row";
    if (Trailing(t) != trailing) return trailing ? "no trailing blank" : "a trailing blank";
    return nullptr;
}

// Every blank stands right behind one of `words`.
const char* BlanksBehind(std::string_view t, std::initializer_list<std::string_view> words) {
    for (std::size_t at = t.find(' '); at != std::string_view::npos; at = t.find(' ', at + 1)) {
        const std::string_view before = t.substr(0, at);
        if (std::none_of(words.begin(), words.end(), [&](std::string_view w) { return before.ends_with(w); })) {
            return "a blank behind a word that takes none";
        }
    }
    return nullptr;
}

const char* OnlyLetters(std::string_view t, char first, char last) {
    for (char c : t) {
        if (c < first || c > last) return "a byte outside its letters";
    }
    return nullptr;
}

// Two blanks in a row exactly when `doubled` holds, never three, and the
// rest of a language that keeps the blanks of its pieces.
const char* KeptBlanks(std::string_view t, bool trailing, bool doubled) {
    if (Leading(t)) return "a leading blank";
    if (Trailing(t) != trailing) return trailing ? "no trailing blank" : "a trailing blank";
    if (Has(t, "  ") != doubled) return doubled ? "no two blanks in a row" : "two blanks in a row";
    if (Has(t, "   ")) return "three blanks in a row";
    return nullptr;
}

struct Shape {
    const char* name;
    numberwords::SpellProc spell;
    std::vector<std::int32_t> (*numbers)();
    bool unique;  // no two numbers of the sample share a text
    // What is wrong with the non-empty text t as the words of n; nullptr when nothing is.
    const char* (*fault)(std::int32_t n, std::string_view t);
};

const Shape kShapes[] = {
    // The final "s" goes exactly to the numbers ending in 01, and no word has a blank.
    {"German",
     numberwords::SpellGerman,
     Domain,
     false,
     [](std::int32_t n, std::string_view t) -> const char* {
         if (Has(t, " ")) return "a blank";
         if (t.ends_with("eins") != (n % 100 == 1)) return "a final s where the number does not end in 01, or none";
         return nullptr;
     }},
    // A trailing blank comes from "hundred(e) " or "tusind " with nothing
    // behind; a whole number of millions ends in the glued "million".
    {"Danish",
     numberwords::SpellDanish,
     Modulo11,
     true,
     [](std::int32_t n, std::string_view t) { return SingleBlanks(t, n % 100 == 0 && n % 1'000'000 != 0); }},
    // A trailing blank comes from " tusen " or " miljon " with nothing behind.
    {"Swedish",
     numberwords::SpellSwedish,
     Modulo11,
     true,
     [](std::int32_t n, std::string_view t) { return SingleBlanks(t, n % 1000 == 0); }},
    {"English",
     numberwords::SpellEnglish,
     Modulo11,
     true,
     [](std::int32_t, std::string_view t) { return Has(t, "-") ? "a hyphen" : SingleBlanks(t, false); }},
    {"French",
     numberwords::SpellFrench,
     Modulo11,
     true,
     [](std::int32_t, std::string_view t) { return SingleBlanks(t, false); }},
    // A multiple of a thousand keeps the scale word's trailing blank.
    {"Greek",
     numberwords::SpellGreek,
     GreekNumbers,
     true,
     [](std::int32_t n, std::string_view t) { return SingleBlanks(t, n >= 1000 && n % 1000 == 0); }},
    {"Hungarian",
     numberwords::SpellHungarian,
     HungarianTurkishNumbers,
     true,
     [](std::int32_t, std::string_view t) { return Has(t, " ") ? "a blank" : nullptr; }},
    // A trailing blank exactly for the multiples of 100 from 100 up; two
    // blanks exactly behind a round-hundreds count of thousands or millions.
    {"Turkish",
     numberwords::SpellTurkish,
     HungarianTurkishNumbers,
     true,
     [](std::int32_t n, std::string_view t) {
         return KeptBlanks(t, n >= 100 && n % 100 == 0, WholeHundreds(n / 1000 % 1000) || WholeHundreds(n / 1000000));
     }},
    // One word of lower-case letters; "zero" stands only for 0.
    {"Italian",
     numberwords::SpellItalian,
     ItalianNumbers,
     true,
     [](std::int32_t n, std::string_view t) -> const char* {
         if (const char* fault = OnlyLetters(t, 'a', 'z')) return fault;
         return n != 0 && Has(t, "zero") ? "\"zero\" in the words of another number" : nullptr;
     }},
    // Only the sign letters "a" to "m": no blank, nothing else.
    {"JapaneseSigns",
     numberwords::SpellJapaneseSigns,
     Modulo13,
     true,
     [](std::int32_t, std::string_view t) { return OnlyLetters(t, 'a', 'm'); }},
    // No leading blank, no two blanks in a row and no blank before a hyphen.
    {"JapaneseRomaji",
     numberwords::SpellJapaneseRomaji,
     Modulo13,
     true,
     [](std::int32_t, std::string_view t) -> const char* {
         if (Leading(t)) return "a leading blank";
         if (Has(t, "  ")) return "two blanks in a row";
         return Has(t, " -") ? "a blank before a hyphen" : nullptr;
     }},
    // Every blank right behind a place suffix; a trailing blank exactly when
    // the last digit is 0 and the last two digits are not 10.
    {"Klingon",
     numberwords::SpellKlingon,
     KlingonNumbers,
     true,
     [](std::int32_t n, std::string_view t) -> const char* {
         if (const char* fault = SingleBlanks(t, n % 10 == 0 && n % 100 != 10)) return fault;
         return BlanksBehind(t, {"maH", "vatlh", "SaD", "netlh", "bIp", "'uy'"});
     }},
    {"Latin",
     numberwords::SpellLatin,
     LatinEsperantoNumbers,
     true,
     [](std::int32_t n, std::string_view t) { return SingleBlanks(t, n >= 1000 && n % 1000 == 0); }},
    {"Esperanto",
     numberwords::SpellEsperanto,
     LatinEsperantoNumbers,
     true,
     [](std::int32_t n, std::string_view t) { return SingleBlanks(t, n % 10 == 0); }},
    {"LowGerman",
     numberwords::SpellLowGerman,
     Modulo11,
     true,
     [](std::int32_t, std::string_view t) { return Has(t, " ") ? "a blank" : nullptr; }},
    // A trailing blank comes from "honderd ", "duizend " or " miljoen " with
    // nothing behind. Two blanks stand only between "honderd" and "miljoen",
    // and always there when the count of a million is whole hundreds.
    {"Dutch",
     numberwords::SpellDutch,
     Modulo11,
     true,
     [](std::int32_t n, std::string_view t) -> const char* {
         if (Leading(t)) return "a leading blank";
         if (Trailing(t) != (n % 100 == 0)) return "a trailing blank where the number does not end in 00, or none";
         const std::int32_t millions = n / 1'000'000;
         const std::size_t twice = t.find("  ");
         if (millions == 0 || millions % 100 != 0) return twice == std::string_view::npos ? nullptr : "two blanks";
         if (twice == std::string_view::npos) return "no two blanks behind a whole-hundreds count of millions";
         if (t.substr(twice + 2, 7) != "miljoen" || t.rfind("honderd", twice) != twice - 7) {
             return "two blanks elsewhere than between \"honderd\" and \"miljoen\"";
         }
         return Has(t.substr(twice + 1), "  ") ? "two blanks twice" : nullptr;
     }},
    // Exactly one trailing blank, none in front, none doubled.
    {"Polish",
     numberwords::SpellPolish,
     Domain,
     true,
     [](std::int32_t, std::string_view t) { return t.size() < 2 ? "too short" : SingleBlanks(t, true); }},
    {"Russian",
     numberwords::SpellRussian,
     Domain,
     true,
     [](std::int32_t, std::string_view t) { return t.size() < 2 ? "too short" : SingleBlanks(t, true); }},
    // Where the blanks stand, from the digits alone:
    // - a leading blank exactly for 1000..1999;
    // - a trailing blank exactly when the text ends in " mil ", a millions word or
    //   a bare hundreds word 200..900 (n ends in 00 but not in 100);
    // - two blanks in a row exactly after a thousands group 200, 300, .. 900,
    //   before a thousands group of one that follows the millions, and before
    //   " millones " after a round count 200, 300, .. 900;
    // - never three.
    {"Spanish",
     numberwords::SpellSpanish,
     SpanishNumbers,
     true,
     [](std::int32_t n, std::string_view t) -> const char* {
         const std::int32_t m = n / 1000000;
         const std::int32_t c = n / 100000 % 10;
         const std::int32_t d = n / 10000 % 10;
         const std::int32_t e = n / 1000 % 10;
         const bool leading = n >= 1000 && n <= 1999;
         const bool trailing = n % 100 == 0 && n % 1000 != 100;
         const bool doubled = (c >= 2 && d == 0 && e == 0) || (m >= 1 && c == 0 && d == 0 && e == 1) ||
                              (m >= 200 && m % 100 == 0);
         if (Leading(t) != leading) return "a leading blank outside 1000..1999, or none inside";
         if (Trailing(t) != trailing) return trailing ? "no trailing blank" : "a trailing blank";
         if (Has(t, "  ") != doubled) return doubled ? "no two blanks in a row" : "two blanks in a row";
         if (Has(t, "   ")) return "three blanks in a row";
         return trailing && t[t.size() - 2] == ' ' ? "two trailing blanks" : nullptr;
     }},
    // A trailing blank exactly for multiples of 100; two blanks in a row
    // exactly where a thousands or millions count is a whole hundred.
    {"Czech",
     numberwords::SpellCzech,
     Modulo13,
     true,
     [](std::int32_t n, std::string_view t) {
         return KeptBlanks(
             t, n >= 100 && n % 100 == 0, WholeHundreds(n / 1'000 % 1'000) || WholeHundreds(n / 1'000'000));
     }},
    // A trailing blank exactly when the last three digits are 000 or
    // 100..999; two blanks in a row exactly where a thousands or millions
    // count is 100 or more.
    {"Sorbian",
     numberwords::SpellSorbian,
     Modulo13,
     true,
     [](std::int32_t n, std::string_view t) {
         return KeptBlanks(t, n % 1'000 == 0 || n % 1'000 >= 100, n / 1'000 % 1'000 >= 100 || n / 1'000'000 >= 100);
     }},
    // No leading or trailing blank, no two in a row, every blank right behind
    // "tausend" or "million".
    {"ZwanzigEins",
     numberwords::SpellZwanzigEins,
     ConstructedNumbers,
     true,
     [](std::int32_t, std::string_view t) -> const char* {
         if (const char* fault = SingleBlanks(t, false)) return fault;
         return BlanksBehind(t, {"tausend", "million"});
     }},
    // Two letters per digit and no blank at all.
    {"Uni",
     numberwords::SpellUni,
     ConstructedNumbers,
     true,
     [](std::int32_t n, std::string_view t) -> const char* {
         if (t.size() != 2 * std::to_string(n).size()) return "not two letters per digit";
         return Has(t, " ") ? "a blank" : nullptr;
     }},
};

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class WordShapes : public ::testing::TestWithParam<Shape> {};

// Each number of the sample once, so that a repeated text means a real clash.
TEST_P(WordShapes, OverTheSample) {
    const Shape& shape = GetParam();
    std::vector<std::int32_t> numbers = shape.numbers();
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    std::unordered_map<std::string, std::int32_t> owner;
    owner.reserve(numbers.size());
    for (const std::int32_t n : numbers) {
        const std::string text = shape.spell(n);
        ASSERT_FALSE(text.empty()) << n;
        if (const char* fault = shape.fault(n, text)) FAIL() << n << " \"" << text << "\": " << fault;
        if (!shape.unique) continue;
        const auto [it, fresh] = owner.emplace(text, n);
        ASSERT_TRUE(fresh) << n << " and " << it->second << " both give \"" << text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, WordShapes, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// ------------------------------------------------------------------ parts

// The words of a number are the words of its parts side by side, with no
// blank added between: Greek above 1,000 as its rounded-down scale part and
// the rest; Polish and Russian as their millions, thousands and units parts.
TEST(WordParts, GreekScalePartThenTheRest) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::int32_t> dist(1000, 999999999);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = dist(rng);
        const std::int32_t scale = n >= 1000000 ? 1000000 : 1000;
        const std::int32_t rest = n % scale;
        const std::string expected = numberwords::SpellGreek(n - rest) +
                                     (rest == 0 ? std::string() : numberwords::SpellGreek(rest));
        ASSERT_EQ(numberwords::SpellGreek(n), expected) << "n = " << n;
    }
}

TEST(WordParts, PolishAndRussianGroupsSideBySide) {
    for (const numberwords::SpellProc spell : {numberwords::SpellPolish, numberwords::SpellRussian}) {
        std::mt19937 rng(7);
        std::uniform_int_distribution<std::int32_t> dist(1, 999999999);
        for (int i = 0; i < 20000; ++i) {
            const std::int32_t n = dist(rng);
            const std::int32_t parts[] = {n / 1000000 * 1000000, n / 1000 % 1000 * 1000, n % 1000};
            std::string joined;
            for (std::int32_t p : parts) {
                if (p != 0) joined += spell(p);
            }
            ASSERT_EQ(spell(n), joined) << "n = " << n;
        }
    }
}

// Italian spells a negative number as its magnitude.
TEST(WordParts, ItalianNegativeAsItsMagnitude) {
    for (std::int32_t n : {7, 123456789, 999999999, INT_MAX}) {
        EXPECT_EQ(numberwords::SpellItalian(-n), numberwords::SpellItalian(n)) << n;
    }
}

}  // namespace
