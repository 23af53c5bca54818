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
//   read as the language's single-byte code instead. Then:
//   - Letter case is ignored, with full case mapping for Latin, Greek and
//     Cyrillic: final sigma counts as sigma, dotless and dotted i as i, and
//     the sharp s as "ss" ("DREISSIG", "drei\u1E9Eig" and "drei\u00DFig" are one).
//   - Blanks, hyphens and commas only separate words and count for nothing:
//     "twenty-one", "twenty one" and "twentyone" are one, "vingt-et-un" is
//     "vingt et un". So are invisible characters: soft hyphens, zero-width
//     spaces and joiners, byte-order marks, no-break spaces.
//   - A letter counts with or without its accents ("\u03AD\u03BD\u03B1\u03C2" is "\u03B5\u03BD\u03B1\u03C2",
//     "veinti\u00FAn" is "veintiun", "na\u016D" is the converter's
//     "na\u00FB", "zwolf" is "zw\u00F6lf"), and a combining accent counts
//     for nothing: in no language do two numbers' words differ only in
//     their accents.
//   - Each language accepts the standard spellings where its converter
//     writes another, and the words it leaves out or adds: "forty" for
//     "fourty", "three hundred thirty-two" without "and", Dutch "honderd"
//     and Hungarian "sz\u00E1z" without "een"/"egy", Japanese \u5104 for the
//     myriad of myriads, Russian "-\u043D\u0430\u0434\u0446\u0430\u0442\u044C", the
//     Greek standard and feminine forms (a table per language, kept where no
//     text would stand for two numbers; German "tausend" for "eintausend" is
//     not one, as "hunderttausend" would be 100,000 and 101,000).
//   Apostrophes are letters (Klingon "wa'"), and a character the language
//   never writes matches nothing.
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
    std::size_t Position;  // radio position of the language
    std::int32_t Number;
    friend bool operator==(const LanguageMatch&, const LanguageMatch&) = default;
};

// Every (language, number) pair whose words match `text` leniently: first
// those whose letters are the words' own (case, blanks and separators
// aside), then those that need accents folded or a variant spelling; each
// group by position and then by number.
std::vector<LanguageMatch> Identify(std::string_view text);

}  // namespace numberwords
