#include "output.h"

#include <algorithm>

namespace cli {
namespace {

// Large enough that a bulk run costs few writes, small enough to stay in cache.
constexpr std::size_t kFileBlock = std::size_t{1} << 16;

struct Streams {
    Output out{kStandardOutput};
    Output err{kStandardError};
    Streams() {
        if (SameDestination(kStandardOutput, kStandardError)) {
            Output::KeepInOrder(out, err);
        }
    }
    ~Streams() {
        out.Flush();
        err.Flush();
    }
};

Streams& Both() {
    static Streams streams;
    return streams;
}

}  // namespace

Output::Output(int to) : to_(to) {
    const std::size_t limit = WholeWriteLimit(to);
    block_ = limit != 0 ? limit : kFileBlock;
    end_ = block_;
    capacity_ = block_;
    bytes_ = std::make_unique<char[]>(capacity_);
}

void Output::MakeRoom(std::size_t most) {
    if (follower_ != nullptr && follower_->size_ != 0) follower_->Flush();
    end_ = block_;
    if (size_ != 0 && size_ + most > block_) Flush();
    if (size_ + most > capacity_) {  // a row longer than a block
        const std::size_t capacity = std::max(size_ + most, capacity_ * 2);
        auto bytes = std::make_unique<char[]>(capacity);
        std::memcpy(bytes.get(), bytes_.get(), size_);
        bytes_ = std::move(bytes);
        capacity_ = capacity;
    }
}

void Output::Flush() {
    if (size_ != 0 && ok_) ok_ = WriteStream(to_, bytes_.get(), size_);
    size_ = 0;
}

void Output::KeepInOrder(Output& a, Output& b) {
    a.follower_ = &b;
    b.follower_ = &a;
}

Output& StandardOutput() { return Both().out; }
Output& StandardError() { return Both().err; }

void FlushBoth() {
    // Kept in order, at most one of them holds rows: a row taken by one sent the other's out.
    Streams& streams = Both();
    streams.out.Flush();
    streams.err.Flush();
}

void Message(std::string_view message) {
    constexpr std::string_view kPrefix = "zifferlinge-cli: ";
    Output& err = StandardError();
    char* at = err.Room(kPrefix.size() + message.size() + 1);
    std::memcpy(at, kPrefix.data(), kPrefix.size());
    std::memcpy(at + kPrefix.size(), message.data(), message.size());
    at[kPrefix.size() + message.size()] = '\n';
    err.Keep(kPrefix.size() + message.size() + 1);
}

}  // namespace cli
