// zifferlinge-cli say on Windows: speech is not offered there, which the
// command says, with the exit status of a usage error.
#include "command.h"
#include "output.h"

namespace cli {

ExitStatus RunSay(Arguments) {
    Message("say is not offered on Windows");
    return ExitStatus::Usage;
}

}  // namespace cli
