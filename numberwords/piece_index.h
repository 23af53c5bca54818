// A set of texts, each with one or more values, that a parse walks along its
// input: which of the texts begin the input, and which one is all of it.
//
// The texts are kept as hashes, not as bytes: a text is found by the hash of
// its bytes and its length. Equal bytes always give the same hash, so no text
// that is there is ever missed; two different texts may, very rarely, share
// one, and then a lookup gives the values of both. That is safe here because
// every number a parse proposes is spelled again and kept only if its words
// are the input. A lookup compares no bytes, and the hashes of all of an
// input's beginnings come from one pass over it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace numberwords::parsing {

class PieceIndex {
public:
    // Building: add every text with its value, then call Finish once.
    void Add(std::string_view text, std::uint32_t value);
    void Finish();

    // The values of the text that is all of `input`; empty if none.
    std::span<const std::uint32_t> Find(std::string_view input) const {
        if (input.empty() || input.size() > longest_) return {};
        const std::uint64_t* const powers = powers_.data();
        std::uint64_t hash = 0;
        for (std::size_t i = 0; i < input.size(); ++i) hash += Term(input[i], powers[i]);
        return Lookup(Key(input.size(), hash));
    }

    // Calls visit(length, values) for every text that begins `input`,
    // shortest first. The empty text is never one of them.
    template <class Visit>
    void ForEachPrefix(std::string_view input, Visit&& visit) const {
        const std::size_t most = input.size() < longest_ ? input.size() : longest_;
        // Locals, so that the loop keeps them in registers whatever visit does.
        const std::uint64_t* const powers = powers_.data();
        const std::uint64_t* const filter = filter_.data();
        const unsigned filterShift = filterShift_;
        const char* const bytes = input.data();
        std::uint64_t hash = 0;
        for (std::size_t i = 0; i < most; ++i) {
            hash += Term(bytes[i], powers[i]);
            const std::uint64_t key = Key(i + 1, hash);
            const std::size_t bit = FilterBit(key, filterShift);
            if ((filter[bit / 64] >> (bit % 64) & 1) == 0) continue;
            const std::span<const std::uint32_t> values = Lookup(key);
            if (!values.empty()) visit(i + 1, values);
        }
    }

    std::size_t LongestText() const { return longest_; }
    std::size_t MemoryBytes() const;

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t valueBegin = 0;
        std::uint32_t valueCount = 0;  // 0: an empty slot
    };

    // A text's hash is the sum of its bytes times the powers of an odd
    // number, modulo 2^64, byte i times the i-th power: the sums of an
    // input's beginnings grow by one independent product a byte.
    static std::uint64_t Term(char byte, std::uint64_t power) {
        return static_cast<std::uint64_t>(static_cast<unsigned char>(byte) + 1) * power;
    }
    static std::uint64_t Key(std::size_t length, std::uint64_t hash) {
        return hash ^ (static_cast<std::uint64_t>(length) * 0x9E3779B97F4A7C15u);
    }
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
    std::uint64_t HashOf(std::string_view text);

    // Most beginnings of an input are no text of the set: a bit per key in
    // a small filter (8 KB, or twelve bits a text for a set too large for
    // that, such as the groups of ten thousand) rules most of them out
    // before the table is read.
    static std::size_t FilterBit(std::uint64_t key, unsigned shift) {
        return static_cast<std::size_t>((key * 0x9FB21C651E98DF25u) >> shift);
    }

    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> pending_;  // key -> values, while building
    std::vector<Slot> slots_;
    std::vector<std::uint64_t> filter_;
    unsigned filterShift_ = 63;
    std::size_t mask_ = 0;
    unsigned shift_ = 63;
    std::vector<std::uint32_t> values_;
    std::vector<std::uint64_t> powers_;
    std::size_t longest_ = 0;
};

}  // namespace numberwords::parsing
