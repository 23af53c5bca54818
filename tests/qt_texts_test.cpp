// Qt's own texts in the window are German: the edits' context menu and the
// standard buttons of a message box.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "form1.h"
#include "toolkit/qt_texts.h"

// Checks the German texts on real widgets: the translation is installed once on the application
// object, and widgets made after that take their texts from it. Each _data slot supplies the rows
// for the slot of the same name, which runs once per row. The installation has to come first,
// since Qt looks up these texts when it builds the menu or the button.
class QtTextsTest : public QObject {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip the other slots.
    void initTestCase() { QVERIFY(toolkit::InstallGermanQtTexts(*QCoreApplication::instance())); }

    void theEditMenuIsGerman_data() {
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("undo") << "&Undo" << QString::fromUtf8("&R\u00FCckg\u00E4ngig");
        QTest::newRow("cut") << "Cu&t" << "&Ausschneiden";
        QTest::newRow("copy") << "&Copy" << "&Kopieren";
        QTest::newRow("paste") << "&Paste" << QString::fromUtf8("Einf&\u00FCgen");
        QTest::newRow("select all") << "Select All" << QString::fromUtf8("Alles ausw\u00E4hlen");
    }
    void theEditMenuIsGerman() {
        QFETCH(QString, english);
        QFETCH(QString, german);
        TForm1 form;
        // The caller owns this menu. Declared after the form, it is destroyed before the edit it
        // belongs to.
        std::unique_ptr<QMenu> menu(form.Edit1->createStandardContextMenu());
        QStringList texts;
        // Qt may append the shortcut after a tab, so "&Undo\tCtrl+Z" is cut to "&Undo".
        for (const QAction* action : menu->actions()) texts << action->text().section('\t', 0, 0);
        QVERIFY2(texts.contains(german), qPrintable(texts.join(", ")));
        QVERIFY(!texts.contains(english));
    }

    void messageBoxButtonsAreGerman_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("german");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << "Abbrechen";
        QTest::newRow("yes") << int(QMessageBox::Yes) << "Ja";
        QTest::newRow("no") << int(QMessageBox::No) << "Nein";
        QTest::newRow("close") << int(QMessageBox::Close) << QString::fromUtf8("Schlie\u00DFen");
    }
    void messageBoxButtonsAreGerman() {
        QFETCH(int, button);
        QFETCH(QString, german);
        QMessageBox box(QMessageBox::Critical, "Zifferlinge", "x", QMessageBox::StandardButton(button));
        // Without the mnemonic sign, "&Ja" and "Ja" count as equal.
        QCOMPARE(box.button(QMessageBox::StandardButton(button))->text().remove('&'), german);
    }
};

QTEST_MAIN(QtTextsTest)
#include "qt_texts_test.moc"
