/*
 * Builds the hash table that lookups read. Add gathers values under each text's key in pending_
 * and flags its last two bytes; Finish lays the keys out as a linear-probing table, a bit filter
 * and one shared value array. Finish must run after the last Add and before any lookup.
 */
#include "piece_index.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace numberwords::parsing {

void PieceIndex::Add(std::string_view text, std::uint32_t value) {
    if (text.empty()) return;
    if (text.size() > piece_hash::kLongest) throw std::length_error("a piece longer than any input a parse reads");
    longest_ = std::max(longest_, text.size());
    std::uint64_t hash = 0;
    for (std::size_t i = 0; i < text.size(); ++i) hash += piece_hash::Term(text[i], i);
    // The length separates texts whose sums agree: a trailing zero byte adds nothing to the hash.
    auto& values = pending_[piece_hash::Key(text.size(), hash)];
    if (std::find(values.begin(), values.end(), value) == values.end()) values.push_back(value);
    if (text.size() == 1) {
        hasSingleBytes_ = true;
    } else {
        std::uint16_t pair;
        // Loaded just as HashedText loads its input, so the index agrees in either byte order.
        std::memcpy(&pair, text.data() + text.size() - 2, 2);
        endings_[piece_hash::PairIndex(pair)] = 1;
    }
}

void PieceIndex::Finish() {
    // At most half full, so that a probe for a text that is not there ends
    // after a slot or two.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(2 * pending_.size(), 2));
    slots_.assign(size, Slot{});
    mask_ = size - 1;
    // Home takes the product's top bits: 5 keys give 16 slots and shift 60. At least 2 slots keep
    // the shift below 64.
    shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
    const std::size_t filterBits = std::bit_ceil(std::max<std::size_t>(12 * pending_.size(), 65536));
    filter_.assign(filterBits / 64, 0);
    filterShift_ = 64 - static_cast<unsigned>(std::countr_zero(filterBits));
    for (auto& [key, values] : pending_) {
        std::sort(values.begin(), values.end());
        std::size_t s = Home(key);
        while (slots_[s].valueCount != 0) s = (s + 1) & mask_;
        const std::size_t bit = FilterBit(key, filterShift_);
        filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
        // The offset must be taken before the values are appended; the nonzero count marks the
        // slot as taken.
        slots_[s] = {key, static_cast<std::uint32_t>(values_.size()), static_cast<std::uint32_t>(values.size())};
        values_.insert(values_.end(), values.begin(), values.end());
    }
    pending_ = {};
    slots_.shrink_to_fit();
    values_.shrink_to_fit();
}

std::size_t PieceIndex::MemoryBytes() const {
    return slots_.capacity() * sizeof(Slot) + values_.capacity() * sizeof(std::uint32_t) +
           filter_.capacity() * sizeof(std::uint64_t) + endings_.capacity();
}

}  // namespace numberwords::parsing
