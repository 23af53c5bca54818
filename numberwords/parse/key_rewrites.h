// The spelling variants of a language (spelling_variants.h) as rewrites of
// letter keys: both the converter's words and a person's text are rewritten
// to the same form before their keys are compared, so that either spelling
// of a piece matches the other.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "letter_keys.h"
#include "spelling_variants.h"

namespace numberwords::parsing {

class KeyRewrites {
public:
    // `pieces`: the keys of the pieces of the converter's words. With
    // `onlyInPieces`, only the rules whose form occurs in a piece are kept:
    // the rewrites of the words.
    KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants, std::string_view hundredMillion,
                const std::vector<std::string>& pieces, bool onlyInPieces);

    bool empty() const { return rules_.empty() && hundredMillion_ == 0; }

    // Rewrites keys[0, size) where they lie and returns their new number;
    // `changed` is set when anything changed. No form is longer than the one
    // it stands for.
    std::size_t RewriteInPlace(char* keys, std::size_t size, bool& changed) const;
    void Apply(std::string& keys) const;

    // Whether the rewrites of a text's keys may make them longer: where they
    // hold the sign of a hundred million, which ApplyToText handles.
    bool Lengthens(std::string_view keys) const {
        return hundredMillion_ != 0 && keys.find(hundredMillion_) != std::string_view::npos;
    }
    // Rewrites the keys of a text; true when anything changed.
    bool ApplyToText(std::string& keys) const;

private:
    using Rule = std::pair<std::string, std::string>;  // keys of a form -> of the shortest form of its piece

    // The longest rule whose form begins at `at`, or null.
    const Rule* RuleAt(std::string_view keys, std::size_t at) const;
    // Whether the form of rule `r` begins at `at`.
    bool FormAt(std::string_view keys, std::size_t at, std::size_t r) const;
    // Appends the forms whose anchor is the pair at `j`; false when there
    // are too many to hold.
    template <typename Add>
    bool FindAnchoredAt(std::string_view keys, std::size_t j, const Add& add) const;
    // RewriteInPlace by trying every place: for keys that hold very many forms.
    std::size_t RewriteEveryPlace(char* keys, std::size_t size, bool& changed) const;

    char hundredMillion_ = 0;                 // the key of the sign of a hundred million, 0 for none
    char myriad_ = 0;                         // the key of the myriad sign
    std::vector<Rule> rules_;                 // by first key, the longer first
    std::vector<std::uint32_t> prefixes_;     // of each rule, its first four keys (or fewer) as loaded
    std::vector<std::uint32_t> prefixMasks_;  // the bytes of those keys in the loaded four
    std::array<std::pair<std::uint16_t, std::uint16_t>, 256> byFirstKey_{};  // first key -> rules_[begin, end)
    // Each rule of two keys or more is found by its anchor, the pair of keys
    // of its form that is rarest in the words, `offset` keys after the
    // form's beginning; the pairs of a text are looked up by a hash of 12
    // bits, and most of its places find no anchor there.
    static std::uint16_t PairOf(std::string_view keys, std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(keys[at]) << 8 |
                                          static_cast<unsigned char>(keys[at + 1]));
    }
    static std::uint16_t Bucket(std::uint16_t pair) {
        return static_cast<std::uint16_t>((pair * 0x9E37u) >> 4 & 0xFFF);
    }
    struct Anchored {
        std::uint16_t bucket;
        std::uint8_t offset;
        std::uint16_t rule;
    };
    std::vector<Anchored> anchored_;  // by bucket
    std::vector<std::pair<std::uint16_t, std::uint16_t>> byAnchor_ =
        std::vector<std::pair<std::uint16_t, std::uint16_t>>(4096);              // bucket -> anchored_[begin, end)
    std::vector<std::uint64_t> anchorPairs_ = std::vector<std::uint64_t>(1024);  // bit pair: some form's anchor
    // The anchors' first and second keys, each repeated in all eight bytes,
    // when they are few enough to be looked for eight places at a time.
    static constexpr std::size_t kMostScanned = 6;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> scannedAnchors_;
    std::vector<std::uint16_t> singles_;  // the rules of one key
};

}  // namespace numberwords::parsing
