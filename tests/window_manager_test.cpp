// The real window under a window manager (tests/with_window_manager.sh:
// Xvfb and openbox), given real keys and clicks through xdotool: where it is
// placed on a 1280 x 1024 screen at the scale factor of the run
// (QT_SCALE_FACTOR 1, 1.5 or 2), that every control can be reached, that
// nine-digit numerals are not cut, and where the keyboard focus is after
// "Speichern unter..." has asked whether to overwrite a file.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include "form1.h"
#include "listing_actions.h"
#include "toolkit/qt_texts.h"

namespace {

// Real input, as a user gives it: through the X server, to whichever window
// has the focus. Events are then let in, unless `wait` is false (inside a
// dialog's event loop, where letting them in could open the next dialog
// inside this call).
void Xdotool(const QStringList& arguments, bool wait = true) {
    QCOMPARE(QProcess::execute("xdotool", arguments), 0);
    if (wait) QTest::qWait(50);
}

void Key(const QString& keys, bool wait = true) { Xdotool({"key", "--clearmodifiers", keys}, wait); }

void Click(const QWidget* widget, bool wait = true) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    // xdotool counts the screen's device pixels.
    const qreal ratio = widget->devicePixelRatioF();
    Xdotool(
        {"mousemove", QString::number(qRound(at.x() * ratio)), QString::number(qRound(at.y() * ratio)), "click", "1"},
        wait);
}

