// The way back from words to numbers: exact and lenient parsing, identify.
// That every number of the range comes back from its own words is shown by
// the sweep's --parse mode (a short form runs under CTest); these tests pin
// the lenient rule, bad input and the use from many threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/parse.h"

namespace {

using numberwords::FindLanguage;
using numberwords::LanguageTable;
using Numbers = std::vector<std::int32_t>;

std::size_t Pos(std::string_view code) { return FindLanguage(code).value(); }

std::string Utf8Words(std::size_t position, std::int32_t n) {
    return numberwords::WordsToUtf8(LanguageTable[position].Spell(n), numberwords::LanguageFont(position));
}

struct TypedCase {
    std::string_view code;
    std::string text;  // UTF-8 as typed, or the single-byte form
    Numbers expected;
};

TEST(ParseLenient, TypedTextAsTheRuleReadsIt) {
    const std::vector<TypedCase> cases = {
        {"de", "dreihundertzw\xC3\xB6lf", {312}},
        {"de", "  DREIHUNDERT   Zw\xC3\x96lf\t", {312}},  // case, blanks at the ends and inside
        {"de", "zweihundertzw\xF6lf", {212}},             // the single-byte form
        {"el", "\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82", {1}},  // "enas" in Greek letters
        {"el", "\xCE\x95\xCE\x9D\xCE\x91\xCE\xA3", {1}},  // "ENAS" in Greek capitals: capital sigma for the final one
        {"ru", "\xD0\x9E\xD0\x94\xD0\x98\xD0\x9D", {1}},  // "ODIN" in Cyrillic capitals, without the trailing blank
        {"ru", "odin ", {1}},                             // the display bytes of "odin" in Cyrillic
        {"ja", "\xE4\xB8\x80\xE4\xB8\x87\xE4\xB8\x83", {10007}},  // the signs one, ten thousand, seven
        {"ja", "amg", {10007}},                                   // its display bytes
        {"tr", "KIRK", {40}},                                     // dotless i typed as I
        {"hu", "KETT\xC5\x90", {2}},                              // capital O with double acute
        {"nl", "eenhonderdeen", {101}},                           // a missing blank is forgiven
        {"en", "one   thousand ,one", {1001}},
        {"fr", "QUATRE-VINGTS", {80}},
        {"tlh", "WA'", {1}},
        // Hyphens, commas and invisible characters only separate words.
        {"fr", "quatre vingts", {80}},
        {"fr", "vingt-et-un", {21}},
        {"en", "one thousand one", {1001}},
        {"de",
         "drei\xC2\xAD" "hundert\xE2\x80\x8B" "zw\xC3\xB6lf\xEF\xBB\xBF",
         {312}},  // soft hyphen, zero-width space, BOM
        // Full case mapping: sharp s, ss and capital sharp s are one.
        {"de", "DREISSIG", {30}},
        {"de",
         "drei\xE1\xBA\x9E" "ig",
         {30}},
        // A letter counts with or without its accents, also a combining one.
        {"el", "\xCE\xAD\xCE\xBD\xCE\xB1\xCF\x82", {1}},  // "enas" with tonos
        {"es",
         "veinti\xC3\xBA" "n",
         {21}},
        {"de", "dreihundertzwolf", {312}},
        {"de", "dreihundertzwo\xCC\x88lf", {312}},  // o and a combining diaeresis
        // The standard spellings beside the converter's own.
        {"en", "three hundred thirty-two", {332}},
        {"en", "forty", {40}},
        {"en", "fourty", {40}},
        {"ja", "\xE5\x84\x84", {100000000}},  // hundred million, for the converter's myriad of myriads
        {"ja", "\xE4\xB8\x80\xE5\x84\x84\xE4\xB8\x83\xE4\xB8\x87", {100070000}},  // ... seven, ten thousand
        {"nl", "honderdeen", {101}},
        // Still the words' own: apostrophes are letters.
        {"tlh", "wa", {}},
        // A letter of another alphabet is not the letter it looks like.
        {"ru", "\xD0\xBE\xD0\xB4\xD0\xB8\xD0\xBD x", {}},
    };
    for (const auto& c : cases) {
        const std::size_t p = Pos(c.code);
        EXPECT_EQ(numberwords::ParseLenient(p, c.text), c.expected) << c.code << " \"" << c.text << "\"";
        for (std::int32_t n : c.expected)
            EXPECT_TRUE(numberwords::MatchesLeniently(p, c.text, n)) << c.code << " " << n;
    }
}

TEST(ParseExact, OnlyTheConvertersOwnBytes) {
    const std::size_t de = Pos("de"), nl = Pos("nl"), ru = Pos("ru");
    EXPECT_EQ(numberwords::ParseExact(de, "einundzwanzig"), Numbers{21});
    EXPECT_EQ(numberwords::ParseExact(nl, "eenhonderd "), Numbers{100});  // its trailing blank is data
    EXPECT_EQ(numberwords::ParseExact(nl, "eenhonderd"), Numbers{});
    EXPECT_EQ(numberwords::ParseExact(de, "Einundzwanzig"), Numbers{});
    EXPECT_EQ(numberwords::ParseExact(ru, Utf8Words(ru, 2)), Numbers{});  // UTF-8 is not the display code
    EXPECT_EQ(numberwords::ParseExact(ru, LanguageTable[ru].Spell(2)), Numbers{2});
}

TEST(Parse, EveryLanguageRoundTripsItsEdges) {
    const std::int32_t edges[] = {1,      2,       10,      11,      19,        20,        21,        99,
                                  100,    101,     999,     1000,    1001,      10000,     10001,     100000,
                                  999999, 1000000, 1000001, 1001000, 100000000, 100010000, 123456789, 999999999};
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        for (std::int32_t n : edges) {
            const Numbers exact = numberwords::ParseExact(p, LanguageTable[p].Spell(n));
            EXPECT_TRUE(std::binary_search(exact.begin(), exact.end(), n)) << LanguageTable[p].Code << " " << n;
            const Numbers lenient = numberwords::ParseLenient(p, Utf8Words(p, n));
            EXPECT_TRUE(std::binary_search(lenient.begin(), lenient.end(), n)) << LanguageTable[p].Code << " " << n;
        }
    }
}

