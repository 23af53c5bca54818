// The four display fonts the program carries: at each activation of the
// window every one that the system lacks is registered for this process
// only; at closing exactly the registered ones are released.
//
// The platform (the system's font families, the program's resources, private
// font registration) is an interface, so the logic runs without a screen.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace displayfonts {

using FontHandle = std::uintptr_t;  // 0: the registration failed

// A resource that is not there; the message is "Resource NAME not found"
// with the name as asked.
class ResourceNotFound : public std::runtime_error {
public:
    explicit ResourceNotFound(const std::string& name) : std::runtime_error("Resource " + name + " not found") {}
};

class FontPlatform {
public:
    virtual ~FontPlatform() = default;
    // The families installed on the system. Taken once, on first use, and
    // never refreshed, so it never holds a font this program registered.
    virtual const std::vector<std::string>& ScreenFonts() = 0;
    // The whole resource of that type and name (names match in any letter
    // case); throws ResourceNotFound.
    virtual std::vector<unsigned char> ReadResource(const std::string& type, const std::string& name) = 0;
    // Registers font data for this process only; 0 on failure.
    virtual FontHandle AddFontMemResource(const std::vector<unsigned char>& data) = 0;
    virtual void RemoveFontMemResource(FontHandle handle) = 0;
};

struct FontSlot {
    const char* FaceName;
    const char* ResourceName;  // as asked; stored in upper case
};

inline constexpr int kSlotCount = 4;
// Slots 1..4 in the order they are checked; index 0 is unused.
inline constexpr std::array<FontSlot, kSlotCount + 1> kFontSlots = {{
    {"", ""},
    {"NumCyril", "numcyril"},
    {"NumLatin", "numlatin"},
    {"NumGreek", "numgreek"},
    {"NumJapan", "numjapan"},
}};

inline constexpr const char* kFontResourceType = "RT_RCDATA";

class DisplayFonts {
public:
    explicit DisplayFonts(FontPlatform& platform) : platform_(platform) {}

    // The font check of an activation: slots 1 to 4 in order; a registered
    // slot is skipped, an installed face (any letter case) is left to the
    // system, a missing one is registered. A missing resource throws and
    // leaves the later slots for the next activation.
    void CheckFonts();

    // Releases every registered font with the handle of its registration.
    void ReleaseFonts();

    // Reads the font resource, registers it and keeps the handle. True once
    // the data was handed over, also when the registration returned 0.
    bool LoadFontResource(const std::string& resourceName, int slot);

    // Indexed by slot 1..4.
    std::array<bool, kSlotCount + 1> FontLoaded{};
    std::array<FontHandle, kSlotCount + 1> FontHandles{};

private:
    FontPlatform& platform_;
};

// True when `face` is in `sortedFamilies` (sorted without regard to ASCII
// letter case), compared without regard to case; a binary search.
bool ContainsFamily(const std::vector<std::string>& sortedFamilies, const std::string& face);
// Sorts families without regard to ASCII letter case.
void SortFamilies(std::vector<std::string>& families);

}  // namespace displayfonts
