#include "read_keys.h"

#include "numberwords/language_table.h"

namespace numberwords::parsing {
namespace {

// Room for the keys before the variants shorten them; the grammar takes no
// text longer than its longest after them.
std::size_t MostKeys(const LanguageParser& parser) { return 2 * parser.lenient.LongestText() + 16; }

// The rest of ReadInto once the UTF-8 reading is made. `alike`: the text is
// ASCII that reads the same as single bytes.
int AddSingleByteReading(const LanguageParser& parser, std::string_view text, bool utf8, std::size_t ascii, bool alike,
                         KeyReadings& readings) {
    const std::size_t most = MostKeys(parser);
    if (utf8 && alike) return 1;
    // The single-byte reading mostly fails at the first byte that is not
    // ASCII, which the UTF-8 reading found.
    if (!parser.keys.KeysOfSingleBytes(text, most, readings.storage[1], readings.keys[1], ascii)) return utf8 ? 1 : 0;
    if (!utf8) {
        readings.keys[0] = readings.keys[1];
        return 1;
    }
    return readings.keys[1] == readings.keys[0] ? 1 : 2;
}

int ReadInto(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    std::size_t ascii = 0;
    const bool utf8 = parser.keys.KeysOfUtf8(text, MostKeys(parser), readings.storage[0], readings.keys[0], ascii);
    const bool alike = ascii == text.size() && parser.keys.AsciiReadsAlike();
    return AddSingleByteReading(parser, text, utf8, ascii, alike, readings);
}

// The rewrites of the readings' keys.
void Rewrite(const LanguageParser& parser, KeyReadings& readings) {
    for (int r = 0; r < readings.count; ++r) RewriteReading(parser, readings, r);
    if (readings.count == 2 && readings.keys[0] == readings.keys[1]) readings.count = 1;
}

void KeepAsRead(KeyReadings& readings) {
    for (int r = 0; r < readings.count; ++r) readings.raw[r] = readings.keys[r];
}

}  // namespace

void ReadPlainKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    readings.count = ReadInto(parser, text, readings);
    KeepAsRead(readings);
}

void ReadPlainKeys(const LanguageParser& parser, std::string_view text, const DecodedText& decoded,
                   KeyReadings& readings) {
    const bool utf8 = parser.keys.KeysOfDecoded(decoded, MostKeys(parser), readings.storage[0], readings.keys[0]);
    const bool alike = decoded.asciiLength == text.size() && parser.keys.AsciiReadsAlike(decoded.ascii);
    readings.count = AddSingleByteReading(parser, text, utf8, decoded.asciiLength, alike, readings);
    KeepAsRead(readings);
}

bool RewriteReading(const LanguageParser& parser, KeyReadings& readings, int r) {
    if (parser.rewrites.empty()) return false;
    std::string& rewritten = readings.rewritten[r];
    rewritten = readings.raw[r];
    if (!parser.rewrites.ApplyToText(rewritten)) return false;
    readings.keys[r] = rewritten;
    return true;
}

void ReadKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings) {
    ReadPlainKeys(parser, text, readings);
    Rewrite(parser, readings);
}

void ReadKeys(std::size_t position, std::string_view text, KeyReadings& readings) {
    if (position >= LanguageTable.size()) {
        readings.count = 0;
        return;
    }
    ReadKeys(ParserOf(position), text, readings);
}

}  // namespace numberwords::parsing