TEST(Parse, BadInputMatchesNothing) {
    const std::string de = LanguageTable[Pos("de")].Spell(312);
    const std::vector<std::string> bad = {
        "",
        "   \t ",
        std::string(100 * 1024, 'a'),
        std::string(100 * 1024, ' ') + std::string(100 * 1024, 'e'),
        std::string(100 * 1024, 'm'),  // the myriad mark of the Japanese signs
        "\xFF\xFE\xFD",
        "\xED\xA0\x80",  // a surrogate in UTF-8
        "\xC0\xAE",      // an overlong form
        std::string("drei\0hundert", 12),
        "#$%&*+/<=>?@[]^_`{|}~",
        de + "x",
        de + "\x01",
        "x" + de,
        de + de,
    };
    for (const auto& text : bad) {
        for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
            EXPECT_EQ(numberwords::ParseExact(p, text), Numbers{}) << LanguageTable[p].Code << " size " << text.size();
            EXPECT_EQ(numberwords::ParseLenient(p, text), Numbers{})
                << LanguageTable[p].Code << " size " << text.size();
        }
        EXPECT_TRUE(numberwords::Identify(text).empty()) << "size " << text.size();
    }
    EXPECT_EQ(numberwords::ParseExact(LanguageTable.size(), de), Numbers{});
    EXPECT_EQ(numberwords::ParseLenient(LanguageTable.size(), de), Numbers{});
    EXPECT_FALSE(numberwords::MatchesLeniently(Pos("de"), de, 0));
}

