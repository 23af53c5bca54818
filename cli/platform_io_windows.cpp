#include "platform_io.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
}

std::string ToUtf8(const wchar_t* text, int length) {
    if (length <= 0) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), n, nullptr, nullptr);
    return utf8;
}

// How many bytes at the end of `bytes` begin a UTF-8 character that the
// next write completes.
std::size_t UnfinishedTail(std::string_view bytes) {
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
        const auto c = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        const std::size_t needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return needed > back ? back : 0;
    }
    return 0;
}

// A console is written its characters, so that every letter shows whatever
// the console's code page; a character cut between two writes waits for
// its rest.
bool WriteToConsole(HANDLE console, std::string& carried, const char* bytes, std::size_t size) {
    std::string text = std::move(carried);
    text.append(bytes, size);
    const std::size_t tail = UnfinishedTail(text);
    carried.assign(text, text.size() - tail, tail);
    text.resize(text.size() - tail);
    if (text.empty()) return true;
    const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    for (std::size_t done = 0; done < wide.size();) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(wide.size() - done, 8192));
        DWORD wrote = 0;
        if (!WriteConsoleW(console, wide.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
        done += wrote;
    }
    return true;
}

}  // namespace

void PrepareStandardStreams() {
    // Binary: rows end in LF as on every system, and input bytes stay as they are.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ToUtf8(wide[i], lstrlenW(wide[i])));
    LocalFree(wide);
    return arguments;
}

bool InputWaiting(int fd) {
    HANDLE handle = HandleOf(fd);
    switch (GetFileType(handle)) {
        case FILE_TYPE_DISK: return true;
        case FILE_TYPE_PIPE: {
            DWORD available = 0;
            // Where the pipe cannot be asked (its writer gone, or a pipe of
            // another kind), the output is flushed before reading: that
            // costs one write, waiting unflushed could cost an answer.
            return PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available > 0;
        }
        default: return false;  // a console waits for its user
    }
}

long ReadSome(int fd, char* buffer, std::size_t size) {
    HANDLE handle = HandleOf(fd);
    if (IsConsole(handle)) {
        // Typed text as UTF-8; Ctrl+Z at the start of a line ends the input.
        static std::string pending;
        while (pending.empty()) {
            wchar_t typed[4096];
            DWORD got = 0;
            if (!ReadConsoleW(handle, typed, static_cast<DWORD>(std::size(typed)), &got, nullptr)) return -1;
            if (got == 0 || typed[0] == 0x1A) return 0;
            pending = ToUtf8(typed, static_cast<int>(got));
        }
        const std::size_t n = std::min(size, pending.size());
        std::memcpy(buffer, pending.data(), n);
        pending.erase(0, n);
        return static_cast<long>(n);
    }
    const int got = _read(fd, buffer, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
    return got < 0 ? -1 : got;
}

bool WriteStream(int fd, const char* bytes, std::size_t size) {
    HANDLE handle = HandleOf(fd);
    if (IsConsole(handle)) {
        static std::string carriedOut, carriedError;
        return WriteToConsole(handle, fd == kStandardError ? carriedError : carriedOut, bytes, size);
    }
    while (size > 0) {
        const int put = _write(fd, bytes, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
        if (put <= 0) return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
}

// Windows states no size up to which a write to a pipe stays whole beside
// other writers; a block goes out in one write call all the same.
std::size_t WholeWriteLimit(int) { return 0; }

bool SameDestination(int a, int b) {
    HANDLE first = HandleOf(a), second = HandleOf(b);
    if (IsConsole(first) || IsConsole(second)) return IsConsole(first) && IsConsole(second);
    BY_HANDLE_FILE_INFORMATION one{}, other{};
    if (GetFileType(first) == FILE_TYPE_DISK && GetFileType(second) == FILE_TYPE_DISK &&
        GetFileInformationByHandle(first, &one) && GetFileInformationByHandle(second, &other)) {
        return one.dwVolumeSerialNumber == other.dwVolumeSerialNumber && one.nFileIndexHigh == other.nFileIndexHigh &&
               one.nFileIndexLow == other.nFileIndexLow;
    }
    return true;  // pipes: two cannot be told apart here, so they are kept in order as one
}

}  // namespace cli
