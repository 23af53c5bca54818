/*
 * Looks up rows of one constant language table by zero-based position; a position past the end
 * throws in one lookup and gives a fallback value in the others.
 */
#include "numberwords/language_table.h"

#include <stdexcept>
#include <string>

#include "numberwords/language_rows.h"

namespace numberwords {

// Constant-initialised, so that it is ready before any other static object.
constinit const std::span<const LanguageEntry> LanguageTable{kLanguageRows};

const LanguageEntry& Language(std::size_t position) {
    // The span's own indexing need not check bounds, so size() itself must be refused here.
    if (position >= LanguageTable.size()) {
        throw std::out_of_range("no language at position " + std::to_string(position));
    }
    return LanguageTable[position];
}

std::string_view LanguageCode(std::size_t position) {
    return position < LanguageTable.size() ? LanguageTable[position].Code : std::string_view{};
}

// Never throws: past the end the answer is Verdana.
DisplayFont LanguageFont(std::size_t position) {
    return position < LanguageTable.size() ? LanguageTable[position].Font : DisplayFont::Verdana;
}

}  // namespace numberwords
