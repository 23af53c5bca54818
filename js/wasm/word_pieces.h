// A language's words as up to three pieces side by side, learnt from its
// converter: what the JavaScript module joins for a single call and copies
// for a batch, instead of running the converter for every number.
//
// A number n = high * base^2 + middle * base + last (base 1,000, or 10,000
// for a language that counts in myriads) is written as the piece of each part
// that is not zero. A piece depends on its part's value and on which parts
// around it are zero: a joint (", ", "-", a blank) belongs to the piece in
// front of it, and a piece may take another form after a higher part
// ("nulnulun" rather than "un") or before a lower one ("quatre-vingt" rather
// than "quatre-vingts"). Every converter of the library writes its words from
// tables of groups this way (numberwords/spell_support.h).
//
// The pieces are cut out of the converter's own words of a few reference
// numbers, so nothing here knows a word of any language; and a model is kept
// only when, for every piece in every form, the converter's words of sample
// numbers that use it are the joined pieces exactly. A language whose words do
// not fit has no model, and its numbers take the converter. The test sweeps
// (js/tests/word_pieces_test.cpp) compare the joined pieces with the
// converter over the numbers of each model, all of them on demand.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/spell.h"

namespace wordpieces {

// The forms of the pieces, one table each, by the parts around them.
enum Table : int {
    kHighAlone,         // nothing follows
    kHighBeforeMiddle,  // a middle part follows
    kHighBeforeLast,    // only a last part follows
    kMiddleAlone,
    kMiddleBeforeLast,
    kMiddleAfterHigh,
    kMiddleBetween,  // after a high part, before a last one
    kLastAlone,
    kLastAfter,  // after a high or a middle part
    kTableCount,
};

// The pieces of one number, as piece ids; id 0 is the empty piece.
struct Parts {
    std::uint32_t high = 0;
    std::uint32_t middle = 0;
    std::uint32_t last = 0;
};

class PieceModel {
public:
    // The model of the converter's words, or nullptr when they do not fit one.
    static std::unique_ptr<PieceModel> Learn(numberwords::SpellIntoProc spell);

    std::uint32_t Base() const { return base_; }
    // The numbers 1..Last() are written by the model.
    std::int32_t Last() const { return last_; }
    bool Covers(std::int32_t n) const { return n >= 1 && n <= last_; }

    // Entries of a table; entry 0 (a part of zero) is empty in each.
    std::uint32_t TableSize(int table) const { return start_[table + 1] - start_[table]; }
    std::uint32_t Id(int table, std::uint32_t value) const { return start_[table] + value; }
    std::uint32_t PieceCount() const { return start_[kTableCount]; }
    std::string_view Piece(std::uint32_t id) const {
        return std::string_view(bytes_).substr(offsets_[id], offsets_[id + 1] - offsets_[id]);
    }
    // Where piece `id` starts in Bytes(); pieces lie back to back in id order.
    std::uint32_t Offset(std::uint32_t id) const { return offsets_[id]; }
    // All of them, Offset(id) at [id].
    const std::uint32_t* Offsets() const { return offsets_.data(); }
    std::string_view Bytes() const { return bytes_; }

    // The pieces of n, which the model covers.
    Parts PartsOf(std::int32_t n) const {
        const auto u = static_cast<std::uint32_t>(n);
        const std::uint32_t high = u / square_;
        const std::uint32_t rest = u - high * square_;
        const std::uint32_t middle = rest / base_;
        const std::uint32_t last = rest - middle * base_;
        Parts parts;
        if (high != 0)
            parts.high = Id(middle != 0 ? kHighBeforeMiddle : last != 0 ? kHighBeforeLast : kHighAlone, high);
        if (middle != 0) parts.middle = Id(kMiddleAlone + (high != 0 ? 2 : 0) + (last != 0 ? 1 : 0), middle);
        if (last != 0) parts.last = Id((high | middle) != 0 ? kLastAfter : kLastAlone, last);
        return parts;
    }

    // The joined pieces of n, which the model covers.
    std::string Words(std::int32_t n) const;

    // Lets go of the pieces' bytes, for a caller that keeps them in a form of
    // its own; Piece() and Bytes() are empty afterwards, the offsets stay.
    void ForgetBytes() { std::string().swap(bytes_); }

    std::size_t MemoryBytes() const { return bytes_.capacity() + offsets_.capacity() * sizeof(std::uint32_t); }

private:
    PieceModel(std::uint32_t base, std::uint32_t highCount);

    std::uint32_t base_;
    std::uint32_t square_;
    std::int32_t last_;
    std::array<std::uint32_t, kTableCount + 1> start_{};
    std::string bytes_;
    std::vector<std::uint32_t> offsets_;

    friend class Learner;
};

}  // namespace wordpieces
