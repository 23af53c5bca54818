// Ending the program from outside the window: on SIGTERM, SIGINT or SIGHUP
// (a session that logs out, Ctrl+C in a terminal, a service manager) every
// window is closed as if the user had closed it, so the close handlers run
// and the event loop ends normally with status 0.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace toolkit {

// One at a time; the signals' former handlers come back on destruction.
class CloseOnSignal : public QObject {
    Q_OBJECT

public:
    explicit CloseOnSignal(QObject* parent = nullptr);
    ~CloseOnSignal() override;

private:
    void Received();

    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit
