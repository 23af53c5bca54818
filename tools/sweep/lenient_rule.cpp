#include "lenient_rule.h"

namespace proof {

// Until the library shows more of its rule than numberwords/parse.h: no
// variant spellings, no folded accents, and no keys, so that every form is
// parsed.
std::span<const SpellingVariant> SpellingVariants(std::size_t) { return {}; }

bool FoldsAccents(std::size_t) { return false; }

bool ReadKeys(std::size_t, std::string_view, KeyReadings& readings) {
    readings.count = 0;
    return false;
}

bool KeyReadings::SameAs(const KeyReadings& other) const {
    if (count != other.count) return false;
    if (count == 1) return keys[0] == other.keys[0];
    return count == 0 || (keys[0] == other.keys[0] && keys[1] == other.keys[1]) ||
           (keys[0] == other.keys[1] && keys[1] == other.keys[0]);
}

}  // namespace proof
