// The 23 languages of the radio group, in the group's order.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "numberwords/display_code.h"
#include "numberwords/spell.h"

namespace numberwords {

struct LanguageEntry {
    std::string_view Caption;   // Windows-1252 text of the radio item
    SpellProc Spell;
    std::string_view FontName;  // face of the words list
    int FontSize;               // points
};

inline constexpr std::size_t kLanguageCount = 23;

// Indexed by radio position 0..22.
extern const std::array<LanguageEntry, kLanguageCount> LanguageTable;

// A short code for each position (BCP 47 where the language has one:
// "de", "ja-Latn", "hsb"; "uni", "zwanzig-eins" for the constructed systems).
std::string_view LanguageCode(std::size_t position);

// The display font in which the words of `position` are stored.
DisplayFont LanguageFont(std::size_t position);

}  // namespace numberwords
