// The UTF-8 of each byte of a language's display font in the shapes the
// parse proof writes: as the converter means it, in capitals by the full case
// mapping of the language's locale (sharp s becomes SS, Turkish i becomes
// dotted I), and without its accents. Worked out with ICU, apart from the
// library's own folding, which the proof checks.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "numberwords/display_code.h"

namespace proof {

struct Utf8Letter {
    char bytes[8];  // the longest: a Greek capital with two marks, 6 bytes
    std::uint8_t length = 0;
    void AppendTo(char*& out) const {
        std::memcpy(out, bytes, sizeof bytes);
        out += length;
    }
};

struct LetterForms {
    std::array<Utf8Letter, 256> own, upper, bare, bareUpper;
    std::array<bool, 256> blank{};
    std::array<bool, 256> accented{};  // the bare form differs from the own one
    int sharpS = -1;                   // the byte of the sharp s, if the font has one
    std::string locale;                // whose case mapping the capitals follow
};

// The capital of one character as LetterFormsOf writes it, bare or not; for
// the letters of variant spellings, which need not be in the font.
Utf8Letter CapitalOf(char32_t c, const std::string& locale, bool bare);

// `locale`: the language's code as ICU reads it; one ICU does not know
// gets the root locale's mapping.
LetterForms LetterFormsOf(numberwords::DisplayFont font, const char* locale);

}  // namespace proof
