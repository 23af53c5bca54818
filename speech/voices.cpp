/*
 * Chooses the espeak-ng voice for a language and prepares the text that voice reads. Both lookups
 * turn a table position into a language code and decide by the code, so the voice rows need not
 * follow the order of the language table. For the two Japanese codes the text is converted to
 * kana; for the others it is the language's own spelling as UTF-8.
 */
#include "voices.h"

#include <iterator>
#include <stdexcept>

#include "kana.h"
#include "numberwords/display_code.h"
#include "numberwords/language_rows.h"
#include "numberwords/language_table.h"

namespace speech {
namespace {

struct VoiceRow {
    std::string_view Code;  // the language's code in the language table
    Voice Speaks;
};

// espeak-ng has no Low German, Sorbian or UNI-Sprache voice; the nearest one
// stands in where its reading of the spelling fits. Every voice here reads
// every word itself, without handing one to another language.
constexpr VoiceRow kVoices[] = {
    {"de", {"de", ""}},
    {"da", {"da", ""}},
    {"en", {"en", ""}},
    {"eo", {"eo", ""}},
    {"fr", {"fr", ""}},
    {"el", {"el", ""}},
    {"it", {"it", ""}},
    {"ja", {"ja", "read from the transcription's syllables in kana"}},
    {"ja-Latn", {"ja", "read from the transcription's syllables in kana"}},
    {"la", {"la", ""}},
    {"nl", {"nl", ""}},
    {"nds", {"de", "German voice: the spelling follows German (ee, ie, oe, u)"}},
    {"pl", {"pl", ""}},
    {"ru", {"ru", ""}},
    {"sv", {"sv", ""}},
    {"hsb", {"cs", "Czech voice: the nearest West Slavic spelling (c, e, r, z with caron)"}},
    {"es", {"es", ""}},
    {"cs", {"cs", ""}},
    {"tr", {"tr", ""}},
    {"hu", {"hu", ""}},
    {"uni", {"eo", "Esperanto voice: reads every syllable as it is spelt (the German one takes \"to\" for English)"}},
    {"zwanzig-eins", {"de", ""}},
    {"tlh", {"piqd", "espeak-ng's Klingon"}},
};

// Evaluated at compile time. Each registry language needs a row, and the counts must match as
// well, so with distinct registry codes a leftover or doubled row also fails the build.
constexpr bool EveryLanguageHasAVoiceRow() {
    for (const numberwords::LanguageEntry& language : numberwords::kLanguageRows) {
        bool found = false;
        for (const VoiceRow& row : kVoices) found = found || row.Code == language.Code;
        if (!found) return false;
    }
    return std::size(kVoices) == numberwords::kLanguageCount;
}
static_assert(EveryLanguageHasAVoiceRow(), "a language of the registry has no voice row");

bool IsJapanese(std::string_view code) { return code == "ja" || code == "ja-Latn"; }

}  // namespace

const Voice& VoiceFor(std::size_t position) {
    const std::string_view code = numberwords::LanguageCode(position);
    for (const VoiceRow& row : kVoices) {
        // The reference points into the constant table, so it stays valid for the whole run.
        if (row.Code == code) return row.Speaks;
    }
    throw std::out_of_range("no voice row for language " + std::string(code));
}

std::string SpeechText(std::size_t position, std::int32_t n) {
    const std::string_view code = numberwords::LanguageCode(position);
    if (IsJapanese(code)) {
        std::string romaji = numberwords::SpellJapaneseRomaji(n);
        // A single piece outside the kana table makes the conversion return nullopt; the whole
        // number is then given in Latin letters, not in a mix of both.
        if (auto kana = RomajiToKana(romaji)) return *kana;
        return romaji;
    }
    const auto& language = numberwords::Language(position);
    return numberwords::WordsToUtf8(language.Spell(n), numberwords::LanguageFont(position));
}

}  // namespace speech
