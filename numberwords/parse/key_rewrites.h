// The spelling variants of a language (spelling_variants.h) as rewrites of
// letter keys: both the converter's words and a person's text are rewritten
// to the same form before their keys are compared, so that either spelling
// of a piece matches the other.
#pragma once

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
    KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants, std::string_view hundredMillion);

    bool empty() const { return rules_.empty() && hundredMillion_ == 0; }
    // Rewrites the keys of converter words in place.
    void Apply(std::string& keys) const;
    // Rewrites the keys of a text in place; true when anything changed.
    bool ApplyToText(std::string& keys) const;

private:
    bool Rewrite(std::string& keys) const;
    char hundredMillion_ = 0;                                 // the key of the sign of a hundred million, 0 for none
    char myriad_ = 0;                                         // the key of the myriad sign
    std::vector<std::pair<std::string, std::string>> rules_;  // keys of the longer form -> of the shorter
};

}  // namespace numberwords::parsing
