// The display fonts' platform on Win32: the screen's font families as one
// enumeration of the families of all character sets, the font resources of
// the program's own module (type "RT_RCDATA", German), and registration
// private to the process with AddFontMemResourceEx.
#pragma once

#include "display_fonts.h"

namespace win32 {

class FontPlatform : public displayfonts::FontPlatform {
public:
    const std::vector<std::string>& ScreenFonts() override;
    std::vector<unsigned char> ReadResource(const std::string& type, const std::string& name) override;
    displayfonts::FontHandle AddFontMemResource(const std::vector<unsigned char>& data) override;
    void RemoveFontMemResource(displayfonts::FontHandle handle) override;
};

}  // namespace win32
