// What the words of every language must look like over the domain: the
// blank rules of each language in one table, and the check of one text
// against them. Shared by the sweep tool, the fuzzers and the reliability
// tests, so that all of them hold the converters to the same rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "numberwords/language_rows.h"

namespace wordrules {

// A property of the number, with the text that reports print for it.
struct Condition {
    std::string_view text;
    bool (*holds)(std::uint32_t n);
};

struct LanguageRules {
    std::string_view code;  // the code of the row's language
    // Longest run of blanks the words may hold; 0 means no blank at all.
    int longestBlankRun;
    // The words begin with exactly one blank exactly when `leading` holds,
    // and end with exactly one blank exactly when `trailing` holds.
    Condition leading;
    Condition trailing;
    // Two blanks in a row stand somewhere exactly when `doubled` holds;
    // only read where longestBlankRun allows two.
    Condition doubled;
    // A piece that never occurs; empty when there is none.
    std::string_view forbidden;
    // When not empty: every blank stands right behind one of these words.
    std::array<std::string_view, 2> blankFollows;
    // No two numbers of the domain share one text.
    bool uniqueTexts;
};

// One row per radio position, in the order of the registry: a language
// without its row, or a row out of place, does not compile.
extern const std::array<LanguageRules, numberwords::kLanguageCount> kRules;

enum class Fault : unsigned {
    Empty,          // no text at all
    UndefinedByte,  // a byte that the position's display code does not define
    Leading,        // leading blank where none belongs, or none (or two) where one does
    Trailing,       // the same at the end
    Doubled,        // two blanks in a row where none belong, or none where they do
    BlankRun,       // more blanks in a row than the language ever writes
    Forbidden,      // the language's forbidden piece occurs
    BlankPlace,     // a blank behind a word that is never followed by one
};
inline constexpr std::size_t kFaultCount = 8;

constexpr unsigned Bit(Fault f) { return 1u << static_cast<unsigned>(f); }

std::string_view FaultName(Fault f);

// The faults (a set of Bit values, 0 when none) of `words` as the text of the
// number n (numberwords::kDomainFirst..kDomainLast) at radio position `position`.
unsigned Check(std::size_t position, std::uint32_t n, std::string_view words);

// True when every byte of `words` is defined in the display code of `position`.
bool AllBytesDefined(std::size_t position, std::string_view words);

// A one-line description of a position's rules, for reports.
std::string Summary(std::size_t position);

}  // namespace wordrules
