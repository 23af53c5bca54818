#include "line_reader.h"

#include <algorithm>
#include <utility>

#include "platform_io.h"

namespace cli {
namespace {

constexpr std::size_t kBlock = 1 << 16;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(int fd, std::size_t maxLength, std::function<void()> beforeWait)
    : fd_(fd), maxLength_(maxLength), beforeWait_(std::move(beforeWait)), block_(kBlock) {}

bool LineReader::Fill() {
    pos_ = end_ = 0;
    if (atEnd_) return false;
    if (beforeWait_ && !InputWaiting(fd_)) beforeWait_();
    const long got = ReadSome(fd_, block_.data(), block_.size());
    if (got > 0) {
        end_ = static_cast<std::size_t>(got);
        return true;
    }
    failed_ = got < 0;
    atEnd_ = true;
    return false;
}

// Up to maxLength_ + 1 bytes are kept so that a "\r" just past the limit is
// still recognised as part of the line end.
LineReader::Line LineReader::Finish(std::string_view text, bool overflow) {
    if (!overflow && !text.empty() && text.back() == '\r') text.remove_suffix(1);
    Line line;
    line.number = ++number_;
    if (line.number == 1 && text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    line.cut = overflow || text.size() > maxLength_;
    line.text = text.substr(0, maxLength_);
    return line;
}

// A line that begins the input, spans blocks, or is too long; the rest of
// the lines are found by Next() itself.
std::optional<LineReader::Line> LineReader::NextAcrossBlocks() {
    spanning_.clear();
    bool overflow = false;
    bool started = false;
    for (;;) {
        if (pos_ == end_ && !Fill()) break;
        started = true;
        const char* start = block_.data() + pos_;
        const std::size_t available = end_ - pos_;
        const auto* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = newline ? static_cast<std::size_t>(newline - start) : available;
        pos_ += length + (newline ? 1 : 0);
        if (newline && spanning_.empty() && !overflow) return Finish({start, length}, false);  // whole in the block

        const std::size_t room = maxLength_ + 1 - spanning_.size();
        if (length > room) overflow = true;
        spanning_.append(start, std::min(length, room));
        if (newline) return Finish(spanning_, overflow);
    }
    if (!started) return std::nullopt;
    return Finish(spanning_, overflow);
}

}  // namespace cli
