// The functions the JavaScript side calls in the WebAssembly module.
//
// Texts cross the boundary through two buffers: the caller writes its input
// (a language name, bound texts) into the input buffer, and each call leaves
// its answer in the result buffer, from which the caller copies it before
// the next call. Numbers and positions travel as plain arguments.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "listing/listing.h"
#include "numberwords/language_table.h"

namespace {

std::string input;
std::string result;

void AppendWords(std::string& out, std::int32_t n, std::size_t position) {
    numberwords::AppendWordsUtf8(out, numberwords::LanguageTable[position].Spell(n),
                                 numberwords::LanguageFont(position));
}

void AppendUint32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

}  // namespace

extern "C" {

// Room for `size` bytes of input; the caller writes them there.
char* zl_input(std::size_t size) {
    input.resize(size);
    return input.data();
}

const char* zl_result() { return result.data(); }
std::size_t zl_result_size() { return result.size(); }

// The position named by the input text (position, caption or code), or -1.
int zl_find_language() {
    const auto position = numberwords::FindLanguage(input);
    return position ? static_cast<int>(*position) : -1;
}

// One line per language: position, code, caption (UTF-8) and font face,
// separated by tabs.
void zl_languages() {
    result.clear();
    for (std::size_t p = 0; p < numberwords::LanguageTable.size(); ++p) {
        const auto& entry = numberwords::LanguageTable[p];
        result += std::to_string(p);
        result += '\t';
        result += entry.Code;
        result += '\t';
        numberwords::AppendWordsUtf8(result, entry.Caption, numberwords::DisplayFont::Verdana);
        result += '\t';
        result += entry.FontName;
        result += '\n';
    }
}

// The words of n: UTF-8 when `utf8` is set, else the converter's own bytes.
void zl_spell(std::int32_t n, int position, int utf8) {
    const auto p = static_cast<std::size_t>(position);
    result.clear();
    if (utf8) {
        AppendWords(result, n, p);
    } else {
        result = numberwords::LanguageTable[p].Spell(n);
    }
}

// The words of first, first + 1, ... (count numbers) in UTF-8, each ended by
// a line feed, which no word contains: a control byte reads as U+FFFD.
void zl_spell_range(std::int32_t first, std::uint32_t count, int position) {
    const auto p = static_cast<std::size_t>(position);
    result.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
        AppendWords(result, static_cast<std::int32_t>(static_cast<std::uint32_t>(first) + i), p);
        result += '\n';
    }
}

// The window's listing of the bound texts in the input (the first
// `fromSize` bytes are the lower bound's text, the rest the upper's).
// Result: the corrected lower and upper values (two signed 32-bit
// numbers), the two changed flags (one byte each, two bytes of padding),
// the byte lengths of the two corrected texts and the row count (32 bits
// each, little-endian), then the two texts, then "numeral TAB words LF" per row.
void zl_list_range(std::size_t fromSize, int position) {
    const auto p = static_cast<std::size_t>(position);
    const std::string_view all = input;
    const listing::Bounds bounds = listing::CorrectBounds(all.substr(0, fromSize), all.substr(fromSize));
    std::string rows;
    std::uint32_t rowCount = 0;
    const numberwords::DisplayFont font = numberwords::LanguageFont(p);
    listing::ForEachRow(bounds, p, [&](std::string_view numeral, const std::string& words) {
        rows += numeral;
        rows += '\t';
        numberwords::AppendWordsUtf8(rows, words, font);
        rows += '\n';
        ++rowCount;
    });
    result.clear();
    AppendUint32(result, static_cast<std::uint32_t>(bounds.From));
    AppendUint32(result, static_cast<std::uint32_t>(bounds.To));
    result += static_cast<char>(bounds.FromChanged);
    result += static_cast<char>(bounds.ToChanged);
    result += std::string(2, '\0');
    AppendUint32(result, static_cast<std::uint32_t>(bounds.FromText.size()));
    AppendUint32(result, static_cast<std::uint32_t>(bounds.ToText.size()));
    AppendUint32(result, rowCount);
    result += bounds.FromText;
    result += bounds.ToText;
    result += rows;
}

}  // extern "C"
