// Fixed-size text buffers in which the converters put a result together
// (internal, not installed). Each keeps the text on the stack so that a result
// costs one allocation of its exact size; they differ in how a piece is
// copied, because the converters were tuned with different copies.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "spell_support.h"

namespace numberwords::support {

// ------------------------------------------------------------ piece copies

// Copies a short piece with at most two fixed-size moves (the halves may
// overlap); longer ones go to memcpy.
inline void CopyShort(char* dst, const char* src, std::size_t n) {
    if (n > 16) {
        if (n > 32) {
            std::memcpy(dst, src, n);
            return;
        }
        std::memcpy(dst, src, 16);
        std::memcpy(dst + n - 16, src + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(dst, src, 8);
        std::memcpy(dst + n - 8, src + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(dst, src, 4);
        std::memcpy(dst + n - 4, src + n - 4, 4);
    } else if (n > 0) {
        dst[0] = src[0];
        dst[n / 2] = src[n / 2];
        dst[n - 1] = src[n - 1];
    }
}

// CopyShort that also works while compiling, where memcpy is not allowed.
constexpr void CopyPiece(char* dst, std::string_view piece) {
    if (std::is_constant_evaluated()) {
        for (std::size_t i = 0; i < piece.size(); ++i) dst[i] = piece[i];
    } else {
        CopyShort(dst, piece.data(), piece.size());
    }
}

// make(word) for every entry of a word table, as an array of what make gives.
template <std::size_t N, typename Make>
constexpr auto MakeEach(const std::string_view (&words)[N], Make make) {
    std::array<decltype(make(words[0])), N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = make(words[i]);
    return out;
}

// ------------------------------------------------------- growing at the end

// A text that grows at its end by exact-length copies (CopyPiece); usable at
// compile time too, so that tables of group texts can be built with it. The
// caller picks kBytes so that no text reaches the end.
template <std::size_t kBytes>
struct AppendText {
    std::array<char, kBytes> bytes;  // only [0, size) is read
    std::size_t size = 0;

    constexpr void operator+=(std::string_view piece) {
        CopyPiece(bytes.data() + size, piece);
        size += piece.size();
    }
    constexpr std::string_view Words() const { return std::string_view(bytes.data(), size); }
};

// A text that grows at its front: it lives at the back of the buffer, so
// prepending copies the new piece only.
template <std::size_t kBytes>
struct PrependText {
    std::array<char, kBytes> bytes;  // only [start, kBytes) is read
    std::size_t start = kBytes;

    constexpr void Prepend(std::string_view piece) {
        start -= piece.size();
        CopyPiece(bytes.data() + start, piece);
    }
    constexpr std::string_view Words() const {
        return std::string_view(bytes.data() + start, kBytes - start);
    }
};

// A result of at most kResultReserve bytes, appended with memcpy of each
// piece's own length, with access to the last byte for the converters that
// fold two blanks into one.
struct WordBuffer {
    WordBuffer() = default;
    WordBuffer(const WordBuffer&) = delete;
    WordBuffer& operator=(const WordBuffer&) = delete;

    void Append(std::string_view word) {
        std::memcpy(end, word.data(), word.size());
        end += word.size();
    }
    void Append(char c) { *end++ = c; }
    char Back() const { return end[-1]; }
    void DropBack() { --end; }
    std::string Text() const {
        return std::string(bytes, static_cast<std::size_t>(end - bytes));
    }

    char bytes[kResultReserve];
    char* end = bytes;
};

// Bytes written so far, in a buffer of fixed size. At run time appends past
// the end are cut off; while compiling (building group tables) a text too
// long for its buffer fails to compile instead.
template <std::size_t Capacity>
struct ClippedText {
    char bytes[Capacity];  // only the first `size` bytes are ever read
    std::size_t size = 0;

    constexpr void Append(std::string_view s) {
        if (std::is_constant_evaluated()) {
            for (char c : s) bytes[size++] = c;
            return;
        }
        if (s.size() > Capacity - size) s = s.substr(0, Capacity - size);
        std::memcpy(bytes + size, s.data(), s.size());
        size += s.size();
    }
    std::string Str() const { return std::string(bytes, size); }
};

// ------------------------------------------------------------ padded words

// A word padded to kRoom bytes, so that appending it is one fixed-size copy
// rather than a copy of its own length; the converters call this for every
// row of a listing, so it is the hot path.
template <std::size_t kRoom>
struct PaddedWord {
    char bytes[kRoom];
    std::size_t size;
};

// Made at compile time, where a word longer than its room stops the build.
template <std::size_t kRoom>
constexpr PaddedWord<kRoom> MakePaddedWord(std::string_view word) {
    if (word.size() > kRoom) throw "word too long for its padding";
    PaddedWord<kRoom> out{};
    for (std::size_t i = 0; i < word.size(); ++i) out.bytes[i] = word[i];
    out.size = word.size();
    return out;
}

template <std::size_t kRoom, std::size_t N>
constexpr std::array<PaddedWord<kRoom>, N> MakePaddedWords(const std::string_view (&words)[N]) {
    return MakeEach(words, MakePaddedWord<kRoom>);
}

// Appends a word at end and returns the new end; kRoom bytes are written, so
// the buffer needs that much room behind its longest text. For converters
// that keep the cursor in a local (a register) instead of in a buffer object.
template <std::size_t kRoom>
inline char* AppendPadded(char* end, const PaddedWord<kRoom>& word) {
    std::memcpy(end, word.bytes, kRoom);
    return end + word.size;
}

// The longest result and the padding of one word behind it: a result never
// overflows and nothing is allocated while the words are put together.
template <std::size_t kRoom>
class PaddedText {
public:
    using Word = PaddedWord<kRoom>;

    void Append(const Word& word) {
        std::memcpy(buf_ + len_, word.bytes, kRoom);
        len_ += word.size;
    }
    void Blank() { buf_[len_++] = ' '; }
    // Drops the last bytes of the text; never more than it holds.
    void Cut(std::size_t count) { len_ -= count; }
    bool Empty() const { return len_ == 0; }
    std::string Str() const { return std::string(buf_, len_); }

private:
    char buf_[kResultReserve + kRoom];
    std::size_t len_ = 0;
};

}  // namespace numberwords::support
