#include "word_grammar.h"

#include <algorithm>

#include "numberwords/spell.h"

namespace numberwords::parsing {
namespace {

// The domain's end, as the unsigned counts of the grammar.
constexpr auto kLargest = static_cast<std::uint32_t>(kDomainLast);

// A piece value: the group's count and whether nothing follows the piece.
constexpr std::uint32_t PieceValue(std::uint32_t count, bool alone) { return (count << 1) | (alone ? 1u : 0u); }

// In the index of middle and high pieces: the count, whether the piece is a
// high one, and whether nothing follows it.
constexpr std::uint32_t ScaledValue(std::uint32_t count, bool high, bool alone) {
    return (count << 2) | (high ? 2u : 0u) | (alone ? 1u : 0u);
}

bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

RawPieces LearnPieces(SpellProc spell, Shape shape, std::uint32_t base) {
    RawPieces raw;
    raw.shape = shape;
    raw.base = base;
    auto add = [&](int set, std::string text, std::uint32_t value) {
        raw.pieces.push_back({set, std::move(text), value});
    };
    auto s = [&](std::uint32_t n) { return spell(static_cast<std::int32_t>(n)); };

    switch (shape) {
        case Shape::Groups: {
            // A piece in front of something is what is left of a number's text
            // when the text of what follows is taken off its end. Two followers,
            // one below the base and one above, show whether a piece changes with
            // the size of what follows.
            const std::uint32_t followers[] = {7, base + 7};
            for (std::uint32_t g = 1; g < base; ++g) add(0, s(g), g);
            for (std::uint32_t t = 1; t < base; ++t) {
                add(1, s(t * base), PieceValue(t, true));
                const std::string tail = s(7), full = s(t * base + 7);
                if (EndsWith(full, tail)) add(1, full.substr(0, full.size() - tail.size()), PieceValue(t, false));
            }
            const std::uint32_t square = base * base;
            for (std::uint32_t m = 1; m <= kLargest / square; ++m) {
                add(2, s(m * square), PieceValue(m, true));
                for (std::uint32_t f : followers) {
                    const std::string tail = s(f), full = s(m * square + f);
                    if (EndsWith(full, tail)) add(2, full.substr(0, full.size() - tail.size()), PieceValue(m, false));
                }
            }
            break;
        }
        case Shape::Syllables: {
            for (std::uint32_t d = 1; d <= 9; ++d) raw.syllables[d] = s(d);
            const std::string ten = s(10);
            if (ten.size() > raw.syllables[1].size()) raw.syllables[0] = ten.substr(raw.syllables[1].size());
            for (const auto& syllable : raw.syllables) add(0, syllable, 0);
            break;
        }
        case Shape::Myriads: {
            for (std::uint32_t r = 1; r < 10000; ++r) add(0, s(r), r);
            raw.mark = s(10000);
            add(1, raw.mark, 0);
            break;
        }
    }

    std::array<bool, 256> seen{};
    for (const auto& piece : raw.pieces) {
        for (char c : piece.text) {
            auto& flag = seen[static_cast<unsigned char>(c)];
            if (!flag) raw.usedBytes.push_back(c);
            flag = true;
        }
    }
    return raw;
}

WordGrammar::WordGrammar(const RawPieces& raw, const std::function<std::string(std::string_view)>& form)
    : shape_(raw.shape), base_(raw.base) {
    for (const auto& piece : raw.pieces) {
        // Middle and high pieces share an index, so that one walk finds both;
        // those that end a text are kept apart, since only the whole rest of
        // a text can be one of them.
        const bool alone = (piece.value & 1) != 0;
        if (piece.set == 0 && shape_ != Shape::Syllables) lasts_.Add(form(piece.text), piece.value);
        else if (shape_ == Shape::Groups)
            (alone ? alone_ : followed_).Add(form(piece.text), ScaledValue(piece.value >> 1, piece.set == 2, alone));
    }
    for (PieceIndex* index : {&lasts_, &followed_, &alone_}) index->Finish();
    for (std::size_t d = 0; d < syllables_.size(); ++d) syllables_[d] = form(raw.syllables[d]);
    mark_ = form(raw.mark);

    switch (shape_) {
        case Shape::Groups:
            longest_ = lasts_.LongestText() + 2 * std::max(followed_.LongestText(), alone_.LongestText());
            break;
        case Shape::Syllables: {
            std::size_t widest = 0;
            for (const auto& syllable : syllables_) widest = std::max(widest, syllable.size());
            longest_ = 9 * widest;
            break;
        }
        case Shape::Myriads:
            // At most three counts of four digits and two marks.
            longest_ = 3 * lasts_.LongestText() + 2 * mark_.size();
            break;
    }
    // A bound, not a length: every number's words are far shorter than what
    // a hashed input may hold (kMaxWordsLength bytes, each at most one key).
    static_assert(kMaxWordsLength < piece_hash::kLongest);
    longest_ = std::min(longest_, piece_hash::kLongest);
}

std::size_t WordGrammar::MemoryBytes() const {
    std::size_t bytes = sizeof(*this);
    for (const PieceIndex* index : {&lasts_, &followed_, &alone_}) bytes += index->MemoryBytes();
    return bytes;
}

void WordGrammar::Propose(std::string_view text, std::vector<std::int32_t>& out) const {
    if (text.empty() || text.size() > longest_) return;
    switch (shape_) {
        case Shape::Groups: ProposeGroups(HashedText(text, followed_.Endings()), 0, 0, true, out); break;
        case Shape::Syllables: ProposeSyllables(text, 0, 0, 0, out); break;
        case Shape::Myriads: ProposeMyriads(HashedText(text, nullptr), text.size(), out); break;
    }
}

void WordGrammar::ProposeGroups(const HashedText& text, std::size_t begin, std::uint32_t add, bool highAllowed,
                                std::vector<std::int32_t>& out) const {
    const auto scaled = [&](std::uint32_t v) { return add + (v >> 2) * ((v & 2) != 0 ? base_ * base_ : base_); };
    const auto allowed = [&](std::uint32_t v) { return highAllowed || (v & 2) == 0; };
    for (std::uint32_t g : lasts_.FindRest(text, begin)) out.push_back(static_cast<std::int32_t>(add + g));
    for (std::uint32_t v : alone_.FindRest(text, begin)) {
        if (allowed(v)) out.push_back(static_cast<std::int32_t>(scaled(v)));
    }
    followed_.ForEachFrom(text, begin, [&](std::size_t end, std::span<const std::uint32_t> values) {
        if (end == text.size()) return;
        for (std::uint32_t v : values) {
            if (!allowed(v)) continue;
            if ((v & 2) != 0) {
                ProposeGroups(text, end, scaled(v), false, out);
            } else {
                for (std::uint32_t g : lasts_.FindRest(text, end))
                    out.push_back(static_cast<std::int32_t>(scaled(v) + g));
            }
        }
    });
}

void WordGrammar::ProposeSyllables(std::string_view text, std::size_t at, std::uint32_t value, int digits,
                                   std::vector<std::int32_t>& out) const {
    if (at == text.size()) {
        if (value != 0) out.push_back(static_cast<std::int32_t>(value));
        return;
    }
    if (digits == 9) return;
    for (std::uint32_t d = 0; d < syllables_.size(); ++d) {
        const std::string& syllable = syllables_[d];
        if (syllable.empty() || syllable[0] != text[at] || text.substr(at, syllable.size()) != syllable) continue;
        ProposeSyllables(text, at + syllable.size(), value * 10 + d, digits + 1, out);
    }
}

void WordGrammar::ProposeMyriads(const HashedText& text, std::size_t end, std::vector<std::int32_t>& out) const {
    // The last mark before `end` ends the count of ten-thousands; the last
    // four digits hold no mark.
    // A mark of one byte (every language's here) is searched for as a byte,
    // without a comparison call at every place.
    const std::string_view before(text.data(), end);
    const std::size_t at = mark_.empty()       ? std::string_view::npos
                           : mark_.size() == 1 ? before.rfind(mark_[0])
                                               : before.rfind(mark_);
    if (at == std::string_view::npos) {
        for (std::uint32_t r : lasts_.Find(text, 0, end)) out.push_back(static_cast<std::int32_t>(r));
        return;
    }
    const std::size_t restBegin = at + mark_.size();
    if (at == 0) {
        if (restBegin == end) out.push_back(10000);  // the mark alone
        return;
    }
    // The counts are proposed into `out` and then replaced by the numbers
    // they begin.
    const std::size_t first = out.size();
    ProposeMyriads(text, at, out);
    const std::size_t last = out.size();
    const std::span<const std::uint32_t> lasts = lasts_.Find(text, restBegin, end);
    for (std::size_t i = first; i < last; ++i) {
        const std::int32_t q = out[i];
        if (static_cast<std::uint64_t>(q) * 10000 > kLargest) continue;
        const auto high = static_cast<std::uint32_t>(q) * 10000;
        if (restBegin == end) out.push_back(static_cast<std::int32_t>(high));
        for (std::uint32_t r : lasts) out.push_back(static_cast<std::int32_t>(high + r));
    }
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(first), out.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace numberwords::parsing
