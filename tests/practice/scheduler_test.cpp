// The SM-2 schedule of one card, and the session's order of questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <vector>

#include "numberwords/language_table.h"
#include "session.h"
#include "sm2.h"
#include "word_cases.h"

namespace {

using practice::Card;
using practice::Review;
using practice::Session;

constexpr std::int64_t kDay = 20'000;  // some day in 2024

std::size_t PositionOf(std::string_view code) { return numberwords::FindLanguage(code).value(); }

// A card answered on its due days with these grades: its intervals and E-Factors.
TEST(Sm2, IntervalsAndEasinessFollowTheRules) {
    struct Row {
        std::vector<int> grades;
        std::vector<int> intervals;  // after each answer
        int easiness;                // after the last
    };
    const Row rows[] = {
        // Rule 3: 1, 6, then the interval times EF (rounded up), EF + 0.1 each time (rule 5, q = 5).
        {{5, 5, 5, 5}, {1, 6, 17, 50}, 290},  // 6 * 2.8 = 16.8; 17 * 2.9 = 49.3
        {{4, 4, 4}, {1, 6, 15}, 250},         // q = 4 keeps EF: 6 * 2.5
        {{3, 3, 3}, {1, 6, 13}, 208},         // q = 3: EF - 0.14 each time; 6 * 2.08 = 12.48
        // Rule 6: below 3 starts again at I(1) and keeps the E-Factor.
        {{5, 5, 1, 5, 5}, {1, 6, 1, 1, 6}, 290},
        {{0, 0, 0}, {1, 1, 1}, 250},
        // Rule 5's floor of 1.3.
        {{3, 3, 3, 3, 3, 3, 3, 3, 3}, {1, 6, 13, 26, 47, 79, 121, 167, 218}, 130},  // 1.24 becomes 1.3
    };
    for (const Row& row : rows) {
        Card card;
        std::int64_t day = kDay;
        std::vector<int> intervals;
        for (const int grade : row.grades) {
            card = Review(card, grade, day);
            intervals.push_back(card.IntervalDays);
            EXPECT_EQ(card.DueDay, day + card.IntervalDays);
            day = card.DueDay;
        }
        EXPECT_EQ(intervals, row.intervals) << "grades " << ::testing::PrintToString(row.grades);
        EXPECT_EQ(card.Easiness, row.easiness) << "grades " << ::testing::PrintToString(row.grades);
    }
}

TEST(Sm2, LaterAnswersOfTheSameDayLeaveTheSchedule) {
    const Card first = Review(Card{}, 1, kDay);
    const Card drilled = Review(first, 5, kDay);  // rule 7's repetition
    EXPECT_EQ(drilled.DueDay, first.DueDay);
    EXPECT_EQ(drilled.Repetitions, 0);
    EXPECT_EQ(drilled.Easiness, first.Easiness);
    EXPECT_EQ(drilled.LastQuality, 5);
}

TEST(Sm2, IntervalsStopAtAHundredYearsAndGradesAreClamped) {
    Card card;
    std::int64_t day = kDay;
    for (int i = 0; i < 40; ++i) {
        card = Review(card, 5, day);
        day = card.DueDay;
    }
    EXPECT_EQ(card.IntervalDays, practice::kLongestInterval);
    EXPECT_EQ(Review(Card{}, 9, kDay).LastQuality, 5);
    EXPECT_EQ(Review(Card{}, -3, kDay).LastQuality, 0);
}

// Answers `quality` to every question for `count` questions; the numbers asked.
std::vector<std::int32_t> Drill(Session& session, int count, int quality, std::int64_t today = kDay) {
    std::vector<std::int32_t> asked;
    for (int i = 0; i < count; ++i) {
        asked.push_back(session.Next(today));
        session.Answer(asked.back(), quality, today);
    }
    return asked;
}

TEST(Session, AWrongAnswerComesBackAfterTheGapAndARightOneLater) {
    Session session(PositionOf("de"), 1, 200, 7);
    const std::int32_t wrong = session.Next(kDay);
    EXPECT_EQ(session.Next(kDay), wrong) << "the same question until it is answered";
    session.Answer(wrong, 1, kDay);
    EXPECT_EQ(session.Due(kDay), std::vector<std::int32_t>{wrong});

    const std::vector<std::int32_t> between = Drill(session, practice::kRepeatGap, 5);
    EXPECT_EQ(std::count(between.begin(), between.end(), wrong), 0);
    EXPECT_EQ(session.Next(kDay), wrong);
    session.Answer(wrong, 5, kDay);
    EXPECT_TRUE(session.Due(kDay).empty());

    // Right today: due tomorrow (I(1)), then six days on (I(2)).
    const std::int32_t right = between.front();
    EXPECT_EQ(session.CardOf(right)->DueDay, kDay + 1);
    const std::vector<std::int32_t> tomorrow = session.Due(kDay + 1);
    std::set<std::int32_t> answered(between.begin(), between.end());
    answered.insert(wrong);  // its drill today left it due tomorrow
    EXPECT_EQ(std::set<std::int32_t>(tomorrow.begin(), tomorrow.end()), answered);
    EXPECT_EQ(session.Answer(right, 5, kDay + 1).DueDay, kDay + 7);
}

TEST(Session, LoadedCardsAreAskedInTheirOrder) {
    Session session(PositionOf("el"), 1, 200, 1);
    Card overdue{.Number = 40,
                 .Repetitions = 2,
                 .Easiness = 250,
                 .IntervalDays = 6,
                 .DueDay = kDay - 3,
                 .LastDay = kDay - 9,
                 .LastQuality = 5};
    Card dueToday = overdue;
    dueToday.Number = 30;
    dueToday.DueDay = kDay;
    Card missedToday{.Number = 50,
                     .Repetitions = 0,
                     .Easiness = 250,
                     .IntervalDays = 1,
                     .DueDay = kDay + 1,
                     .LastDay = kDay,
                     .LastQuality = 2};
    Card notYet = overdue;
    notYet.Number = 60;
    notYet.DueDay = kDay + 4;
    Card outside = overdue;
    outside.Number = 500;
    const std::vector<Card> kept = {notYet, dueToday, missedToday, overdue, outside};
    session.Load(kept, kDay);
    EXPECT_EQ(session.Due(kDay), (std::vector<std::int32_t>{50, 40, 30}));
    EXPECT_EQ(Drill(session, 3, 5), (std::vector<std::int32_t>{50, 40, 30}));
    EXPECT_EQ(session.CardOf(500), nullptr);
    EXPECT_THROW(session.Answer(500, 5, kDay), std::out_of_range);
}

// Every case that some number of the range meets is met after at most as
// many new numbers as there are such cases, in every language.
TEST(Session, NewNumbersMeetEveryCaseOfTheRange) {
    const std::pair<std::int32_t, std::int32_t> ranges[] = {
        {1, 200}, {1, 25'000}, {999'975'000, 999'999'999}, {990, 1010}};
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        for (const auto& [from, to] : ranges) {
            practice::CaseMask inRange = 0;
            for (std::int32_t n = from; n <= to; ++n) inRange |= practice::CasesOf(p, n);
            Session session(p, from, to, 42);
            const int cases = std::popcount(inRange);
            ASSERT_EQ(session.CasesInRange(), static_cast<std::size_t>(cases));
            practice::CaseMask met = 0;
            for (const std::int32_t n : Drill(session, cases, 5)) met |= practice::CasesOf(p, n);
            EXPECT_EQ(met, inRange) << numberwords::LanguageCode(p) << " " << from << ".." << to;
            EXPECT_EQ(session.CasesMet(), session.CasesInRange());
        }
    }
}

TEST(Session, DrawsRepeatWithTheSeedAndDifferWithout) {
    Session a(PositionOf("tlh"), 1, 25'000, 99);
    Session b(PositionOf("tlh"), 1, 25'000, 99);
    Session c(PositionOf("tlh"), 1, 25'000, 100);
    const std::vector<std::int32_t> first = Drill(a, 30, 5);
    EXPECT_EQ(Drill(b, 30, 5), first);
    EXPECT_NE(Drill(c, 30, 5), first);
    EXPECT_EQ(std::set<std::int32_t>(first.begin(), first.end()).size(), first.size())
        << "no number twice while new ones are left";
}

TEST(Session, SmallRangesNeverRunDryNorRepeatAtOnce) {
    Session one(PositionOf("ja"), 7, 7, 3);
    EXPECT_EQ(Drill(one, 5, 1), std::vector<std::int32_t>(5, 7));

    Session three(PositionOf("ja"), 10, 12, 3);
    const std::vector<std::int32_t> asked = Drill(three, 12, 5);
    for (std::size_t i = 1; i < asked.size(); ++i) {
        EXPECT_GE(asked[i], 10);
        EXPECT_LE(asked[i], 12);
        EXPECT_NE(asked[i], asked[i - 1]);
    }
    // A lower bound above the upper one practises that number alone, as the listing lists it.
    Session reversed(PositionOf("de"), 500, 200, 3);
    EXPECT_EQ(reversed.To(), 500);
    EXPECT_THROW(Session(PositionOf("de"), 1, 30'000, 3), std::out_of_range);
}

}  // namespace
