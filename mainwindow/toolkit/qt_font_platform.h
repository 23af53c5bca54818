// The display fonts' platform on Qt: font families from Qt's font database,
// resources from Qt's resource system, private registration as application
// fonts (visible to this process only).
#pragma once

#include "display_fonts.h"

namespace toolkit {

class QtFontPlatform : public displayfonts::FontPlatform {
public:
    const std::vector<std::string>& ScreenFonts() override;
    std::vector<unsigned char> ReadResource(const std::string& type, const std::string& name) override;
    displayfonts::FontHandle AddFontMemResource(const std::vector<unsigned char>& data) override;
    void RemoveFontMemResource(displayfonts::FontHandle handle) override;
};

}  // namespace toolkit
