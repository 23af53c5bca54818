// The Japanese number words in hiragana, for the speech voice: it reads kana
// well but spells the Latin transcription letter by letter and names every
// numeral sign as a "Chinese letter".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace speech {

// The transcription that SpellJapaneseRomaji writes, syllable by syllable in
// hiragana (UTF-8): a hyphen joins, a blank stays a blank ("ichi-man ni-sen"
// gives "ichi" "man", blank, "ni" "sen" in kana). nullopt when a piece is not one of the converter's
// syllables.
std::optional<std::string> RomajiToKana(std::string_view romaji);

}  // namespace speech
