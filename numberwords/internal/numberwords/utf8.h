// Reading UTF-8 one character at a time, strictly: the parser's lenient
// reading and the quoting of user input in messages decide alike what is a
// character and what is a stray byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace numberwords::utf8 {

struct Decoded {
    char32_t value = 0;
    std::size_t length = 0;  // 0: no well-formed sequence starts here
};

// The well-formed sequence at the start of `text` (which is not empty).
// Overlong forms, surrogates, code points above U+10FFFF and cut sequences
// are not well-formed.
constexpr Decoded DecodeFirst(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned lead = byte(0);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF;  // the allowed range of the second byte
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
        return {};
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return {};
        value = (value << 6) | (byte(i) & 0x3F);
    }
    return {value, length};
}

}  // namespace numberwords::utf8
