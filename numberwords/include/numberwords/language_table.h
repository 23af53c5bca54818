// The languages of the radio group, in the group's order: one row per
// language with all that the programs know of it.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "numberwords/display_code.h"
#include "numberwords/spell.h"

namespace numberwords {

struct LanguageEntry {
    // BCP 47 where the language has one ("de", "ja-Latn", "hsb"); "uni" and
    // "zwanzig-eins" for the constructed systems.
    std::string_view Code;
    std::string_view Caption;   // Windows-1252 text of the radio item
    SpellProc Spell;            // the words as a new string
    SpellIntoProc SpellInto;    // the same words into a caller's buffer
    std::string_view FontName;  // face of the words list
    int FontSize;               // points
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

// The display font in which the words of `position` are stored.
DisplayFont LanguageFont(std::size_t position);

}  // namespace numberwords
