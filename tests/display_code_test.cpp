#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The faces that the window asks for, and the font resources are named by.
TEST(DisplayCode, FaceNames) {
    const std::pair<DisplayFont, std::string_view> faces[] = {
        {DisplayFont::Verdana, "Verdana"},
        {DisplayFont::NumCyril, "NumCyril"},
        {DisplayFont::NumLatin, "NumLatin"},
        {DisplayFont::NumGreek, "NumGreek"},
        {DisplayFont::NumJapan, "NumJapan"},
    };
    for (const auto& [font, face] : faces) EXPECT_EQ(numberwords::FontFaceName(font), face);
}

// The table a binding builds its strings from says what the conversions write.
TEST(DisplayCode, ShownCharsAreWhatEachByteConvertsTo) {
    for (DisplayFont font : numberwords::kAllDisplayFonts) {
        const numberwords::ShownChars& chars = numberwords::ShownCharsOf(font);
        for (unsigned b = 0; b < 256; ++b) {
            std::string one;
            numberwords::AppendUtf8(one, chars[b]);
            EXPECT_EQ(one, WordsToUtf8(std::string(1, static_cast<char>(b)), font)) << b;
        }
    }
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

// The UTF-8 of words is each byte's character in turn, however runs of
// plain ASCII are cut by other bytes (the conversion copies such runs in
// blocks); writing through a pointer gives the same and stays in its room.
TEST(DisplayCode, AnyMixOfBytesConvertsByteByByte) {
    std::mt19937 random(11);
    const auto anyOf = [&](unsigned from, unsigned to) { return static_cast<char>(from + random() % (to - from + 1)); };
    for (int i = 0; i < 3000; ++i) {
        std::string words;
        while (words.size() < 40) {
            for (unsigned run = random() % 20; run > 0; --run) words += anyOf(0x20, 0x7E);
            switch (random() % 3) {
                case 0: words += anyOf(0x00, 0x1F); break;
                case 1: words += '\x7F'; break;
                default: words += anyOf(0x80, 0xFF); break;
            }
        }
        words.resize(random() % words.size());
        for (DisplayFont font : numberwords::kAllDisplayFonts) {
            std::string expected;
            for (char c : words) {
                const char32_t ch = numberwords::DisplayChar(font, static_cast<unsigned char>(c));
                numberwords::AppendUtf8(expected, ch != 0 ? ch : U'\uFFFD');
            }
            ASSERT_EQ(WordsToUtf8(words, font), expected);
            const std::size_t room = numberwords::kUtf8Room * words.size();
            std::vector<char> out(room + 16, '#');
            char* end = numberwords::WriteWordsUtf8(out.data(), words, font);
            ASSERT_EQ(std::string(out.data(), end), expected);
            ASSERT_EQ(std::string(out.begin() + static_cast<std::ptrdiff_t>(room), out.end()), std::string(16, '#'));
        }
    }
}
