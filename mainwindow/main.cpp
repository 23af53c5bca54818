// zifferlinge: the window program. Its command line is --help or --version
// alone (which answer without opening the window; the manual page is made
// from them), or the options of Qt itself.
#include <QApplication>
#include <QFont>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "command_line.h"
#include "display_fonts.h"
#include "form1.h"
#include "toolkit/close_on_signal.h"
#include "toolkit/qt_font_platform.h"
#include "toolkit/qt_texts.h"

#ifndef ZIFFERLINGE_VERSION
#define ZIFFERLINGE_VERSION "unknown"
#endif

namespace {

constexpr std::string_view kHelp =
    "usage: zifferlinge [QT-OPTION ...]\n"
    "   or: zifferlinge --help | --version\n"
    "Opens the window \"Zifferlinge in verschiedenen Sprachen\", which writes whole\n"
    "numbers as their number words in many language variants. Type a lower bound\n"
    "(\"von\") and an upper bound (\"bis\") from 1 to 999999999, pick a language and\n"
    "press \"Anzeigen\" (or Enter): the left list shows the numbers, the right list\n"
    "their words, at most 25000 rows. Ctrl+C copies the selected row.\n"
    "\n"
    "Ctrl+U (or \"\xC3\x9C" "ben...\" in the lists' context menu) opens practice of the\n"
    "checked language's number words over the bounds: number to words, words to\n"
    "number, and hearing them, with spaced repetition (SM-2). Progress is kept in\n"
    "$XDG_DATA_HOME/Zifferlinge/practice.sqlite (~/.local/share/Zifferlinge).\n"
    "\n"
    "Options:\n"
    "  -h, --help   show this help and exit\n"
    "  --version    show the version and exit\n"
    "Qt's own options are taken too, for example -platform offscreen or -style\n"
    "Fusion; so is the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...). Any\n"
    "other argument is an error.\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed, also when SIGTERM, SIGINT or SIGHUP closed it\n"
    "  1  there is no display to open the window on, or the output of --help\n"
    "     or --version could not be written\n"
    "  2  a usage error: an unknown or extra argument\n"
    "\n"
    "Examples:\n"
    "  $ zifferlinge\n"
    "  $ zifferlinge -platform wayland\n"
    "\n"
    "The command-line tool zifferlinge-cli writes the same words without a window.\n";

// Writes `text` to standard output; false when it could not be written.
bool WriteOut(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 &&
           !std::ferror(stdout);
}

int Fail(const std::string& message, int status) {
    std::fprintf(stderr, "zifferlinge: %s\n", message.c_str());
    if (status == 2) std::fputs("Try 'zifferlinge --help' for more.\n", stderr);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    const commandline::Arguments arguments = commandline::Read(argc, argv);
    switch (arguments.What) {
        case commandline::Action::Help: return WriteOut(kHelp) ? 0 : Fail("cannot write the output", 1);
        case commandline::Action::Version:
            return WriteOut("zifferlinge " ZIFFERLINGE_VERSION "\n") ? 0 : Fail("cannot write the output", 1);
        case commandline::Action::UsageError: return Fail(arguments.Problem, 2);
        case commandline::Action::Open: break;
    }
    // The application's title: the title of its message boxes. (A display
    // name would also be appended to every window title on Linux.)
    QApplication::setApplicationName("Zifferlinge");
    // Without a display Qt ends the program; it says why instead.
    commandline::ExitWithoutDisplay exitWithoutDisplay;
    QApplication application(argc, argv);
    exitWithoutDisplay.Started();
    // Qt took its own options from the arguments: anything else is left.
    if (argc > 1) return Fail("unknown argument \"" + std::string(argv[1]) + "\"", 2);
    // Where Verdana is not installed, the closest free face stands in for it.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
    QApplication::setWindowIcon(QIcon(":/MAINICON.png"));
    toolkit::InstallGermanQtTexts(application);  // without them Qt's own texts stay English

    toolkit::QtFontPlatform fontPlatform;
    displayfonts::DisplayFonts fonts(fontPlatform);

    toolkit::CloseOnSignal closeOnSignal;
    TForm1 Form1;
    Form1.OnFontCheck = [&fonts] { fonts.CheckFonts(); };
    Form1.OnFontRelease = [&fonts] { fonts.ReleaseFonts(); };
    Form1.show();
    return application.exec();
}