TEST(ParseLenient, AFaultInARunOfThreeByteSignsMatchesNothing) {
    const std::size_t ja = Pos("ja");
    const std::string words = Utf8Words(ja, 345678912);  // one run of many three-byte signs
    ASSERT_EQ(numberwords::ParseLenient(ja, words), Numbers{345678912});
    const std::size_t mid = words.size() / 6 * 3;  // where a sign in the middle begins
    const std::vector<std::string> faults = {
        words.substr(0, mid) + "\xED\xA0\x80" + words.substr(mid),      // a surrogate
        words.substr(0, mid) + "\xE0\x81\x81" + words.substr(mid),      // "A" in an overlong form
        words.substr(0, mid) + "\xF0\x84\xB8\x80" + words.substr(mid),  // a sign in an overlong form
        words.substr(0, mid) + "\xE6\xBC\xA2" + words.substr(mid),      // a sign the language never writes
        words.substr(0, mid + 1) + "A" + words.substr(mid + 2),         // a sign broken in its middle
        words.substr(0, words.size() - 1),                              // the last sign cut short
    };
    for (const auto& text : faults) EXPECT_EQ(numberwords::ParseLenient(ja, text), Numbers{}) << text;
}

TEST(Identify, FindsTheLanguagesWhoseWordsMatch) {
    using numberwords::LanguageMatch;
    const auto has = [](const std::vector<LanguageMatch>& matches, std::string_view code, std::int32_t n) {
        return std::find(matches.begin(), matches.end(), LanguageMatch{Pos(code), n}) != matches.end();
    };
    EXPECT_TRUE(has(numberwords::Identify("dreihundertzw\xC3\xB6lf"), "de", 312));
    EXPECT_TRUE(has(numberwords::Identify("\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82"), "el", 1));
    // "un" is French 1 and the syllable of the digit 1.
    const auto un = numberwords::Identify("UN");
    EXPECT_TRUE(has(un, "fr", 1) && has(un, "uni", 1));
    // Identify is lenient parsing in every language at once.
    const auto byPosition = [](std::vector<LanguageMatch> matches) {
        std::sort(matches.begin(), matches.end(), [](const LanguageMatch& a, const LanguageMatch& b) {
            return a.Position != b.Position ? a.Position < b.Position : a.Number < b.Number;
        });
        return matches;
    };
    // Identify reads the text once for all languages; these also take the
    // sharp s, combining and invisible characters, bytes that are not UTF-8
    // and single bytes through that reading.
    for (const std::string text : {"un",
                                   "dreihundertzw\xC3\xB6lf",
                                   "twee",
                                   "odin ",
                                   "amg",
                                   "tres",
                                   "sto",
                                   "veintiun",
                                   "DREI\xC3\x9F" "IG",
                                   "drei\xE1\xBA\x9E" "ig",
                                   "tre\xCC\x81s",
                                   "\xEF\xBB\xBF" "one\xC2\xAD-two",
                                   "\xFF" "un",
                                   "dreihundertzw\xF6lf"}) {
        std::vector<LanguageMatch> expected;
        for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
            for (std::int32_t n : numberwords::ParseLenient(p, text)) expected.push_back({p, n});
        }
        EXPECT_EQ(byPosition(numberwords::Identify(text)), expected) << text;
    }
}

TEST(Identify, TheWordsOwnLettersComeFirst) {
    using numberwords::LanguageMatch;
    // French and the digit syllable write "un"; Spanish writes "uno", which
    // people also write "un".
    EXPECT_EQ(numberwords::Identify("Un"),
              (std::vector<LanguageMatch>{{Pos("fr"), 1}, {Pos("uni"), 1}, {Pos("es"), 1}}));
    // An accent the converter leaves out is folded: a match, but after one
    // without folding.
    const auto accented = numberwords::Identify("\xCE\xAD\xCE\xBD\xCE\xB1");  // "ena" with tonos
    ASSERT_FALSE(accented.empty());
    EXPECT_EQ(accented.back(), (LanguageMatch{Pos("el"), 1}));
}

TEST(Parse, ManyThreadsAtOnceFromTheFirstCall) {
    std::vector<std::thread> threads;
    std::vector<int> wrong(8, 0);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &wrong] {
            for (std::size_t i = 0; i < LanguageTable.size(); ++i) {
                const std::size_t p = (i + static_cast<std::size_t>(t) * 3) % LanguageTable.size();
                const std::int32_t n = 1000 * t + 7;
                if (numberwords::ParseExact(p, LanguageTable[p].Spell(n)) != Numbers{n}) ++wrong[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong, std::vector<int>(8, 0));
}

}  // namespace
