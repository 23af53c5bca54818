#include "word_pieces.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <span>

namespace wordpieces {
namespace {

// The tried bases, in order: groups of a thousand, myriads. A model covers
// the numbers below 1,000,000,000 (the listing's, whose words the languages
// write alike), or all up to the 32-bit edge that myriads reach with whole
// parts: three parts of a thousand do not reach further.
constexpr std::uint32_t kBases[] = {1000, 10000};

// How many high parts fit: 0 .. HighCount - 1.
std::uint32_t HighCount(std::uint32_t base) {
    const std::uint64_t square = std::uint64_t{base} * base;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(base, (std::uint64_t{INT32_MAX} - (square - 1)) / square + 1));
}

// What stands in a part of a number: nothing, the value of the piece at
// hand, the part's reference (Learner::Reference), or a sample.
enum Slot : std::uint8_t { kZero, kValue, kReference, kSample };

struct Number {
    Slot high, middle, last;
};

// How each table's pieces are cut, in an order in which every piece that is
// cut off another number's words is there before: the number whose words
// hold the piece, and the table entries in front of it and behind it that
// are taken off (kTableCount: none). The entries cut off are those of the
// references: a part of all sevens for the middle and the last, and 7 for
// the high part.
struct Cut {
    Table table;
    Number number;
    Table front, back;
};
constexpr Cut kCuts[] = {
    {kLastAlone, {kZero, kZero, kValue}, kTableCount, kTableCount},
    {kMiddleAlone, {kZero, kValue, kZero}, kTableCount, kTableCount},
    {kMiddleBeforeLast, {kZero, kValue, kReference}, kTableCount, kLastAlone},
    {kLastAfter, {kZero, kReference, kValue}, kMiddleBeforeLast, kTableCount},
    {kHighAlone, {kValue, kZero, kZero}, kTableCount, kTableCount},
    {kHighBeforeLast, {kValue, kZero, kReference}, kTableCount, kLastAlone},
    {kHighBeforeMiddle, {kValue, kReference, kZero}, kTableCount, kMiddleAlone},
    {kMiddleAfterHigh, {kReference, kValue, kZero}, kHighBeforeMiddle, kTableCount},
    {kMiddleBetween, {kReference, kValue, kReference}, kHighBeforeMiddle, kLastAlone},
};

// The numbers in which every piece is checked: each form of each table, with
// the other parts of each sample value.
constexpr Number kChecks[] = {
    {kValue, kZero, kZero},
    {kValue, kSample, kZero},
    {kValue, kZero, kSample},
    {kValue, kSample, kSample},
    {kZero, kValue, kZero},
    {kZero, kValue, kSample},
    {kSample, kValue, kZero},
    {kSample, kValue, kSample},
    {kZero, kZero, kValue},
    {kZero, kSample, kValue},
    {kSample, kZero, kValue},
    {kSample, kSample, kValue},
};

// Values that languages write specially (a piece may cling to one of them,
// or a myriad may end inside a part): for groups of a thousand, and for
// myriads (whose ten times as many pieces take the values at the edges of
// their digits only).
constexpr std::uint32_t kThousandsSamples[] = {1, 2, 7, 10, 11, 12, 20, 21, 99, 100, 101, 110, 999};
constexpr std::uint32_t kMyriadsSamples[] = {1, 10, 11, 100, 101, 1000, 1001, 9999};
static_assert(std::size(kMyriadsSamples) <= std::size(kThousandsSamples));

}  // namespace

PieceModel::PieceModel(std::uint32_t base, std::uint32_t highCount)
    : base_(base), square_(base * base), last_(static_cast<std::int32_t>(highCount * square_ - 1)) {
    std::uint32_t id = 0;
    for (int t = 0; t < kTableCount; ++t) {
        start_[t] = id;
        id += t <= kHighBeforeLast ? highCount : base;
    }
    start_[kTableCount] = id;
}

std::string PieceModel::Words(std::int32_t n) const {
    const Parts parts = PartsOf(n);
    std::string words(Piece(parts.high));
    words += Piece(parts.middle);
    words += Piece(parts.last);
    return words;
}

// Cuts the pieces out of the converter's words of reference numbers, then
// checks them on samples.
class Learner {
public:
    Learner(numberwords::SpellIntoProc spell, std::uint32_t base)
        : spell_(spell), base_(base), square_(base * base), highCount_(HighCount(base)) {}

