#include "numberwords/language_table.h"

namespace numberwords {

const std::array<LanguageEntry, kLanguageCount> LanguageTable = {{
    {"Deutsch", SpellGerman, "Verdana", 10},
    {"D\xE4nisch", SpellDanish, "Verdana", 10},
    {"Englisch", SpellEnglish, "Verdana", 10},
    {"Esperanto", SpellEsperanto, "Verdana", 10},
    {"Franz\xF6sisch", SpellFrench, "Verdana", 10},
    {"Griechisch", SpellGreek, "NumGreek", 10},
    {"Italienisch", SpellItalian, "Verdana", 10},
    {"Japanisch", SpellJapaneseSigns, "NumJapan", 9},
    {"Japanisch A.", SpellJapaneseRomaji, "Verdana", 10},
    {"Latein", SpellLatin, "Verdana", 10},
    {"Niederl\xE4ndisch", SpellDutch, "Verdana", 10},
    {"Plattdeutsch", SpellLowGerman, "Verdana", 10},
    {"Polnisch", SpellPolish, "NumLatin", 10},
    {"Russisch", SpellRussian, "NumCyril", 10},
    {"Schwedisch", SpellSwedish, "Verdana", 10},
    {"Sorbisch", SpellSorbian, "NumLatin", 10},
    {"Spanisch", SpellSpanish, "Verdana", 10},
    {"Tschechisch", SpellCzech, "NumLatin", 10},
    {"T\xFCrkisch", SpellTurkish, "NumLatin", 10},
    {"Ungarisch", SpellHungarian, "NumLatin", 10},
    {"UNI-Sprache", SpellUni, "Verdana", 10},
    {"\"Zwanzig-Eins\"", SpellZwanzigEins, "Verdana", 10},
    {"Klingonisch", SpellKlingon, "Verdana", 10},
}};

namespace {
constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "de", "da", "en", "eo", "fr", "el", "it", "ja", "ja-Latn", "la", "nl", "nds",
    "pl", "ru", "sv", "hsb", "es", "cs", "tr", "hu", "uni", "zwanzig-eins", "tlh"};
}  // namespace

std::string_view LanguageCode(std::size_t position) {
    return position < kLanguageCount ? kLanguageCodes[position] : std::string_view{};
}

DisplayFont LanguageFont(std::size_t position) {
    if (position >= kLanguageCount) return DisplayFont::Verdana;
    return DisplayFontOfFace(LanguageTable[position].FontName).value_or(DisplayFont::Verdana);
}

}  // namespace numberwords
