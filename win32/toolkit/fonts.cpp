/*
 * Hands out shared GDI fonts from a map keyed by face and point size, filled on demand and
 * released at program exit, so callers must not delete the handles they get.
 */
#include "fonts.h"

#include <map>
#include <string>
#include <utility>

#include "form_layout.h"
#include "wide_text.h"

namespace win32 {
namespace {

class FontCache {
public:
    ~FontCache() {
        for (auto& [key, font] : fonts_) DeleteObject(font);
    }
    HFONT Get(std::string_view face, int points) {
        auto key = std::make_pair(std::string(face), points);
        if (const auto it = fonts_.find(key); it != fonts_.end()) return it->second;
        LOGFONTW logFont{};
        // At 96 dots per inch, 12 points are 12 * 96 / 72 = 16 pixels, which gives a height of
        // -16.
        logFont.lfHeight = -formlayout::PointsToPixels(points);  // negative: the characters' height, as designed
        logFont.lfWeight = FW_NORMAL;
        logFont.lfCharSet = ANSI_CHARSET;
        logFont.lfOutPrecision = OUT_DEFAULT_PRECIS;
        logFont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
        logFont.lfQuality = DEFAULT_QUALITY;
        logFont.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
        const std::wstring name = FromWindows1252(face);
        // The field holds LF_FACESIZE (32) characters with the terminator, so a longer name is cut
        // to 31.
        lstrcpynW(logFont.lfFaceName, name.c_str(), LF_FACESIZE);
        HFONT font = CreateFontIndirectW(&logFont);
        fonts_.emplace(std::move(key), font);
        return font;
    }

private:
    std::map<std::pair<std::string, int>, HFONT> fonts_;
};

}  // namespace

HFONT DesignFont(std::string_view face, int points) {
    static FontCache cache;
    return cache.Get(face, points);
}

SIZE TextExtent(HFONT font, std::wstring_view text) {
    SIZE size{};
    HDC dc = GetDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    // The font must leave the screen's context before that is released, since the cache still owns
    // it.
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return size;
}

}  // namespace win32
