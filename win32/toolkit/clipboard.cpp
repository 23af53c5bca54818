/*
 * Prepares the whole text before opening the clipboard, so that other programs are locked out of
 * it only briefly.
 */
#include "clipboard.h"

#include <cstring>
#include <string>

#include "wide_text.h"

namespace win32 {

bool CopyToClipboard(HWND owner, std::string_view utf8) {
    std::wstring text;
    const std::wstring wide = FromUtf8(utf8);
    text.reserve(wide.size() + wide.size() / 16);
    for (wchar_t c : wide) {
        // A CR goes in only before a bare LF, so an existing CR LF is not doubled.
        if (c == L'\n' && (text.empty() || text.back() != L'\r')) text += L'\r';
        text += c;
    }
    if (!OpenClipboard(owner)) return false;
    EmptyClipboard();
    // One extra character carries the terminator that CF_UNICODETEXT needs.
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool done = false;
    if (memory != nullptr) {
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        done = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        if (!done) GlobalFree(memory);  // the clipboard took it only on success
    }
    CloseClipboard();
    return done;
}

}  // namespace win32
