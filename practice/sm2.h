// When a practised number is due again: SuperMemo 2 (SM-2), the algorithm
// of P. A. Wozniak, "Optimization of learning" (master's thesis, University
// of Technology in Poznan, 1990), ch. 3.2; published at
// https://super-memory.com/english/ol/sm2.htm. Its rules:
//
//   1. Split the knowledge into smallest possible items (here: one number
//      in one language and one direction).
//   2. With all items associate an E-Factor equal to 2.5.
//   3. Repeat items using the following intervals: I(1) := 1, I(2) := 6,
//      for n > 2: I(n) := I(n-1) * EF (days); a fraction is rounded up.
//   4. After each repetition assess the quality of the response in a 0-5
//      grade scale: 5 perfect response, 4 correct response after a
//      hesitation, 3 correct response recalled with serious difficulty,
//      2 incorrect response where the correct one seemed easy to recall,
//      1 incorrect response, the correct one remembered, 0 complete blackout.
//   5. After each repetition modify the E-Factor of the recently repeated
//      item: EF' := EF + (0.1 - (5 - q) * (0.08 + (5 - q) * 0.02)); if EF
//      is less than 1.3 then let EF be 1.3.
//   6. If the quality response was lower than 3 then start repetitions for
//      the item from the beginning without changing the E-Factor (i.e. use
//      intervals I(1), I(2) etc. as if the item was memorized anew).
//   7. After each repetition session of a given day repeat again all items
//      that scored below four in the quality assessment. Continue the
//      repetitions until all of these items score at least four.
//
// Here: rules 3 to 6 apply to the first answer of a day; later answers of
// the same day are rule 7's repetitions and leave the schedule as it is.
// Rule 6 is read as written: a grade below 3 resets the repetitions and
// keeps the E-Factor. The interval that follows uses the E-Factor as rule 5
// has just changed it. The E-Factor is kept in hundredths (250 for 2.5), so
// that rule 5's steps (+10, 0, -14, -32, -54, -80) and rule 3's rounding up
// are exact integer arithmetic, alike in the window and on the page.
// Intervals stop growing at kLongestInterval.
#pragma once

#include <cstdint>

namespace practice {

inline constexpr int kStartEasiness = 250;       // rule 2, in hundredths
inline constexpr int kLeastEasiness = 130;       // rule 5's floor
inline constexpr int kLongestInterval = 36'500;  // days, a hundred years

struct Card {
    std::int32_t Number = 0;
    int Repetitions = 0;            // rule 3's n: right answers in a row
    int Easiness = kStartEasiness;  // the E-Factor, in hundredths
    int IntervalDays = 0;           // the last interval I(n)
    std::int64_t DueDay = 0;        // the day it is due again (days since 1970-01-01)
    std::int64_t LastDay = -1;      // the day of its last answer; -1: never answered
    int LastQuality = -1;           // the grade of its last answer
    friend bool operator==(const Card&, const Card&) = default;
};

// The card after an answer graded `quality` (0..5, clamped) on `today`.
Card Review(Card card, int quality, std::int64_t today);

// Rule 5's change of the E-Factor for a grade, in hundredths.
constexpr int EasinessStep(int quality) {
    const int miss = 5 - quality;
    return 10 - miss * (8 + miss * 2);
}

}  // namespace practice
