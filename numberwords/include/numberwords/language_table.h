// The languages of the radio group, in the group's order: one row per
// language with all that the programs know of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "numberwords/display_code.h"
#include "numberwords/spell.h"

namespace numberwords {

// How a language's words are put together from a number's digits, which is
// what the parser needs to know of it.
enum class WordShape {
    // Groups of the base (1,000, or 10,000 for a language that counts in
    // myriads), each group's words followed by those of the next.
    Groups,
    // A count of ten-thousands, its mark and the last four digits, the count
    // written the same way.
    Myriads,
    // One syllable per decimal digit (base 10).
    Syllables,
};

struct LanguageEntry {
    // What a user types for the language: BCP 47 where the language has a
    // code ("de", "ja-Latn", "hsb"); "uni" and "zwanzig-eins" for the
    // constructed systems.
    std::string_view Code;
    // The BCP 47 tag of its words, for a lang attribute or a voice: the code,
    // or a private-use tag for the constructed systems ("art-x-uni").
    std::string_view Tag;
    std::string_view Caption;  // Windows-1252 text of the radio item
    SpellProc Spell;           // the words as a new string
    SpellIntoProc SpellInto;   // the same words into a caller's buffer
    DisplayFont Font;          // the font of the words list, and the code of the words' bytes
    int FontSize;              // points
    WordShape Shape;
    std::uint32_t ShapeBase;  // 1000 or 10000 for Groups, 10000 for Myriads, 10 for Syllables
};

// Indexed by radio position. A span rather than an array, so that a program
// sees as many languages as the library it runs with has.
extern const std::span<const LanguageEntry> LanguageTable;

// The row of `position`; throws std::out_of_range for a position past the table.
const LanguageEntry& Language(std::size_t position);

// The position that a user means by `name`: the position itself ("13"), the
// code ("ru", "ja-latn"), or the caption in UTF-8 or Windows-1252 ("D\xE4nisch"),
// with or without the quotes of "Zwanzig-Eins". Letter case is ignored.
// nullopt when no language fits.
std::optional<std::size_t> FindLanguage(std::string_view name);

// The code of `position`; empty for a position past the table.
std::string_view LanguageCode(std::size_t position);

// The display font of `position`'s words (its row's Font); Verdana for a
// position past the table.
DisplayFont LanguageFont(std::size_t position);

}  // namespace numberwords
