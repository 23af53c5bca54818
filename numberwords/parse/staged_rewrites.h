// The spelling variants applied in two stages, each until nothing changes:
// first the variants within one word (a spelling), then those over several
// words (a word dropped or changed before another). A text and the words it
// stands for may hold different spellings of one word; only once both are
// spelt alike do the phrases of the second stage find the same places in
// both ("jeden tysiace" and "jeden tysiecy" would otherwise lose their
// "jeden" in one of the two). Repeating a stage lets a form that overlaps a
// rewritten one be found on the next pass.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "key_rewrites.h"
#include "letter_keys.h"
#include "spelling_variants.h"

namespace numberwords::parsing {

class StagedRewrites {
public:
    StagedRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants, std::string_view hundredMillion,
                   const std::vector<std::string>& pieces, bool onlyInPieces);

    bool empty() const { return words_.empty() && phrases_.empty(); }
    std::size_t RewriteInPlace(char* keys, std::size_t size, bool& changed) const;
    void Apply(std::string& keys) const;
    bool ApplyToText(std::string& keys) const;

private:
    // Rewrites keys[0, size) by `stage` until nothing changes (or a few passes).
    static std::size_t UntilSettled(const KeyRewrites& stage, char* keys, std::size_t size, bool& changed);

    KeyRewrites words_;    // variants within one word, and the sign of a hundred million
    KeyRewrites phrases_;  // variants over several words
};

}  // namespace numberwords::parsing
