// The rows that a listing put into the window's two lists, read back for
// copying, saving, printing and speaking.
#pragma once

#include <QString>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "toolkit/list_box.h"

struct ListedRows {
    const toolkit::ListBox* Numerals;
    const toolkit::ListBox* Words;
    std::size_t Position;  // the language the rows were listed in

    int Count() const { return std::min(Numerals->Count(), Words->Count()); }
    std::string_view Numeral(int row) const { return Numerals->Item(row); }  // ASCII digits
    QString Letters(int row) const { return Words->DisplayText(row); }
    // The characters that make the words list's font draw the row's words.
    QString Glyphs(int row) const;
    // The language's caption as the radio group shows it.
    QString LanguageCaption() const;
};
