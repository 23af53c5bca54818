#include <gtest/gtest.h>

#include <string>

#include "numberwords/display_code.h"
#include "numberwords/glyph_code.h"

using numberwords::DisplayFont;
using numberwords::WordsToUtf8;

TEST(DisplayCode, VerdanaIsWindows1252IncludingTheC1Range) {
    EXPECT_EQ(WordsToUtf8("D\xE4nisch", DisplayFont::Verdana), "D\u00E4nisch");
    EXPECT_EQ(WordsToUtf8("\x80\x8A\x9F", DisplayFont::Verdana), "\u20AC\u0160\u0178");
    EXPECT_EQ(WordsToUtf8("\xAD", DisplayFont::Verdana), "\u00AD");
    // The five holes of Windows-1252 and control bytes are no characters.
    EXPECT_EQ(WordsToUtf8(std::string("\x81\x8D\x8F\x90\x9D\x01", 6), DisplayFont::Verdana),
              "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

TEST(DisplayCode, DisplayFontsReadTheirOwnLetters) {
    EXPECT_EQ(WordsToUtf8("\xAD" "est", DisplayFont::NumLatin), "\u0161est");
    EXPECT_EQ(WordsToUtf8("pi\xE6\xE7", DisplayFont::NumLatin), "pi\u0119\u0107");
    EXPECT_EQ(WordsToUtf8("t[", DisplayFont::NumLatin), "t\u0151");
    EXPECT_EQ(WordsToUtf8("odin ", DisplayFont::NumCyril), "\u043E\u0434\u0438\u043D ");
    EXPECT_EQ(WordsToUtf8("\xE4\xDF\xF3", DisplayFont::NumCyril), "\u044F\u044B\u044C");
    EXPECT_EQ(WordsToUtf8("triavta", DisplayFont::NumGreek), "\u03C4\u03C1\u03B9\u03B1\u03BD\u03C4\u03B1");
    EXPECT_EQ(WordsToUtf8("eVas", DisplayFont::NumGreek), "\u03B5\u03C2\u03B1\u03C3");
    EXPECT_EQ(WordsToUtf8("am", DisplayFont::NumJapan), "\u4E00\u4E07");
    EXPECT_EQ(WordsToUtf8("ijkl", DisplayFont::NumJapan), "\u4E5D\u5341\u767E\u5343");
}

TEST(DisplayCode, BlanksDigitsAndPunctuationStandForThemselvesEverywhere) {
    for (DisplayFont font : numberwords::kAllDisplayFonts) {
        EXPECT_EQ(WordsToUtf8(" 0123456789-,.'\"()", font), " 0123456789-,.'\"()");
        EXPECT_EQ(numberwords::DisplayChar(font, 0x7F), 0u);
    }
    // '[' is a letter in NumLatin only.
    EXPECT_EQ(WordsToUtf8("[", DisplayFont::NumCyril), "[");
}

TEST(DisplayCode, LettersADisplayFontDoesNotCarryAreMarked) {
    EXPECT_EQ(WordsToUtf8("n", DisplayFont::NumJapan), "\uFFFD");
    EXPECT_EQ(WordsToUtf8("\xE4", DisplayFont::NumGreek), "\uFFFD");
    EXPECT_EQ(WordsToUtf8("\xE4", DisplayFont::NumLatin), "\uFFFD");
}

TEST(DisplayCode, FaceNamesRoundTrip) {
    for (DisplayFont font : numberwords::kAllDisplayFonts) {
        EXPECT_EQ(numberwords::DisplayFontOfFace(numberwords::FontFaceName(font)), font);
    }
    EXPECT_FALSE(numberwords::DisplayFontOfFace("Arial").has_value());
}

// Turkish c with cedilla (NumLatin 0xA6) is U+00E7, where the font draws
// Polish c with acute (0xE7); the list must draw it through 0xA6 instead.
TEST(DisplayCode, GlyphCharAvoidsALetterThatAnotherByteTakes) {
    EXPECT_EQ(numberwords::GlyphChar(DisplayFont::NumLatin, 0xA6), U'\u00A6');
    EXPECT_EQ(numberwords::GlyphChar(DisplayFont::NumLatin, 0xE7), U'\u0107');
    EXPECT_EQ(numberwords::WordsToGlyphUtf8("\xFC\xA6", DisplayFont::NumLatin), "\u00FC\u00A6");
    EXPECT_EQ(WordsToUtf8("\xFC\xA6", DisplayFont::NumLatin), "\u00FC\u00E7");
    for (DisplayFont font : numberwords::kAllDisplayFonts) {
        for (unsigned b = 0; b < 256; ++b) {
            const auto byte = static_cast<unsigned char>(b);
            if (font == DisplayFont::NumLatin && b == 0xA6) continue;
            EXPECT_EQ(numberwords::GlyphChar(font, byte), numberwords::DisplayChar(font, byte)) << b;
        }
    }
}
