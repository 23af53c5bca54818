// What the answers so far say: how many a day and how many of them right,
// and which word-building cases are missed most.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace practice {

struct AnswerRecord {
    std::int64_t Day;  // days since 1970-01-01
    std::int32_t Number;
    bool Right;  // right in any form
};

struct DayTally {
    std::int64_t Day;
    int Answers;
    int Right;
    friend bool operator==(const DayTally&, const DayTally&) = default;
};

struct CaseTally {
    std::string Name;
    int Answers;  // answers to numbers that meet the case
    int Wrong;
    friend bool operator==(const CaseTally&, const CaseTally&) = default;
};

struct Progress {
    std::vector<DayTally> Days;         // days with answers, in order
    std::vector<CaseTally> MostMissed;  // cases with a wrong answer, most wrong answers first
};

// The answers of one language (and direction), in any order.
Progress Summarize(std::size_t position, std::span<const AnswerRecord> answers);

}  // namespace practice
