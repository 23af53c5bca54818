// zifferlinge: the window program. It takes no command line.
#include <QApplication>
#include <QFont>
#include <QIcon>

#include "form1.h"

int main(int argc, char** argv) {
    QApplication::setApplicationName("Zifferlinge");
    QApplication::setApplicationDisplayName("Zifferlinge");
    QApplication application(argc, argv);
    // Where Verdana is not installed, the closest free face stands in for it.
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Liberation Sans"});
    QApplication::setWindowIcon(QIcon(":/MAINICON.png"));

    TForm1 Form1;
    Form1.show();
    return application.exec();
}
