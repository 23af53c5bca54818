// The registry of the languages: one row per radio position, and nothing
// about a language outside its row. Not installed: programs outside this
// build reach the rows through numberwords::LanguageTable; tables of this
// build that need a row per language check themselves against kLanguageRows
// while compiling.
#pragma once

#include <cstddef>
#include <iterator>

#include "numberwords/language_table.h"

namespace numberwords {

inline constexpr LanguageEntry kLanguageRows[] = {
    {"de", "Deutsch", SpellGerman, SpellGermanInto, "Verdana", 10},
    {"da", "D\xE4nisch", SpellDanish, SpellDanishInto, "Verdana", 10},
    {"en", "Englisch", SpellEnglish, SpellEnglishInto, "Verdana", 10},
    {"eo", "Esperanto", SpellEsperanto, SpellEsperantoInto, "Verdana", 10},
    {"fr", "Franz\xF6sisch", SpellFrench, SpellFrenchInto, "Verdana", 10},
    {"el", "Griechisch", SpellGreek, SpellGreekInto, "NumGreek", 10},
    {"it", "Italienisch", SpellItalian, SpellItalianInto, "Verdana", 10},
    {"ja", "Japanisch", SpellJapaneseSigns, SpellJapaneseSignsInto, "NumJapan", 9},
    {"ja-Latn", "Japanisch A.", SpellJapaneseRomaji, SpellJapaneseRomajiInto, "Verdana", 10},
    {"la", "Latein", SpellLatin, SpellLatinInto, "Verdana", 10},
    {"nl", "Niederl\xE4ndisch", SpellDutch, SpellDutchInto, "Verdana", 10},
    {"nds", "Plattdeutsch", SpellLowGerman, SpellLowGermanInto, "Verdana", 10},
    {"pl", "Polnisch", SpellPolish, SpellPolishInto, "NumLatin", 10},
    {"ru", "Russisch", SpellRussian, SpellRussianInto, "NumCyril", 10},
    {"sv", "Schwedisch", SpellSwedish, SpellSwedishInto, "Verdana", 10},
    {"hsb", "Sorbisch", SpellSorbian, SpellSorbianInto, "NumLatin", 10},
    {"es", "Spanisch", SpellSpanish, SpellSpanishInto, "Verdana", 10},
    {"cs", "Tschechisch", SpellCzech, SpellCzechInto, "NumLatin", 10},
    {"tr", "T\xFCrkisch", SpellTurkish, SpellTurkishInto, "NumLatin", 10},
    {"hu", "Ungarisch", SpellHungarian, SpellHungarianInto, "NumLatin", 10},
    {"uni", "UNI-Sprache", SpellUni, SpellUniInto, "Verdana", 10},
    {"zwanzig-eins", "\"Zwanzig-Eins\"", SpellZwanzigEins, SpellZwanzigEinsInto, "Verdana", 10},
    {"tlh", "Klingonisch", SpellKlingon, SpellKlingonInto, "Verdana", 10},
};

inline constexpr std::size_t kLanguageCount = std::size(kLanguageRows);

}  // namespace numberwords
