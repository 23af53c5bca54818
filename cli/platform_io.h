// The tool's contact with the operating system's streams, one side per
// system (platform_io_posix.cpp, platform_io_windows.cpp): reading standard
// input, asking whether reading would wait, writing a stream, and the
// arguments as UTF-8.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace cli {

inline constexpr int kStandardInput = 0;

// Sets the standard streams up before anything is read or written: on
// Windows, binary mode (no CR LF) for pipes and files.
void PrepareStandardStreams();

// The program's arguments in UTF-8, argv[0] included.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// True when reading `fd` would not wait (data, its end or an error is there).
bool InputWaiting(int fd);

// Reads up to `size` bytes; the count, 0 at the end, -1 on an error.
// Interrupted reads are retried. A console gives its text as UTF-8.
long ReadSome(int fd, char* buffer, std::size_t size);

// Writes all of `bytes` to `stream`, a pipe or file as they are, a console
// as the characters of their UTF-8; false on failure.
bool WriteStream(std::FILE* stream, const char* bytes, std::size_t size);

}  // namespace cli
