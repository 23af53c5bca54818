/*
 * Tallies answer records by day and by word-building case in one pass, then keeps the cases with
 * mistakes and ranks them. The ordered map brings the days out ascending, whatever order the
 * answers come in.
 */
#include "progress.h"

#include <algorithm>
#include <map>

#include "word_cases.h"

namespace practice {

Progress Summarize(std::size_t position, std::span<const AnswerRecord> answers) {
    std::map<std::int64_t, DayTally> days;
    const std::vector<std::string>& names = CaseNames(position);
    std::vector<CaseTally> cases;
    for (const std::string& name : names) cases.push_back({name, 0, 0});
    for (const AnswerRecord& answer : answers) {
        DayTally& day = days.try_emplace(answer.Day, DayTally{answer.Day, 0, 0}).first->second;
        ++day.Answers;
        day.Right += answer.Right ? 1 : 0;
        const CaseMask mask = CasesOf(position, answer.Number);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            // Bit c of the mask belongs to name c of CaseNames, so both must keep the same order.
            // One answer can count for several cases.
            if ((mask >> c & 1) == 0) continue;
            ++cases[c].Answers;
            cases[c].Wrong += answer.Right ? 0 : 1;
        }
    }
    Progress progress;
    for (const auto& [day, tally] : days) progress.Days.push_back(tally);
    for (CaseTally& tally : cases) {
        if (tally.Wrong > 0) progress.MostMissed.push_back(std::move(tally));
    }
    // Most wrong answers first; of equal counts the larger share wrong.
    std::stable_sort(
        progress.MostMissed.begin(), progress.MostMissed.end(), [](const CaseTally& a, const CaseTally& b) {
            if (a.Wrong != b.Wrong) return a.Wrong > b.Wrong;
            // Compares the shares without dividing: 3 wrong of 4 goes before 3 of 10, as 3 * 10 >
            // 3 * 4. The 64-bit products cannot overflow.
            return std::int64_t{a.Wrong} * b.Answers > std::int64_t{b.Wrong} * a.Answers;
        });
    return progress;
}

}  // namespace practice
