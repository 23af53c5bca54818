/*
 * Checks the language table and the functions that look things up in it. The first tests hold each
 * row to its rules: position, caption, display font, tag and word shape. The later ones go through
 * FindLanguage, which turns a position, code or caption into a row index, and Language, which
 * turns an index into the row. Several tests also pin what happens one past the last row, where
 * the functions do not all react alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "numberwords/language_rows.h"

using numberwords::LanguageTable;

namespace {

// value() throws for an unknown code, so a missing row fails the test and no wrong row is read.
// The result refers to the table's own row.
const numberwords::LanguageEntry& Row(std::string_view code) {
    return numberwords::Language(numberwords::FindLanguage(code).value());
}

}  // namespace

// Users name languages by position ("zifferlinge-cli spell 13 ..."), so the
// rows keep their places: a new language comes after these.
TEST(LanguageTable, PositionsStayWhereTheyAre) {
    // The array index is the expected position, so the order of this list matters: "ru" stands at
    // 13 and "ja" at 7.
    const char* const codes[] = {"de",      "da", "en", "eo",  "fr",  "el",           "it", "ja",
                                 "ja-Latn", "la", "nl", "nds", "pl",  "ru",           "sv", "hsb",
                                 "es",      "cs", "tr", "hu",  "uni", "zwanzig-eins", "tlh"};
    // ASSERT is needed here, since the loop would index past the end of a shorter table. A longer
    // table passes, which leaves room for languages added at the end.
    ASSERT_GE(LanguageTable.size(), std::size(codes));
    for (std::size_t p = 0; p < std::size(codes); ++p) EXPECT_EQ(LanguageTable[p].Code, codes[p]) << p;
}

TEST(LanguageTable, CaptionsAreWindows1252AndKeepTheirQuotes) {
    EXPECT_EQ(Row("da").Caption, "D\xE4nisch");
    EXPECT_EQ(Row("tr").Caption, "T\xFCrkisch");
    // The quotes belong to the stored caption, though FindLanguage also accepts the name without
    // them.
    EXPECT_EQ(Row("zwanzig-eins").Caption, "\"Zwanzig-Eins\"");
    std::set<std::string_view> captions;
    for (const auto& entry : LanguageTable) {
        captions.insert(entry.Caption);
        // The radio item's width, and the tool's column of captions.
        EXPECT_LE(entry.Caption.size(), 16u) << entry.Code;
    }
    // A set drops duplicates, so equal sizes mean that no two rows share a caption.
    EXPECT_EQ(captions.size(), LanguageTable.size());
}

TEST(LanguageTable, DisplayFontsAndSizes) {
    // Only rows that differ from Verdana at 10 points are listed. A new language with another font
    // or size needs an entry here, or the loop below expects the default.
    const struct {
        std::string_view code;
        numberwords::DisplayFont font;
        int points;
    } special[] = {
        {"el", numberwords::DisplayFont::NumGreek, 10},
        {"ja", numberwords::DisplayFont::NumJapan, 9},
        {"pl", numberwords::DisplayFont::NumLatin, 10},
        {"ru", numberwords::DisplayFont::NumCyril, 10},
        {"hsb", numberwords::DisplayFont::NumLatin, 10},
        {"cs", numberwords::DisplayFont::NumLatin, 10},
        {"tr", numberwords::DisplayFont::NumLatin, 10},
        {"hu", numberwords::DisplayFont::NumLatin, 10},
    };
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const auto& entry = LanguageTable[p];
        // The defaults are set anew for each row, so the values of a special row do not carry over
        // to the next.
        numberwords::DisplayFont font = numberwords::DisplayFont::Verdana;
        int points = 10;
        for (const auto& s : special) {
            if (s.code == entry.Code) std::tie(font, points) = std::pair(s.font, s.points);
        }
        EXPECT_EQ(entry.Font, font) << entry.Code;
        EXPECT_EQ(entry.FontSize, points) << entry.Code;
        EXPECT_EQ(numberwords::LanguageFont(p), font) << entry.Code;
    }
    // A position past the end falls back to Verdana, whereas Language throws for the same index.
    EXPECT_EQ(numberwords::LanguageFont(LanguageTable.size()), numberwords::DisplayFont::Verdana);
}

TEST(LanguageTable, CodesAndTagsAreDistinct) {
    std::set<std::string_view> codes, tags;
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        codes.insert(numberwords::LanguageCode(p));
        tags.insert(LanguageTable[p].Tag);
    }
    EXPECT_EQ(codes.size(), LanguageTable.size());
    EXPECT_EQ(tags.size(), LanguageTable.size());
    EXPECT_EQ(numberwords::LanguageCode(numberwords::FindLanguage("Japanisch A.").value()), "ja-Latn");
    // Past the end the code is empty, not an error.
    EXPECT_TRUE(numberwords::LanguageCode(numberwords::kLanguageCount).empty());
}

// A lang attribute takes a BCP 47 tag: a primary language of two or three
// letters, then subtags of one to eight letters or digits.
TEST(LanguageTable, TagsAreWellFormed) {
    for (const auto& entry : LanguageTable) {
        std::vector<std::string_view> subtags;
        // Cuts the tag at each hyphen: "de-x-zwanzig" gives "de", "x" and "zwanzig". Without a
        // hyphen substr takes the whole rest, which is stored before the loop ends, so subtags[0]
        // exists even for an empty tag. A doubled or trailing hyphen leaves an empty subtag, which
        // fails below.
        for (std::string_view rest = entry.Tag;;) {
            const std::size_t hyphen = rest.find('-');
            subtags.push_back(rest.substr(0, hyphen));
            if (hyphen == std::string_view::npos) break;
            rest.remove_prefix(hyphen + 1);
        }
        const auto letters = [](std::string_view s) {
            // The cast matters because isalpha is undefined for negative values other than EOF,
            // and char may be signed.
            return std::all_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        };
        EXPECT_TRUE(subtags[0].size() >= 2 && subtags[0].size() <= 3 && letters(subtags[0])) << entry.Tag;
        for (const std::string_view subtag : subtags) {
            EXPECT_TRUE(!subtag.empty() && subtag.size() <= 8 && std::all_of(subtag.begin(), subtag.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c));
            })) << entry.Tag;
        }
    }
    // In BCP 47 the subtag "x" opens a private-use part, so these tags stay well formed without a
    // registered name for the variant.
    EXPECT_EQ(Row("uni").Tag, "art-x-uni");
    EXPECT_EQ(Row("zwanzig-eins").Tag, "de-x-zwanzig");
    EXPECT_EQ(Row("ja-Latn").Tag, "ja-Latn");
}

// What the parser's grammar can be learnt for: groups of a thousand or a
// myriad, myriads, or one syllable per decimal digit.
TEST(LanguageTable, ShapesHaveTheirBases) {
    using numberwords::WordShape;
    for (const auto& entry : LanguageTable) {
        // The switch has no default, so a shape without a case here would pass unchecked; a new
        // one needs its own case.
        switch (entry.Shape) {
            case WordShape::Groups:
                EXPECT_TRUE(entry.ShapeBase == 1000 || entry.ShapeBase == 10000) << entry.Code;
                break;
            case WordShape::Myriads: EXPECT_EQ(entry.ShapeBase, 10000u) << entry.Code; break;
            case WordShape::Syllables: EXPECT_EQ(entry.ShapeBase, 10u) << entry.Code; break;
        }
    }
}

TEST(LanguageTable, EveryRowIsFoundByPositionCodeAndCaption) {
    // Ties the constant to the real row count; other tests use kLanguageCount as the first
    // position past the end.
    ASSERT_EQ(LanguageTable.size(), numberwords::kLanguageCount);
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const auto& entry = LanguageTable[p];
        // Captions are stored in Windows-1252, so a name typed on a UTF-8 terminal has other bytes
        // for an umlaut. Both spellings must lead to the same row.
        const std::string utf8 = numberwords::WordsToUtf8(entry.Caption, numberwords::DisplayFont::Verdana);
        for (const std::string& name : {std::to_string(p), std::string(entry.Code), std::string(entry.Caption), utf8}) {
            EXPECT_EQ(numberwords::FindLanguage(name), std::optional<std::size_t>(p)) << name;
        }
        // Comparing addresses shows that Language hands out the row itself and not a copy.
        EXPECT_EQ(&numberwords::Language(p), &entry);
    }
    EXPECT_THROW(numberwords::Language(LanguageTable.size()), std::out_of_range);
}

// Names must match as a whole: a blank at either end, a shortened caption or a longer code finds
// nothing. Case folding reaches umlauts in both encodings. Leading zeros are allowed, so "007" is
// position 7, while a sign or a number too long for an integer is refused. "Dnisch" shows that a
// missing umlaut is not passed over.
TEST(LanguageTable, FindLanguageIgnoresCaseAndQuotes) {
    const struct {
        std::string_view name;
        std::string_view code;  // empty: no language
    } cases[] = {
        {"RU", "ru"},
        {"Ja-LATN", "ja-Latn"},
        {"russisch", "ru"},
        {"TSCHECHISCH", "cs"},
        {"D\xC3\x84NISCH", "da"},
        {"t\xC3\xBC" "rkisch", "tr"},
        {"FRANZ\xD6SISCH", "fr"},  // UTF-8, Windows-1252
        {"Zwanzig-Eins", "zwanzig-eins"},
        {"\"zwanzig-eins\"", "zwanzig-eins"},
        {"007", "ja"},
        {"", ""},
        {"-1", ""},
        {" de", ""},
        {"Deutsch ", ""},
        {"\"", ""},
        {"\"\"", ""},
        {"Dnisch", ""},
        {"99999999999999999999999", ""},
        {"Japanisch A", ""},
        {"deu", ""},
    };
    for (const auto& c : cases) {
        const auto found = numberwords::FindLanguage(c.name);
        // A name without a match becomes an empty view, which equals the empty code in the table
        // of cases.
        EXPECT_EQ(found ? numberwords::LanguageCode(*found) : std::string_view{}, c.code) << c.name;
    }
    EXPECT_FALSE(numberwords::FindLanguage(std::to_string(numberwords::kLanguageCount)));
}
