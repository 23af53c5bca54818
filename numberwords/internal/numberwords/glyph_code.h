// The characters that make a display font draw the words: only a list that
// draws the words in their own font needs them, so this header is not
// installed. The table behind it is the one in display_code.cpp.
#pragma once

#include <string>
#include <string_view>

#include "numberwords/display_code.h"

namespace numberwords {

// The character to hand `font` so that it draws the letter of `byte`: the
// letter itself, except where that letter is also the Windows-1252 character
// of another byte of the font, which the font draws as that byte's letter
// (NumLatin 0xA6 is c with cedilla, but U+00E7 is where the font draws byte
// 0xE7, c with acute). There it is the byte's own Windows-1252 character, at
// which the font draws the letter too. 0 where DisplayChar is 0.
char32_t GlyphChar(DisplayFont font, unsigned char byte);

// The words as the characters to draw them with in their font (GlyphChar),
// as UTF-8; undefined bytes become U+FFFD.
std::string WordsToGlyphUtf8(std::string_view words, DisplayFont font);

}  // namespace numberwords
