// zifferlinge-cli say LANGUAGE N [-o FILE.wav]: a number's words spoken
// through the sound output, or written to a WAV file.
#pragma once

namespace cli {

// argv[1] is "say"; returns the exit status.
int RunSay(int argc, char** argv);

}  // namespace cli
