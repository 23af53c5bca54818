// The letters of one language as a person may type them: each letter of
// the language's words gets one key byte, shared by its upper and lower case
// and by its UTF-8 and single-byte forms, and blanks get none. Two texts match
// leniently when their keys are the same.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numberwords/display_code.h"

namespace numberwords::parsing {

// Simple one-to-one lower-case mapping for Latin, Latin extended, Greek and
// Cyrillic letters; final sigma becomes sigma, dotted capital I and dotless i
// become i. Other characters are returned unchanged.
char32_t FoldCase(char32_t c);

bool IsBlank(char32_t c);

// The text as folded characters without blanks; false when it is not valid
// UTF-8 (overlong forms, surrogates and code points above U+10FFFF count as
// invalid) or holds more than `maxChars` characters that are not blanks.
bool ReadUtf8Folded(std::string_view text, std::size_t maxChars, std::u32string& folded);

class LetterKeys {
public:
    // `usedBytes`: every byte the language's words hold.
    LetterKeys(DisplayFont font, std::string_view usedBytes);

    // The keys of converter bytes, blanks left out.
    std::string KeysOfWords(std::string_view words) const;
    // Appends the keys of converter bytes to `out`; false if a byte is not
    // one of the language's letters (cannot happen for converter text).
    bool AppendKeysOfWords(std::string_view words, std::string& out) const;

    // The keys of folded, blank-free characters; false at a character the
    // language never writes.
    bool KeysOfFolded(std::u32string_view folded, std::string& keys) const;

    // The keys of text in the language's single-byte code, blanks left out;
    // false at a byte that is not one of the language's letters or when there
    // are more than `maxKeys` keys.
    bool KeysOfSingleBytes(std::string_view text, std::size_t maxKeys, std::string& keys) const;

    // The keys of the text read as UTF-8; false when it is not valid UTF-8,
    // holds a character the language never writes, or more than `maxKeys`
    // keys. `sameAsSingleBytes` is set when the text's single-byte reading is
    // certainly the same (plain ASCII that the font writes as itself).
    bool KeysOfUtf8(std::string_view text, std::size_t maxKeys, std::string& keys, bool& sameAsSingleBytes) const;

    // Whether the converter bytes `words` have exactly `keys` as their keys.
    // The words' keys are gathered without a branch per byte (blanks, which
    // have none, are overwritten by the next key) and compared at once.
    bool WordsHaveKeys(std::string_view words, std::string_view keys) const {
        unsigned char mine[256];
        if (words.size() > sizeof mine) return WordsHaveKeysByByte(words, keys);
        std::size_t k = 0;
        for (char c : words) {
            mine[k] = byteKey_[static_cast<unsigned char>(c)];
            k += c != ' ';
        }
        return k == keys.size() && (k == 0 || std::memcmp(mine, keys.data(), k) == 0);
    }
    bool WordsHaveKeysByByte(std::string_view words, std::string_view keys) const {
        std::size_t k = 0;
        for (char c : words) {
            if (c == ' ') continue;
            if (k == keys.size() || static_cast<char>(byteKey_[static_cast<unsigned char>(c)]) != keys[k]) return false;
            ++k;
        }
        return k == keys.size();
    }

    // Whether the single-byte reading of plain ASCII `text` is its UTF-8 reading.
    bool SameAsSingleBytes(std::string_view text) const {
        for (char c : text) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x80 || (!asciiSame_[b] && b != '\t')) return false;
        }
        return true;
    }

private:
    DisplayFont font_;
    unsigned char KeyOfFolded(char32_t c) const {
        if (c < lowCharKey_.size()) return lowCharKey_[c];
        // The few letters above (the Japanese signs) in a small open hash.
        for (std::size_t i = c % highHash_.size();; i = (i + 1) % highHash_.size()) {
            if (highHash_[i].first == c) return highHash_[i].second;
            if (highHash_[i].first == 0) return 0;
        }
    }

    std::array<unsigned char, 256> byteKey_{};
    std::array<unsigned char, 0x500> charKey_{};     // character below U+0500 -> key of its folded form
    std::array<bool, 128> asciiSame_{};              // the font writes the ASCII byte as itself       // converter byte -> key, 0 = none/blank
    std::array<unsigned char, 0x500> lowCharKey_{};  // folded char below U+0500 -> key
    std::vector<std::pair<char32_t, unsigned char>> highCharKey_;  // the rest, while building
    std::array<std::pair<char32_t, unsigned char>, 256> highHash_{};  // the same, for lookup
};

}  // namespace numberwords::parsing
