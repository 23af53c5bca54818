// The 32-bit millisecond tick counter. It wraps after about 49.7 days, so
// differences must be taken in unsigned 32-bit arithmetic.
#pragma once

#include <chrono>
#include <cstdint>

namespace toolkit {

inline std::uint32_t GetTickCount() {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

}  // namespace toolkit
