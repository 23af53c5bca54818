// The tool's contact with the operating system, behind a plain interface,
// one side per system (platform_io_posix.cpp, platform_io_windows.cpp):
// setting up and reading and writing the standard streams, the arguments as
// UTF-8, and writing a file whole. No other file of the tool calls the system.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The standard streams, as the descriptors the functions below take.
inline constexpr int kStandardInput = 0;
inline constexpr int kStandardOutput = 1;
inline constexpr int kStandardError = 2;

// Sets the standard streams up before anything is read or written: on
// Windows, binary mode (no CR LF) for pipes and files.
void PrepareStandardStreams();

// The program's arguments in UTF-8, argv[0] included.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// True when reading `fd` would not wait (data, its end or an error is there).
bool InputWaiting(int fd);

// Reads up to `size` bytes, waiting until at least one is there; the count,
// 0 at the end, -1 on an error. Interrupted reads are retried. A console
// gives its text as UTF-8.
long ReadSome(int fd, char* buffer, std::size_t size);

// Writes all of `bytes` to `fd`, carrying on where a write stopped short: a
// pipe or file gets them as they are, a console the characters of their
// UTF-8; false when the stream failed (a closed pipe, a full disk).
bool WriteStream(int fd, const char* bytes, std::size_t size);

// The largest write that reaches `fd` in one piece while other processes
// write to it too: PIPE_BUF for a POSIX pipe or socket; 0 (no limit) where
// one write lands whole (a file opened for appending, a terminal) or where
// the system states no such size.
std::size_t WholeWriteLimit(int fd);

// True when both streams go to the same place (one file, pipe or terminal),
// so that the order of their writes is the order a reader sees; true too
// where the system cannot tell, which keeps the order at the cost of writes.
bool SameDestination(int a, int b);

// Writes `bytes` as the file at `path`, such that a failure leaves what was
// at `path` exactly as it was, and any number of writers at once each leave
// a whole file of their own (the last one stays). A regular file, or none,
// is replaced by a complete file written beside it; a symbolic link's target
// is replaced the same way, the link kept. Anything else (a device, a pipe,
// a terminal) is written in place and never removed. Nullopt on success,
// else the reason ("No space left on device"). For say -o, which only the
// POSIX side offers.
std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view bytes);

}  // namespace cli
