/*
 * Copies or saves the listed rows and runs the context menu that offers both. Rows joins the
 * numerals of one list with the words of the other, and copying and saving differ only in the
 * range, the format and the destination they give it. The language is that of the form's last
 * listing, not of the radio item checked now. No rows are kept here: the lists are read anew at
 * each call.
 */
#include "listing_menu.h"

#include <algorithm>

#include "form1.h"
#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "save_formats.h"
#include "toolkit/clipboard.h"
#include "toolkit/error_box.h"
#include "toolkit/save_dialog.h"
#include "toolkit/save_file.h"
#include "toolkit/wide_text.h"

namespace {

// Starts at 1 because TrackPopupMenu returns 0 when the menu is closed without a choice.
enum Command : UINT { kCopy = 1, kCopyAll, kSave };

}  // namespace

// The smaller count keeps a row number valid in both lists: 10 and 9 rows give 9.
int ListingMenu::RowCount() const { return std::min(form_.ListBox1.Count(), form_.ListBox2.Count()); }

// Rows first .. first + count - 1 in `format`, the words as their letters.
std::string ListingMenu::Rows(row_formats::Format format, int first, int count) const {
    const numberwords::DisplayFont font = numberwords::LanguageFont(form_.ListedPosition());
    row_formats::RowWriter writer(format);
    std::string out;
    std::string words;
    writer.Begin(out);
    for (int row = first; row < first + count; ++row) {
        // The call below appends, so the previous row's words must go first.
        words.clear();
        numberwords::AppendWordsUtf8(words, form_.ListBox1.Item(row), font);
        writer.Row(out, form_.ListBox2.Item(row), words);
    }
    writer.End(out);
    return out;
}

void ListingMenu::CopySelected(const win32::ListBox& list) {
    const int row = list.ItemIndex();
    // Covers no selection as well as a row that the other list does not have.
    if (row < 0 || row >= RowCount()) return;
    std::string text = Rows(row_formats::Format::Text, row, 1);
    if (!text.empty() && text.back() == '\n') text.pop_back();  // one row: no line end
    win32::CopyToClipboard(form_.Handle(), text);
}

void ListingMenu::CopyAll() {
    // Without rows the clipboard keeps what it holds.
    if (RowCount() == 0) return;
    win32::CopyToClipboard(form_.Handle(), Rows(row_formats::Format::Text, 0, RowCount()));
}

// "Zifferlinge-en-1-25000"
std::wstring ListingMenu::ProposedName() const {
    std::string name = "Zifferlinge-" + std::string(numberwords::LanguageCode(form_.ListedPosition()));
    if (RowCount() > 0) {
        // A single row appears as both ends: 7 gives "-7-7".
        name += '-' + std::string(form_.ListBox2.Item(0)) + '-' + std::string(form_.ListBox2.Item(RowCount() - 1));
    }
    return win32::FromUtf8(name + '.' + std::string(row_formats::kSaveFormats.front().Suffix));
}

void ListingMenu::SaveAs() {
    if (RowCount() == 0) return;
    const auto choice = win32::AskSavePath(form_.Handle(), ProposedName(), row_formats::kSaveFormats);
    // The index refers to the array handed to the dialog, so both must use the same one. Without a
    // choice nothing is written.
    if (choice) SaveTo(choice->Path, row_formats::kSaveFormats[choice->FormatIndex].RowFormat);
}

bool ListingMenu::SaveTo(const std::wstring& path, row_formats::Format format) {
    HCURSOR cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    const std::optional<std::wstring> problem = win32::SaveFile(path, Rows(format, 0, RowCount()));
    // Restored before the error box can open.
    SetCursor(cursor);
    if (!problem) return true;
    win32::ShowMessage(
        form_.Handle(),
        "Die Datei \"" + win32::ToUtf8(path) + "\" konnte nicht gespeichert werden:\n" + win32::ToUtf8(*problem),
        MB_ICONERROR);
    return false;
}

void ListingMenu::Show(win32::ListBox& list, POINT at) {
    if (at.x == -1 && at.y == -1) {
        RECT row{};
        const int selected = list.ItemIndex();
        // Without a usable row the rectangle is all zero, which puts the menu at (8, 0) in the
        // list. A row from 18 to 36 with left 0 gives (8, 36), just below it.
        if (selected < 0 || SendMessageW(list.Handle(),
                                         LB_GETITEMRECT,
                                         static_cast<WPARAM>(selected),
                                         reinterpret_cast<LPARAM>(&row)) == LB_ERR) {
            row = RECT{0, 0, 0, 0};
        }
        at = POINT{row.left + 8, row.bottom};
        ClientToScreen(list.Handle(), &at);
    }
    const bool hasRows = RowCount() > 0;
    // The same test as in CopySelected, so the entry is grey when that would do nothing.
    const bool hasSelection = hasRows && list.ItemIndex() >= 0 && list.ItemIndex() < RowCount();
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING | (hasSelection ? 0 : MF_GRAYED), kCopy, L"&Kopieren\tStrg+C");
    AppendMenuW(menu, MF_STRING | (hasRows ? 0 : MF_GRAYED), kCopyAll, L"&Alles kopieren\tStrg+Umschalt+C");
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING | (hasRows ? 0 : MF_GRAYED), kSave, L"&Speichern unter...\tStrg+Umschalt+S");
    // The choice is returned and not sent as WM_COMMAND, where kCopy, being 1, would be taken for
    // Button1 and start a listing.
    const UINT command = static_cast<UINT>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, at.x, at.y, 0, form_.Handle(), nullptr));
    DestroyMenu(menu);
    switch (command) {
        case kCopy: CopySelected(list); break;
        case kCopyAll: CopyAll(); break;
        case kSave: SaveAs(); break;
        default: break;
    }
}
