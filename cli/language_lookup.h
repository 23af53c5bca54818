// Finding a language by what a user types: position, caption or code.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace cli {

// "13", "Russisch", "russisch", "ru", "Zwanzig-Eins" (with or without its
// quotes), "Dänisch" in UTF-8; letter case is ignored. nullopt if none fits.
std::optional<std::size_t> FindLanguage(std::string_view name);

}  // namespace cli
