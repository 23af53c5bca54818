// The command-line tool under bad input and a bad output: every valid line is
// still answered, every bad one reported with its line, the exit status says
// what happened, and a closed or full output ends the tool without a crash.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "numberwords/display_code.h"
#include "numberwords/language_table.h"

namespace {

// Runs the built tool as a child process with its standard streams tied to files, a device, a pipe
// or nothing, and compares rows, messages and exit status with what is expected. Nearly all tests
// go through RunCli, which writes the input into a fresh directory, forks, redirects, executes,
// waits and reads the results back before the directory goes. Expected rows come from the
// library's own speller, so the tests judge how the tool handles input and output, not the German
// words. Status 1 stands for bad numbers and failed reads or writes, 2 for usage errors.
enum class Output { File, DevFull, Closed, PipeClosedAfterFirstLine, SameFileAsErrors };

struct CliOutcome {
    // `out` is filled only for a file or a pipe. With SameFileAsErrors the rows are in `err`,
    // mixed with the messages.
    std::string out, err;
    bool exited = false;
    // Stays -1, with `exited` false, if no pipe could be made, so the status checks fail instead
    // of passing on an empty outcome.
    int status = -1;  // the exit status, or the signal that ended the tool
};

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class TempDir {
public:
    TempDir() {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/zifferlinge-cli-hostile-XXXXXX";
        if (mkdtemp(name) != nullptr) path_ = name;
    }
    ~TempDir() {
        // rmdir takes only an empty directory, so the files RunCli may have made go first.
        // Removing one that was never made just fails; a file under any other name would keep the
        // directory.
        for (const char* f : {"/in", "/out", "/err"}) std::remove((path_ + f).c_str());
        rmdir(path_.c_str());
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Runs the tool with `args`; stdin is `input`, or the file `stdinPath` when given.
CliOutcome RunCli(const std::vector<std::string>& args, const std::string& input = "", Output output = Output::File,
                  bool ignoreSigpipe = false, const char* stdinPath = nullptr) {
    TempDir dir;
    const std::string& base = dir.Path();
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the child opens it.
    std::ofstream(base + "/in", std::ios::binary) << input;
    int pipeFds[2] = {-1, -1};
    if (output == Output::PipeClosedAfterFirstLine && pipe(pipeFds) != 0) return {};

    const pid_t pid = fork();
    if (pid == 0) {
        // An ignored signal stays ignored across execv, and so does the default action. Both are
        // set explicitly because the child would otherwise inherit whatever the test runner uses.
        signal(SIGPIPE, ignoreSigpipe ? SIG_IGN : SIG_DFL);
        const int in = open(stdinPath ? stdinPath : (base + "/in").c_str(), O_RDONLY);
        const int err = open((base + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(err, 2);
        // Duplicating one descriptor gives both streams a common file offset. Opening the file
        // twice would give each its own, and rows and messages would overwrite each other.
        if (output == Output::SameFileAsErrors) dup2(err, 1);
        switch (output) {
            case Output::File: dup2(open((base + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1); break;
            // This device can be opened, but each write to it fails as on a full disk.
            case Output::DevFull: dup2(open("/dev/full", O_WRONLY), 1); break;
            // Done after the other files are open, since an open would take the freed number 1.
            case Output::Closed: close(1); break;
            case Output::SameFileAsErrors: break;
            case Output::PipeClosedAfterFirstLine:
                dup2(pipeFds[1], 1);
                // If the child kept its own reading end, the pipe would still have a reader after
                // the parent closes its end: the tool would block on a full pipe instead of
                // meeting a broken one.
                close(pipeFds[0]);
                close(pipeFds[1]);
                break;
        }
        // execv wants non-const pointers but leaves the strings alone. They belong to `args`,
        // which outlives the call, and the list must end with a null pointer.
        std::vector<char*> argv{const_cast<char*>(ZIFFERLINGE_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZIFFERLINGE_CLI, argv.data());
        // Reached only if execv failed. _exit skips the destructors and exit handlers copied from
        // the parent, so the child does not delete the directory the parent still reads. 127
        // differs from the statuses the tests expect of the tool.
        _exit(127);
    }
    CliOutcome r;
    if (output == Output::PipeClosedAfterFirstLine) {
        // Read as "| head -1" does: up to the first line end, then close.
        close(pipeFds[1]);
        // Single bytes, so nothing past the first line end is taken. The parent's writing end is
        // closed by now; otherwise a tool that ends without a line would leave this read waiting
        // forever.
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1) {
            r.out += c;
            if (c == '\n') break;
        }
        close(pipeFds[0]);
    }
    int wstatus = 0;
    // Comes after the pipe is closed: waiting first could hang, with the tool blocked on a full
    // pipe and nobody reading.
    waitpid(pid, &wstatus, 0);
    r.exited = WIFEXITED(wstatus);
    r.status = r.exited ? WEXITSTATUS(wstatus) : WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : -1;
    if (output == Output::File) r.out = ReadAll(base + "/out");
    r.err = ReadAll(base + "/err");
    return r;
}

// The tool's default row: number, tab, words, line end.
std::string Row(std::int32_t n) {
    return std::to_string(n) + "\t" +
           numberwords::WordsToUtf8(numberwords::SpellGerman(n), numberwords::DisplayFont::Verdana) + "\n";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(CliHostile, BadLinesAreReportedAndTheOthersAnswered) {
    struct Line {
        std::string text;
        std::optional<std::int32_t> value;  // nullopt: reported as invalid
    };
    // The first two rows sit on either side of the lower 32-bit limit. The long zeros and blanks
    // show that the length of a line alone does not make it invalid: a megabyte of zeros before 42
    // is still 42. The row of null bytes needs its length given, since a plain literal would end
    // at the first one.
    const std::vector<Line> lines = {
        {"-2147483648", INT32_MIN},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"1e3", std::nullopt},
        {"1.0", std::nullopt},
        {"\xEF\xBC\x91", std::nullopt},  // fullwidth one
        {"\xFF\xFE", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {" ", std::nullopt},
        {"\t7\t", 7},
        {std::string(1 << 20, '0') + "42", 42},
        {std::string(1 << 20, ' ') + "43", 43},
        {std::string(1 << 20, 'x'), std::nullopt},
        {std::string("\0\0\0", 3), std::nullopt},
        {"\r", std::nullopt},  // a CRLF line end of an empty line
        {"44", 44},
    };
    std::string input, expected;
    for (const Line& l : lines) {
        input += l.text + "\n";
        if (l.value) expected += Row(*l.value);
    }
    input += std::string(1 << 20, '0') + "45";  // a last line without a line end
    expected += Row(45);

    const CliOutcome r = RunCli({"spell", "de"}, input);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, expected);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string tag = "line " + std::to_string(i + 1) + ": ";
        EXPECT_EQ(Contains(r.err, tag), !lines[i].value.has_value()) << tag;
    }
    // For the 19 lines this allows 3'800 bytes, far below the megabyte of x that one of them
    // holds.
    EXPECT_LT(r.err.size(), 200 * lines.size()) << "a megabyte line is cut in its message";
}

TEST(CliHostile, EmptyInputAndBlankLines) {
    CliOutcome r = RunCli({"spell", "de"}, "");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");

    // Three line ends make three empty lines, each an error, whereas the input of no bytes above
    // has no line at all and succeeds.
    r = RunCli({"spell", "de"}, "\n\n\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    for (int line = 1; line <= 3; ++line) EXPECT_TRUE(Contains(r.err, "line " + std::to_string(line) + ": empty line"));
}

TEST(CliHostile, ArgumentsOutOfTheRange) {
    // A minus before digits has to be read as a number and not as an option. The valid 1 and 2 at
    // the ends show that the four bad values between them do not stop the work.
    const CliOutcome r = RunCli({"spell", "de", "1", "-2147483649", "2147483648", "", "99999999999", "2"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Row(1) + Row(2));
    for (const char* bad : {"\"-2147483649\"", "\"2147483648\"", "\"\"", "\"99999999999\""}) {
        EXPECT_TRUE(Contains(r.err, bad)) << bad;
    }
}

TEST(CliHostile, BadRangeOptionsAreUsageErrors) {
    // A bad bound leaves no range to spell, so unlike a bad number among others it ends the call
    // with status 2 and no rows. The last pair has 65'536 digits, which the size check below
    // requires to be shortened in the message.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"2147483648", "1"}, {"1", "-2147483649"}, {"", "5"}, {std::string(1 << 16, '9'), "1"}}) {
        const CliOutcome r = RunCli({"spell", "de", "--from", from, "--to", to});
        EXPECT_EQ(r.status, 2) << from << " " << to;
        EXPECT_EQ(r.out, "");
        EXPECT_LT(r.err.size(), 2000u);
    }
}

TEST(CliHostile, LanguageNamesThatAreNotUtf8) {
    // In turn: a lead byte with nothing after it, a Latin-1 umlaut, an overlong slash, an encoded
    // surrogate, and a long run of bytes that never occur in UTF-8.
    for (const std::string& name : {std::string("\xC3"),
                                    std::string("D\xE4nisch"),
                                    std::string("\xC0\xAF"),
                                    std::string("\xED\xA0\x80"),
                                    std::string(100'000, '\xFF')}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"spell", name, "1"}, std::vector<std::string>{"list", name, "1", "2"}}) {
            const CliOutcome r = RunCli(args);
            EXPECT_EQ(r.status, 2) << args[0] << " with a name of " << name.size() << " bytes";
            EXPECT_EQ(r.out, "");
            EXPECT_TRUE(Contains(r.err, "unknown language"));
            EXPECT_LT(r.err.size(), 3000u) << "the name is cut in the message";
        }
    }
}

// 100,000 bytes each: Linux refuses a single argument of 128 KiB or more.
TEST(CliHostile, HugeBoundsOfAListing) {
    // A listing corrects its bounds instead of refusing them: the letters become 1 and the huge
    // number 25000, so the call succeeds with 25'000 rows and only mentions the replacements.
    const CliOutcome r = RunCli({"list", "de", std::string(100'000, 'z'), std::string(100'000, '9')});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 25'000);
    EXPECT_TRUE(Contains(r.err, "replaced by \"1\""));
    EXPECT_TRUE(Contains(r.err, "replaced by \"25000\""));
    EXPECT_LT(r.err.size(), 1000u);
}

TEST(CliHostile, UnreadableInput) {
    // A directory can be opened for reading, so the failure comes with the first read. It must not
    // pass for an empty input, which would give status 0.
    const CliOutcome r = RunCli({"spell", "de"}, "", Output::File, false, "/");  // a directory
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.err, "cannot read standard input")) << r.err;
}

TEST(CliHostile, OutputThatCannotBeWritten) {
    // The output has to be much larger than a pipe holds, so that the tool is still writing after
    // the reader has left. Only the call without numbers needs this input; the other two name
    // their range.
    std::string million;
    for (int n = 1; n <= 1'000'000; ++n) million += std::to_string(n) + "\n";
    const std::vector<std::vector<std::string>> calls = {
        {"spell", "de", "--from", "1", "--to", "1000000"}, {"spell", "de"}, {"list", "de", "1", "25000"}};
    for (const auto& call : calls) {
        SCOPED_TRACE(call.size() == 2 ? "numbers on standard input" : call[0] + " " + call.back());
        for (Output output : {Output::DevFull, Output::Closed, Output::PipeClosedAfterFirstLine}) {
            // With the default action the broken pipe may kill the tool. With the signal ignored
            // the write returns an error instead, which the tool has to notice and report itself.
            for (bool ignoreSigpipe : {false, true}) {
                const CliOutcome r = RunCli(call, million, output, ignoreSigpipe);
                if (output == Output::PipeClosedAfterFirstLine) {
                    // The reader got its line before it closed the pipe, so the first row must be
                    // whole even though the run fails.
                    EXPECT_EQ(r.out, Row(1));
                }
                if (output == Output::PipeClosedAfterFirstLine && !ignoreSigpipe) {
                    // As with "seq | head -1": the broken pipe ends the tool, or it notices the failed write.
                    EXPECT_TRUE((!r.exited && r.status == SIGPIPE) || (r.exited && r.status == 1)) << r.status;
                } else {
                    EXPECT_TRUE(r.exited) << "ended by signal " << r.status;
                    EXPECT_EQ(r.status, 1);
                    EXPECT_TRUE(Contains(r.err, "cannot write the output")) << r.err;
                }
            }
        }
    }
}

}  // namespace

namespace {

// Short outputs can wait in a buffer until the tool ends, so these pass only if the last flush is
// checked too. The message is compared as a whole: nothing else may be printed, and it must appear
// just once.
TEST(CliHostile, EveryCommandReportsOutputItCouldNotWrite) {
    const std::vector<std::vector<std::string>> calls = {
        {"--help"}, {"help"}, {"--version"}, {"languages"}, {"spell", "de", "1"}, {"list", "de", "1", "2"}};
    for (const auto& call : calls) {
        for (Output output : {Output::DevFull, Output::Closed}) {
            SCOPED_TRACE(call[0] + (output == Output::DevFull ? " >/dev/full" : " >&-"));
            const CliOutcome r = RunCli(call, "", output);
            EXPECT_TRUE(r.exited);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "zifferlinge-cli: cannot write the output\n");
        }
    }
}

// What reaches the terminal must be visible and in order: invalid UTF-8 and
// invisible or reordering characters are escaped, printable text stays.
TEST(CliHostile, MessagesShowInputSafely) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},           // a surrogate
        {"\xC0\xAF", "\\xC0\\xAF"},                    // overlong '/'
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},           // overlong '/' in three bytes
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},  // above U+10FFFF
        {"\xF8\x88\x80\x80\x80", "\\xF8\\x88\\x80\\x80\\x80"},
        {"5\xE2\x82", "5\\xE2\\x82"},                 // a sequence cut short
        {"\xC2\xA0" "5", "\\u{00A0}5"},               // a no-break space looks like a blank
        {"1\xE2\x80\xAE" "23", "1\\u{202E}23"},       // right-to-left override
        {"1\xE2\x80\x8B" "2", "1\\u{200B}2"},         // zero-width space
        {"\xEF\xBB\xBF" "7", "\\u{FEFF}7"},           // a byte-order mark inside an argument
        {"\xC2\x85", "\\u{0085}"},                    // a C1 control
        {"\xF3\xA0\x80\x81", "\\u{E0001}"},           // a language tag
        {"\xF4\x8F\xBF\xBF", "\\u{10FFFF}"},          // a non-character
        {"\x1B[2J\t\x7F", "\\x1B[2J\\x09\\x7F"},      // controls
        {"say \"hi\" \\", "say \\x22hi\\x22 \\x5C"},  // the quote itself
        {"zw\xC3\xB6lf \xE4\xBA\x8C \xF0\x9F\x98\x80", "zw\xC3\xB6lf \xE4\xBA\x8C \xF0\x9F\x98\x80"},  // printable
    };
    for (const auto& [argument, shown] : cases) {
        SCOPED_TRACE(shown);
        const CliOutcome r = RunCli({"spell", "de", argument});
        EXPECT_EQ(r.status, 1);
        // The surrounding quotes are part of the search, so text before or after the expected form
        // fails too.
        EXPECT_TRUE(Contains(r.err, "invalid number \"" + shown + "\"")) << r.err;
    }
    // A long name is cut between characters, never inside one.
    const CliOutcome r = RunCli({"spell", std::string(200, 'a') + std::string(50, '\xC3'), "1"});
    EXPECT_TRUE(Contains(r.err, std::string(60, 'a') + "...\"")) << r.err;
}

