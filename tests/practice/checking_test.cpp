// Checking answers (verdicts, grades, what a wrong answer stands for), the
// marks of the differing letters, and the summary of progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checking.h"
#include "letter_diff.h"
#include "numberwords/language_table.h"
#include "progress.h"
#include "word_cases.h"

namespace {

using practice::Direction;
using practice::Segment;
using practice::Verdict;

// value() throws when no language has this code, so a mistyped code in a table stops the test
// instead of checking some other language.
std::size_t PositionOf(std::string_view code) { return numberwords::FindLanguage(code).value(); }

// The table goes through practice::Check row by row. The fields are filled by position, so a new
// field in Row has to be added to all the rows in the same place.
TEST(Checking, VerdictsAndGrades) {
    struct Row {
        std::string_view code;
        Direction way;
        std::int32_t number;
        std::string_view answer;
        // Hearing the question again lowers the grade by one: the same German answer gets 4
        // instead of 5, and the one with a capital letter 3 instead of 4.
        bool heardAgain;
        Verdict verdict;
        // In these rows 5 is the program's own form and 4 another accepted form. Wrong answers get
        // 2 when they come close, as with one letter too many, 1 when they are further off, and 0
        // when nothing but blanks was typed.
        int quality;
        // The numbers that the wrong answer would have been right for. "dreihundertzwanzig" typed
        // for 312 gives {320}; a misspelling that is no number's words gives an empty list.
        std::vector<std::int32_t> means;  // of a wrong answer
    };
    const Direction words = Direction::NumberToWords;
    const Direction heard = Direction::HearToWords;
    const Direction numeral = Direction::WordsToNumber;
    const Row rows[] = {
        {"de", words, 312, "dreihundertzw\xC3\xB6lf", false, Verdict::Right, 5, {}},
        {"de", words, 312, "  Drei Hundert Zw\xC3\xB6lf ", false, Verdict::RightOtherForm, 4, {}},
        {"de", heard, 312, "dreihundertzw\xC3\xB6lf", true, Verdict::Right, 4, {}},
        {"de", heard, 312, "Dreihundertzw\xC3\xB6lf", true, Verdict::RightOtherForm, 3, {}},
        {"de",
         words,
         312,
         "dreihundertzw\xC3\xB6" "lff",
         false,
         Verdict::Wrong,
         2,
         {}},
        {"de", words, 312, "dreihundertzwanzig", false, Verdict::Wrong, 1, {320}},
        // Spellings people write that are not the program's own.
        {"de", words, 30, "DREISSIG", false, Verdict::RightOtherForm, 4, {}},
        {"en", words, 42, "forty-two", false, Verdict::RightOtherForm, 4, {}},
        {"el",
         words,
         21,
         "\xCE\xB5\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9 \xCE\xAD\xCE\xBD\xCE\xB1\xCF\x82",
         false,
         Verdict::RightOtherForm,
         4,
         {}},
        {"de", words, 312, "   ", false, Verdict::Wrong, 0, {}},
        {"el",
         words,
         21,
         "\xCE\xB5\xCE\xB9\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9 \xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82",
         false,
         Verdict::Right,
         5,
         {}},
        {"el",
         words,
         21,
         "\xCE\x95\xCE\x99\xCE\x9A\xCE\x9F\xCE\xA3\xCE\x99 \xCE\x95\xCE\x9D\xCE\x91\xCE\xA3",
         false,
         Verdict::RightOtherForm,
         4,
         {}},
        {"el",
         words,
         21,
         "\xCE\xB5\xCE\xB9\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9 \xCE\xB4\xCF\x85\xCE\xBF",
         false,
         Verdict::Wrong,
         1,
         {22}},
        {"ja", words, 21, "\xE4\xBA\x8C\xE5\x8D\x81\xE4\xB8\x80", false, Verdict::Right, 5, {}},
        {"ja", words, 21, "\xE4\xBA\x8C \xE5\x8D\x81 \xE4\xB8\x80", false, Verdict::RightOtherForm, 4, {}},
        // The transcription's syllables in hiragana and in katakana (with the long-vowel mark).
        {"ja",
         words,
         21,
         "\xE3\x81\xAB\xE3\x81\x98\xE3\x82\x85\xE3\x81\x86\xE3\x81\x84\xE3\x81\xA1",
         false,
         Verdict::RightOtherForm,
         4,
         {}},
        {"ja",
         words,
         21,
         "\xE3\x83\x8B\xE3\x82\xB8\xE3\x83\xA5\xE3\x83\xBC \xE3\x82\xA4\xE3\x83\x81",
         false,
         Verdict::RightOtherForm,
         4,
         {}},
        {"ja", words, 21, "\xE3\x81\xAB\xE3\x81\x98\xE3\x82\x85\xE3\x81\x86\xE3\x81\xAB", false, Verdict::Wrong, 2, {}},
        {"ja-Latn",
         words,
         21,
         "\xE3\x81\xAB\xE3\x81\x98\xE3\x82\x85\xE3\x81\x86\xE3\x81\x84\xE3\x81\xA1",
         false,
         Verdict::RightOtherForm,
         4,
         {}},
        {"de",
         words,
         21,
         "\xE3\x81\xAB\xE3\x81\x98\xE3\x82\x85\xE3\x81\x86\xE3\x81\x84\xE3\x81\xA1",
         false,
         Verdict::Wrong,
         1,
         {}},
        {"tlh", words, 11, "wa'maH wa'", false, Verdict::Right, 5, {}},
        {"tlh", words, 11, "wa'maHwa'", false, Verdict::RightOtherForm, 4, {}},
        {"tlh", words, 11, "wamaH wa", false, Verdict::Wrong, 2, {}},
        {"tlh", words, 11, "cha'maH wa'", false, Verdict::Wrong, 2, {21}},
        {"de", numeral, 21, "21", false, Verdict::Right, 5, {}},
        {"de", Direction::HearToNumber, 12345, "12 345", true, Verdict::Right, 4, {}},
        {"de", numeral, 12345, "12.345", false, Verdict::Right, 5, {}},
        {"de", numeral, 21, "12", false, Verdict::Wrong, 2, {12}},
        {"de", numeral, 21, "einundzwanzig", false, Verdict::Wrong, 1, {}},
        {"de", numeral, 21, "", false, Verdict::Wrong, 0, {}},
        {"de", numeral, 21, "99999999999", false, Verdict::Wrong, 1, {}},
    };
    for (const Row& row : rows) {
        const practice::Checked checked = practice::Check(
            PositionOf(row.code), row.way, row.number, row.answer, row.heardAgain);
        // Names the row in a failure message, since the loop runs all the rows through the same
        // few expectations.
        const std::string what = std::string(row.code) + " " + std::to_string(row.number) + " \"" +
                                 std::string(row.answer) + "\"";
        EXPECT_EQ(checked.Result, row.verdict) << what;
        EXPECT_EQ(checked.Quality, row.quality) << what;
        // The meanings are compared for wrong answers alone; the empty list in a row with a right
        // answer is not checked.
        if (row.verdict == Verdict::Wrong) {
            EXPECT_EQ(checked.AnswerMeans, row.means) << what;
            // Even a blank answer must leave marks on the right one, so the learner sees what was
            // missing.
            EXPECT_FALSE(checked.RightMarks.empty()) << what;
        } else {
            // An answer accepted in another form counts as right here too: it differs from the
            // program's spelling but gets no marks.
            EXPECT_TRUE(checked.RightMarks.empty()) << what;
        }
    }
}

TEST(Checking, ShowsTheRightAnswerAndWhatTheMarksCompare) {
    // The last argument, hearing the question again, is left at its default.
    const practice::Checked kana = practice::Check(
        PositionOf("ja"),
        Direction::NumberToWords,
        300,
        "\xE3\x81\x95\xE3\x82\x93\xE3\x81\xB2\xE3\x82\x83\xE3\x81\x8F");  // "sanhyaku"
    EXPECT_EQ(kana.Result, Verdict::Wrong);
    // The answer was typed in kana, so the marks compare it with the kana of 300 and not with the
    // signs. Against the signs no letter would match.
    EXPECT_TRUE(kana.InKana);
    // The answer shown as the right one stays in signs, whatever script was typed.
    EXPECT_EQ(kana.Expected, "\xE4\xB8\x89\xE7\x99\xBE");
    EXPECT_EQ(kana.Compared, practice::KanaOf(300));  // san-byaku: the sound change is the fault
    // The differing kana share their first two bytes, E3 81, and end in B3 and B2. The marks must
    // cover whole letters, because a segment cut between bytes would not be valid UTF-8.
    EXPECT_EQ(kana.RightMarks,
              (std::vector<Segment>{
                  {"\xE3\x81\x95\xE3\x82\x93", false}, {"\xE3\x81\xB3", true}, {"\xE3\x82\x83\xE3\x81\x8F", false}}));
    EXPECT_EQ(kana.AnswerMarks,
              (std::vector<Segment>{
                  {"\xE3\x81\x95\xE3\x82\x93", false}, {"\xE3\x81\xB2", true}, {"\xE3\x82\x83\xE3\x81\x8F", false}}));

    // Blanks that some converters write at the ends are not shown.
    const std::size_t polish = PositionOf("pl");
    EXPECT_EQ(practice::ShownWords(polish, 1), "jeden");
    EXPECT_EQ(practice::Check(polish, Direction::NumberToWords, 1, "jeden").Result, Verdict::Right);
    // The groups are parted by U+202F, a narrow no-break space. The literal is split after each
    // \xAF because a hex escape takes in all the hex digits that follow, so the 2 of "234" would
    // become part of it.
    EXPECT_EQ(practice::GroupedNumeral(1234567), "1\xE2\x80\xAF" "234\xE2\x80\xAF" "567");
    // What the program shows as a numeral must be readable as an answer, separators included.
    EXPECT_EQ(practice::ReadNumeral(practice::GroupedNumeral(1234567)), 1234567);
    // A dot may part groups, as in "12.345" above, but may not come first. The last entry is 2^31,
    // one more than a 32-bit signed number holds, and must be refused rather than wrap round.
    for (const std::string_view bad : {"", "1,5", "-3", ".5", "1e3", "2147483648"})
        EXPECT_EQ(practice::ReadNumeral(bad), std::nullopt) << bad;
}

// Marks on the right answer are letters the learner left out or replaced; marks on the typed
// answer are letters that do not belong there. One side can be free of marks while the other has
// some.
TEST(LetterDiff, MarksTheLettersThatDiffer) {
    struct Row {
        std::string_view right;
        std::string_view answer;
        // Neighbouring letters with the same mark form one segment, and the segments in order give
        // back the text, with its own case and blanks.
        std::vector<Segment> rightMarks;
        std::vector<Segment> answerMarks;
    };
    // In "einhundert" against "einhundret" either the e or the r could be kept as common, with
    // nine matching letters both ways. The row fixes the choice: r is kept, and e is marked on
    // both sides.
    const Row rows[] = {
        {"dreihundert", "dreihunert", {{"dreihun", false}, {"d", true}, {"ert", false}}, {{"dreihunert", false}}},
        {"dreihundert", "dreihundertt", {{"dreihundert", false}}, {{"dreihundert", false}, {"t", true}}},
        // Case and blanks do not count, as in the lenient reading.
        {"dreihundert", "Drei Hundert", {{"dreihundert", false}}, {{"Drei Hundert", false}}},
        {"ein  hundert",
         "einhundret",
         {{"ein  hund", false}, {"e", true}, {"rt", false}},
         {{"einhundr", false}, {"e", true}, {"t", false}}},
        // Real letters, one each.
        {"\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82",
         "\xCE\x95\xCE\x9D\xCE\x9F\xCE\xA3",
         {{"\xCE\xB5\xCE\xBD", false}, {"\xCE\xB1", true}, {"\xCF\x82", false}},
         {{"\xCE\x95\xCE\x9D", false}, {"\xCE\x9F", true}, {"\xCE\xA3", false}}},
        // Bytes that are not UTF-8 are shown as U+FFFD.
        {"eins", "ein\xFF", {{"ein", false}, {"s", true}}, {{"ein", false}, {"\xEF\xBF\xBD", true}}},
        {"", "", {}, {}},
    };
    for (const Row& row : rows) {
        const practice::LetterDiff diff = practice::DiffLetters(row.right, row.answer);
        EXPECT_EQ(diff.Right, row.rightMarks) << row.right << " / " << row.answer;
        EXPECT_EQ(diff.Answer, row.answerMarks) << row.right << " / " << row.answer;
    }
    // Past the limit everything is marked, without the quadratic table.
    const std::string longText(practice::kMostDiffLetters + 1, 'a');
    const practice::LetterDiff whole = practice::DiffLetters(longText, longText);
    // The counts are in letters. They equal size() here because 'a' takes one byte in UTF-8.
    EXPECT_EQ(whole.RightMarked, longText.size());
    EXPECT_EQ(whole.AnswerMarked, longText.size());
}

TEST(Progress, TalliesDaysAndTheCasesMissedMost) {
    const std::size_t german = PositionOf("de");
    // Each record holds the day, the number and whether the answer was right. The days are out of
    // order on purpose, since the summary has to sort them.
    const std::vector<practice::AnswerRecord> answers = {
        {101, 21, false},
        {100, 7, true},
        {101, 45, false},
        {101, 45, true},
        {100, 300, false},
        {101, 8, true},
    };
    const practice::Progress progress = practice::Summarize(german, answers);
    // A tally is the day, the answers and the right ones. Day 100 has 7 right and 300 wrong, so 2
    // and 1; day 101 has 21 and 45 wrong, then 45 and 8 right, so 4 and 2.
    EXPECT_EQ(progress.Days, (std::vector<practice::DayTally>{{100, 2, 1}, {101, 4, 2}}));
    // The numbers 7 and 8 were never missed, so their case is not listed. ASSERT ends the test
    // here on a mismatch, before the list is indexed.
    ASSERT_EQ(progress.MostMissed.size(), 2u);
    // A case tally is the name, the answers and the misses. 21, 45 and 45 again make three answers
    // with two misses, which puts this case ahead of the hundreds with one miss.
    EXPECT_EQ(progress.MostMissed[0], (practice::CaseTally{"Zehner mit Einern", 3, 2}));
    EXPECT_EQ(progress.MostMissed[1], (practice::CaseTally{"Hunderter", 1, 1}));
    EXPECT_TRUE(practice::Summarize(german, {}).Days.empty());
}

}  // namespace