QString Output(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The window with the window manager's frame, in the screen's device
// pixels, as the X server has them (Qt may not have heard of the frame).
QRect FrameOnScreen(const QWidget* window) {
    const QString id = QString::number(window->winId());
    const QString info = Output("xwininfo", {"-id", id});
    auto number = [&](const char* label) {
        const QRegularExpressionMatch m = QRegularExpression(QString(label) + ":\\s+(-?\\d+)").match(info);
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    };
    const QRect client(
        number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
    // _NET_FRAME_EXTENTS: left, right, top, bottom
    const QStringList extents =
        Output("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',', Qt::SkipEmptyParts);
    if (extents.size() != 4) return {};
    return client.adjusted(-extents[0].trimmed().toInt(),
                           -extents[2].trimmed().toInt(),
                           extents[1].trimmed().toInt(),
                           extents[3].trimmed().toInt());
}

QScrollArea* Scroller(TForm1* form) { return form->findChild<QScrollArea*>(); }

// Whether as much of `widget` is in view as can be: inside the scrolled
// area's viewport and on the screen, wholly or, where it is larger than the
// viewport, as wide or as high as the viewport.
bool InView(TForm1* form, const QWidget* widget) {
    QWidget* viewport = Scroller(form)->viewport();
    const QRect shown =
        QRect(viewport->mapToGlobal(QPoint(0, 0)), viewport->size()).intersected(form->screen()->availableGeometry());
    const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    const QRect seen = shown.intersected(at);
    return seen.width() >= std::min(at.width(), shown.width()) &&
           seen.height() >= std::min(at.height(), shown.height());
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;

    void List(const QString& from, const QString& to) {
        form->Edit1->setText(from);
        form->Edit2->setText(to);
        form->Button1->click();
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::qWait(200);  // as a user, who looks before acting
    }
    void cleanup() { form.reset(); }

    // With its frame within the screen, title bar and all; at scale 1
    // exactly as designed, elsewhere, where the design does not fit, nearly
    // as large as the screen in the direction that is cut.
    void isPlacedWithinTheScreen() {
        QRect frame;
        QTRY_VERIFY((frame = FrameOnScreen(form.get())).isValid() && frame.size() != form->size());
        const qreal ratio = form->devicePixelRatioF();
        const QRect screen(QPoint(0, 0), form->screen()->geometry().size() * ratio);
        // The window manager frames the window after it is shown, and the
        // window then fits itself once more: the frame settles within the
        // screen a moment later, the more so on a slow machine.
        QTRY_VERIFY2(
            (frame = FrameOnScreen(form.get()), screen.contains(frame)),
            qPrintable(
                QString("frame %1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        const QSize design = QSize(984, 472) * ratio;
        const QSize extra = frame.size() - form->size() * ratio;
        if (design.width() + extra.width() <= screen.width() && design.height() + extra.height() <= screen.height()) {
            QCOMPARE(form->size(), QSize(984, 472));
            if (ratio == 1) QCOMPARE(frame.topLeft(), QPoint(172, 113));
            QVERIFY(!Scroller(form.get())->horizontalScrollBar()->isVisible());
            QVERIFY(!Scroller(form.get())->verticalScrollBar()->isVisible());
        } else {
            QVERIFY(frame.width() > 0.95 * screen.width() || frame.height() > 0.95 * screen.height());
        }
        QCOMPARE(form->Edit1->geometry(), QRect(208, 16, 121, 24));
        QCOMPARE(form->ListBox1->geometry().topLeft(), QPoint(248, 48));
    }

    // Tab reaches every control, and each one it reaches is in view; a
    // click on "Anzeigen" then lists.
    void everyControlCanBeReached() {
        form->Edit1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form->Edit1);
        QList<QWidget*> reached;
        for (int step = 0; step < 6; ++step) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused != nullptr);
            reached << focused;
            QVERIFY2(InView(form.get(), focused),
                     qPrintable(focused->objectName() + " " + focused->metaObject()->className()));
            Key("Tab");
            QTRY_VERIFY(QApplication::focusWidget() != focused);
        }
        QCOMPARE(reached.front(), form->Edit1);
        QVERIFY(reached.contains(form->Edit2) && reached.contains(form->Button1) && reached.contains(form->ListBox1) &&
                reached.contains(form->ListBox2));
        QCOMPARE(form->ListBox2->Count(), 0);
        form->Button1->setFocus();  // as by its mnemonic or by a dialog that closed
        QTRY_VERIFY(InView(form.get(), form->Button1));
        Click(form->Button1);
        QTRY_COMPARE(form->ListBox2->Count(), 200);
        QVERIFY(InView(form.get(), form->Label4));
    }

    // The last digit of a nine-digit numeral is not cut by the scroll bar:
    // no row's ink reaches the viewport's last pixel column.
    void nineDigitNumeralsAreWhole() {
        List("999999970", "999999999");
        QVERIFY(form->ListBox2->verticalScrollBar()->isVisible());
        QWidget* viewport = form->ListBox2->viewport();
        const QImage image = viewport->grab().toImage();
        const int last = image.width() - 1;
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY2(qGray(image.pixel(last, y)) > 160,
                     qPrintable(QString("ink at the edge in pixel row %1 of %2").arg(y).arg(image.height())));
        }
    }

    // Speichern unter, an existing file's name, Enter, and "Ja" by Alt+J or
    // by the mouse: the list that had the focus has it again, its selection
    // and scroll position as they were, and the next key moves the selection.
    void theFocusReturnsAfterTheOverwriteQuestion_data() {
        QTest::addColumn<bool>("byMouse");
        for (int round = 0; round < 6; ++round) {
            QTest::addRow("Alt+J, %d", round) << false;
            QTest::addRow("mouse, %d", round) << true;
        }
    }
    void theFocusReturnsAfterTheOverwriteQuestion() {
        QFETCH(bool, byMouse);
        QTemporaryDir dir;
        const QString target = dir.filePath("kbd.txt");
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        List("1", "3000");
        form->ListBox1->SetTopIndex(40);
        form->ListBox1->SetItemIndex(50);
        form->ListBox2->SetItemIndex(50);
        form->ListBox1->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), form->ListBox1);
        const int top = form->ListBox1->TopIndex();

        // Steps taken while the dialogs run their own event loops.
        enum { FileDialog, Question, Done } state = FileDialog;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (state == FileDialog && qobject_cast<QFileDialog*>(modal) && modal->isActiveWindow()) {
                state = Question;
                Key("ctrl+a", false);
                Xdotool({"type", "--delay", "5", target}, false);
                Key("Return", false);
            } else if (state == Question && qobject_cast<QMessageBox*>(modal) && modal->isActiveWindow()) {
                state = Done;
                auto* box = static_cast<QMessageBox*>(modal);
                if (byMouse) Click(box->button(QMessageBox::Yes), false);
                else Key("alt+j", false);
            }
        });
        driver.start(100);
        Key("ctrl+shift+s");
        QTRY_VERIFY_WITH_TIMEOUT(state == Done && QApplication::activeModalWidget() == nullptr, 20000);
        driver.stop();
        QTRY_VERIFY(QFileInfo(target).size() > 0);  // overwritten

        QTRY_COMPARE(QGuiApplication::focusWindow(), form->windowHandle());
        QTRY_COMPARE(QApplication::focusWidget(), form->ListBox1);
        QCOMPARE(form->ListBox1->ItemIndex(), 50);
        QCOMPARE(form->ListBox1->TopIndex(), top);
        // The keyboard's focus really is there: the X server sends the next key to the list.
        Key("Down");
        QTRY_COMPARE(form->ListBox1->ItemIndex(), 51);
        QCOMPARE(form->ListBox2->ItemIndex(), 51);
        QCOMPARE(form->ListBox2->Count(), 3000);
    }
};

int main(int argc, char** argv) {
    QApplication::setApplicationName("Zifferlinge");
    QApplication app(argc, argv);
    QFont::insertSubstitutions("Verdana", {"DejaVu Sans"});
    toolkit::InstallGermanQtTexts(app);  // the question's "Ja", Alt+J
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "window_manager_test.moc"
