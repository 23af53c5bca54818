// The default error box: an error that leaves an event handler is shown with
// an error icon, an OK button and the application's title, its text ending
// in a full stop.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace win32 {

// The message with a full stop added unless it ends in one (UTF-8).
std::string ErrorBoxText(std::string_view message);
void ShowErrorBox(HWND owner, std::string_view message);
// A box of the program's own, titled with the application's title.
void ShowMessage(HWND owner, std::string_view utf8Text, UINT icon);

}  // namespace win32
