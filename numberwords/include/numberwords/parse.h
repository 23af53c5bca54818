// The way back: which numbers do these words stand for, and in which language.
//
// Every answer is exact: a number is returned exactly when its words match the
// text, over the whole range 1..999,999,999 of the listing. Most texts stand
// for one number; a few languages write the same words for several numbers,
// and then all of them come back, ascending.
//
// Two ways of matching:
//
// - Exact: the text is the converter's own bytes (its display code, blanks
//   included), as SpellProc returns them.
//
// - Lenient, for text a person types. The text is read as UTF-8 with real
//   letters (the characters of WordsToUtf8); text that is not valid UTF-8 is
//   read as the language's single-byte code instead. Letter case is ignored
//   (simple one-to-one case mapping: Latin, Latin extended, Greek and
//   Cyrillic; final sigma counts as sigma, and dotless and dotted i count as
//   i). Blanks (space and tab) are ignored altogether: at the ends, in runs,
//   and also a missing or an extra blank between words is forgiven, so
//   "ein hundert" matches like "einhundert". Every other character must be
//   the words' own: hyphens, commas and apostrophes are not optional, and a
//   character the language never writes matches nothing.
//
// All functions are safe to call from many threads at once. The tables are
// built on first use of a language (a few milliseconds) and stay within a few
// MB per language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace numberwords {

// The numbers whose words in the language at `position` are exactly `words`,
// ascending; empty for no match and for a position past the table.
std::vector<std::int32_t> ParseExact(std::size_t position, std::string_view words);

// The numbers whose words in the language at `position` match `text` under
// the lenient rule above, ascending.
std::vector<std::int32_t> ParseLenient(std::size_t position, std::string_view text);

// The same two, writing into `numbers` (cleared first), so that a caller
// parsing many texts reuses one buffer.
void ParseExact(std::size_t position, std::string_view words, std::vector<std::int32_t>& numbers);
void ParseLenient(std::size_t position, std::string_view text, std::vector<std::int32_t>& numbers);

// Whether `text` matches the words of `number` at `position` under the
// lenient rule; the rule itself, for callers that want to check a result.
bool MatchesLeniently(std::size_t position, std::string_view text, std::int32_t number);

struct LanguageMatch {
    std::size_t Position;   // radio position of the language
    std::int32_t Number;
    friend bool operator==(const LanguageMatch&, const LanguageMatch&) = default;
};

// Every (language, number) pair whose words match `text` leniently, by
// position and then by number.
std::vector<LanguageMatch> Identify(std::string_view text);

}  // namespace numberwords
