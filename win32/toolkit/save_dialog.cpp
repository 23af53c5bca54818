/*
 * Turns the offered formats and a proposed name into one modal GetSaveFileNameW call, then its
 * answer into a path and a format index. The filter, path, folder and suffix buffers are locals
 * that the dialog structure merely points at, so they must stay alive and unchanged until the call
 * returns. Cancelling and a dialog error both come back as nullopt.
 */
#include "save_dialog.h"

#include <commdlg.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "wide_text.h"

namespace win32 {

std::optional<SaveChoice> AskSavePath(HWND owner, const std::wstring& proposedName,
                                      std::span<const row_formats::SaveFormat> formats) {
    // "Label (*.txt)\0*.txt\0...\0\0"
    std::wstring filter;
    for (const row_formats::SaveFormat& format : formats) {
        const std::wstring pattern = L"*." + FromUtf8(format.Suffix);
        filter += FromUtf8(format.Label) + L" (" + pattern + L")";
        filter += L'\0';
        filter += pattern;
        filter += L'\0';
    }
    // The list ends at an empty string, hence one more null after the last pattern's own.
    filter += L'\0';
    std::vector<wchar_t> path(32768, L'\0');
    // Copying at most 32767 characters leaves the last zero in place as terminator.
    proposedName.copy(path.data(), std::min(proposedName.size(), path.size() - 1));
    wchar_t documents[MAX_PATH] = {};
    const bool haveDocuments = SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, 0, documents));
    const std::wstring defaultSuffix = formats.empty() ? L"" : FromUtf8(formats.front().Suffix);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = haveDocuments ? documents : nullptr;
    dialog.lpstrTitle = L"Speichern unter";
    // With a default ending the dialog appends that of the chosen file type.
    dialog.lpstrDefExt = defaultSuffix.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    // nFilterIndex counts from 1: with three formats, 2 gives index 1, while 0 or 4 falls back to
    // 0.
    const std::size_t index = dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= formats.size()
                                  ? dialog.nFilterIndex - 1
                                  : 0;
    return SaveChoice{std::wstring(path.data()), index};
}

}  // namespace win32
