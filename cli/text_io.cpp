#include "text_io.h"

#include <charconv>

namespace cli {

void OutputBuffer::Flush() {
    if (!buffer_.empty() && ok_) {
        ok_ = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) == buffer_.size();
    }
    buffer_.clear();
    if (ok_ && std::fflush(stream_) != 0) ok_ = false;
}

bool LineReader::Fill() {
    if (eof_) return false;
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t old = buffer_.size();
    constexpr std::size_t kChunk = 1 << 16;
    buffer_.resize(old + kChunk);
    const std::size_t got = std::fread(buffer_.data() + old, 1, kChunk, stream_);
    buffer_.resize(old + got);
    if (got == 0) eof_ = true;
    return got != 0;
}

std::optional<std::string_view> LineReader::Next() {
    std::size_t searchFrom = start_;
    for (;;) {
        const std::size_t newline = buffer_.find('\n', searchFrom);
        if (newline != std::string::npos) {
            std::string_view line(buffer_.data() + start_, newline - start_);
            start_ = newline + 1;
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            return line;
        }
        const std::size_t shift = start_;  // Fill drops the part already read
        searchFrom = buffer_.size();
        if (!Fill()) break;
        searchFrom -= shift;
    }
    if (start_ >= buffer_.size()) return std::nullopt;
    line_.assign(buffer_, start_, std::string::npos);
    start_ = buffer_.size();
    std::string_view line(line_);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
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

namespace {

// Length of the well-formed UTF-8 sequence of two or more bytes at the
// start of `text`, or 0.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4 : 0;
    if (length == 0 || text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    }
    return length;
}

}  // namespace

std::string Quoted(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const bool cut = text.size() > limit;
    if (cut) text = text.substr(0, limit);
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            out += static_cast<char>(byte);
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length != 0) {
            out += text.substr(i, length);
            i += length - 1;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        }
    }
    if (cut) out += "...";
    out += '"';
    return out;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text.substr(i)); length != 0) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace cli
