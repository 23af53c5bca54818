// The system's "Speichern unter" dialog for a listing: the formats as its
// file types, the proposed name's ending following the chosen type.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "save_formats.h"

namespace win32 {

struct SaveChoice {
    std::wstring Path;
    std::size_t FormatIndex;  // into the formats offered
};

std::optional<SaveChoice> AskSavePath(HWND owner, const std::wstring& proposedName,
                                      std::span<const row_formats::SaveFormat> formats);

}  // namespace win32
