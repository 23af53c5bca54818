/*
 * Registers the carried fonts that the system lacks and releases them later. CheckFonts looks up
 * each slot's face by binary search, which relies on SortFamilies having used the same comparison,
 * and sends a missing one through LoadFontResource. FontLoaded and FontHandles carry the outcome
 * to later checks and to ReleaseFonts.
 */
#include "display_fonts.h"

#include <algorithm>

namespace displayfonts {
namespace {

char Folded(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Folded(x) < Folded(y); });
}

}  // namespace

void SortFamilies(std::vector<std::string>& families) { std::sort(families.begin(), families.end(), LessIgnoringCase); }

bool ContainsFamily(const std::vector<std::string>& sortedFamilies, const std::string& face) {
    const auto it = std::lower_bound(sortedFamilies.begin(), sortedFamilies.end(), face, LessIgnoringCase);
    // lower_bound finds the first family not less than face; the two are equal only if face is not
    // less than it either.
    return it != sortedFamilies.end() && !LessIgnoringCase(face, *it);
}

void DisplayFonts::CheckFonts() {
    std::vector<std::string> families = platform_.ScreenFonts();  // a temporary copy
    SortFamilies(families);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (FontLoaded[slot]) continue;
        if (ContainsFamily(families, kFontSlots[slot].FaceName)) continue;
        // If this throws, the flag stays false and the next check tries the slot again.
        FontLoaded[slot] = LoadFontResource(kFontSlots[slot].ResourceName, slot);
    }
}

bool DisplayFonts::LoadFontResource(const std::string& resourceName, int slot) {
    const std::vector<unsigned char> data = platform_.ReadResource(kFontResourceType, resourceName);
    FontHandles[slot] = platform_.AddFontMemResource(data);
    return true;
}

void DisplayFonts::ReleaseFonts() {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        if (FontLoaded[slot]) platform_.RemoveFontMemResource(FontHandles[slot]);
    }
}

}  // namespace displayfonts
