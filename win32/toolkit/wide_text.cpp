/*
 * Converts by explicit length, so input needs no terminator and embedded nulls are carried
 * through. The Windows-1252 functions size their output from the input, one byte per UTF-16 unit,
 * while the UTF-8 ones measure with a first call and convert with a second. Empty input is
 * answered early, because the system calls treat a zero length as an error.
 */
#include "wide_text.h"

#include <windows.h>

namespace win32 {

constexpr UINT kWindows1252 = 1252;

int WriteWindows1252(std::string_view bytes, wchar_t* out) {
    if (bytes.empty()) return 0;
    return MultiByteToWideChar(
        kWindows1252, 0, bytes.data(), static_cast<int>(bytes.size()), out, static_cast<int>(bytes.size()));
}

std::wstring FromWindows1252(std::string_view bytes) {
    std::wstring text(bytes.size(), L'\0');
    // A failed conversion returns 0, which leaves an empty string here.
    text.resize(static_cast<std::size_t>(WriteWindows1252(bytes, text.data())));
    return text;
}

std::string ToWindows1252(std::wstring_view text) {
    if (text.empty()) return {};
    std::string bytes(text.size(), '\0');
    const int n = WideCharToMultiByte(kWindows1252,
                                      0,
                                      text.data(),
                                      static_cast<int>(text.size()),
                                      bytes.data(),
                                      static_cast<int>(bytes.size()),
                                      nullptr,
                                      nullptr);
    bytes.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return bytes;
}

std::wstring FromUtf8(std::string_view utf8) {
    if (utf8.empty()) return {};
    // Without an output buffer the call just counts: the two bytes C3 A4 give n = 1.
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), n);
    return text;
}

std::string ToUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    // One unit can need up to three bytes, as U+20AC does, so text.size() would be too small.
    const int n = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

}  // namespace win32
