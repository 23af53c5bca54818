// Which letters of a wrong answer differ from the right words, so that both
// can be shown with those letters marked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace practice {

struct Segment {
    std::string Text;  // UTF-8
    bool Differs;      // marked
    friend bool operator==(const Segment&, const Segment&) = default;
};

struct LetterDiff {
    std::vector<Segment> Right;   // the right text; its letters that the answer lacks are marked
    std::vector<Segment> Answer;  // the answer; its letters that the right text lacks are marked
    std::size_t RightMarked = 0;  // marked letters of each side
    std::size_t AnswerMarked = 0;
};

// The letters that both texts share in order (a longest common subsequence
// of their characters) stay unmarked; every other letter is marked. Letters
// compare by their lower case, and blanks are never marked, as the lenient
// reading of an answer ignores both. Bytes that are not UTF-8 become U+FFFD.
// Texts of more than kMostDiffLetters characters are marked whole.
inline constexpr std::size_t kMostDiffLetters = 400;
LetterDiff DiffLetters(std::string_view right, std::string_view answer);

// The text as code points (U+FFFD for each byte that is not UTF-8), and back.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace practice