TEST(CliHostile, AByteOrderMarkMayStartTheInput) {
    CliOutcome r = RunCli({"spell", "de"}, "\xEF\xBB\xBF" "5\n6\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, Row(5) + Row(6));
    EXPECT_EQ(r.err, "");

    r = RunCli({"spell", "de"}, "5\n\xEF\xBB\xBF" "6\n");  // only at the start
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, Row(5));
    EXPECT_TRUE(Contains(r.err, "line 2: invalid number \"\\u{FEFF}6\"")) << r.err;
}

TEST(CliHostile, ReversedOrRepeatedRangeOptionsAreUsageErrors) {
    // The second row takes the two ends of the 32-bit range: their difference does not fit in 32
    // bits, so the order of the bounds must not be judged by a 32-bit subtraction.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"--from", "5", "--to", "1"}, "empty range: --from 5 is above --to 1"},
        {{"--from", "2147483647", "--to", "-2147483648"}, "empty range"},
        {{"--from", "1", "--from", "2", "--to", "3"}, "--from given more than once"},
        {{"--from", "1", "--to", "2", "--to", "3"}, "--to given more than once"},
    };
    for (const auto& [options, message] : cases) {
        std::vector<std::string> call = {"spell", "de"};
        call.insert(call.end(), options.begin(), options.end());
        SCOPED_TRACE(message);
        const CliOutcome r = RunCli(call);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Contains(r.err, "zifferlinge-cli: " + message)) << r.err;
        EXPECT_TRUE(Contains(r.err, "usage:"));
    }
}

