// zifferlinge-cli say on Windows: speech is not offered there, which the
// command says, as a usage error.
#include "say_command.h"

#include "text_io.h"

namespace cli {

int RunSay(const std::vector<std::string_view>&) {
    PrintError("say is not offered on Windows");
    return 2;
}

}  // namespace cli