    std::unique_ptr<PieceModel> Learn() {
        std::unique_ptr<PieceModel> model(new PieceModel(base_, highCount_));
        std::vector<std::string> pieces(model->PieceCount());
        for (const Cut& cut : kCuts) {
            const auto taken = [&](Table table) {
                if (table == kTableCount) return std::string_view();
                return std::string_view(pieces[model->Id(table, Reference(table <= kHighBeforeLast))]);
            };
            const std::string_view front = taken(cut.front), back = taken(cut.back);
            for (std::uint32_t v = 1; v < model->TableSize(cut.table); ++v) {
                char words[numberwords::kSpellBufferSize];
                std::string_view text(words, Spell(Compose(cut.number, v, 0), words));
                if (text.size() < front.size() + back.size() || !text.starts_with(front) || !text.ends_with(back)) {
                    return nullptr;
                }
                pieces[model->Id(cut.table, v)] = text.substr(front.size(), text.size() - front.size() - back.size());
            }
        }
        model->offsets_.resize(pieces.size() + 1);
        std::size_t size = 0;
        for (std::size_t id = 0; id < pieces.size(); ++id) {
            model->offsets_[id] = static_cast<std::uint32_t>(size);
            size += pieces[id].size();
        }
        model->offsets_[pieces.size()] = static_cast<std::uint32_t>(size);
        model->bytes_.resize(size);
        for (std::size_t id = 0; id < pieces.size(); ++id) {
            std::copy(pieces[id].begin(), pieces[id].end(), model->bytes_.begin() + model->offsets_[id]);
        }
        if (!Check(*model)) return nullptr;
        return model;
    }

private:
    // The reference value of the high part, or of a middle or last part.
    std::uint32_t Reference(bool high) const { return high ? 7 : (base_ - 1) / 9 * 7; }

    [[gnu::noinline]] std::size_t Spell(std::uint64_t n, char* words) const {
        return spell_(static_cast<std::int32_t>(n), words);
    }

    [[gnu::noinline]] std::uint64_t Compose(const Number& number, std::uint32_t value, std::uint32_t sample) const {
        const auto part = [&](Slot slot, bool high) -> std::uint64_t {
            switch (slot) {
                case kZero: return 0;
                case kValue: return value;
                case kReference: return Reference(high);
                case kSample: return high ? 1 + (sample - 1) % (highCount_ - 1) : sample;
            }
            return 0;
        };
        return part(number.high, true) * square_ + part(number.middle, false) * base_ + part(number.last, false);
    }

    [[gnu::noinline]] bool Matches(const PieceModel& model, std::uint64_t n) const {
        char words[numberwords::kSpellBufferSize];
        std::string_view rest(words, Spell(n, words));
        const Parts parts = model.PartsOf(static_cast<std::int32_t>(n));
        for (const std::uint32_t id : {parts.high, parts.middle, parts.last}) {
            const std::string_view piece = model.Piece(id);
            if (!rest.starts_with(piece)) return false;
            rest.remove_prefix(piece.size());
        }
        return rest.empty();
    }

    // Every piece in every form, beside parts of the sample values and of
    // two drawn at random (from a fixed sequence, so that a model is learnt
    // alike every time).
    bool Check(const PieceModel& model) const {
        // The sample values, and two drawn at random behind them.
        std::array<std::uint32_t, std::size(kThousandsSamples) + 2> samples{};
        const auto special = base_ == 1000 ? std::span<const std::uint32_t>(kThousandsSamples)
                                           : std::span<const std::uint32_t>(kMyriadsSamples);
        std::copy(special.begin(), special.end(), samples.begin());
        std::size_t sampleCount = special.size();
        std::uint32_t random = 20261218;
        for (int i = 0; i < 2; ++i) {
            random = random * 1664525u + 1013904223u;
            samples[sampleCount++] = 1 + (random >> 8) % (base_ - 1);
        }
        for (const Number& number : kChecks) {
            const bool sampled = number.high == kSample || number.middle == kSample || number.last == kSample;
            const std::uint32_t end = number.high == kValue ? highCount_ : base_;
            for (std::uint32_t v = 1; v < end; ++v) {
                for (std::size_t i = 0; i < (sampled ? sampleCount : 1); ++i) {
                    if (!Matches(model, Compose(number, v, samples[i]))) return false;
                }
            }
        }
        return true;
    }

    numberwords::SpellIntoProc spell_;
    std::uint32_t base_;
    std::uint32_t square_;
    std::uint32_t highCount_;
};

std::unique_ptr<PieceModel> PieceModel::Learn(numberwords::SpellIntoProc spell) {
    for (const std::uint32_t base : kBases) {
        if (auto model = Learner(spell, base).Learn()) return model;
    }
    return nullptr;
}

}  // namespace wordpieces
