#include "kana.h"

#include <array>
#include <utility>

namespace speech {
namespace {

// Every piece between hyphens and blanks that the transcription holds, with
// its kana. The transcription leaves out long vowels ("kyu", "ju"); the kana
// have them, or the voice would clip the word.
constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kSyllables = {{
    {"ichi", "\xE3\x81\x84\xE3\x81\xA1"},
    {"ni", "\xE3\x81\xAB"},
    {"san", "\xE3\x81\x95\xE3\x82\x93"},
    {"yon", "\xE3\x82\x88\xE3\x82\x93"},
    {"go", "\xE3\x81\x94"},
    {"roku", "\xE3\x82\x8D\xE3\x81\x8F"},
    {"nana", "\xE3\x81\xAA\xE3\x81\xAA"},
    {"hachi", "\xE3\x81\xAF\xE3\x81\xA1"},
    {"kyu", "\xE3\x81\x8D\xE3\x82\x85\xE3\x81\x86"},
    {"ju", "\xE3\x81\x98\xE3\x82\x85\xE3\x81\x86"},
    {"hyaku", "\xE3\x81\xB2\xE3\x82\x83\xE3\x81\x8F"},
    {"byaku", "\xE3\x81\xB3\xE3\x82\x83\xE3\x81\x8F"},
    {"pyaku", "\xE3\x81\xB4\xE3\x82\x83\xE3\x81\x8F"},
    {"sen", "\xE3\x81\x9B\xE3\x82\x93"},
    {"zen", "\xE3\x81\x9C\xE3\x82\x93"},
    {"has", "\xE3\x81\xAF\xE3\x81\xA3"},  // has-sen: "ha" and the small "tsu" of the doubled s
    {"man", "\xE3\x81\xBE\xE3\x82\x93"},
    {"oku", "\xE3\x81\x8A\xE3\x81\x8F"},
    {"rei", "\xE3\x82\x8C\xE3\x81\x84"},
    {"", ""},
}};

std::optional<std::string_view> Syllable(std::string_view piece) {
    for (const auto& [latin, kana] : kSyllables) {
        if (latin == piece) return kana;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> RomajiToKana(std::string_view romaji) {
    std::string out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= romaji.size(); ++i) {
        if (i < romaji.size() && romaji[i] != '-' && romaji[i] != ' ') continue;
        const auto kana = Syllable(romaji.substr(start, i - start));
        if (!kana) return std::nullopt;
        out += *kana;
        if (i < romaji.size() && romaji[i] == ' ') out += ' ';
        start = i + 1;
    }
    return out;
}

}  // namespace speech
