// Text between the program's bytes and the UTF-16 of the Unicode Win32 calls.
// The conversions name their code page, so nothing depends on the system's
// ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// Windows-1252 bytes, each as its character (0x81 and the other holes as
// the C1 controls of the same value, so that every byte comes back).
std::wstring FromWindows1252(std::string_view bytes);
// Written at `out`, which has room for bytes.size() characters; returns the count.
int WriteWindows1252(std::string_view bytes, wchar_t* out);
// Each UTF-16 unit below 256 as its byte in Windows-1252; others as '?'.
std::string ToWindows1252(std::wstring_view text);

std::wstring FromUtf8(std::string_view utf8);
std::string ToUtf8(std::wstring_view text);

}  // namespace win32
