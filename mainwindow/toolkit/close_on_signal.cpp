/*
 * Turns a termination signal into an ordinary closing of all windows. The handler's byte crosses a
 * socket pair, the notifier wakes the event loop, and Received then runs there as normal code.
 */
#include "toolkit/close_on_signal.h"

#include <QApplication>
#include <QSocketNotifier>

#include <sys/socket.h>
#include <unistd.h>
#include <csignal>

namespace toolkit {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler may do next to nothing: it writes one byte into a socket
// whose other end the event loop watches.
int pipeEnds[2] = {-1, -1};
struct sigaction formerActions[std::size(kSignals)];

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(pipeEnds[0], &byte, 1);
}

}  // namespace

CloseOnSignal::CloseOnSignal(QObject* parent) : QObject(parent) {
    // Non-blocking ends let the handler's write fail on a full socket instead of hanging. If no
    // pair can be made, notifier_ stays null and the signals keep their former actions.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) return;
    notifier_ = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CloseOnSignal::Received);

    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &formerActions[i]);
}

CloseOnSignal::~CloseOnSignal() {
    if (!notifier_) return;
    // The former actions return before the ends are closed, so that no late signal writes into a
    // closed or reused descriptor.
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &formerActions[i], nullptr);
    delete notifier_;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void CloseOnSignal::Received() {
    char bytes[16];
    // Empties the socket, so that several queued signals cause one closing.
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
    }
    QApplication::closeAllWindows();
}

}  // namespace toolkit
