// The four ways of practising a number: what is shown or spoken, and what is
// typed back.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace practice {

enum class Direction : std::uint8_t { NumberToWords, WordsToNumber, HearToNumber, HearToWords };

struct DirectionInfo {
    Direction Way;
    std::string_view Code;   // as progress is stored: "number-words", ...
    std::string_view Label;  // German, UTF-8: "Zahl -> Woerter" with the arrow and umlaut
    bool Hearing;            // the number is spoken, not shown
    bool AnswerInWords;      // the answer is words (else a numeral)
};

inline constexpr std::array<DirectionInfo, 4> kDirections = {{
    {Direction::NumberToWords, "number-words", "Zahl \xE2\x86\x92 W\xC3\xB6rter", false, true},
    {Direction::WordsToNumber, "words-number", "W\xC3\xB6rter \xE2\x86\x92 Zahl", false, false},
    {Direction::HearToNumber, "hear-number", "H\xC3\xB6ren \xE2\x86\x92 Zahl", true, false},
    {Direction::HearToWords, "hear-words", "H\xC3\xB6ren \xE2\x86\x92 W\xC3\xB6rter", true, true},
}};

constexpr const DirectionInfo& Info(Direction way) { return kDirections[static_cast<std::size_t>(way)]; }

constexpr std::optional<Direction> DirectionOfCode(std::string_view code) {
    for (const DirectionInfo& info : kDirections) {
        if (info.Code == code) return info.Way;
    }
    return std::nullopt;
}

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        if (static_cast<std::size_t>(kDirections[i].Way) != i) return false;
    }
    return true;
}
static_assert(InEnumOrder(), "kDirections is indexed by Direction");

}  // namespace practice
