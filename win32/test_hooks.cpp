/*
 * Passes font calls on to the wrapped platform and logs registrations, releases and simulated
 * missing resources, a registration under the name of the resource read last, so each read must be
 * followed by its own registration before the next.
 */
#include "test_hooks.h"

#include <cstdio>
#include <cstdlib>

namespace testhooks {

void Log(const std::string& line) {
    const char* path = std::getenv("ZIFFERLINGE_FONT_LOG");
    if (path == nullptr || *path == '\0') return;
    // Opening and closing the file for each line lets another process read it at once; if the file
    // cannot be opened, the line is dropped.
    if (std::FILE* file = std::fopen(path, "ab")) {
        std::fputs((line + "\n").c_str(), file);
        std::fclose(file);
    }
}

std::vector<unsigned char> RecordingFontPlatform::ReadResource(const std::string& type, const std::string& name) {
    const char* missing = std::getenv("ZIFFERLINGE_MISSING_RESOURCE");
    if (missing != nullptr && name == missing) {
        Log("missing " + name);
        throw displayfonts::ResourceNotFound(name);
    }
    lastResource_ = name;
    return system_.ReadResource(type, name);
}

displayfonts::FontHandle RecordingFontPlatform::AddFontMemResource(const std::vector<unsigned char>& data) {
    const displayfonts::FontHandle handle = system_.AddFontMemResource(data);
    Log("add " + lastResource_ + " " + std::to_string(data.size()) + " -> " + std::to_string(handle));
    return handle;
}

void RecordingFontPlatform::RemoveFontMemResource(displayfonts::FontHandle handle) {
    system_.RemoveFontMemResource(handle);
    Log("remove " + std::to_string(handle));
}

}  // namespace testhooks
