// The font check against a recording fake platform: what is registered and
// released, in which order, with which handles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "display_fonts.h"

using displayfonts::DisplayFonts;
using displayfonts::FontHandle;

namespace {

// Logs reads, registrations and releases in one list, so that tests can compare their order across
// the three kinds. ScreenFonts leaves no entry, so the expected lists and call counts leave it
// out.
class FakePlatform : public displayfonts::FontPlatform {
public:
    std::vector<std::string> installed;
    std::set<std::string> missingResources;  // stored names (upper case)
    bool failRegistration = false;
    std::vector<std::string> calls;
    // Goes up by one with each successful registration, so a handle tells which registration it
    // came from: the first gets 100.
    FontHandle nextHandle = 100;

    const std::vector<std::string>& ScreenFonts() override { return installed; }
    std::vector<unsigned char> ReadResource(const std::string& type, const std::string& name) override {
        // Resources are looked up by the upper-case name, while the log and the exception keep the
        // name as it was passed. That is why a test expects "read RT_RCDATA/numcyril" followed by
        // "add NUMCYRIL". The cast to unsigned char is needed because toupper is undefined for
        // negative values.
        std::string stored;
        for (char c : name) stored += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Logged before the lookup can throw, so a failed read still shows in the list.
        calls.push_back("read " + type + "/" + name);
        if (missingResources.count(stored)) throw displayfonts::ResourceNotFound(name);
        return std::vector<unsigned char>(stored.begin(), stored.end());  // stands in for the font file
    }
    FontHandle AddFontMemResource(const std::vector<unsigned char>& data) override {
        calls.push_back("add " + std::string(data.begin(), data.end()));
        // A failure returns 0 and uses up no handle number.
        return failRegistration ? 0 : nextHandle++;
    }
    void RemoveFontMemResource(FontHandle handle) override { calls.push_back("remove " + std::to_string(handle)); }
};

}  // namespace

TEST(DisplayFonts, NoneInstalledRegistersAllFourInSlotOrderAndReleasesThem) {
    FakePlatform platform;
    platform.installed = {"DejaVu Sans", "Verdana"};
    DisplayFonts fonts(platform);
    fonts.CheckFonts();
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"read RT_RCDATA/numcyril",
                                        "add NUMCYRIL",
                                        "read RT_RCDATA/numlatin",
                                        "add NUMLATIN",
                                        "read RT_RCDATA/numgreek",
                                        "add NUMGREEK",
                                        "read RT_RCDATA/numjapan",
                                        "add NUMJAPAN"}));
    // Cleared so that the next comparison sees the releases alone.
    platform.calls.clear();
    fonts.ReleaseFonts();
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"remove 100", "remove 101", "remove 102", "remove 103"}));
}

TEST(DisplayFonts, AnInstalledFaceInAnyCaseIsLeftToTheSystem) {
    for (const char* installed : {"NumGreek", "numgreek", "NUMGREEK"}) {
        FakePlatform platform;
        platform.installed = {"Arial", installed, "Zapf"};
        DisplayFonts fonts(platform);
        fonts.CheckFonts();
        fonts.ReleaseFonts();
        // Slot 3 is NumGreek, third in the registration order. Its flag stays false, and the
        // release goes by the other three slots, hence three "remove" entries below.
        EXPECT_FALSE(fonts.FontLoaded[3]) << installed;
        for (const auto& call : platform.calls) EXPECT_EQ(call.find("numgreek"), std::string::npos) << call;
        EXPECT_EQ(std::count_if(platform.calls.begin(),
                                platform.calls.end(),
                                [](const std::string& c) { return c.rfind("remove", 0) == 0; }),
                  3);
    }
}

TEST(DisplayFonts, RepeatedActivationsRegisterNothingTwice) {
    FakePlatform platform;
    DisplayFonts fonts(platform);
    for (int i = 0; i < 5; ++i) fonts.CheckFonts();
    // Four slots with one read and one add each make 8; a second round of registrations would make
    // 16.
    EXPECT_EQ(platform.calls.size(), 8u);
    platform.calls.clear();
    fonts.ReleaseFonts();
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"remove 100", "remove 101", "remove 102", "remove 103"}));
}

TEST(DisplayFonts, AMissingResourceStopsTheCheckAndIsRetriedNextTime) {
    FakePlatform platform;
    // Given in upper case, the form in which ReadResource looks names up.
    platform.missingResources = {"NUMLATIN"};
    DisplayFonts fonts(platform);
    try {
        fonts.CheckFonts();
        FAIL() << "expected ResourceNotFound";
    } catch (const displayfonts::ResourceNotFound& e) {
        EXPECT_STREQ(e.what(), "Resource numlatin not found");
    }
    // The exception comes out of the middle of the check: slot 1 keeps its registration, slot 2 is
    // not marked, and slots 3 and 4 are not reached, as the call list shows.
    EXPECT_TRUE(fonts.FontLoaded[1]);
    EXPECT_FALSE(fonts.FontLoaded[2]);
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"read RT_RCDATA/numcyril", "add NUMCYRIL", "read RT_RCDATA/numlatin"}));
    // The resource is there at the next activation: slot 1 stays as it was.
    platform.missingResources.clear();
    // Leaves only the calls of the second check, which must start at numlatin and not read
    // numcyril again.
    platform.calls.clear();
    fonts.CheckFonts();
    EXPECT_EQ(platform.calls,
              (std::vector<std::string>{"read RT_RCDATA/numlatin",
                                        "add NUMLATIN",
                                        "read RT_RCDATA/numgreek",
                                        "add NUMGREEK",
                                        "read RT_RCDATA/numjapan",
                                        "add NUMJAPAN"}));
    // Still the handle from the first check; registering slot 1 again would have given a later
    // number.
    EXPECT_EQ(fonts.FontHandles[1], 100u);
}

// The flag, not the handle, decides whether a slot is tried again. With every handle 0 the second
// check still adds no calls, so the total stays at 8.
TEST(DisplayFonts, AFailedRegistrationCountsAsRegisteredWithAZeroHandle) {
    FakePlatform platform;
    platform.failRegistration = true;
    DisplayFonts fonts(platform);
    fonts.CheckFonts();
    fonts.CheckFonts();
    // Slots count from 1, so index 0 of both arrays is left out.
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_TRUE(fonts.FontLoaded[slot]);
        EXPECT_EQ(fonts.FontHandles[slot], 0u);
    }
    EXPECT_EQ(platform.calls.size(), 8u);
}

TEST(DisplayFonts, FamilySearchIgnoresCase) {
    std::vector<std::string> families = {"b", "NumLatin", "Arial", "numcyril", "Zeta"};
    // Sorted in place before the searches. The mixed case matters: by plain byte order "Zeta"
    // would come before "b", and "numcyril" after "NumLatin".
    displayfonts::SortFamilies(families);
    EXPECT_TRUE(displayfonts::ContainsFamily(families, "NUMCYRIL"));
    EXPECT_TRUE(displayfonts::ContainsFamily(families, "arial"));
    EXPECT_FALSE(displayfonts::ContainsFamily(families, "NumGreek"));
    // An empty list is a valid input and contains nothing.
    EXPECT_FALSE(displayfonts::ContainsFamily({}, "NumGreek"));
}
