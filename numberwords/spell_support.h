// Small helpers shared by the converters (internal, not installed).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numberwords::support {

// |n| without overflow: Magnitude(INT32_MIN) is 2,147,483,648.
constexpr std::uint32_t Magnitude(std::int32_t n) {
    return n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
}

// Room for the longest text any converter writes, so that building a result
// costs one allocation.
inline constexpr std::size_t kResultReserve = 160;

// Sign used where a language leaves negative numbers open: the words of the
// magnitude behind an ASCII hyphen-minus, a byte that every display font keeps.
inline constexpr std::string_view kMinusSign = "-";

}  // namespace numberwords::support