// One rule for every option of every command: given twice, it is refused
// before anything is written or spoken.
TEST(CliHostile, EveryOptionGivenTwiceIsAUsageError) {
    TempDir dir;
    const std::string a = dir.Path() + "/a.wav", b = dir.Path() + "/b.wav";
    // The same value twice is refused like two different ones, and -o and --output count as one
    // option. Options may stand before or after the other arguments.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"spell", "--bytes", "--bytes", "de", "1"}, "--bytes given more than once"},
        {{"spell", "--format", "json", "--format", "csv", "de", "1"}, "--format given more than once"},
        {{"list", "de", "1", "2", "--format", "csv", "--format", "csv"}, "--format given more than once"},
        {{"languages", "--codes", "--codes"}, "--codes given more than once"},
        {{"parse", "--exact", "de", "--exact", "eins"}, "--exact given more than once"},
        {{"say", "de", "1", "-o", a, "-o", b}, "-o/--output given more than once"},
        {{"say", "de", "1", "--output", a, "-o", b}, "-o/--output given more than once"},
    };
    for (const auto& [call, message] : cases) {
        SCOPED_TRACE(call[0] + ": " + message);
        const CliOutcome r = RunCli(call);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(Contains(r.err, "zifferlinge-cli: " + message + "\n")) << r.err;
        // The usage text must be that of the command called.
        EXPECT_TRUE(Contains(r.err, "usage: zifferlinge-cli " + call[0])) << r.err;
    }
    // No sound file may exist, which shows that the refusal came before any output was made.
    EXPECT_NE(access(a.c_str(), F_OK), 0);
    EXPECT_NE(access(b.c_str(), F_OK), 0);
}

