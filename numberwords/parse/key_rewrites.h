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
    KeyRewrites(const LetterKeys& keys, std::span<const SpellingVariant> variants);

    bool empty() const { return rules_.empty(); }
    // Rewrites `keys` in place; true when anything changed.
    bool Apply(std::string& keys) const;

private:
    std::vector<std::pair<std::string, std::string>> rules_;  // keys of the own form -> of the written one
};

}  // namespace numberwords::parsing
