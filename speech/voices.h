// Which espeak-ng voice speaks which language, and the text it is given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace speech {

struct Voice {
    std::string_view Name;  // espeak-ng voice name; empty: the language is not spoken
    std::string_view Note;  // why this voice (or why none)
};

// The voice of a radio position of the language table; throws std::out_of_range otherwise.
const Voice& VoiceFor(std::size_t position);

// What the voice of `position` is given for the number n: the program's own
// words as UTF-8; for both Japanese positions the transcription's syllables
// in hiragana.
std::string SpeechText(std::size_t position, std::int32_t n);

}  // namespace speech
