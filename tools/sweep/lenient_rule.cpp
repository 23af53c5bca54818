#include "lenient_rule.h"

#include "parse/language_parser.h"

namespace proof {

// Until the library shows its table: no variant spellings, no folded accents.
std::span<const SpellingVariant> SpellingVariants(std::size_t) { return {}; }

bool FoldsAccents(std::size_t) { return false; }

void ReadKeys(std::size_t position, std::string_view text, KeyReadings& readings) {
    numberwords::parsing::ReadKeys(numberwords::parsing::ParserOf(position), text, readings);
}

bool SameKeys(const KeyReadings& a, const KeyReadings& b) {
    if (a.count != b.count) return false;
    if (a.count < 2) return a.count == 0 || a.keys[0] == b.keys[0];
    return (a.keys[0] == b.keys[0] && a.keys[1] == b.keys[1]) || (a.keys[0] == b.keys[1] && a.keys[1] == b.keys[0]);
}

}  // namespace proof
