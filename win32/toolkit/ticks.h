// The millisecond tick counter the listing is timed with: the system's
// GetTickCount, 32 bits, wrapping after about 49.7 days.
#pragma once

#include <windows.h>

#include <cstdint>

namespace win32 {

inline std::uint32_t Ticks() { return static_cast<std::uint32_t>(GetTickCount()); }

}  // namespace win32
