// Text onto the system clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace win32 {

// UTF-8 text as Unicode text; its line ends become CR LF, as Windows
// programs expect them. False when the clipboard could not be had.
bool CopyToClipboard(HWND owner, std::string_view utf8);

}  // namespace win32
