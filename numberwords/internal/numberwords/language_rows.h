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
    {"de", "Deutsch", SpellGerman, "Verdana", 10},
    {"da", "D\xE4nisch", SpellDanish, "Verdana", 10},
    {"en", "Englisch", SpellEnglish, "Verdana", 10},
    {"eo", "Esperanto", SpellEsperanto, "Verdana", 10},
    {"fr", "Franz\xF6sisch", SpellFrench, "Verdana", 10},
    {"el", "Griechisch", SpellGreek, "NumGreek", 10},
    {"it", "Italienisch", SpellItalian, "Verdana", 10},
    {"ja", "Japanisch", SpellJapaneseSigns, "NumJapan", 9},
    {"ja-Latn", "Japanisch A.", SpellJapaneseRomaji, "Verdana", 10},
    {"la", "Latein", SpellLatin, "Verdana", 10},
    {"nl", "Niederl\xE4ndisch", SpellDutch, "Verdana", 10},
    {"nds", "Plattdeutsch", SpellLowGerman, "Verdana", 10},
    {"pl", "Polnisch", SpellPolish, "NumLatin", 10},
    {"ru", "Russisch", SpellRussian, "NumCyril", 10},
    {"sv", "Schwedisch", SpellSwedish, "Verdana", 10},
    {"hsb", "Sorbisch", SpellSorbian, "NumLatin", 10},
    {"es", "Spanisch", SpellSpanish, "Verdana", 10},
    {"cs", "Tschechisch", SpellCzech, "NumLatin", 10},
    {"tr", "T\xFCrkisch", SpellTurkish, "NumLatin", 10},
    {"hu", "Ungarisch", SpellHungarian, "NumLatin", 10},
    {"uni", "UNI-Sprache", SpellUni, "Verdana", 10},
    {"zwanzig-eins", "\"Zwanzig-Eins\"", SpellZwanzigEins, "Verdana", 10},
    {"tlh", "Klingonisch", SpellKlingon, "Verdana", 10},
};

inline constexpr std::size_t kLanguageCount = std::size(kLanguageRows);

}  // namespace numberwords
