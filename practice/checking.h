// Whether an answer is right, and how it differs when it is not.
//
// Words are right when they are the number's words under the library's
// lenient reading (numberwords::MatchesLeniently: letter case and blanks do
// not count), also when they are not the converter's own; for the two
// Japanese languages the transcription's syllables in hiragana or katakana
// are right too. A numeral is right when it is the number, or another number
// that the language writes with the same words.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "directions.h"
#include "letter_diff.h"

namespace practice {

enum class Verdict : std::uint8_t {
    Wrong,
    RightOtherForm,  // right, but not the converter's own words (or another number with the same words)
    Right,
};

struct Checked {
    Verdict Result = Verdict::Wrong;
    int Quality = 0;  // the SM-2 grade, 0..5 (sm2.h)
    // The right answer: the number's words (ShownWords) or its numeral.
    std::string Expected;
    // What the marks compare the answer with: Expected, or for an answer in
    // kana the number's kana.
    std::string Compared;
    // For a wrong answer: Compared with the letters the answer lacks marked,
    // and the answer with the letters Compared lacks marked.
    std::vector<Segment> RightMarks;
    std::vector<Segment> AnswerMarks;
    // What the answer stands for instead: the numbers its words are, or the
    // value of its numeral.
    std::vector<std::int32_t> AnswerMeans;
    bool InKana = false;  // the answer was read as kana
};

// Checks `answer` (UTF-8) to the question of `number` in `way`. The grade:
// 5 right, 4 right in another form, one less each after hearing the number
// again (`heardAgain`); 2 wrong by at most two letters or digits, 1 wrong,
// 0 no answer.
Checked Check(std::size_t position, Direction way, std::int32_t number, std::string_view answer,
              bool heardAgain = false);

// The words of n as practice shows them: real letters (UTF-8), without the
// blanks that some converters write at their ends.
std::string ShownWords(std::size_t position, std::int32_t n);

// n with its digits in groups of three, separated by narrow no-break spaces.
std::string GroupedNumeral(std::int32_t n);

// The value of a typed numeral: digits, optionally grouped by blanks,
// no-break spaces, points or apostrophes; nullopt for anything else or a
// value past the 32-bit range.
std::optional<std::int32_t> ReadNumeral(std::string_view text);

// Whether answers in kana are taken for the language at `position` (the
// numeral signs and the transcription), and the kana of n there.
bool TakesKana(std::size_t position);
std::string KanaOf(std::int32_t n);

}  // namespace practice
