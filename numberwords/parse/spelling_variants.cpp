#include "spelling_variants.h"

#include <algorithm>
#include <iterator>

#include "numberwords/language_table.h"

namespace numberwords::parsing {
namespace {

constexpr std::string_view kHundredMillion = "\xE5\x84\x84";

// Per language: the forms people write where the converter writes another
// (its own old, rare or simplified spelling, a word it adds or drops), as
// the standard spelling and ICU's spellout write them. A variant that would
// make one text stand for two numbers is left out (German "tausend" for
// "eintausend": "hunderttausend" would be 100,000 and 101,000).
struct LanguageVariants {
    std::string_view code;
    std::span<const SpellingVariant> variants;
};

constexpr SpellingVariant kGerman[] = {
    {"einmillionen", "einemillionen"},
};
constexpr SpellingVariant kDanish[] = {
    {"enhundred", "hundrede"},
    {"hundrede", "hundrede og"},
    {"hundrede en", "hundrede og et"},
    {"tusind", "tusind og"},
    {"million", "millioner"},
};
constexpr SpellingVariant kEnglish[] = {
    {"fourty", "forty"},
    {"eightteen", "eighteen"},
    {"hundred and", "hundred"},
};
constexpr SpellingVariant kEsperanto[] = {
    {"miliono", "milionoj"},
};
constexpr SpellingVariant kFrench[] = {
    {"vingts", "vingt"},
};
// Greek: the converter's popular forms beside the standard ones, and the
// neuter and feminine hundreds beside its masculine ones.
constexpr SpellingVariant kGreek[] = {
    {"\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82", "\xCE\xBC\xCE\xB9\xCE\xB1"},
    {"\xCF\x87\xCE\xB9\xCE\xBB\xCE\xB9\xCE\xBF", "\xCF\x87\xCE\xB9\xCE\xBB\xCE\xB9\xCE\xB1"},
    {"\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82", "\xCE\xB5\xCE\xBD\xCE\xB1"},                  // enas: ena
    {"\xCF\x84\xCF\x81\xCE\xB5\xCE\xB9\xCF\x82", "\xCF\x84\xCF\x81\xCE\xB9\xCE\xB1"},  // treis: tria
    {"\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB5\xCE\xB9\xCF\x82",
     "\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB1"},                              // tessereis: tessera
    {"\xCE\xB5\xCF\x86\xCF\x84\xCE\xB1", "\xCE\xB5\xCF\x80\xCF\x84\xCE\xB1"},                  // efta: epta
    {"\xCE\xBF\xCF\x87\xCF\x84\xCF\x89", "\xCE\xBF\xCE\xBA\xCF\x84\xCF\x89"},                  // ochto: okto
    {"\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB9\xCE\xB1", "\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB5\xCE\xB1"},  // ennia: ennea
    {"\xCE\xB5\xCE\xBD\xCE\xB5\xCE\xBD\xCE\xB7\xCE\xBD\xCF\x84\xCE\xB1",
     "\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB5\xCE\xBD\xCE\xB7\xCE\xBD\xCF\x84\xCE\xB1"},  // enenenta: ennenenta
    {"\xCE\xB5\xCE\xBD\xCE\xB4\xCE\xB5\xCE\xBA\xCE\xB1", "\xCE\xB5\xCE\xBD\xCF\x84\xCE\xB5\xCE\xBA\xCE\xB1"},
    {"\xCE\xB5\xCE\xBA\xCE\xB1\xCF\x84\xCE\xBF\xCE\xBD", "\xCE\xB5\xCE\xBA\xCE\xB1\xCF\x84\xCE\xBF"},
    {"\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB5\xCE\xB9\xCF\x82",
     "\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB9\xCF\x82"},
    {"\xCE\xB4\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB4\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCE\xB4\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB4\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCF\x84\xCF\x81\xCE\xB9\xCE\xB5\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x84\xCF\x81\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCF\x84\xCF\x81\xCE\xB9\xCE\xB5\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x84\xCF\x81\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x84\xCE\xB5\xCF\x84\xCF\x81\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCF\x84\xCE\xB5\xCF\x83\xCF\x83\xCE\xB5\xCF\x81\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x84\xCE\xB5\xCF\x84\xCF\x81\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCF\x80\xCE\xB5\xCE\xBD\xCF\x84\xCE\xB5\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x80\xCE\xB5\xCE\xBD\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCF\x80\xCE\xB5\xCE\xBD\xCF\x84\xCE\xB5\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCF\x80\xCE\xB5\xCE\xBD\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCE\xB5\xCE\xBE\xCE\xB9\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCE\xBE\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCE\xB5\xCE\xBE\xCE\xB9\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCE\xBE\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCE\xB5\xCF\x86\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCF\x80\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCE\xB5\xCF\x86\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCF\x80\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCE\xBF\xCE\xBE\xCF\x84\xCF\x89\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xBF\xCE\xBA\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCE\xBF\xCE\xBE\xCF\x84\xCF\x89\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xBF\xCE\xBA\xCF\x84\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
    {"\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB1"},
    {"\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xBF\xCE\xB9",
     "\xCE\xB5\xCE\xBD\xCE\xBD\xCE\xB9\xCE\xB1\xCE\xBA\xCE\xBF\xCF\x83\xCE\xB9\xCE\xB5\xCF\x82"},
};
// Italian: "uno" after the tens elided before "mila" and "milioni" as ICU
// writes it ("ventunmila"); a rule for "unomila" alone would overlap the
// one for "centouno".
constexpr SpellingVariant kItalian[] = {
    {"centu", "centou"},
    {"cento", "centoo"},
    {"ventunomila", "ventunmila"},
    {"ventunomilioni", "ventunmilioni"},
    {"trentunomila", "trentunmila"},
    {"trentunomilioni", "trentunmilioni"},
    {"quarantunomila", "quarantunmila"},
    {"quarantunomilioni", "quarantunmilioni"},
    {"cinquantunomila", "cinquantunmila"},
    {"cinquantunomilioni", "cinquantunmilioni"},
    {"sessantunomila", "sessantunmila"},
    {"sessantunomilioni", "sessantunmilioni"},
    {"settantunomila", "settantunmila"},
    {"settantunomilioni", "settantunmilioni"},
    {"ottantunomila", "ottantunmila"},
    {"ottantunomilioni", "ottantunmilioni"},
    {"novantunomila", "novantunmila"},
    {"novantunomilioni", "novantunmilioni"},
};
// Japanese: the sign of a hundred million for the converter's myriad of
// myriads. Where myriads follow, it stands for the first of two myriad signs
// ("ichi oku hachijuuichi man" for "ichi man hachijuuichi man"), which no
// rewrite of one piece of the words can say: the reading does that itself
// (HundredMillionSign).
constexpr SpellingVariant kJapanese[] = {
    {"\xE4\xB8\x87\xE4\xB8\x87", kHundredMillion},
};
constexpr SpellingVariant kDutch[] = {
    {"eenhonderd", "honderd"},
};
constexpr SpellingVariant kPolish[] = {
    {"miliony", "milion\xC3\xB3w"},
    {"tysi\xC4\x99" "cy",
     "tysi\xC4\x85" "ce"},
    {"jeden tysi\xC4\x85" "c",
     "tysi\xC4\x85" "c"},
    {"dwa miliona", "dwa miliony"},
    {"trzy miliona", "trzy miliony"},
    {"cztery miliona", "cztery miliony"},
};
constexpr SpellingVariant kRussian[] = {
    {"\xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87\xD0\xB8",
     "\xD1\x82\xD1\x8B\xD1\x81\xD1\x8F\xD1\x87"},  // tysyachi: tysyach
    {"\xD0\xBC\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD0\xBE\xD0\xBD\xD0\xB0",
     "\xD0\xBC\xD0\xB8\xD0\xBB\xD0\xBB\xD0\xB8\xD0\xBE\xD0\xBD\xD0\xBE\xD0\xB2"},  // milliona: millionov
    {"\xD0\xBD\xD0\xB0\xD1\x86\xD0\xB0\xD1\x82\xD1\x8C",
     "\xD0\xBD\xD0\xB0\xD0\xB4\xD1\x86\xD0\xB0\xD1\x82\xD1\x8C"},  // -nacat': -nadcat'
};
constexpr SpellingVariant kSwedish[] = {
    {"miljon", "miljoner"},
    {"etttusen", "ettusen"},
    {"ett miljon", "en miljon"},
};
constexpr SpellingVariant kSpanish[] = {
    {"uno", "un"},
};
constexpr SpellingVariant kCzech[] = {
    {"\xC4\x8D" "ty\xC5\x99n\xC3\xA1" "ct",
     "\xC4\x8D" "trn\xC3\xA1" "ct"},  // ctyrnact: ctrnact
    {"decades\xC3\xA1t", "devades\xC3\xA1t"},
    {"jeden tis\xC3\xAD" "c",
     "jedna tis\xC3\xAD" "c"},
    {"milion", "mili\xC3\xB3n"},
    {"dva tis\xC3\xAD" "c",
     "dv\xC4\x9B tis\xC3\xAD" "c"},
};
constexpr SpellingVariant kTurkish[] = {
    {"bir y\xC3\xBCz", "y\xC3\xBCz"},
};
constexpr SpellingVariant kHungarian[] = {
    {"egysz\xC3\xA1z", "sz\xC3\xA1z"},
};

constexpr LanguageVariants kLanguages[] = {
    {"de", kGerman},
    {"da", kDanish},
    {"en", kEnglish},
    {"eo", kEsperanto},
    {"fr", kFrench},
    {"el", kGreek},
    {"it", kItalian},
    {"ja", kJapanese},
    {"nl", kDutch},
    {"pl", kPolish},
    {"ru", kRussian},
    {"sv", kSwedish},
    {"es", kSpanish},
    {"cs", kCzech},
    {"tr", kTurkish},
    {"hu", kHungarian},
};

const LanguageVariants* Find(std::size_t position) {
    if (position >= LanguageTable.size()) return nullptr;
    const auto it = std::find_if(std::begin(kLanguages), std::end(kLanguages), [&](const LanguageVariants& l) {
        return l.code == LanguageTable[position].Code;
    });
    return it == std::end(kLanguages) ? nullptr : &*it;
}

}  // namespace

std::span<const SpellingVariant> SpellingVariants(std::size_t position) {
    const LanguageVariants* language = Find(position);
    return language != nullptr ? language->variants : std::span<const SpellingVariant>{};
}

std::string_view HundredMillionSign(std::size_t position) {
    const LanguageVariants* language = Find(position);
    return language != nullptr && language->variants.data() == kJapanese ? kHundredMillion : std::string_view{};
}

// In every language: no two numbers' words differ only in their accents
// (zifferlinge-sweep --parse counts the texts that stand for several
// numbers, and finds none that folding makes).
bool FoldsAccents(std::size_t position) { return position < LanguageTable.size(); }

}  // namespace numberwords::parsing
