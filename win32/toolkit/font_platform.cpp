#include "font_platform.h"

#include <windows.h>

#include <algorithm>

#include "wide_text.h"

namespace win32 {
namespace {

int CALLBACK AddFamily(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM list) {
    auto& families = *reinterpret_cast<std::vector<std::string>*>(list);
    std::string name = ToUtf8(font->lfFaceName);
    // A family comes once for each of its character sets; it is listed once.
    if (std::find(families.begin(), families.end(), name) == families.end()) families.push_back(std::move(name));
    return 1;
}

}  // namespace

// Taken once, on first use, and kept: the fonts this program registers are
// private and registered afterwards, so they never show up in it.
const std::vector<std::string>& FontPlatform::ScreenFonts() {
    static const std::vector<std::string> families = [] {
        std::vector<std::string> list;
        HDC dc = GetDC(nullptr);
        LOGFONTW all{};
        all.lfCharSet = DEFAULT_CHARSET;  // with an empty face: one entry per family and character set
        EnumFontFamiliesExW(dc, &all, AddFamily, reinterpret_cast<LPARAM>(&list), 0);
        ReleaseDC(nullptr, dc);
        return list;
    }();
    return families;
}

// FindResourceW matches names in any letter case; the type is the string,
// not the numbered raw-data type.
std::vector<unsigned char> FontPlatform::ReadResource(const std::string& type, const std::string& name) {
    HMODULE module = GetModuleHandleW(nullptr);
    const std::wstring wideName = FromUtf8(name);
    const std::wstring wideType = FromUtf8(type);
    HRSRC resource = FindResourceW(module, wideName.c_str(), wideType.c_str());
    if (resource == nullptr) throw displayfonts::ResourceNotFound(name);
    HGLOBAL loaded = LoadResource(module, resource);
    const auto* bytes = static_cast<const unsigned char*>(LockResource(loaded));
    const DWORD size = SizeofResource(module, resource);
    if (bytes == nullptr) throw displayfonts::ResourceNotFound(name);
    return std::vector<unsigned char>(bytes, bytes + size);
}

displayfonts::FontHandle FontPlatform::AddFontMemResource(const std::vector<unsigned char>& data) {
    DWORD fonts = 0;  // how many fonts the data held; not needed
    HANDLE handle = AddFontMemResourceEx(
        const_cast<unsigned char*>(data.data()), static_cast<DWORD>(data.size()), nullptr, &fonts);
    return reinterpret_cast<displayfonts::FontHandle>(handle);
}

void FontPlatform::RemoveFontMemResource(displayfonts::FontHandle handle) {
    RemoveFontMemResourceEx(reinterpret_cast<HANDLE>(handle));
}

}  // namespace win32
