/*
 * Fills and flushes a temporary file, closes it and renames it over the target, returning nullopt
 * on success or the system's error text. Once the temporary file exists, each failure path deletes
 * it. Error codes are read before the cleanup calls, which could overwrite them.
 */
#include "save_file.h"

#include <windows.h>

#include <algorithm>

namespace win32 {
namespace {

std::wstring SystemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr,
        error,
        0,
        reinterpret_cast<wchar_t*>(&text),
        0,
        nullptr);
    std::wstring message = n > 0 ? std::wstring(text, n) : L"Fehler " + std::to_wstring(error);
    if (text != nullptr) LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) message.pop_back();
    return message;
}

std::wstring Folder(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

}  // namespace

std::optional<std::wstring> SaveFile(const std::wstring& path, std::string_view bytes) {
    wchar_t temporary[MAX_PATH + 1] = {};
    // With 0 as the unique number the call also creates the file, so it needs deleting even if the
    // open below fails.
    if (GetTempFileNameW(Folder(path).c_str(), L"zif", 0, temporary) == 0) return SystemMessage(GetLastError());
    HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        DeleteFileW(temporary);
        return SystemMessage(error);
    }
    bool written = true;
    for (std::size_t done = 0; written && done < bytes.size();) {
        // Pieces of at most 1 MiB keep the size within a DWORD: 2.5 MiB takes three writes. Empty
        // input skips the loop and saves an empty file.
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
        DWORD wrote = 0;
        written = WriteFile(file, bytes.data() + done, chunk, &wrote, nullptr) && wrote == chunk;
        done += wrote;
    }
    DWORD error = written ? 0 : GetLastError();
    if (written && !FlushFileBuffers(file)) error = GetLastError(), written = false;
    // The handle was opened without sharing, so it must be closed before the file can be moved or
    // deleted.
    CloseHandle(file);
    if (written && !MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
        written = false;
    }
    if (!written) {
        DeleteFileW(temporary);
        return SystemMessage(error);
    }
    return std::nullopt;
}

}  // namespace win32
