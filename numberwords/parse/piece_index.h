// A set of texts, each with one or more values, that a parse walks along its
// input: which of the texts begin at a place of the input, and which one is
// all of what follows a place.
//
// The texts are kept as hashes, not as bytes: a text is found by the hash of
// its bytes and its length. Equal bytes always give the same hash, so no text
// that is there is ever missed; two different texts may, very rarely, share
// one, and then a lookup gives the values of both. That is safe here because
// every number a parse proposes is spelled again and kept only if its words
// are the input. A lookup compares no bytes, and the input is hashed once
// (`HashedText`), however many of its pieces the walk looks up.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace numberwords::parsing {

// A text's hash is the sum of its bytes times the powers of an odd number,
// modulo 2^64, byte i times the i-th power. The sums of a whole input's
// beginnings then give the hash of any piece of it: the difference of two
// sums is the piece's hash times the power of its place, and an odd
// number's powers have inverses modulo 2^64.
namespace piece_hash {

inline constexpr std::size_t kLongest = 512;  // no text or input to look up is longer

inline constexpr std::uint64_t kBase = 0x100000001B3u;  // odd, with its bits spread

constexpr std::uint64_t Inverse(std::uint64_t odd) {
    std::uint64_t x = odd;  // right in its lowest 3 bits; each step doubles that
    for (int i = 0; i < 5; ++i) x *= 2 - odd * x;
    return x;
}

constexpr std::array<std::uint64_t, kLongest> PowersOf(std::uint64_t base) {
    std::array<std::uint64_t, kLongest> powers{};
    std::uint64_t power = 1;
    for (auto& p : powers) {
        p = power;
        power *= base;
    }
    return powers;
}

inline constexpr std::array<std::uint64_t, kLongest> kPowers = PowersOf(kBase);
inline constexpr std::array<std::uint64_t, kLongest> kInversePowers = PowersOf(Inverse(kBase));
static_assert(kBase * Inverse(kBase) == 1);

constexpr std::uint64_t Term(char byte, std::size_t place) {
    return static_cast<std::uint64_t>(static_cast<unsigned char>(byte)) * kPowers[place];
}

// The key a text is filed under: its hash and its length.
constexpr std::uint64_t Key(std::size_t length, std::uint64_t hash) {
    return hash ^ (static_cast<std::uint64_t>(length) * 0x9E3779B97F4A7C15u);
}

// The two bytes before a place, as read from memory in one load: the index
// of their flag in PieceIndex::Endings().
constexpr std::size_t PairIndex(std::uint16_t pair) { return pair; }

}  // namespace piece_hash

// An input read once: the hash sums of all its beginnings, from which the
// key of any piece follows with a subtraction and a multiplication, and, for
// the one index that a parse walks along the input, the places where a text
// of that index may end (see PieceIndex::Endings).
class HashedText {
public:
    // Inputs longer than piece_hash::kLongest are hashed no further; a parse
    // rejects them before. `endings`: PieceIndex::Endings() of the index to
    // be walked, or null for none.
    HashedText(std::string_view text, const unsigned char* endings)
        : text_(text.substr(0, piece_hash::kLongest)), endings_(endings) {
        if (endings != nullptr) Read<true>();
        else Read<false>();
    }

    std::size_t size() const { return text_.size(); }
    const char* data() const { return text_.data(); }

    // The key of the piece [begin, end).
    std::uint64_t KeyOf(std::size_t begin, std::size_t end) const {
        return piece_hash::Key(end - begin, (sums_[end] - sums_[begin]) * piece_hash::kInversePowers[begin]);
    }

    // Bit e % 64 of word e / 64: the two bytes before place e end a text of
    // the index whose endings the input was read with.
    const std::uint64_t* EndBits() const { return ends_; }
    const unsigned char* Endings() const { return endings_; }

private:
    template <bool kEnds>
    void Read() {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text_.data());
        const std::size_t size = text_.size();
        // With the ends: a flag byte a place, from the two bytes before it
        // (places 0 and 1 end no text of two bytes), afterwards packed eight
        // at a time into the bits of their block.
        [[maybe_unused]] unsigned char flags[kEnds ? piece_hash::kLongest + 64 : 1];
        std::uint64_t sum = 0;
        sums_[0] = 0;
        const auto step = [&](std::size_t i) {
            sum += piece_hash::Term(static_cast<char>(bytes[i]), i);
            sums_[i + 1] = sum;
            if constexpr (kEnds) {
                std::uint16_t pair;
                std::memcpy(&pair, bytes + i - 1, 2);
                flags[i + 1] = endings_[piece_hash::PairIndex(pair)];
            }
        };
        if (size == 0) {
            if constexpr (kEnds) ends_[0] = 0;
            return;
        }
        sum = piece_hash::Term(static_cast<char>(bytes[0]), 0);
        sums_[1] = sum;
        if constexpr (kEnds) {
            flags[0] = 0;
            flags[1] = 0;
        }
        // Four bytes a step: the loop's own count and test would otherwise
        // be a third of its work.
        std::size_t i = 1;
        for (; i + 4 <= size; i += 4) {
            for (std::size_t k = 0; k < 4; ++k) step(i + k);
        }
        for (; i < size; ++i) step(i);
        if constexpr (kEnds) {
            const std::size_t blocks = size / 64 + 1;
            std::memset(flags + size + 1, 0, blocks * 64 - size - 1);
            for (std::size_t block = 0; block < blocks; ++block) {
                std::uint64_t ends = 0;
                for (std::size_t eighth = 0; eighth < 8; ++eighth) {
                    std::uint64_t eight;
                    std::memcpy(&eight, flags + block * 64 + eighth * 8, 8);
                    // Bytes of 0 or 1: the product gathers byte k's bit at bit 56 + k.
                    ends |= (eight * 0x0102040810204080u) >> 56 << (eighth * 8);
                }
                ends_[block] = ends;
            }
        }
    }

    std::string_view text_;
    const unsigned char* endings_;
    std::uint64_t sums_[piece_hash::kLongest + 1];
    std::uint64_t ends_[piece_hash::kLongest / 64 + 1];
};

