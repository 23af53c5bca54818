/*
 * Shows message boxes under the application's title, holding the caller until the box is closed;
 * errors take the same path once their text is punctuated.
 */
#include "error_box.h"

#include "form_layout.h"
#include "wide_text.h"

namespace win32 {

std::string ErrorBoxText(std::string_view message) {
    std::string text(message);
    // The empty check must precede back(); an empty message becomes a lone full stop.
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

void ShowMessage(HWND owner, std::string_view utf8Text, UINT icon) {
    const std::wstring text = FromUtf8(utf8Text);
    const std::wstring title = FromUtf8(formlayout::kApplicationTitle);
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | icon);
}

void ShowErrorBox(HWND owner, std::string_view message) { ShowMessage(owner, ErrorBoxText(message), MB_ICONERROR); }

}  // namespace win32
