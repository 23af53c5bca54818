// zifferlinge: the window program. Its command line is only --help and
// --version (which answer without opening the window; the manual page is
// made from them) and the options of Qt itself.
#include <QApplication>
#include <QFont>
#include <QIcon>

#include <cstdio>
#include <string_view>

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
    "Options:\n"
    "  --help       show this help and exit\n"
    "  --version    show the version and exit\n"
    "Any other argument is left to Qt, for example -platform offscreen or -style\n"
    "Fusion; so is the environment (QT_QPA_PLATFORM, QT_SCALE_FACTOR, ...).\n"
    "\n"
    "Exit status:\n"
    "  0  the window was closed, also when SIGTERM, SIGINT or SIGHUP closed it\n"
    "\n"
    "Examples:\n"
    "  $ zifferlinge\n"
    "  $ zifferlinge -platform wayland\n"
    "\n"
    "The command-line tool zifferlinge-cli writes the same words without a window.\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::fputs(kHelp.data(), stdout);
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        std::printf("zifferlinge %s\n", ZIFFERLINGE_VERSION);
        return 0;
    }
    // The application's title: the title of its message boxes. (A display
    // name would also be appended to every window title on Linux.)
    QApplication::setApplicationName("Zifferlinge");
    QApplication application(argc, argv);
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
