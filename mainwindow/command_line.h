// The window program's command line: --help or --version alone, or Qt's own
// options; and a clear message instead of Qt's abort when there is no
// display to open the window on.
#pragma once

#include <QtGlobal>

#include <string>

namespace commandline {

enum class Action { Open, Help, Version, UsageError };

struct Arguments {
    Action What = Action::Open;
    std::string Problem;  // for a usage error
};

// Reads the arguments before Qt sees them. Qt's options (-platform NAME,
// -style=NAME, --reverse, ...) are left for Qt to take; everything else is
// a usage error, as is --help or --version beside any other argument.
Arguments Read(int argc, const char* const* argv);

// While alive, Qt's messages are held back; a fatal one (no platform could
// be started, as without a display) writes "zifferlinge: cannot open the
// window: ..." to standard error and ends the program with status 1.
// Started() hands the held messages on to standard error.
class ExitWithoutDisplay {
public:
    ExitWithoutDisplay();
    ~ExitWithoutDisplay();
    ExitWithoutDisplay(const ExitWithoutDisplay&) = delete;
    ExitWithoutDisplay& operator=(const ExitWithoutDisplay&) = delete;
    void Started();

private:
    QtMessageHandler previous_;
    bool started_ = false;
};

}  // namespace commandline
