// How the words of one language are put together, learnt from its converter:
// the pieces that a number's text is made of, and the walk that turns a text
// back into the numbers whose pieces it is made of. The walk proposes; the
// caller confirms each proposal by spelling it (parse.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/spell.h"
#include "piece_index.h"

namespace numberwords::parsing {

// The three ways the languages build their texts.
enum class Shape {
    // Groups of `base` (1,000, or 10,000 for a language that counts in
    // myriads): text(m*base^2 + t*base + g) = high(m) + middle(t) + last(g),
    // where a high or middle piece depends on whether anything follows it.
    Groups,
    // One syllable per decimal digit.
    Syllables,
    // A count of ten-thousands, its mark and the last four digits, where the
    // count is written the same way: text(q*10000 + r) = text(q) + mark + last(r).
    Myriads,
};

// The texts the grammar is built from, in the converter's own bytes.
struct RawPieces {
    Shape shape = Shape::Groups;
    std::uint32_t base = 1000;
    struct Piece {
        int set;  // 0 last, 1 middle, 2 high
        std::string text;
        std::uint32_t value;
    };
    std::vector<Piece> pieces;
    std::array<std::string, 10> syllables;
    std::string mark;
    std::string usedBytes;  // every byte the pieces hold, once
};

RawPieces LearnPieces(SpellProc spell, Shape shape, std::uint32_t base);

class WordGrammar {
public:
    // The grammar over `form`(piece) for every piece: the bytes themselves
    // for exact parsing, the letter keys for lenient parsing.
    WordGrammar(const RawPieces& raw, const std::function<std::string(std::string_view)>& form);

    // Appends every number of 1..999,999,999 whose pieces make up `text`
    // (unsorted, maybe repeated).
    void Propose(std::string_view text, std::vector<std::int32_t>& out) const;

    // No number's text is longer.
    std::size_t LongestText() const { return longest_; }
    std::size_t MemoryBytes() const;

private:
    void ProposeGroups(const HashedText& text, std::size_t begin, std::uint32_t add, bool highAllowed,
                       std::vector<std::int32_t>& out) const;
    void ProposeSyllables(std::string_view text, std::size_t at, std::uint32_t value, int digits,
                          std::vector<std::int32_t>& out) const;
    // The numbers whose text is the input's first `end` bytes.
    void ProposeMyriads(const HashedText& text, std::size_t end, std::vector<std::int32_t>& out) const;

    Shape shape_;
    std::uint32_t base_;
    PieceIndex lasts_;     // the last group (Groups), or the last four digits (Myriads)
    PieceIndex followed_;  // middle and high pieces that something follows (Groups)
    PieceIndex alone_;     // middle and high pieces that end the text (Groups)
    std::array<std::string, 10> syllables_;
    std::string mark_;
    std::size_t longest_ = 0;
};

}  // namespace numberwords::parsing
