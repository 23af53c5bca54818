#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "numberwords/language_rows.h"

using numberwords::LanguageTable;

TEST(LanguageTable, CaptionsInRadioOrder) {
    const char* const captions[] = {
        "Deutsch", "D\xE4nisch", "Englisch", "Esperanto", "Franz\xF6sisch", "Griechisch", "Italienisch",
        "Japanisch", "Japanisch A.", "Latein", "Niederl\xE4ndisch", "Plattdeutsch", "Polnisch", "Russisch",
        "Schwedisch", "Sorbisch", "Spanisch", "Tschechisch", "T\xFCrkisch", "Ungarisch", "UNI-Sprache",
        "\"Zwanzig-Eins\"", "Klingonisch"};
    ASSERT_EQ(std::size(captions), LanguageTable.size());
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) EXPECT_EQ(LanguageTable[p].Caption, captions[p]) << p;
    EXPECT_EQ(LanguageTable[21].Caption.size(), 14u);
}

TEST(LanguageTable, FontsOfThePositions) {
    const std::set<std::size_t> numLatin = {12, 15, 17, 18, 19};
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const auto& entry = LanguageTable[p];
        std::string face = "Verdana";
        if (numLatin.count(p)) face = "NumLatin";
        if (p == 13) face = "NumCyril";
        if (p == 5) face = "NumGreek";
        if (p == 7) face = "NumJapan";
        EXPECT_EQ(entry.FontName, face) << p;
        EXPECT_EQ(entry.FontSize, p == 7 ? 9 : 10) << p;
        EXPECT_EQ(numberwords::FontFaceName(numberwords::LanguageFont(p)), face) << p;
    }
}

TEST(LanguageTable, CodesAreDistinct) {
    std::set<std::string_view> codes;
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) codes.insert(numberwords::LanguageCode(p));
    EXPECT_EQ(codes.size(), LanguageTable.size());
    EXPECT_EQ(numberwords::LanguageCode(8), "ja-Latn");
    EXPECT_TRUE(numberwords::LanguageCode(numberwords::kLanguageCount).empty());
}

TEST(LanguageTable, EveryRowIsFoundByPositionCodeAndCaption) {
    ASSERT_EQ(LanguageTable.size(), numberwords::kLanguageCount);
    for (std::size_t p = 0; p < LanguageTable.size(); ++p) {
        const auto& entry = LanguageTable[p];
        const std::string utf8 = numberwords::WordsToUtf8(entry.Caption, numberwords::DisplayFont::Verdana);
        for (const std::string& name : {std::to_string(p), std::string(entry.Code), std::string(entry.Caption), utf8}) {
            EXPECT_EQ(numberwords::FindLanguage(name), std::optional<std::size_t>(p)) << name;
        }
        EXPECT_EQ(&numberwords::Language(p), &entry);
    }
    EXPECT_THROW(numberwords::Language(LanguageTable.size()), std::out_of_range);
}

TEST(LanguageTable, FindLanguageIgnoresCaseAndQuotes) {
    const struct {
        std::string_view name;
        std::string_view code;  // empty: no language
    } cases[] = {
        {"RU", "ru"}, {"Ja-LATN", "ja-Latn"}, {"russisch", "ru"}, {"TSCHECHISCH", "cs"},
        {"D\xC3\x84NISCH", "da"}, {"t\xC3\xBC" "rkisch", "tr"}, {"FRANZ\xD6SISCH", "fr"},  // UTF-8, Windows-1252
        {"Zwanzig-Eins", "zwanzig-eins"}, {"\"zwanzig-eins\"", "zwanzig-eins"}, {"007", "ja"},
        {"", ""}, {"-1", ""}, {" de", ""}, {"Deutsch ", ""}, {"\"", ""}, {"\"\"", ""}, {"Dnisch", ""},
        {"99999999999999999999999", ""}, {"Japanisch A", ""}, {"deu", ""},
    };
    for (const auto& c : cases) {
        const auto found = numberwords::FindLanguage(c.name);
        EXPECT_EQ(found ? numberwords::LanguageCode(*found) : std::string_view{}, c.code) << c.name;
    }
    EXPECT_FALSE(numberwords::FindLanguage(std::to_string(numberwords::kLanguageCount)));
}
