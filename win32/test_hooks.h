// Only in the test build of the window (zifferlinge-hooks.exe): the display
// fonts' platform with a record of every registration and release, and a
// font resource that can be made missing, so that a probe from outside can
// check both.
//   ZIFFERLINGE_FONT_LOG=FILE        each call appends a line to FILE:
//                                    "add NAME SIZE -> HANDLE", "remove HANDLE",
//                                    "missing NAME"; and so does each of the
//                                    window's activation events (Log)
//   ZIFFERLINGE_MISSING_RESOURCE=N   the resource asked for as N is not found
#pragma once

#include <string>

#include "display_fonts.h"

namespace testhooks {

// Appends a line to the log, if there is one.
void Log(const std::string& line);

class RecordingFontPlatform : public displayfonts::FontPlatform {
public:
    explicit RecordingFontPlatform(displayfonts::FontPlatform& system) : system_(system) {}
    const std::vector<std::string>& ScreenFonts() override { return system_.ScreenFonts(); }
    std::vector<unsigned char> ReadResource(const std::string& type, const std::string& name) override;
    displayfonts::FontHandle AddFontMemResource(const std::vector<unsigned char>& data) override;
    void RemoveFontMemResource(displayfonts::FontHandle handle) override;

private:
    displayfonts::FontPlatform& system_;
    std::string lastResource_;
};

}  // namespace testhooks
