// Prints the display code of the four display fonts, one line per byte that
// a font defines: face, byte, the letter it stands for, and the byte's
// Windows-1252 character (the code point a single-byte text maps it to).
// The font generator builds the fonts from this output.
#include <cstdio>

#include "numberwords/display_code.h"

int main() {
    using numberwords::DisplayFont;
    for (DisplayFont font : numberwords::kAllDisplayFonts) {
        if (font == DisplayFont::Verdana) continue;
        for (unsigned byte = 0; byte < 256; ++byte) {
            const char32_t letter = numberwords::DisplayChar(font, static_cast<unsigned char>(byte));
            if (letter == 0) continue;
            const char32_t windows = numberwords::DisplayChar(DisplayFont::Verdana, static_cast<unsigned char>(byte));
            std::printf("%s %02X %04X %04X\n",
                        numberwords::FontFaceName(font).data(),
                        byte,
                        static_cast<unsigned>(letter),
                        static_cast<unsigned>(windows));
        }
    }
}
