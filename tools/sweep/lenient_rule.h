// What the parse proof needs to know of the lenient rule beyond
// numberwords/parse.h: the variant spellings it accepts, whether it folds
// accents, and the letter keys it reads from a text. The one place that
// knows where the library keeps them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "parse/read_keys.h"

namespace proof {

// A spelling the rule accepts for a piece of the converter's words (UTF-8,
// lower case): `Written` stands for `Own`.
struct SpellingVariant {
    std::string_view Own;
    std::string_view Written;
};

std::span<const SpellingVariant> SpellingVariants(std::size_t position);

// Whether the rule reads a letter without its accent as the letter.
bool FoldsAccents(std::size_t position);

// The letter keys of a text's readings. The lenient parse is a function of
// them: two texts whose readings have the same keys get the same answer.
using numberwords::parsing::KeyReadings;
void ReadKeys(std::size_t position, std::string_view text, KeyReadings& readings);
bool SameKeys(const KeyReadings& a, const KeyReadings& b);

}  // namespace proof
