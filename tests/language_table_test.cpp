#include <gtest/gtest.h>

#include <set>
#include <string>

#include "numberwords/language_table.h"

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
    EXPECT_TRUE(numberwords::LanguageCode(23).empty());
}

// Every converter is a pure function: the same number gives the same bytes
// whatever was converted in between, and the text never carries over
// anything of an earlier call.
TEST(LanguageTable, ConvertersKeepNoState) {
    const std::int32_t numbers[] = {1, 21, 101, 999, 1000, 1001, 123456789, 999999999};
    for (const auto& entry : LanguageTable) {
        for (std::int32_t n : numbers) {
            const std::string first = entry.Spell(n);
            for (const auto& other : LanguageTable) {
                (void)other.Spell(n + 7);
            }
            EXPECT_EQ(entry.Spell(n), first) << entry.Caption << " " << n;
            EXPECT_FALSE(first.empty()) << entry.Caption << " " << n;
        }
    }
}
