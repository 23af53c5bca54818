// zifferlinge: the window program. It takes no command line.
#include <QApplication>
#include <QFont>
#include <QIcon>

#include "display_fonts.h"
#include "form1.h"
#include "toolkit/qt_font_platform.h"
#include "toolkit/qt_texts.h"

int main(int argc, char** argv) {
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

    TForm1 Form1;
    Form1.OnFontCheck = [&fonts] { fonts.CheckFonts(); };
    Form1.OnFontRelease = [&fonts] { fonts.ReleaseFonts(); };
    Form1.show();
    return application.exec();
}
