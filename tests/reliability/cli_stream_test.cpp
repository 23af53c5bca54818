// The command-line tool on a stream: a line of hundreds of megabytes is read
// in constant memory, a co-process that writes one line and waits gets its
// answer before it writes the next, and many tools writing to one file or
// pipe at once never tear each other's rows.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"
#include "numberwords/spell.h"

namespace {

// The tool with a pipe on each of its standard streams.
struct Child {
    pid_t pid = -1;
    int in = -1, out = -1, err = -1;
};

Child Start(const std::vector<std::string>& args) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        dup2(in[0], 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(ZIFFERLINGE_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZIFFERLINGE_CLI, argv.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    return {pid, in[1], out[0], err[0]};
}

// The tool reading from a terminal (the slave side of a pseudo-terminal in
// its default, line-by-line mode), writing to pipes.
Child StartAtTerminal(const std::vector<std::string>& args) {
    int master = -1, terminal = -1, out[2], err[2];
    if (openpty(&master, &terminal, nullptr, nullptr, nullptr) != 0 || pipe(out) != 0 || pipe(err) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(terminal, 0);
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {master, terminal, out[0], out[1], err[0], err[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(ZIFFERLINGE_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZIFFERLINGE_CLI, argv.data());
        _exit(127);
    }
    close(terminal);
    close(out[1]);
    close(err[1]);
    return {pid, master, out[0], err[0]};
}

// True when the other end closes `fd` within `patienceMs`, with nothing more written.
bool ClosedWithin(int fd, int patienceMs) {
    pollfd p{fd, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, patienceMs) > 0 && read(fd, &c, 1) == 0;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads up to and including the next line end; gives up when nothing comes
// for `patienceMs` (the tool is then waiting for more input before it answers).
std::string ReadLine(int fd, int patienceMs) {
    std::string line;
    char c = 0;
    while (line.empty() || line.back() != '\n') {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, patienceMs) <= 0 || read(fd, &c, 1) != 1) break;
        line += c;
    }
    return line;
}

std::string ReadToEnd(int fd) {
    std::string text;
    char block[4096];
    for (ssize_t n; (n = read(fd, block, sizeof block)) > 0;) text.append(block, static_cast<std::size_t>(n));
    return text;
}

std::string Row(std::int32_t n) {
    return std::to_string(n) + "\t" +
           numberwords::WordsToUtf8(numberwords::SpellGerman(n), numberwords::DisplayFont::Verdana) + "\n";
}

// The peak resident memory of a running process in kB, 0 if unknown. (The
// rusage of a reaped child would count the test's own memory, inherited at fork.)
long PeakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class CliStream : public ::testing::Test {
protected:
    // The tool may end before all input is written; that must not end the test.
    void SetUp() override { previous_ = signal(SIGPIPE, SIG_IGN); }
    void TearDown() override { signal(SIGPIPE, previous_); }

private:
    sighandler_t previous_ = SIG_DFL;
};

TEST_F(CliStream, HugeLinesAreSkippedInConstantMemory) {
    constexpr std::size_t kLineBytes = std::size_t{500} << 20;
    constexpr long kAllowedKb = 50 * 1024;
    struct Case {
        const char* name;
        char fill;         // the byte the huge line is made of
        std::string tail;  // written after it
        std::string out;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"NUL bytes without a line end", '\0', "", "", "line 1: invalid number \"\\x00\\x00"},
        {"letters, then a number", 'x', "\n21\n", Row(21), "line 1: invalid number \"xxxx"},
        {"digits, then a number", '7', "\r\n-3", Row(-3), "line 1: invalid number \"7777"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Child child = Start({"spell", "de"});
        ASSERT_GT(child.pid, 0);
        const std::string block(1 << 20, c.fill);
        for (std::size_t written = 0; written < kLineBytes; written += block.size()) {
            if (!WriteAll(child.in, block.data(), block.size())) break;
        }
        WriteAll(child.in, c.tail.data(), c.tail.size());
        const long peakKb = PeakResidentKb(child.pid);  // the tool now waits for more input
        close(child.in);
        const std::string out = ReadToEnd(child.out);
        const std::string err = ReadToEnd(child.err);
        int status = 0;
        waitpid(child.pid, &status, 0);
        close(child.out);
        close(child.err);

        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1);
        EXPECT_EQ(out, c.out);
        EXPECT_TRUE(Contains(err, c.message)) << err;
        EXPECT_LT(err.size(), 1000u) << "the line is cut in its message";
        EXPECT_GT(peakKb, 0) << "the peak resident memory is readable";
        EXPECT_LT(peakKb, kAllowedKb) << "peak resident memory in kB";
    }
}

TEST_F(CliStream, ACoProcessGetsEachAnswerBeforeItWritesTheNextLine) {
    struct Exchange {
        std::string line;
        std::string answer;   // on standard output, or
        std::string message;  // on standard error
    };
    const std::vector<Exchange> dialogue = {
        {"21\n", Row(21), ""},
        {"-7\r\n", Row(-7), ""},
        {"x\n", "", "line 3: invalid number \"x\""},
        {"2147483647\n", Row(2147483647), ""},
    };
    const Child child = Start({"spell", "de"});
    ASSERT_GT(child.pid, 0);
    // Long enough for a loaded machine; a tool that waits for more input never answers.
    constexpr int kPatienceMs = 20'000;
    for (const Exchange& e : dialogue) {
        SCOPED_TRACE(e.line);
        ASSERT_TRUE(WriteAll(child.in, e.line.data(), e.line.size()));
        if (!e.answer.empty()) {
            ASSERT_EQ(ReadLine(child.out, kPatienceMs), e.answer);
        }
        if (!e.message.empty()) {
            ASSERT_TRUE(Contains(ReadLine(child.err, kPatienceMs), e.message));
        }
    }
    close(child.in);
    EXPECT_EQ(ReadToEnd(child.out), "");
    int status = 0;
    waitpid(child.pid, &status, 0);
    close(child.out);
    close(child.err);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST_F(CliStream, AtATerminalEachLineIsAnsweredAndOneEndOfInputEnds) {
    if (access("/dev/ptmx", R_OK | W_OK) != 0) GTEST_SKIP() << "no pseudo-terminals here";
    const Child child = StartAtTerminal({"spell", "de"});
    ASSERT_GT(child.pid, 0);
    constexpr int kPatienceMs = 20'000;
    const bool answered = WriteAll(child.in, "21\n", 3) && ReadLine(child.out, kPatienceMs) == Row(21);
    EXPECT_TRUE(answered) << "the line is answered while the terminal stays open";
    const bool ended = WriteAll(child.in, "\x04", 1) && ClosedWithin(child.out, kPatienceMs);  // one Ctrl-D
    EXPECT_TRUE(ended) << "one Ctrl-D on an empty line ends the input";
    if (!ended) kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    for (int fd : {child.in, child.out, child.err}) close(fd);
    if (ended) {
        EXPECT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

// Checks a stream of "N TAB words" rows as it comes, block by block: each
// line must be the whole row of a number not seen before.
class RowChecker {
public:
    explicit RowChecker(std::int32_t last) : seen_(static_cast<std::size_t>(last) + 1) {}

    void Feed(std::string_view block) {
        while (!block.empty()) {
            const std::size_t end = block.find('\n');
            if (end == std::string_view::npos) {
                partial_ += block;
                return;
            }
            if (partial_.empty()) {
                Check(block.substr(0, end));
            } else {
                partial_ += block.substr(0, end);
                Check(partial_);
                partial_.clear();
            }
            block.remove_prefix(end + 1);
        }
    }
    // A last line without its line end is torn too.
    void Finish() {
        if (!partial_.empty()) ++torn_;
        partial_.clear();
    }
    std::size_t Whole() const { return whole_; }
    std::size_t Torn() const { return torn_; }

private:
    void Check(std::string_view line) {
        std::int32_t n = 0;
        const auto [after, error] = std::from_chars(line.data(), line.data() + line.size(), n);
        const bool known = error == std::errc{} && n >= 1 && static_cast<std::size_t>(n) < seen_.size() &&
                           after != line.data() + line.size() && *after == '\t' && !seen_[n];
        if (known && line.substr(static_cast<std::size_t>(after + 1 - line.data())) == Words(n)) {
            seen_[n] = true;
            ++whole_;
        } else {
            ++torn_;
        }
    }
    std::string_view Words(std::int32_t n) {
        char bytes[numberwords::kSpellBufferSize];
        const std::size_t size = numberwords::SpellGermanInto(n, bytes);
        const char* end = numberwords::WriteWordsUtf8(
            utf8_, std::string_view(bytes, size), numberwords::DisplayFont::Verdana);
        return std::string_view(utf8_, static_cast<std::size_t>(end - utf8_));
    }

    std::vector<bool> seen_;
    std::string partial_;
    std::size_t whole_ = 0, torn_ = 0;
    char utf8_[numberwords::kSpellBufferSize * numberwords::kUtf8Room];
};

// Twenty tools at once, each spelling 200,000 numbers of its own, all with
// one file opened for appending or one pipe as their standard output.
TEST_F(CliStream, ConcurrentWritersNeverTearARow) {
    constexpr int kWriters = 20;
    constexpr std::int32_t kRowsEach = 200'000;
    for (const bool toPipe : {false, true}) {
        SCOPED_TRACE(toPipe ? "one pipe" : "one file opened for appending");
        char fileName[] = "/tmp/zifferlinge-cli-rows-XXXXXX";
        int fds[2] = {-1, -1};
        if (toPipe) {
            ASSERT_EQ(pipe(fds), 0);
        } else {
            const int created = mkstemp(fileName);
            ASSERT_GE(created, 0);
            close(created);
            fds[1] = open(fileName, O_WRONLY | O_APPEND);
        }
        std::vector<pid_t> writers;
        for (int k = 0; k < kWriters; ++k) {
            const pid_t pid = fork();
            if (pid == 0) {
                dup2(fds[1], 1);
                if (fds[0] >= 0) close(fds[0]);
                const std::string from = std::to_string(k * kRowsEach + 1);
                const std::string to = std::to_string((k + 1) * kRowsEach);
                execl(ZIFFERLINGE_CLI,
                      ZIFFERLINGE_CLI,
                      "spell",
                      "de",
                      "--from",
                      from.c_str(),
                      "--to",
                      to.c_str(),
                      nullptr);
                _exit(127);
            }
            writers.push_back(pid);
        }
        close(fds[1]);
        RowChecker rows(kWriters * kRowsEach);
        const int reading = toPipe ? fds[0] : -1;
        std::vector<char> block(1 << 16);
        if (toPipe) {
            for (ssize_t n; (n = read(reading, block.data(), block.size())) > 0;) {
                rows.Feed(std::string_view(block.data(), static_cast<std::size_t>(n)));
            }
            close(reading);
        }
        for (const pid_t pid : writers) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        if (!toPipe) {
            const int file = open(fileName, O_RDONLY);
            for (ssize_t n; (n = read(file, block.data(), block.size())) > 0;) {
                rows.Feed(std::string_view(block.data(), static_cast<std::size_t>(n)));
            }
            close(file);
            unlink(fileName);
        }
        rows.Finish();
        EXPECT_EQ(rows.Torn(), 0u);
        EXPECT_EQ(rows.Whole(), std::size_t{kWriters} * kRowsEach);
    }
}

}  // namespace
