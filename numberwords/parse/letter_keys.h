// The letters of one language as a person may type them: each letter of
// the language's words gets one key byte, shared by its upper and lower case,
// by its UTF-8 and single-byte forms and, where the language's rule folds
// accents, by its forms with and without them. Blanks, hyphens, commas and
// invisible characters get none; the sharp s gets the two keys of "ss". Two
// texts match leniently when their keys are the same.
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
// become i, capital sharp s becomes sharp s. Other characters are returned
// unchanged.
char32_t FoldCase(char32_t c);

// A lower-case Latin or Greek letter without its accents (tonos and
// dialytika in Greek); other characters unchanged.
char32_t BaseLetter(char32_t c);

bool IsBlank(char32_t c);

// Characters that only separate words or show nothing: blanks (also the
// no-break ones), hyphens, commas, soft hyphens, zero-width spaces and
// joiners, byte-order marks; with `foldAccents` also the combining accents.
bool IsSkipped(char32_t c, bool foldAccents);

// A text read as UTF-8 once for all languages (Identify): its characters
// without those every language skips. `valid`: whether it is UTF-8 at all;
// `asciiLength`: how long its leading run of ASCII is.
struct DecodedText {
    std::u32string chars;
    bool valid = false;
    std::size_t asciiLength = 0;
    std::size_t size = 0;                  // of the text in bytes
    std::array<std::uint64_t, 2> ascii{};  // bit c: the ASCII character c occurs
};
void DecodeText(std::string_view text, DecodedText& decoded);

class LetterKeys {
public:
    // `usedBytes`: every byte the language's words hold; `moreLetters`:
    // letters that only its spelling variants write (UTF-8), which get keys
    // no byte of its words has.
    LetterKeys(DisplayFont font, std::string_view usedBytes, bool foldAccents, std::string_view moreLetters = {});

    // The keys of converter bytes.
    std::string KeysOfWords(std::string_view words) const;
    // Appends the keys of converter bytes to `out`; false if a byte is not
    // one of the language's letters (cannot happen for converter text).
    bool AppendKeysOfWords(std::string_view words, std::string& out) const;

    // The keys of text in the language's single-byte code; false at a byte
    // that is not one of the language's letters or when there are more than
    // `maxKeys` keys. The byte at `checkFrom` is looked at first: a text
    // read as UTF-8 before mostly fails at its first byte that is not ASCII.
    // Written into `storage` and seen through `keys`, as KeysOfUtf8 does.
    bool KeysOfSingleBytes(std::string_view text, std::size_t maxKeys, std::string& storage, std::string_view& keys,
                           std::size_t checkFrom = 0) const;

    // The keys of the text read as UTF-8, written into `storage` (which only
    // grows, so that a reused one is not filled anew for every text) and
    // seen through `keys`; false when it is not valid UTF-8, holds a
    // character the language never writes, or more than `maxKeys` keys.
    // `asciiLength`: how long the text's leading run of ASCII is (on
    // failure, as far as it was read, or 0).
    bool KeysOfUtf8(std::string_view text, std::size_t maxKeys, std::string& storage, std::string_view& keys,
                    std::size_t& asciiLength) const;
    // The same keys as KeysOfUtf8 gives for the text, from its decoded
    // characters; stops at the first character the language never writes.
    bool KeysOfDecoded(const DecodedText& text, std::size_t maxKeys, std::string& storage,
                       std::string_view& keys) const;
    // Whether every ASCII character has the same key in the UTF-8 and the
    // single-byte reading, so that the readings of plain ASCII are one.
    bool AsciiReadsAlike() const { return asciiReadsAlike_; }
    // The same for the ASCII characters of one text (bits as in DecodedText).
    bool AsciiReadsAlike(const std::array<std::uint64_t, 2>& seen) const {
        return ((seen[0] & asciiDiffers_[0]) | (seen[1] & asciiDiffers_[1])) == 0;
    }

