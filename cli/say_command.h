// zifferlinge-cli say LANGUAGE N [-o FILE.wav]: a number's words spoken
// through the sound output, or written to a WAV file.
#pragma once

#include <string_view>
#include <vector>

// The help's lines of the command. Windows has no speech here: its help
// says so in the command's place.
#ifdef _WIN32
#define ZIFFERLINGE_SAY_SYNOPSIS ""
#define ZIFFERLINGE_SAY_COMMAND "  say        is not offered on Windows\n"
#define ZIFFERLINGE_SAY_OPTION ""
#define ZIFFERLINGE_SAY_EXAMPLE ""
#else
#define ZIFFERLINGE_SAY_SYNOPSIS "   or: zifferlinge-cli say LANGUAGE N [-o FILE.wav]\n"
#define ZIFFERLINGE_SAY_COMMAND \
    "  say        speaks N's words with the language's voice, or writes them to\n" \
    "             a WAV file\n"
#define ZIFFERLINGE_SAY_OPTION \
    "  -o FILE.wav, --output FILE.wav\n" \
    "               (say) write the speech to FILE.wav instead of playing it\n"
#define ZIFFERLINGE_SAY_EXAMPLE "  $ zifferlinge-cli say de 21 -o einundzwanzig.wav\n"
#endif

namespace cli {

// `args` are the arguments after "say"; returns the exit status.
int RunSay(const std::vector<std::string_view>& args);

}  // namespace cli
