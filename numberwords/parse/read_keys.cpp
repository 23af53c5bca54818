#include "read_keys.h"

#include "numberwords/language_table.h"

namespace numberwords::parsing {
namespace {

int ReadInto(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    // Room for the keys before the variants shorten them; the grammar takes
    // no text longer than its longest after them.
    const std::size_t most = 2 * parser.lenient.LongestText() + 16;
    std::size_t ascii = 0;
    const bool utf8 = parser.keys.KeysOfUtf8(text, most, readings.storage[0], readings.keys[0], ascii);
    if (utf8 && ascii == text.size() && parser.keys.AsciiReadsAlike()) return 1;
    // The single-byte reading mostly fails at the first byte that is not
    // ASCII, which the UTF-8 reading found.
    if (!parser.keys.KeysOfSingleBytes(text, most, readings.storage[1], ascii)) return utf8 ? 1 : 0;
    readings.keys[1] = readings.storage[1];
    if (!utf8) {
        readings.keys[0] = readings.keys[1];
        return 1;
    }
    return readings.keys[1] == readings.keys[0] ? 1 : 2;
}

}  // namespace

void ReadKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    readings.count = ReadInto(parser, text, readings);
    for (int r = 0; r < readings.count; ++r) readings.raw[r] = readings.keys[r];
    if (parser.rewrites.empty()) return;
    for (int r = 0; r < readings.count; ++r) {
        std::string& rewritten = readings.rewritten[r];
        rewritten = readings.keys[r];
        if (parser.rewrites.ApplyToText(rewritten)) readings.keys[r] = rewritten;
    }
    if (readings.count == 2 && readings.keys[0] == readings.keys[1]) readings.count = 1;
}

void ReadKeys(std::size_t position, std::string_view text, KeyReadings& readings) {
    if (position >= LanguageTable.size()) {
        readings.count = 0;
        return;
    }
    ReadKeys(ParserOf(position), text, readings);
}

}  // namespace numberwords::parsing