    // Whether the converter bytes `words` have exactly `keys` as their keys.
    // The words' keys are gathered without a branch per byte (a byte without
    // a key writes one that the next overwrites) and compared at once. One
    // table entry a byte gives its keys and how many they are (0 to 2), four
    // bytes a step.
    bool WordsHaveKeys(std::string_view words, std::string_view keys) const {
        unsigned char mine[kMostGathered];
        if (words.size() > kMostGatheredBytes) return WordsHaveKeysByByte(words, keys);
        const std::size_t k = GatherKeys(words, mine);
        return k == keys.size() && (k == 0 || std::memcmp(mine, keys.data(), k) == 0);
    }
    // The keys of converter bytes (at most kMostGatheredBytes of them) into
    // `out` (room for kMostGathered), without a branch per byte: a byte
    // without a key writes one that the next overwrites. Returns their
    // number.
    static constexpr std::size_t kMostGatheredBytes = 256;
    static constexpr std::size_t kMostGathered = 2 * kMostGatheredBytes + 2;
    std::size_t GatherKeys(std::string_view words, unsigned char* out) const {
        const std::size_t size = words.size();
        const auto* bytes = reinterpret_cast<const unsigned char*>(words.data());
        std::size_t k = 0;
        const auto gather = [&](unsigned char c) {
            const std::uint32_t entry = wordByteEntry_[c];
            out[k] = static_cast<unsigned char>(entry);
            out[k + 1] = static_cast<unsigned char>(entry >> 8);
            k += entry >> 16 & 3;
        };
        std::size_t i = 0;
        for (; i + 4 <= size; i += 4) {
            for (std::size_t j = 0; j < 4; ++j) gather(bytes[i + j]);
        }
        for (; i < size; ++i) gather(bytes[i]);
        return k;
    }
    bool WordsHaveKeysByByte(std::string_view words, std::string_view keys) const {
        std::string mine;
        AppendKeysOfWords(words, mine);
        return mine == keys;
    }

private:
    unsigned char KeyOfFolded(char32_t c) const {
        if (c < lowCharKey_.size()) return lowCharKey_[c];
        // The few letters above (the Japanese signs) in a small open hash.
        for (std::size_t i = c % highHash_.size();; i = (i + 1) % highHash_.size()) {
            if (highHash_[i].first == c) return highHash_[i].second;
            if (highHash_[i].first == 0) return 0;
        }
    }
    unsigned char KeyOfLetter(char32_t folded) const {
        if (folded < lowCharKey_.size()) return lowCharKey_[folded];
        for (const auto& e : highCharKey_) {
            if (e.first == folded) return e.second;
        }
        return 0;
    }
    // The character as the rule compares it: lower case, and without its
    // accents where they fold.
    char32_t Folded(char32_t c) const {
        const char32_t lower = FoldCase(c);
        return foldAccents_ ? BaseLetter(lower) : lower;
    }
    // The keys and their count (0 to 2) of one character, as in wordByteEntry_.
    std::uint32_t EntryOf(char32_t c) const;
    // Writes the keys of a character that has no key of its own in charKey_
    // (skipped, or the sharp s) at `out` and returns where they end; null
    // when it is none of the language's letters or the keys do not fit
    // before `limit`. (A pointer returned, not one passed by reference, so
    // that the caller's stays in a register.)
    char* WriteSpecial(char32_t c, char* out, const char* limit) const;

    bool foldAccents_;
    unsigned char sharpS_ = 0;  // the key of 's', which the sharp s writes twice; 0 for none
    // Converter byte -> key | second key << 8 | number of keys << 16 | kRead
    // (a letter or skipped; 0: not the language's).
    static constexpr std::uint32_t kRead = 1u << 24;
    std::array<std::uint32_t, 256> wordByteEntry_{};
    // Character of the Basic Multilingual Plane -> key of its folded form,
    // so that the letters of every script here take one lookup.
    std::vector<unsigned char> charKey_ = std::vector<unsigned char>(0x10000);
    std::array<std::uint32_t, 256> singleByteEntry_{};  // byte of the single-byte code, as wordByteEntry_
    // ASCII character -> key | (not skipped) << 8: what the UTF-8 reading
    // writes for it and how far it moves on.
    std::array<std::uint16_t, 128> asciiStep_{};
    bool asciiReadsAlike_ = false;                 // every ASCII character has the same key in both readings
    std::array<std::uint64_t, 2> asciiDiffers_{};  // bit c: the ASCII character c does not
    // Three-byte letters by their last two bytes, as one 16-bit load: the
    // lead byte << 8 | key of the one letter that ends so (0 for none, or
    // for several). Empty for a language without such letters.
    std::vector<std::uint16_t> threeByteLetter_;
    std::array<unsigned char, 0x500> lowCharKey_{};                   // folded char below U+0500 -> key
    std::vector<std::pair<char32_t, unsigned char>> highCharKey_;     // the rest, while building
    std::array<std::pair<char32_t, unsigned char>, 256> highHash_{};  // the same, for lookup
};

}  // namespace numberwords::parsing
