/*
 * Buffers standard output, keeps error messages in order with it, and reads numbers strictly.
 */
#include "text_io.h"

#include <charconv>

namespace cli {

// After a failure `ok_` stays false and later text is dropped unwritten, so the buffer cannot
// grow. The fflush matters too: a full disk may show only there.
void OutputBuffer::Flush() {
    if (!buffer_.empty() && ok_) {
        ok_ = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size();
    }
    buffer_.clear();
    if (ok_ && std::fflush(stream_) != 0) ok_ = false;
}

OutputBuffer& StandardOutput() {
    static OutputBuffer out(stdout);
    return out;
}

void PrintError(const std::string& message) {
    StandardOutput().Flush();
    std::fprintf(stderr, "zifferlinge-cli: %s\n", message.c_str());
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed here; without the second check
    // "+-5" would read as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

}  // namespace cli
