#include "spelling_variants.h"

#include "numberwords/language_table.h"

namespace numberwords::parsing {

std::span<const SpellingVariant> SpellingVariants(std::size_t position) {
    if (position >= LanguageTable.size()) return {};
    return {};
}

bool FoldsAccents(std::size_t position) {
    if (position >= LanguageTable.size()) return false;
    return false;
}

}  // namespace numberwords::parsing
