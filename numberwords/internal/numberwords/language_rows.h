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
namespace rows {

// The rows read as a table: the fonts and shapes by their names alone.
using enum DisplayFont;
using enum WordShape;

// clang-format off
inline constexpr LanguageEntry kLanguageRows[] = {
    // code           tag             caption              converter                                       font      pt  shape          base
    {"de",           "de",           "Deutsch",           SpellGerman,         SpellGermanInto,          Verdana,  10, Groups,    1000},
    {"da",           "da",           "D\xE4nisch",        SpellDanish,         SpellDanishInto,          Verdana,  10, Groups,    1000},
    {"en",           "en",           "Englisch",          SpellEnglish,        SpellEnglishInto,         Verdana,  10, Groups,    1000},
    {"eo",           "eo",           "Esperanto",         SpellEsperanto,      SpellEsperantoInto,       Verdana,  10, Groups,    1000},
    {"fr",           "fr",           "Franz\xF6sisch",    SpellFrench,         SpellFrenchInto,          Verdana,  10, Groups,    1000},
    {"el",           "el",           "Griechisch",        SpellGreek,          SpellGreekInto,           NumGreek, 10, Groups,    1000},
    {"it",           "it",           "Italienisch",       SpellItalian,        SpellItalianInto,         Verdana,  10, Groups,    1000},
    {"ja",           "ja",           "Japanisch",         SpellJapaneseSigns,  SpellJapaneseSignsInto,   NumJapan,  9, Myriads,  10000},
    {"ja-Latn",      "ja-Latn",      "Japanisch A.",      SpellJapaneseRomaji, SpellJapaneseRomajiInto,  Verdana,  10, Groups,   10000},
    {"la",           "la",           "Latein",            SpellLatin,          SpellLatinInto,           Verdana,  10, Groups,    1000},
    {"nl",           "nl",           "Niederl\xE4ndisch", SpellDutch,          SpellDutchInto,           Verdana,  10, Groups,    1000},
    {"nds",          "nds",          "Plattdeutsch",      SpellLowGerman,      SpellLowGermanInto,       Verdana,  10, Groups,    1000},
    {"pl",           "pl",           "Polnisch",          SpellPolish,         SpellPolishInto,          NumLatin, 10, Groups,    1000},
    {"ru",           "ru",           "Russisch",          SpellRussian,        SpellRussianInto,         NumCyril, 10, Groups,    1000},
    {"sv",           "sv",           "Schwedisch",        SpellSwedish,        SpellSwedishInto,         Verdana,  10, Groups,    1000},
    {"hsb",          "hsb",          "Sorbisch",          SpellSorbian,        SpellSorbianInto,         NumLatin, 10, Groups,    1000},
    {"es",           "es",           "Spanisch",          SpellSpanish,        SpellSpanishInto,         Verdana,  10, Groups,    1000},
    {"cs",           "cs",           "Tschechisch",       SpellCzech,          SpellCzechInto,           NumLatin, 10, Groups,    1000},
    {"tr",           "tr",           "T\xFCrkisch",       SpellTurkish,        SpellTurkishInto,         NumLatin, 10, Groups,    1000},
    {"hu",           "hu",           "Ungarisch",         SpellHungarian,      SpellHungarianInto,       NumLatin, 10, Groups,    1000},
    {"uni",          "art-x-uni",    "UNI-Sprache",       SpellUni,            SpellUniInto,             Verdana,  10, Syllables,  10},
    {"zwanzig-eins", "de-x-zwanzig", "\"Zwanzig-Eins\"",  SpellZwanzigEins,    SpellZwanzigEinsInto,     Verdana,  10, Groups,    1000},
    {"tlh",          "tlh",          "Klingonisch",       SpellKlingon,        SpellKlingonInto,         Verdana,  10, Groups,    1000},
};
// clang-format on

}  // namespace rows

using rows::kLanguageRows;
inline constexpr std::size_t kLanguageCount = std::size(kLanguageRows);

}  // namespace numberwords
