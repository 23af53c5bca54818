// What can be done with a listing besides looking at it, on Windows: the
// lists' context menu with "Kopieren", "Alles kopieren" and "Speichern
// unter...", their keys, and the work behind them.
#pragma once

#include <windows.h>

#include <string>

#include "row_formats.h"

class TForm1;
namespace win32 {
class ListBox;
}

class ListingMenu {
public:
    explicit ListingMenu(TForm1& form) : form_(form) {}

    // Opens the menu for `list` at a screen point; (-1, -1) (the menu key,
    // Shift+F10) opens it at the selected row, or at the list's top.
    void Show(win32::ListBox& list, POINT at);
    // The selected row of `list` as "numeral TAB words".
    void CopySelected(const win32::ListBox& list);
    // Every row as "numeral TAB words" lines.
    void CopyAll();
    // Asks for a file and writes the rows there.
    void SaveAs();
    // Writes the rows; on failure shows the error box and returns false.
    bool SaveTo(const std::wstring& path, row_formats::Format format);

private:
    int RowCount() const;
    std::string Rows(row_formats::Format format, int first, int count) const;
    std::wstring ProposedName() const;

    TForm1& form_;
};
