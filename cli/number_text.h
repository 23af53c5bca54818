// Reading a number from the tool's input.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace cli {

// An optionally signed decimal integer in the signed 32-bit range, with
// nothing else around it but blanks and tabs.
std::optional<std::int32_t> ParseInt32(std::string_view text);

}  // namespace cli
