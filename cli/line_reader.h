// Lines of text from a file descriptor, in constant memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// Reads a descriptor in blocks and hands out one line at a time. Memory stays
// within one block plus `maxLength` bytes whatever the input: a longer line is
// handed out cut to its first `maxLength` bytes and the rest is skipped while
// it is read. "\n" and "\r\n" end a line, a last line without a line end
// counts, and a UTF-8 byte-order mark at the start of the input is dropped.
//
// `beforeWait` runs whenever the next read would have to wait for input (an
// interactive user, a co-process that awaits its answer): the place to flush
// pending output. A pipe or file that keeps data waiting is read without it.
class LineReader {
public:
    struct Line {
        std::string_view text;     // without its line end; valid until the next call
        bool cut = false;          // the line was longer than `maxLength`
        std::uint64_t number = 0;  // counted from 1
    };

    LineReader(int fd, std::size_t maxLength, std::function<void()> beforeWait = {});

    // The next line, or nullopt at the end of the input or after a read error.
    std::optional<Line> Next() {
        // The common case inline: a whole line inside the block read.
        if (pos_ < end_ && number_ != 0) {
            const char* start = block_.data() + pos_;
            if (const void* newline = std::memchr(start, '\n', end_ - pos_)) {
                std::size_t length = static_cast<std::size_t>(static_cast<const char*>(newline) - start);
                if (length <= maxLength_) {
                    pos_ += length + 1;
                    if (length != 0 && start[length - 1] == '\r') --length;
                    return Line{{start, length}, false, ++number_};
                }
            }
        }
        return NextAcrossBlocks();
    }
    // True after a read error (as opposed to the end of the input).
    bool Failed() const { return failed_; }

private:
    std::optional<Line> NextAcrossBlocks();
    bool Fill();
    Line Finish(std::string_view text, bool overflow);

    int fd_;
    std::size_t maxLength_;
    std::function<void()> beforeWait_;
    std::vector<char> block_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::string spanning_;  // the kept part of a line that spans blocks
    std::uint64_t number_ = 0;
    bool atEnd_ = false;
    bool failed_ = false;
};

}  // namespace cli
