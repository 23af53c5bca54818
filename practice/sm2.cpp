/*
 * Works out a card's next schedule from one graded answer, on its own copy, so the caller's card
 * stays unchanged.
 */
#include "sm2.h"

#include <algorithm>

namespace practice {

Card Review(Card card, int quality, std::int64_t today) {
    quality = std::clamp(quality, 0, 5);
    if (card.LastDay != today) {
        if (quality >= 3) {
            card.Easiness = std::max(kLeastEasiness, card.Easiness + EasinessStep(quality));
            std::int64_t interval = 1;
            if (card.Repetitions == 1) {
                interval = 6;
            } else if (card.Repetitions > 1) {
                // After 6 days with easiness 236 this is (1416 + 99) / 100 = 15, for 14.16 days.
                interval = (std::int64_t{card.IntervalDays} * card.Easiness + 99) / 100;  // rounded up
            }
            // Capped while still 64 bits wide, then narrowed to int.
            card.IntervalDays = static_cast<int>(std::min<std::int64_t>(interval, kLongestInterval));
            ++card.Repetitions;
        } else {
            card.Repetitions = 0;
            card.IntervalDays = 1;
        }
        card.DueDay = today + card.IntervalDays;
    }
    card.LastDay = today;
    card.LastQuality = quality;
    return card;
}

}  // namespace practice
