// The number an option of the sweep takes: plain decimal digits, at most 19
// of them, so that the value fits in 64 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

inline std::optional<std::uint64_t> ParseCount(std::string_view s) {
    if (s.empty() || s.size() > 19) return std::nullopt;
    std::uint64_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v;
}
