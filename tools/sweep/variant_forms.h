// The variant spellings of one language applied to a number's words all at
// once: a text with every piece that has a variant spelled so at every
// occurrence, and one with each such piece's first occurrence alone. Where
// a piece has several spellings, the number turns which one is written, so
// that over the range each is met in every place.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lenient_rule.h"

namespace proof {

class VariantForms {
public:
    explicit VariantForms(std::span<const SpellingVariant> variants);

    bool empty() const { return pieces_.empty(); }

    // Finds the pieces in `own` (UTF-8, lower case), once a number.
    void Find(std::string_view own);
    bool FoundAny() const { return !found_.empty(); }

    // `own` with the pieces found spelled by their variants, at every
    // occurrence or at the first alone; `turn` picks the spelling of a piece
    // with several. Where two occurrences overlap the later is left as it is
    // and its piece named in Overlapped(). `boundary`, a byte of `own` or
    // 0, becomes the same place in `out`, or 0 inside a piece written anew.
    // False when no piece occurs.
    bool Write(std::string_view own, bool every, std::uint32_t turn, std::string& out, std::size_t* boundary = nullptr);

    // The variants of the pieces that Write left out somewhere, to be checked
    // one by one.
    std::span<const SpellingVariant> Overlapped() const { return overlapped_; }

private:
    struct Piece {
        std::string_view own;
        std::vector<std::string_view> spellings;
    };
    std::vector<Piece> pieces_;
    // The pieces by a hash of their first `prefix_` bytes (the shortest
    // piece's length, at most 4), chained, so that one pass over the words
    // finds every occurrence: bucket -> first piece + 1, piece -> next + 1.
    std::size_t prefix_ = 4;
    std::array<std::uint16_t, 4096> bucket_{};
    std::vector<std::uint16_t> next_;
    // The pieces' first two bytes, a bit each pair: most places of the words
    // start no piece and are passed over by this one test.
    std::vector<std::uint64_t> pairs_ = std::vector<std::uint64_t>(1024);
    std::string padded_;
    std::vector<std::pair<std::size_t, std::size_t>> found_;  // (at, piece), by place, longer piece first
    std::vector<SpellingVariant> overlapped_;
    std::vector<char> done_;  // pieces written, for the first occurrence alone
};

}  // namespace proof
