/*
 * Checks the arguments before Qt gets them, and holds back Qt's messages while the application
 * starts. Read goes from left to right, matches each option against the table and stops at the
 * first problem; argv stays unchanged. ExitWithoutDisplay installs HoldBack, which collects
 * ordinary messages in g_held until Started restores the former handler and prints them, while a
 * fatal one ends the process at once. A message handler is a plain function, so the two share
 * their state through globals.
 */
#include "command_line.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <vector>

namespace commandline {
namespace {

// How an option of Qt takes its value: none, the next argument, after '='
// in the same argument, or either.
enum class Value { None, Next, Equals, Either };

// Name has no dashes, since Read strips them before comparing.
struct QtOption {
    std::string_view Name;
    Value Takes;
};

// The options QApplication and its platform plugins take out of the
// arguments (Qt also accepts them with two dashes).
constexpr std::array<QtOption, 19> kQtOptions = {{
    {"platform", Value::Next},
    {"platformpluginpath", Value::Next},
    {"platformtheme", Value::Next},
    {"plugin", Value::Next},
    {"qwindowgeometry", Value::Next},
    {"qwindowicon", Value::Next},
    {"qwindowtitle", Value::Next},
    {"session", Value::Next},
    {"display", Value::Next},
    {"geometry", Value::Next},
    {"name", Value::Next},
    {"style", Value::Either},
    {"stylesheet", Value::Either},
    {"qmljsdebugger", Value::Equals},
    {"reverse", Value::None},
    {"widgetcount", Value::None},
    {"nograb", Value::None},
    {"dograb", Value::None},
    {"sync", Value::None},
}};

Arguments UsageError(std::string problem) { return {Action::UsageError, std::move(problem)}; }

}  // namespace

Arguments Read(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const bool help = argument == "--help" || argument == "-h";
        if (help || argument == "--version") {
            // Counts the whole command line, but arguments further left are judged first: "foo
            // --help" complains about "foo".
            if (argc != 2) return UsageError(std::string(argument) + " takes no other argument");
            return {help ? Action::Help : Action::Version, {}};
        }
        std::string_view name = argument;
        // At most two dashes go: "---style" leaves "-style" and a lone "-" an empty name, neither
        // of which is in the table.
        if (name.starts_with("--")) name.remove_prefix(2);
        else if (name.starts_with('-')) name.remove_prefix(1);
        else return UsageError("unexpected argument \"" + std::string(argument) + "\"");
        const std::size_t equals = name.find('=');
        const bool valueGiven = equals != std::string_view::npos;
        // Cut at the first '=', so "-style=a=b" is the option "style"; "-style=" counts as having
        // a value.
        if (valueGiven) name = name.substr(0, equals);
        const auto option = std::find_if(
            kQtOptions.begin(), kQtOptions.end(), [&](const QtOption& o) { return o.Name == name; });
        const bool equalsTaken = option != kQtOptions.end() &&
                                 (option->Takes == Value::Equals || option->Takes == Value::Either);
        if (option == kQtOptions.end() || (valueGiven && !equalsTaken)) {
            return UsageError("unknown option \"" + std::string(argument) + "\"");
        }
        const bool nextTaken = option->Takes == Value::Next || option->Takes == Value::Either;
        if (!valueGiven && option->Takes == Value::Equals) {
            return UsageError("option \"" + std::string(argument) + "\" needs =VALUE");
        }
        // The increment runs only when the value is the next argument, and skips it unread: in
        // "-platform --help" the second word is a value. As the last argument, the option moves i
        // to argc and is an error.
        if (!valueGiven && nextTaken && ++i == argc) {
            return UsageError("option \"" + std::string(argument) + "\" needs a value");
        }
    }
    return {};
}

namespace {

// Qt may report messages from any thread, so g_held is touched only under this lock.
std::mutex g_lock;
std::vector<QString> g_held;  // Qt's messages while the application starts

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::lock_guard guard(g_lock);
    // "default" is the category of Qt's plain logging calls; only messages of other categories get
    // theirs as a prefix.
    const QString line = context.category != nullptr && std::string_view(context.category) != "default"
                             ? QString("%1: %2").arg(context.category, message)
                             : message;
    if (type != QtFatalMsg) {
        g_held.push_back(line);
        return;
    }
    // The first thing Qt said is the reason ("could not connect to display");
    // the fatal message itself only lists the platform plugins.
    const bool noDisplay = std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
    const QString reason = noDisplay ? QString("neither DISPLAY nor WAYLAND_DISPLAY is set")
                                     : (g_held.empty() ? message.section('\n', 0, 0) : g_held.front());
    std::fprintf(stderr,
                 "zifferlinge: cannot open the window: there is no display to open it on (%s)\n",
                 reason.toLocal8Bit().constData());
    std::fflush(stderr);
    // Returning from a fatal message would let Qt abort. _Exit runs no destructors and need not
    // flush streams, hence the flush before it.
    std::_Exit(1);
}

}  // namespace

ExitWithoutDisplay::ExitWithoutDisplay() : previous_(qInstallMessageHandler(HoldBack)) {}

ExitWithoutDisplay::~ExitWithoutDisplay() { Started(); }

void ExitWithoutDisplay::Started() {
    // The destructor calls this too, so a second call must not install the handler again.
    if (started_) return;
    started_ = true;
    // Restored before the lock is taken, so that a message raised while printing goes to the
    // former handler instead of waiting in HoldBack for the lock held here.
    qInstallMessageHandler(previous_);
    std::lock_guard guard(g_lock);
    for (const QString& line : g_held) std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
    g_held.clear();
}

}  // namespace commandline
