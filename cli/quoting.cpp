#include "quoting.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "numberwords/utf8.h"

namespace cli {
namespace {

struct Range {
    char32_t first, last;
};

// Code points that show nothing, look like a blank, join or reorder text,
// or have no agreed picture; sorted.
constexpr Range kUnprintable[] = {
    {0x0000, 0x001F},    {0x007F, 0x00A0},  // controls, DEL, C1 controls, no-break space
    {0x00AD, 0x00AD},                       // soft hyphen
    {0x034F, 0x034F},                       // combining grapheme joiner
    {0x061C, 0x061C},                       // Arabic letter mark
    {0x115F, 0x1160},                       // Hangul fillers
    {0x1680, 0x1680},                       // Ogham space mark
    {0x17B4, 0x17B5},                       // Khmer inherent vowels
    {0x180B, 0x180F},                       // Mongolian selectors and vowel separator
    {0x2000, 0x200F},                       // spaces, zero-width characters, direction marks
    {0x2028, 0x202F},                       // line and paragraph separators, embeddings, overrides
    {0x205F, 0x206F},                       // spaces, joiners, invisible operators, isolates
    {0x3000, 0x3000},                       // ideographic space
    {0x3164, 0x3164},                       // Hangul filler
    {0xE000, 0xF8FF},                       // private use
    {0xFDD0, 0xFDEF},                       // non-characters
    {0xFE00, 0xFE0F},                       // variation selectors
    {0xFEFF, 0xFEFF},                       // byte-order mark, zero-width no-break space
    {0xFFA0, 0xFFA0},                       // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},                       // interlinear annotation and other specials
    {0x1BCA0, 0x1BCA3},                     // shorthand format controls
    {0x1D173, 0x1D17A},                     // musical format controls
    {0xE0000, 0xE0FFF},                     // tags, variation selectors
    {0xF0000, 0x10FFFF},                    // private use planes
};

bool Printable(char32_t c) {
    if ((c & 0xFFFE) == 0xFFFE) return false;  // the two non-characters of every plane
    const auto* after = std::upper_bound(
        std::begin(kUnprintable), std::end(kUnprintable), c, [](char32_t value, const Range& r) {
            return value < r.first;
        });
    return after == std::begin(kUnprintable) || c > std::prev(after)->last;
}

constexpr char kHex[] = "0123456789ABCDEF";

void AppendByteEscape(std::string& out, unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
}

void AppendCodePointEscape(std::string& out, char32_t c) {
    out += "\\u{";
    int digits = c > 0xFFFFF ? 6 : c > 0xFFFF ? 5 : 4;
    while (digits-- > 0) out += kHex[(c >> (4 * digits)) & 0xF];
    out += '}';
}

// Appends the character at the start of `text` and returns its length.
std::size_t AppendOne(std::string& out, std::string_view text) {
    const numberwords::utf8::Decoded cp = numberwords::utf8::DecodeFirst(text);
    if (cp.length == 0) {
        AppendByteEscape(out, static_cast<unsigned char>(text[0]));
        return 1;
    }
    if (cp.value == '"' || cp.value == '\\' || (cp.value < 0x80 && !Printable(cp.value))) {
        AppendByteEscape(out, static_cast<unsigned char>(cp.value));
    } else if (!Printable(cp.value)) {
        AppendCodePointEscape(out, cp.value);
    } else {
        out += text.substr(0, cp.length);
    }
    return cp.length;
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = numberwords::utf8::DecodeFirst(text.substr(i)).length;
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) i += AppendOne(out, text.substr(i));
    return out;
}

std::string Quoted(std::string_view text, std::size_t limit) {
    std::string out = "\"";
    std::size_t i = 0;
    while (i < text.size() && i < limit) i += AppendOne(out, text.substr(i));
    if (i < text.size()) out += "...";
    out += '"';
    return out;
}

}  // namespace cli
