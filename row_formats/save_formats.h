// The formats a listing is saved in from the window, in the order its save
// dialog offers them: the dialog's label, the file name's ending and the
// row format. A format added here appears in the save dialogs of both windows.
#pragma once

#include <array>
#include <cstddef>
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

// The format to save `fileName` in when the dialog's format `chosen` was
// selected: the chosen one, unless the name ends in the suffix of another
// format, which then wins ("kbd.csv" with "Text" selected is CSV); of
// several formats with that suffix the first, unless the chosen one is
// among them. Suffixes compare without regard to ASCII letter case.
constexpr std::size_t SaveFormatForName(std::string_view fileName, std::size_t chosen) {
    if (chosen >= kSaveFormats.size()) chosen = 0;
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return chosen;
    const std::string_view suffix = fileName.substr(dot + 1);
    const auto same = [suffix](std::string_view other) {
        if (other.size() != suffix.size()) return false;
        for (std::size_t i = 0; i < other.size(); ++i) {
            const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(other[i]) != lower(suffix[i])) return false;
        }
        return true;
    };
    if (same(kSaveFormats[chosen].Suffix)) return chosen;
    for (std::size_t i = 0; i < kSaveFormats.size(); ++i) {
        if (same(kSaveFormats[i].Suffix)) return i;
    }
    return chosen;
}

}  // namespace row_formats
