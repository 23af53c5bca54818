/*
 * Sorts a number by the features of its word in one language and returns them as a bit mask. Two
 * constant tables describe the cases, and compile-time checks compare them with the language
 * registry. On first use CasesAt turns them into one LanguageCases per language, spelling
 * multiples of a scale to learn which multipliers take which form. After that CasesOf needs just
 * digit arithmetic and a bitset lookup, and CaseNamesOf turns its mask back into names. The
 * position of a case in Names, in Tests and in the mask is the same.
 */
#include "word_cases.h"

#include <bitset>
#include <iterator>
#include <stdexcept>

#include "numberwords/display_code.h"
#include "numberwords/language_rows.h"
#include "numberwords/language_table.h"

namespace practice {
namespace {

using Digits = bool (*)(std::int32_t n);

// For 12,345,678 these four functions give 78, 6, 345 and 12.
constexpr int LastTwo(std::int32_t n) { return n % 100; }
constexpr int HundredsDigit(std::int32_t n) { return n / 100 % 10; }
constexpr int ThousandsGroup(std::int32_t n) { return n / 1000 % 1000; }
constexpr int MillionsGroup(std::int32_t n) { return n / 1'000'000; }

// Whether any group of `size` digits (1000: units, thousands, millions;
// 10000: the Japanese myriads) satisfies `test`.
template <typename Test>
constexpr bool AnyGroup(std::int32_t n, std::int32_t size, Test test) {
    // Goes from the lowest group up: 25,300 with size 1000 tests 300, then 25. For n = 0 there is
    // no group, so the answer is false.
    for (; n > 0; n /= size) {
        if (test(n % size)) return true;
    }
    return false;
}

// A lambda without captures converts to the plain function pointer in Applies, which lets the
// table be a constant.
struct DigitCase {
    std::string_view Name;
    Digits Applies;
};

// Every language's.
constexpr DigitCase kCommonCases[] = {
    {"Einer (1 bis 9)", [](std::int32_t n) { return LastTwo(n) >= 1 && LastTwo(n) <= 9; }},
    {"Zehn bis Neunzehn", [](std::int32_t n) { return LastTwo(n) >= 10 && LastTwo(n) <= 19; }},
    {"Glatte Zehner", [](std::int32_t n) { return LastTwo(n) >= 20 && LastTwo(n) % 10 == 0; }},
    {"Zehner mit Einern", [](std::int32_t n) { return LastTwo(n) > 20 && LastTwo(n) % 10 != 0; }},
    {"Hunderter", [](std::int32_t n) { return HundredsDigit(n) != 0; }},
    {"Tausender", [](std::int32_t n) { return ThousandsGroup(n) != 0; }},
    {"Millionen", [](std::int32_t n) { return MillionsGroup(n) != 0; }},
};

// A language's own case: either a property of the digits, or the form that
// the word of `Scale` takes after a multiplier m (the hundreds digit, the
// thousands group, the millions): the case applies when m is not 0 and the
// words of m * Scale, in real letters and without blanks at their end, end
// with `Ending`. The forms are read from the converter itself, so they
// cannot drift from the words.
struct OwnCase {
    std::string_view Code;  // the language's code in the registry
    std::string_view Name;  // digit cases: the name
    Digits Applies;         // digit cases; nullptr for a form case
    std::int32_t Scale = 0;
    std::string_view Ending = {};
};

// Name stays empty, since CasesOfLanguage builds it from the scale and the ending; the null
// Applies is what marks the entry as a form case.
constexpr OwnCase Form(std::string_view code, std::int32_t scale, std::string_view ending) {
    return {code, {}, nullptr, scale, ending};
}

// The order of a language's entries fixes their bits: the seven common cases take bits 0 to 6, so
// its first entry here is bit 7. Entries of other languages in between do not count. Some literals
// are split after a hex escape because a following c or e would be read as another hex digit of
// it.
constexpr OwnCase kOwnCases[] = {
    {"de", "eins am Ende (einhunderteins)", [](std::int32_t n) { return LastTwo(n) == 1; }},
    {"de",
     "sech-, sieb- (sechzehn, siebzig)",
     [](std::int32_t n) {
         // The division yields the tens digit, so this takes 16, 17 and 60 to 79.
         return LastTwo(n) == 16 || LastTwo(n) == 17 || LastTwo(n) / 10 == 6 || LastTwo(n) / 10 == 7;
     }},
    Form("de", 1'000'000, "million"),
    Form("de", 1'000'000, "millionen"),
    {"da", "Zwanzigerz\xC3\xA4hlung (halvtreds bis halvfems)", [](std::int32_t n) { return LastTwo(n) >= 50; }},
    {"en",
     "\xE2\x80\x9E" "and\xE2\x80\x9C nach hundred",
     [](std::int32_t n) { return HundredsDigit(n) != 0 && LastTwo(n) != 0; }},
    {"en",
     "Komma nach thousand, million",
     [](std::int32_t n) { return (n >= 1000 && n % 1000 != 0) || (n >= 1'000'000 && n % 1'000'000 != 0); }},
    {"fr", "soixante-dix bis quatre-vingt-dix-neuf", [](std::int32_t n) { return LastTwo(n) >= 70; }},
    {"fr",
     "\xE2\x80\x9E" "et un\xE2\x80\x9C (vingt et un)",
     [](std::int32_t n) { return LastTwo(n) % 10 == 1 && LastTwo(n) >= 21 && LastTwo(n) <= 71; }},
    {"fr",
     "Mehrzahl-s (quatre-vingts, deux cents)",
     [](std::int32_t n) { return LastTwo(n) == 80 || (LastTwo(n) == 0 && HundredsDigit(n) >= 2); }},
    Form("fr", 1'000'000, "million"),
    Form("fr", 1'000'000, "millions"),
    {"el",
     "Hunderter ab \xCE\xB4\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     [](std::int32_t n) { return AnyGroup(n, 1000, [](std::int32_t g) { return g / 100 >= 2; }); }},
    Form("el", 1000, "\xCF\x87\xCE\xB9\xCE\xBB\xCE\xB9\xCE\xBF"),
    Form("el", 1000, "\xCF\x87\xCE\xB9\xCE\xBB\xCE\xB9\xCE\xB1\xCE\xB4\xCE\xB5\xCF\x82"),
    Form("el", 1'000'000, "\xCE\xB5\xCE\xBA\xCE\xB1\xCF\x84\xCE\xBF\xCE\xBC\xCE\xBC\xCF\x85\xCF\x81\xCE\xB9\xCE\xBF"),
    Form("el", 1'000'000, "\xCE\xB5\xCE\xBA\xCE\xB1\xCF\x84\xCE\xBF\xCE\xBC\xCE\xBC\xCF\x85\xCF\x81\xCE\xB9\xCE\xB1"),
    {"it",
     "Verschmelzung (ventuno, ventotto)",
     [](std::int32_t n) { return LastTwo(n) > 20 && (LastTwo(n) % 10 == 1 || LastTwo(n) % 10 == 8); }},
    Form("it", 1000, "mille"),
    Form("it", 1000, "mila"),
    Form("it", 1'000'000, "milione"),
    Form("it", 1'000'000, "milioni"),
    {"ja", "\xE4\xB8\x87 (Zehntausender)", [](std::int32_t n) { return n >= 10'000; }},
    {"ja",
     "\xE5\x8D\x81, \xE7\x99\xBE, \xE5\x8D\x83 ohne \xE4\xB8\x80",
     [](std::int32_t n) {
         // A group has at most four digits, so g / 1000 is already a single digit. 110,015 splits
         // into 15 and 11; the tens digit of 15 is 1, and the test holds.
         return AnyGroup(
             n, 10'000, [](std::int32_t g) { return g / 10 % 10 == 1 || g / 100 % 10 == 1 || g / 1000 == 1; });
     }},
    {"ja-Latn", "man (Zehntausender)", [](std::int32_t n) { return n >= 10'000; }},
    {"ja-Latn",
     "Lautwandel (san-byaku, roku-pyaku, san-zen, has-sen)",
     [](std::int32_t n) {
         return AnyGroup(n, 10'000, [](std::int32_t g) {
             // 3,600 passes by either digit. 36,000 splits into 6000 and 3 and does not: a
             // thousands digit of 6 is not listed, and the lone 3 is a unit.
             const int hundreds = g / 100 % 10;
             const int thousands = g / 1000;
             return hundreds == 3 || hundreds == 6 || hundreds == 8 || thousands == 3 || thousands == 8;
         });
     }},
    {"ja-Latn", "oku (Hundertmillionen)", [](std::int32_t n) { return n >= 100'000'000; }},
    {"la", "duodeviginti, undeviginti", [](std::int32_t n) { return LastTwo(n) == 18 || LastTwo(n) == 19; }},
    Form("la", 1000, "mille"),
    Form("la", 1000, "millia"),
    {"nds", "een am Ende (eenhunnerteen)", [](std::int32_t n) { return LastTwo(n) == 1; }},
    {"nl",
     "Trema (twee\xC3\xABntwintig, drie\xC3\xABntwintig)",
     [](std::int32_t n) { return LastTwo(n) > 20 && (LastTwo(n) % 10 == 2 || LastTwo(n) % 10 == 3); }},
    Form("pl", 1000,
         "tysi\xC4\x85" "c"),
    Form("pl", 1000,
         "tysi\xC4\x85" "ce"),
    Form("pl", 1000,
         "tysi\xC4\x99" "cy"),
    Form("pl", 1'000'000, "milion"),
    Form("pl", 1'000'000, "miliona"),
    Form("pl", 1'000'000, "miliony"),
    Form("ru", 1000, "\xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87\xD0\xB0"),
    Form("ru", 1000, "\xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87\xD0\xB8"),
    Form("ru", 1000, "\xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87"),
    Form("ru", 1'000'000, "\xD0\xBC\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD0\xBE\xD0\xBD"),
    Form("ru", 1'000'000, "\xD0\xBC\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD0\xBE\xD0\xBD\xD0\xB0"),
    Form("ru", 1'000'000, "\xD0\xBC\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD0\xBE\xD0\xBD\xD0\xBE\xD0\xB2"),
    Form("hsb", 1'000'000, "million"),
    Form("hsb", 1'000'000, "milliona"),
    Form("hsb", 1'000'000, "millionow"),
    {"es",
     "dieci- und veinti- (16 bis 29)",
     [](std::int32_t n) { return LastTwo(n) >= 16 && LastTwo(n) <= 29 && LastTwo(n) != 20; }},
    {"es", "cien oder ciento", [](std::int32_t n) { return HundredsDigit(n) == 1; }},
    {"es",
     "quinientos, setecientos, novecientos",
     [](std::int32_t n) { return HundredsDigit(n) == 5 || HundredsDigit(n) == 7 || HundredsDigit(n) == 9; }},
    Form("es", 1'000'000, "mill\xC3\xB3n"),
    Form("es", 1'000'000, "millones"),
    Form("cs", 100, "sto"),
    Form("cs", 100, "st\xC4\x9B"),
    Form("cs", 100, "sta"),
    Form("cs", 100, "set"),
    Form("cs", 1000,
         "tis\xC3\xAD" "c"),
    Form("cs", 1000,
         "tis\xC3\xAD" "ce"),
    Form("cs", 1'000'000, "milion"),
    Form("cs", 1'000'000, "miliony"),
    Form("cs", 1'000'000, "milion\xC5\xAF"),
    {"hu",
     "tizen- und huszon- (11 bis 29)",
     [](std::int32_t n) { return LastTwo(n) > 10 && LastTwo(n) < 30 && LastTwo(n) != 20; }},
    {"hu",
     "k\xC3\xA9t vor sz\xC3\xA1z, ezer, milli\xC3\xB3",
     [](std::int32_t n) {
         // The first two tests want the whole group to be 2, as in 2,000. AnyGroup looks at
         // hundreds digits, so it also finds 200,000, whose thousands group is 200.
         return ThousandsGroup(n) == 2 || MillionsGroup(n) == 2 ||
                AnyGroup(n, 1000, [](std::int32_t g) { return g / 100 == 2; });
     }},
    {"uni",
     "Null in der Zahl (ze)",
     [](std::int32_t n) { return AnyGroup(n, 10, [](std::int32_t d) { return d == 0; }); }},
    {"zwanzig-eins",
     "eins vor hundert, tausend, million (einshundert)",
     [](std::int32_t n) { return HundredsDigit(n) == 1 || ThousandsGroup(n) == 1 || MillionsGroup(n) == 1; }},
    {"tlh", "netlh (Zehntausender)", [](std::int32_t n) { return n / 10'000 % 10 != 0; }},
    {"tlh", "bIp (Hunderttausender)", [](std::int32_t n) { return n / 100'000 % 10 != 0; }},
};

// Runs at compile time. CasesOfLanguage merely skips entries whose code differs, so a mistyped
// code would otherwise drop its case without a sign.
constexpr bool EveryCodeIsALanguage() {
    for (const OwnCase& own : kOwnCases) {
        bool found = false;
        for (const numberwords::LanguageEntry& language : numberwords::kLanguageRows)
            found = found || language.Code == own.Code;
        if (!found) return false;
    }
    return true;
}
static_assert(EveryCodeIsALanguage(), "a case names a language the registry does not have");

// Every language's cases fit one CaseMask.
constexpr bool CasesFitAMask() {
    for (const numberwords::LanguageEntry& language : numberwords::kLanguageRows) {
        std::size_t count = std::size(kCommonCases);
        for (const OwnCase& own : kOwnCases) count += own.Code == language.Code ? 1 : 0;
        // Eight bits per byte make 32 places here. CasesOf shifts by the case's index, and a shift
        // by 32 or more would be undefined.
        if (count > 8 * sizeof(CaseMask)) return false;
    }
    return true;
}
static_assert(CasesFitAMask(), "a language has more cases than a CaseMask holds");

// A scale other than 100 and 1000 counts as a million, here and in Multiplier, so a new scale
// needs a branch in both.
constexpr std::string_view ScaleLabel(std::int32_t scale) {
    return scale == 100 ? "Hundert" : scale == 1000 ? "Tausend" : "Million";
}

// The multiplier of `scale` in n.
constexpr int Multiplier(std::int32_t n, std::int32_t scale) {
    return scale == 100 ? HundredsDigit(n) : scale == 1000 ? ThousandsGroup(n) : MillionsGroup(n);
}

// One language's cases, worked out once.
struct LanguageCases {
    std::vector<std::string> Names;
    // Per case: its digit test, or for a form case its scale and the
    // multipliers whose words take its form.
    struct Test {
        Digits Applies = nullptr;
        std::int32_t Scale = 0;
        // Indexed by the multiplier, 0 to 999. Bit 0 is left clear, so a form case does not apply
        // where the multiplier is 0.
        std::bitset<1000> Multipliers;
    };
    std::vector<Test> Tests;
};

// Blanks at the end would make the ends_with test in CasesOfLanguage fail.
std::string TrimmedWords(std::size_t position, std::int32_t n) {
    std::string words = numberwords::WordsToUtf8(numberwords::Language(position).Spell(n),
                                                 numberwords::LanguageFont(position));
    while (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

// Adds to Names and Tests in the same step for each case, which keeps their indices equal. A form
// case costs up to 999 spellings, so the results are worth keeping, as CasesAt does.
LanguageCases CasesOfLanguage(std::size_t position) {
    LanguageCases cases;
    for (const DigitCase& common : kCommonCases) {
        cases.Names.emplace_back(common.Name);
        cases.Tests.push_back({common.Applies, 0, {}});
    }
    const std::string_view code = numberwords::LanguageCode(position);
    for (const OwnCase& own : kOwnCases) {
        if (own.Code != code) continue;
        if (own.Applies != nullptr) {
            cases.Names.emplace_back(own.Name);
            cases.Tests.push_back({own.Applies, 0, {}});
            continue;
        }
        LanguageCases::Test test{nullptr, own.Scale, {}};
        // The hundreds multiplier is one digit. The largest value spelled is 999 * 1,000,000,
        // which fits 32 bits.
        const int most = own.Scale == 100 ? 9 : 999;
        for (int m = 1; m <= most; ++m) {
            // The whole ending must match: words closing in millionen do not end with million, so
            // the two German forms never apply to the same multiplier.
            test.Multipliers[static_cast<std::size_t>(m)] = TrimmedWords(position, m * own.Scale).ends_with(own.Ending);
        }
        cases.Names.push_back(std::string(ScaleLabel(own.Scale)) + " als \xE2\x80\x9E" + std::string(own.Ending) +
                              "\xE2\x80\x9C");
        cases.Tests.push_back(test);
    }
    return cases;
}

// The first call works out every language at once, so it is much slower than later ones.
// Initialisation of a static local is thread-safe, and the vector is not changed afterwards, so
// references into it stay valid until the program's static objects are destroyed. A position past
// the table makes at() throw.
const LanguageCases& CasesAt(std::size_t position) {
    static const std::vector<LanguageCases> all = [] {
        std::vector<LanguageCases> each;
        for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) each.push_back(CasesOfLanguage(p));
        return each;
    }();
    return all.at(position);
}

}  // namespace

const std::vector<std::string>& CaseNames(std::size_t position) { return CasesAt(position).Names; }

CaseMask CasesOf(std::size_t position, std::int32_t n) {
    const LanguageCases& cases = CasesAt(position);
    CaseMask mask = 0;
    for (std::size_t i = 0; i < cases.Tests.size(); ++i) {
        const LanguageCases::Test& test = cases.Tests[i];
        // An n above 999,999,999 could give a multiplier beyond the bitset's last index, so
        // callers must keep to that bound.
        const bool applies = test.Applies != nullptr
                                 ? test.Applies(n)
                                 : test.Multipliers[static_cast<std::size_t>(Multiplier(n, test.Scale))];
        // 345 in English meets cases 3 (tens with units), 4 (hundreds) and 7 (the first of its
        // own), so the mask is 8 + 16 + 128 = 152.
        if (applies) mask |= CaseMask{1} << i;
    }
    return mask;
}

std::vector<std::string_view> CaseNamesOf(std::size_t position, std::int32_t n) {
    const CaseMask mask = CasesOf(position, n);
    const std::vector<std::string>& names = CaseNames(position);
    std::vector<std::string_view> met;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The views point into the strings that CasesAt holds, so they outlive this call.
        if ((mask >> i & 1) != 0) met.emplace_back(names[i]);
    }
    return met;
}

}  // namespace practice