// The number of write calls a finished (not yet reaped) child made.
long WriteCalls(pid_t pid) {
    std::ifstream io("/proc/" + std::to_string(pid) + "/io");
    // The file holds pairs of a name and a number, read word by word until "syscw:". An unreadable
    // file or an absent name gives -1.
    for (std::string key; io >> key;) {
        if (key == "syscw:") {
            long calls = -1;
            io >> calls;
            return calls;
        }
    }
    return -1;
}

// A bad line costs a message, not a write call of its own: messages are
// collected into blocks as rows are.
TEST(CliHostile, MessagesAreWrittenInBlocks) {
    constexpr int kBadLines = 100'000;
    TempDir dir;
    std::string input;
    for (int i = 0; i < kBadLines; ++i) input += "x\n";
    std::ofstream(dir.Path() + "/in", std::ios::binary) << input;
    // Forks by itself because RunCli reaps the child, and the write count is gone after that.
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(open((dir.Path() + "/in").c_str(), O_RDONLY), 0);
        dup2(open((dir.Path() + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
        dup2(open("/dev/null", O_WRONLY), 1);
        execl(ZIFFERLINGE_CLI, ZIFFERLINGE_CLI, "spell", "de", nullptr);
        _exit(127);
    }
    siginfo_t info{};
    waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);  // its /proc entry stays until reaped
    const long calls = WriteCalls(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = ReadAll(dir.Path() + "/err");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), kBadLines);
    EXPECT_TRUE(Contains(err, "zifferlinge-cli: line 100000: invalid number \"x\"\n"));
    // Must stop the test: -1 would satisfy the upper limit in the next check.
    ASSERT_GE(calls, 0) << "the write count is readable";
    // Fewer than 1'000 calls for about 4.8 MB of messages means blocks of more than 4.8 KB on
    // average, whereas one call per message would make 100'000.
    EXPECT_LT(calls, kBadLines / 100) << "write calls for " << err.size() << " bytes of messages";
}

