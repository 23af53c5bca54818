/*
 * Keeps the cards of one practice run in memory and decides which number comes up next. Load
 * brings in earlier cards, then Next and Answer alternate: Next holds its choice in pending_ until
 * Answer receives that number, and Answer runs the card through Review and files it back. cardAt_
 * maps a number's offset to its place in cards_, while newLeft_ and casesMet_ are running counts
 * that AddCard adjusts. answers_ serves as a clock for the repeats, counting answers instead of
 * time.
 */
#include "session.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

namespace practice {

Session::Session(std::size_t position, std::int32_t from, std::int32_t to, std::uint64_t seed)
    : from_(from), to_(std::max(from, to)), random_(seed) {
    // The bounds are checked before the vectors are sized by them: 1..25000 has a difference of
    // 24999 and passes, 1..25001 is refused.
    if (from_ < 1 || std::int64_t{to_} - from_ >= kMostNumbers) {
        throw std::out_of_range("practice range " + std::to_string(from) + ".." + std::to_string(to) +
                                " is not within 1.. and at most 25000 numbers");
    }
    const std::size_t count = Offset(to_) + 1;
    masks_.resize(count);
    cardAt_.assign(count, -1);
    casesMet_.assign(CaseNames(position).size(), 0);
    for (std::size_t i = 0; i < count; ++i) {
        masks_[i] = CasesOf(position, from_ + static_cast<std::int32_t>(i));
        inRange_ |= masks_[i];
    }
    newLeft_ = count;
}

// Expects a number of the range that has no card yet; a second call for it would count its cases
// twice and take newLeft_ down once too often. The index is taken before push_back, so it is that
// of the new card.
void Session::AddCard(const Card& card) {
    cardAt_[Offset(card.Number)] = static_cast<int>(cards_.size());
    cards_.push_back(card);
    --newLeft_;
    const CaseMask mask = masks_[Offset(card.Number)];
    for (std::size_t c = 0; c < casesMet_.size(); ++c) casesMet_[c] += mask >> c & 1;
}

void Session::Load(std::span<const Card> cards, std::int64_t today) {
    for (const Card& card : cards) {
        if (!InRange(card.Number)) continue;
        if (const int at = cardAt_[Offset(card.Number)]; at >= 0) {
            cards_[static_cast<std::size_t>(at)] = card;
        } else {
            AddCard(card);
        }
        if (card.LastDay == today && card.LastQuality < 4) {
            // Asked again at once: its gap has passed while nothing was open.
            repeats_.push_back({card.Number, 0});
            // With AnsweredAt 0 and answers_ raised to 3, the difference is 3 and Next may ask the
            // number straight away.
            answers_ = std::max(answers_, kRepeatGap);
        }
    }
}

const Card* Session::CardOf(std::int32_t number) const {
    if (!InRange(number)) return nullptr;
    const int at = cardAt_[Offset(number)];
    return at < 0 ? nullptr : &cards_[static_cast<std::size_t>(at)];
}

std::vector<std::size_t> Session::DueCards(std::int64_t today) const {
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        const Card& card = cards_[i];
        // Due lists the repeats itself, so leaving them out here keeps a number from appearing
        // twice.
        const bool repeating = std::any_of(
            repeats_.begin(), repeats_.end(), [&](const Repeat& r) { return r.Number == card.Number; });
        if (card.DueDay <= today && card.LastDay != today && !repeating) due.push_back(i);
    }
    std::sort(due.begin(), due.end(), [&](std::size_t x, std::size_t y) {
        const Card& a = cards_[x];
        const Card& b = cards_[y];
        if (a.DueDay != b.DueDay) return a.DueDay < b.DueDay;
        if (a.LastQuality != b.LastQuality) return a.LastQuality < b.LastQuality;
        if (a.LastDay != b.LastDay) return a.LastDay < b.LastDay;
        // The number settles remaining ties, which makes the order the same on each run although
        // std::sort is not stable.
        return a.Number < b.Number;
    });
    return due;
}

std::vector<std::int32_t> Session::Due(std::int64_t today) const {
    std::vector<std::int32_t> numbers;
    for (const Repeat& repeat : repeats_) numbers.push_back(repeat.Number);
    for (const std::size_t i : DueCards(today)) numbers.push_back(cards_[i].Number);
    return numbers;
}

