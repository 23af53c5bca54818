// What the parse proof needs to know of the lenient rule beyond
// numberwords/parse.h: the variant spellings it accepts, whether it folds
// accents, and the letter keys it reads from a text. The one place that
// knows where the library keeps them.
#pragma once

#include <cstddef>
#include <string_view>

#include "parse/read_keys.h"
#include "parse/spelling_variants.h"

namespace proof {

// A spelling the rule accepts for a piece of the converter's words (UTF-8,
// lower case), per language, and whether it reads a letter without its
// accent as the letter.
using numberwords::parsing::FoldsAccents;
using numberwords::parsing::SpellingVariant;
using numberwords::parsing::SpellingVariants;

// The letter keys of a text's readings, as read and rewritten. The lenient
// parse is a function of them: two texts whose readings have the same keys,
// both as read and rewritten, get the same answer.
using numberwords::parsing::KeyReadings;
using numberwords::parsing::ReadKeys;
bool SameKeys(const KeyReadings& a, const KeyReadings& b);

// The lenient parse by the rule alone, without ParseLenient's first lookup
// of the keys as read.
using numberwords::parsing::ParseByRule;

}  // namespace proof
