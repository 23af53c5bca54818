// The tool's standard output and standard error: rows and messages
// collected and written in blocks of whole rows.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform_io.h"

namespace cli {

// One output stream. A row is written into room the stream holds:
// Room(most) gives room for up to `most` bytes, Keep(size) keeps the `size`
// bytes written there as one row (or Put(row) does both). Blocks go out when
// the next row would not fit, on Flush(), and never end inside a row: where
// the stream is a pipe, a block stays within PIPE_BUF bytes, which the system
// writes in one piece, so rows of several writers to one file or pipe never
// tear. (A single row longer than that still goes out whole, in one call.)
class Output {
public:
    explicit Output(int to);  // a descriptor of platform_io.h
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    char* Room(std::size_t most) {
        if (size_ + most > end_) MakeRoom(most);
        return bytes_.get() + size_;
    }
    void Keep(std::size_t size) {
        size_ += size;
        if (follower_ != nullptr) follower_->end_ = 0;  // its next row waits for these to go out
    }
    void Put(std::string_view row) {
        std::memcpy(Room(row.size()), row.data(), row.size());
        Keep(row.size());
    }
    void Flush();
    // False once a write has failed (a closed pipe, a full disk); later rows are dropped.
    bool Ok() const { return ok_; }

    // Two streams that reach one reader (standard output and error in one
    // file, pipe or terminal) keep their order: a row taken by either first
    // sends out what the other holds.
    static void KeepInOrder(Output& a, Output& b);

private:
    void MakeRoom(std::size_t most);

    int to_;
    std::size_t block_;     // the most bytes one write carries
    std::size_t end_;       // rows are taken up to here: block_, or 0 while the other stream goes first
    std::size_t size_ = 0;  // bytes held: whole rows
    std::size_t capacity_;
    std::unique_ptr<char[]> bytes_;
    Output* follower_ = nullptr;  // the stream kept in order with this one
    bool ok_ = true;
};

// The tool's standard output and standard error, shared by every command;
// main() flushes them at the end.
Output& StandardOutput();
Output& StandardError();
void FlushBoth();

// "zifferlinge-cli: MESSAGE" on standard error, in order with the rows.
void Message(std::string_view message);

}  // namespace cli
