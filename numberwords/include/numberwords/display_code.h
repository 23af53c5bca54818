// The single-byte text code of the words, and its reading as Unicode.
//
// All words are single-byte strings. For the positions shown in Verdana the
// bytes are Windows-1252 text. The other positions store their words as the
// code points of one of four display fonts, where a byte stands for whatever
// letter that font draws there (NumLatin 0xAD is "s with caron", not a soft
// hyphen). This table is the one place that says which letter each byte is.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace numberwords {

enum class DisplayFont { Verdana, NumCyril, NumLatin, NumGreek, NumJapan };

inline constexpr std::array<DisplayFont, 5> kAllDisplayFonts = {
    DisplayFont::Verdana, DisplayFont::NumCyril, DisplayFont::NumLatin, DisplayFont::NumGreek, DisplayFont::NumJapan};

// The font's face, as a window asks for it and a listing names it:
// "Verdana", "NumCyril", ...
std::string_view FontFaceName(DisplayFont font);

// The Unicode character that `byte` stands for in `font`, or 0 when the byte
// is not a character of that font (control bytes, the five holes of
// Windows-1252, display-font code points that carry no letter).
char32_t DisplayChar(DisplayFont font, unsigned char byte);

// Which character each byte of `font` is shown as: its DisplayChar, and
// U+FFFD where that is 0, as the functions below write it. For a binding
// that builds its strings itself.
using ShownChars = std::array<char32_t, 256>;
const ShownChars& ShownCharsOf(DisplayFont font);

// The words as UTF-8: each byte becomes its DisplayChar; a byte that the
// font does not define becomes U+FFFD, so that it shows up instead of vanishing.
std::string WordsToUtf8(std::string_view words, DisplayFont font);

// The same, appended to `out` (no temporary string).
void AppendWordsUtf8(std::string& out, std::string_view words, DisplayFont font);

// The same, written at `out`, which has room for kUtf8Room bytes a byte of
// the words (more than is kept, as each byte's encoding is moved as one
// block); returns the end of what was written.
inline constexpr std::size_t kUtf8Room = 4;
char* WriteWordsUtf8(char* out, std::string_view words, DisplayFont font);

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace numberwords
