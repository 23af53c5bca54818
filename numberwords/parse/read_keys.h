// The first step of the lenient parse: a text becomes the letter keys of its
// readings. A text is read as UTF-8 and as the language's single-byte code;
// the second reading is kept only where it can differ from the first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language_parser.h"

namespace numberwords::parsing {

struct KeyReadings {
    std::string storage[2];    // reused from text to text
    std::string rewritten[2];  // the keys after the spelling variants, where they changed
    std::string_view keys[2];  // what the parse looks up: the keys after the variants
    std::string_view raw[2];   // the keys as read, before the variants
    int count = 0;             // how many different readings the text has (0 to 2)

    std::span<const std::string_view> Keys() const { return {keys, static_cast<std::size_t>(count)}; }
};

void ReadKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings);

// The keys as read, before the variants (`keys` and `raw` alike), from the
// text or from the text decoded once for many languages; RewriteReading then
// rewrites one reading's keys by the variants.
void ReadPlainKeys(const LanguageParser& parser, std::string_view text, KeyReadings& readings);
void ReadPlainKeys(const LanguageParser& parser, std::string_view text, const DecodedText& decoded,
                   KeyReadings& readings);
// True when the variants changed the reading's keys.
bool RewriteReading(const LanguageParser& parser, KeyReadings& readings, int r);

// The same for the language at `position` (count 0 past the table). The
// lenient parse is a function of these keys: two texts whose readings have
// the same keys, both as read and rewritten, get the same answer.
void ReadKeys(std::size_t position, std::string_view text, KeyReadings& readings);

// The lenient parse by the rule alone (parse.cpp), into `numbers` (cleared):
// every reading rewritten and looked up by its rewritten keys. ParseLenient
// gives the same answer, but first looks a reading up by its keys as read,
// which finds the words as the converter writes them without rewriting.
void ParseByRule(std::size_t position, std::string_view text, std::vector<std::int32_t>& numbers);

}  // namespace numberwords::parsing
