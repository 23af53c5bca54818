// zifferlinge-cli say LANGUAGE N [-o FILE.wav]: a number's words spoken
// through the sound output, or written to a WAV file.
#pragma once

#include <string_view>
#include <vector>

namespace cli {

// `args` are the arguments after "say"; returns the exit status.
int RunSay(const std::vector<std::string_view>& args);

}  // namespace cli