class PieceIndex {
public:
    // Building: add every text with its value (none longer than
    // piece_hash::kLongest), then call Finish once.
    void Add(std::string_view text, std::uint32_t value);
    void Finish();

    // The values of the text that is all of the input from `begin` on; empty
    // if none.
    std::span<const std::uint32_t> FindRest(const HashedText& input, std::size_t begin) const {
        return Find(input, begin, input.size());
    }

    // The values of the text that is the piece [begin, end) of the input.
    std::span<const std::uint32_t> Find(const HashedText& input, std::size_t begin, std::size_t end) const {
        if (end <= begin || end - begin > longest_) return {};
        return Lookup(input.KeyOf(begin, end));
    }

    // Calls visit(end, values) for every text that begins at `begin` of the
    // input and ends at `end`, shortest first. The empty text is never one
    // of them. The input must have been read with this index's Endings().
    template <class Visit>
    void ForEachFrom(const HashedText& input, std::size_t begin, Visit&& visit) const {
        assert(input.Endings() == endings_.data());
        const std::size_t size = input.size();
        if (begin >= size) return;
        const std::size_t last = size - begin < longest_ ? size : begin + longest_;
        // Locals, so that the loop keeps them in registers whatever visit does.
        const std::uint64_t* const filter = filter_.data();
        const unsigned filterShift = filterShift_;
        auto consider = [&](std::size_t end) {
            const std::uint64_t key = input.KeyOf(begin, end);
            if (!InFilter(key, filter, filterShift)) return;
            const std::span<const std::uint32_t> values = Lookup(key);
            if (!values.empty()) visit(end, values);
        };
        if (hasSingleBytes_) consider(begin + 1);
        // The places where a text of two bytes or more may end, a word of
        // them at a time, from begin + 2 to last.
        const std::uint64_t* const endBits = input.EndBits();
        const std::size_t first = begin + 2;
        for (std::size_t word = first / 64; word <= last / 64; ++word) {
            std::uint64_t bits = endBits[word];
            if (word == first / 64) bits &= ~std::uint64_t{0} << (first % 64);
            if (word == last / 64) bits &= ~std::uint64_t{0} >> (63 - last % 64);
            while (bits != 0) {
                consider(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
                bits &= bits - 1;
            }
        }
    }

    // Byte i is 1 when a text of two bytes or more ends with the two bytes
    // whose load from memory is i: a parse reads its input with the
    // endings of the index it walks.
    const unsigned char* Endings() const { return endings_.data(); }

    std::size_t LongestText() const { return longest_; }
    std::size_t MemoryBytes() const;

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t valueBegin = 0;
        std::uint32_t valueCount = 0;  // 0: an empty slot
    };

    std::span<const std::uint32_t> Lookup(std::uint64_t key) const {
        for (std::size_t s = Home(key);; s = (s + 1) & mask_) {
            const Slot& slot = slots_[s];
            if (slot.valueCount == 0) return {};
            if (slot.key == key) return {values_.data() + slot.valueBegin, slot.valueCount};
        }
    }
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0xD6E8FEB86659FD93u) >> shift_) & mask_;
    }

    // Most places of an input end no text of the set: a flag for each pair
    // of bytes that ends a text of two or more rules most of them out as the
    // input is read, without a branch. Of the rest, most are no text either:
    // a bit per key in a small filter (8 KB, or twelve bits a text for a set too large
    // for that, such as the groups of ten thousand) rules them out before
    // the table is read.
    static std::size_t FilterBit(std::uint64_t key, unsigned shift) {
        return static_cast<std::size_t>((key * 0x9FB21C651E98DF25u) >> shift);
    }
    static bool InFilter(std::uint64_t key, const std::uint64_t* filter, unsigned shift) {
        const std::size_t bit = FilterBit(key, shift);
        return (filter[bit / 64] >> (bit % 64) & 1) != 0;
    }

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> pending_;  // key -> values, while building
    std::vector<Slot> slots_;
    std::vector<std::uint64_t> filter_;
    std::vector<unsigned char> endings_ = std::vector<unsigned char>(65536);
    bool hasSingleBytes_ = false;
    unsigned filterShift_ = 63;
    std::size_t mask_ = 0;
    unsigned shift_ = 63;
    std::vector<std::uint32_t> values_;
    std::size_t longest_ = 0;
};

}  // namespace numberwords::parsing
