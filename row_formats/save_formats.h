// The formats a listing is saved in from the window, in the order its save
// dialog offers them: the dialog's label, the file name's ending and the
// row format. A format added here appears in the save dialogs of both windows.
#pragma once

#include <array>
#include <string_view>

#include "row_formats.h"

namespace row_formats {

struct SaveFormat {
    std::string_view Label;   // UTF-8; the dialog adds the pattern "(*.suffix)"
    std::string_view Suffix;  // without the dot
    Format RowFormat;
};

inline constexpr std::array<SaveFormat, 4> kSaveFormats = {{
    {"Text, UTF-8", "txt", Format::Text},
    {"Tabulatorgetrennt, TSV", "tsv", Format::Tsv},
    {"Kommagetrennt, CSV", "csv", Format::Csv},
    {"CSV (Excel), semikolongetrennt", "csv", Format::CsvExcel},
}};

}  // namespace row_formats
