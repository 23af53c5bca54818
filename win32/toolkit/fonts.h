// The fonts of the design: a face at a point size, at 96 dots per inch, in
// the Windows-1252 (ANSI) character set. Each is made once and kept until
// the program ends.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

HFONT DesignFont(std::string_view face, int points);

// Width and height of `text` drawn in `font`.
SIZE TextExtent(HFONT font, std::wstring_view text);

}  // namespace win32
