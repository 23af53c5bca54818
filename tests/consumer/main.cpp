/*
 * Spells 30 in German through the language table, lists the range "30" to "30", and returns 1
 * unless the single row holds the same words.
 */
#include <cstdio>
#include <string>

#include <listing/listing.h>
#include <numberwords/display_code.h>
#include <numberwords/language_table.h>

int main() {
    const auto german = numberwords::FindLanguage("de");
    // Tested before *german is read, since an empty optional holds no index.
    if (!german || numberwords::LanguageTable.empty()) return 1;
    const std::string words = numberwords::LanguageTable[*german].Spell(30);
    // The listing reaches the same converter through the same table.
    const listing::ListingResult listed = listing::ListRange("30", "30", *german);
    if (listed.Rows.size() != 1 || listed.Rows[0].Words != words) return 1;
    std::printf("%s\n", numberwords::WordsToUtf8(words, numberwords::LanguageFont(*german)).c_str());
}
