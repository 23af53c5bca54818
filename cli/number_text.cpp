#include "number_text.h"

namespace cli {

std::optional<std::int32_t> ParseInt32(std::string_view text) {
    // By hand rather than with std::from_chars: the tool reads one number a
    // line, and this is a good part of a line's cost.
    const char* p = text.data();
    const char* end = p + text.size();
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (p != end && isBlank(*p)) ++p;
    while (end != p && isBlank(end[-1])) --end;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    if (p == end) return std::nullopt;
    while (end - p > 1 && *p == '0') ++p;  // leading zeros
    if (end - p > 10) return std::nullopt;
    std::uint64_t value = 0;
    for (; p != end; ++p) {
        const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
        if (digit > 9) return std::nullopt;
        value = value * 10 + digit;
    }
    if (value > (negative ? 2'147'483'648u : 2'147'483'647u)) return std::nullopt;
    return negative ? static_cast<std::int32_t>(-static_cast<std::int64_t>(value)) : static_cast<std::int32_t>(value);
}

}  // namespace cli