std::optional<std::int32_t> Session::DrawNew() {
    if (newLeft_ == 0) return std::nullopt;
    CaseMask open = inRange_;
    std::vector<std::size_t> candidates;
    // Each round either returns a number or closes one case, so the loop ends. With counts 4, 1, 1
    // and the three cases open, least holds the second and third, and one of them is drawn.
    while (open != 0) {
        // The cases met least, of those with a new number left.
        std::size_t fewest = SIZE_MAX;
        std::vector<std::size_t> least;
        for (std::size_t c = 0; c < casesMet_.size(); ++c) {
            if ((open >> c & 1) == 0) continue;
            if (casesMet_[c] < fewest) {
                fewest = casesMet_[c];
                least.clear();
            }
            if (casesMet_[c] == fewest) least.push_back(c);
        }
        const std::size_t chosen = least[random_.Below(least.size())];
        candidates.clear();
        for (std::size_t i = 0; i < masks_.size(); ++i) {
            if (cardAt_[i] < 0 && (masks_[i] >> chosen & 1) != 0) candidates.push_back(i);
        }
        if (!candidates.empty()) return from_ + static_cast<std::int32_t>(candidates[random_.Below(candidates.size())]);
        // The chosen case has no new number left; without dropping it the same case could be
        // picked again and again.
        open &= ~(CaseMask{1} << chosen);
    }
    return std::nullopt;  // every number meets some case, so only with no new number left
}

std::int32_t Session::Next(std::int64_t today) {
    // Drawing moves random_ on, so asking again without this could give another number.
    if (pending_) return *pending_;
    const auto choose = [&]() -> std::int32_t {
        for (const Repeat& repeat : repeats_) {
            if (answers_ - repeat.AnsweredAt >= kRepeatGap && repeat.Number != last_) return repeat.Number;
        }
        for (const std::size_t i : DueCards(today)) {
            if (cards_[i].Number != last_) return cards_[i].Number;
        }
        // No check against last_ is needed: Answer has given that number a card, and DrawNew takes
        // numbers without one.
        if (const auto drawn = DrawNew()) return *drawn;
        for (const Repeat& repeat : repeats_) {
            if (repeat.Number != last_) return repeat.Number;
        }
        // Ahead of time: the card due soonest, of those not asked last.
        const Card* soonest = nullptr;
        for (const Card& card : cards_) {
            if (card.Number != last_ && (soonest == nullptr || card.DueDay < soonest->DueDay)) soonest = &card;
        }
        if (soonest != nullptr) return soonest->Number;
        return last_.value_or(from_);  // a range of one number
    };
    pending_ = choose();
    return *pending_;
}

Card Session::Answer(std::int32_t number, int quality, std::int64_t today) {
    if (!InRange(number)) {
        throw std::out_of_range("number " + std::to_string(number) + " is not in the practice range " +
                                std::to_string(from_) + ".." + std::to_string(to_));
    }
    const int at = cardAt_[Offset(number)];
    Card before;
    before.Number = number;
    if (at >= 0) before = cards_[static_cast<std::size_t>(at)];
    const Card after = Review(before, quality, today);
    if (at >= 0) {
        cards_[static_cast<std::size_t>(at)] = after;
    } else {
        AddCard(after);
    }
    // The old entry goes first, so a fresh miss moves the number to the back with a new gap, and a
    // grade of 4 or 5 ends its repeats.
    std::erase_if(repeats_, [&](const Repeat& r) { return r.Number == number; });
    // Counted before the repeat is noted: the answer that makes answers_ 5 stores 5, and the
    // number comes back at 8.
    ++answers_;
    if (after.LastQuality < 4) repeats_.push_back({number, answers_});
    last_ = number;
    if (pending_ == number) pending_.reset();
    return after;
}

std::size_t Session::CasesInRange() const { return static_cast<std::size_t>(std::popcount(inRange_)); }

std::size_t Session::CasesMet() const {
    std::size_t met = 0;
    for (std::size_t c = 0; c < casesMet_.size(); ++c) met += (inRange_ >> c & 1) != 0 && casesMet_[c] > 0 ? 1 : 0;
    return met;
}

}  // namespace practice
