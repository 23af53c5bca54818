// The practice of one language in one direction over a range of numbers:
// which number to ask next, and what an answer does to its card.
//
// The order of questions:
//   1. A number answered below grade 4 today comes back once kRepeatGap
//      other questions have been asked since (SM-2's rule 7, sm2.h).
//   2. Then the numbers due (their day has come), the longest overdue first,
//      of those due alike the one answered worst last.
//   3. Then a number never asked, drawn so that the language's word-building
//      cases (word_cases.h) are all met: the case that the fewest cards of
//      the range meet is chosen (a tie at random), then a number of the range
//      that meets it and has no card yet, at random.
//   4. When no number is new, a repetition of step 1 before its gap, else
//      the card due soonest.
// The number asked last is not asked again at once while another can be.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "random.h"
#include "sm2.h"
#include "word_cases.h"

namespace practice {

inline constexpr std::uint64_t kRepeatGap = 3;

class Session {
public:
    // Practice over from..to of the language at `position`; to below from
    // means `from` alone. The range holds at most kMostNumbers numbers
    // (the listing's limit); `seed` makes the draws repeatable.
    static constexpr std::int32_t kMostNumbers = 25'000;
    Session(std::size_t position, std::int32_t from, std::int32_t to, std::uint64_t seed);

    // Cards kept from earlier practice. Those outside the range are left
    // out; one answered below grade 4 on `today` is repeated as in step 1.
    void Load(std::span<const Card> cards, std::int64_t today);

    // The number to ask; the same until it is answered.
    std::int32_t Next(std::int64_t today);

    // Records an answer graded `quality` (0..5) to `number`, which must lie
    // in the range (else std::out_of_range), and returns its card as it is now.
    Card Answer(std::int32_t number, int quality, std::int64_t today);

    // The numbers of steps 1 and 2, in the order they would be asked.
    std::vector<std::int32_t> Due(std::int64_t today) const;

    // The card of `number`, or nullptr when it was never answered.
    const Card* CardOf(std::int32_t number) const;
    const std::vector<Card>& Cards() const { return cards_; }

    std::int32_t From() const { return from_; }
    std::int32_t To() const { return to_; }
    // How many cases the range's numbers meet, and how many of them the cards meet.
    std::size_t CasesInRange() const;
    std::size_t CasesMet() const;

private:
    std::size_t Offset(std::int32_t number) const { return static_cast<std::size_t>(number - from_); }
    bool InRange(std::int32_t number) const { return number >= from_ && number <= to_; }
    void AddCard(const Card& card);
    std::optional<std::int32_t> DrawNew();
    std::vector<std::size_t> DueCards(std::int64_t today) const;  // indices into cards_, in order

    struct Repeat {
        std::int32_t Number;
        std::uint64_t AnsweredAt;  // answers_ once it was answered
    };

    std::int32_t from_;
    std::int32_t to_;
    Random random_;
    std::vector<CaseMask> masks_;  // the cases of from..to
    std::vector<int> cardAt_;      // by offset: index into cards_, -1 for none
    std::vector<Card> cards_;
    std::vector<std::size_t> casesMet_;  // per case: how many cards meet it
    CaseMask inRange_ = 0;               // the cases that some number of the range meets
    std::size_t newLeft_ = 0;            // numbers of the range without a card
    std::vector<Repeat> repeats_;        // oldest first
    std::uint64_t answers_ = 0;
    std::optional<std::int32_t> last_;
    std::optional<std::int32_t> pending_;
};

}  // namespace practice
