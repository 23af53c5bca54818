// A signal from outside closes the windows as the user would: their close
// handlers run and the event loop ends.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include "toolkit/close_on_signal.h"

namespace {

// Counts the close events, so that a signal that closes the window twice is told from one that
// closes it once.
class Window : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* e) override {
        ++closes;
        e->accept();
    }
};

}  // namespace

class CloseOnSignalTest : public QObject {
    Q_OBJECT

private slots:
    void EachSignalClosesTheWindowAndEndsTheLoop() {
        for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
            // Must exist before the raise: by default each of these three signals ends the
            // process.
            toolkit::CloseOnSignal closeOnSignal;
            Window window;
            window.show();
            // A zero timer fires only once exec() is running, so the signal arrives inside the
            // loop and not before it.
            QTimer::singleShot(0, [signal] { std::raise(signal); });
            QTimer watchdog;
            watchdog.setSingleShot(true);
            bool timedOut = false;
            connect(&watchdog, &QTimer::timeout, [&timedOut] {
                timedOut = true;
                // Ends a loop that the signal failed to end, with a status other than the expected
                // 0.
                QApplication::exit(3);
            });
            watchdog.start(5000);
            const int status = QApplication::exec();
            QVERIFY2(!timedOut, "the signal did not close the window");
            QCOMPARE(status, 0);
            QCOMPARE(window.closes, 1);
            QVERIFY(!window.isVisible());
        }
    }
};

QTEST_MAIN(CloseOnSignalTest)
#include "close_on_signal_test.moc"
