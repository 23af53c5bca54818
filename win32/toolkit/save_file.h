// Writing a file all or nothing: the bytes go to a temporary file beside the
// target, which replaces the target only once it is complete.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win32 {

// The system's reason when the file could not be written; nothing is left
// under `path` then (a file that was there stays as it was).
std::optional<std::wstring> SaveFile(const std::wstring& path, std::string_view bytes);

}  // namespace win32
