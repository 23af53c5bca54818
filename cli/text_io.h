// Buffered output and number parsing for the command-line tool.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace cli {

// Collects output and writes it in large blocks; never flushes per line.
class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* stream) : stream_(stream) { buffer_.reserve(kBlock * 2); }
    ~OutputBuffer() { Flush(); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void Append(std::string_view text) {
        buffer_ += text;
        if (buffer_.size() >= kBlock) Flush();
    }
    void Append(char c) { buffer_ += c; }
    // Direct access for writers that append in place; call Written() after.
    std::string& Buffer() { return buffer_; }
    void Written() {
        if (buffer_.size() >= kBlock) Flush();
    }
    void Flush();
    // False once a write has failed (a closed pipe, a full disk).
    bool Ok() const { return ok_; }

private:
    static constexpr std::size_t kBlock = 1 << 16;
    std::FILE* stream_;
    std::string buffer_;
    bool ok_ = true;
};

// The tool's standard output, shared by every subcommand; main() flushes it
// at the end and reports a failed write.
OutputBuffer& StandardOutput();

// "zifferlinge-cli: MESSAGE" on standard error, after the rows buffered so
// far, so that rows and messages keep their order in one terminal or file.
void PrintError(const std::string& message);

// An optionally signed decimal integer in the signed 32-bit range, with
// nothing else around it but blanks and tabs.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace cli