// Standard output and standard error as one file, as with "2>&1".
TEST(CliHostile, MessagesAndRowsKeepTheirOrderInOneStream) {
    const std::string badLine = "zifferlinge-cli: line 2: invalid number \"x\"\n";
    const std::string badArgument =
        "zifferlinge-cli: invalid number \"x\" (a signed 32-bit decimal integer is expected)\n";
    std::string hundredLines, hundredRows;
    for (int n = 1; n <= 100; ++n) {
        hundredLines += std::to_string(n) + "\n";
        hundredRows += Row(n);
    }
    // Far more than one block of each, taking turns.
    std::string alternating, alternatingCombined;
    // Each third line is bad: row, row, message, and so on. As rows and messages are both
    // collected into blocks, the order holds only if waiting rows go out before a message does,
    // and the other way round.
    for (int n = 1; n <= 20'000; ++n) {
        alternating += n % 3 == 0 ? "x\n" : std::to_string(n) + "\n";
        alternatingCombined += n % 3 == 0 ? "zifferlinge-cli: line " + std::to_string(n) + ": invalid number \"x\"\n"
                                          : Row(n);
    }
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string combined;
    };
    const std::vector<Case> cases = {
        {{"spell", "de"}, "1\nx\n2\n", Row(1) + badLine + Row(2)},
        {{"spell", "de", "1", "x", "2"}, "", Row(1) + badArgument + Row(2)},
        {{"spell", "de"}, hundredLines + "\n", hundredRows + "zifferlinge-cli: line 101: empty line\n"},
        {{"spell", "de"}, alternating, alternatingCombined},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combined.substr(0, 40));
        const CliOutcome r = RunCli(c.args, c.input, Output::SameFileAsErrors);
        EXPECT_EQ(r.status, 1);
        // Compares the whole file, so a lost, doubled or misplaced line fails, not just a wrong
        // one.
        EXPECT_EQ(r.err, c.combined);
    }
}

}  // namespace
