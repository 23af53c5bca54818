// The spellings a person may write where the converter writes another: per
// language, a small table of the standard or common form of a piece of its
// words, and whether letters count without their accents.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace numberwords::parsing {

// Wherever `Own` occurs in the language's words (UTF-8, real letters, lower
// case), `Written` is accepted instead, at any number of the occurrences.
struct SpellingVariant {
    std::string_view Own;
    std::string_view Written;
};

// The variants of the language at `position`; empty past the table.
std::span<const SpellingVariant> SpellingVariants(std::size_t position);

// The sign of a hundred million where the converter writes the myriad of
// myriads as its myriad sign twice (Japanese), or empty: read as the myriad
// sign where another one follows, else as two. Its variant in the table
// stands for the second case.
std::string_view HundredMillionSign(std::size_t position);

// Whether the lenient rule reads a letter with or without its accents (and
// a combining accent not at all) as the same letter in that language.
bool FoldsAccents(std::size_t position);

}  // namespace numberwords::parsing
