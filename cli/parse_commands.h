// zifferlinge-cli parse [--exact] LANGUAGE [WORDS ...] and
// zifferlinge-cli identify [WORDS ...]: number words back to numbers.
#pragma once

#include <string_view>
#include <vector>

namespace cli {

// `args` are the arguments after the command's name; return the exit status.
int RunParse(const std::vector<std::string_view>& args);
int RunIdentify(const std::vector<std::string_view>& args);

}  // namespace cli
