// Runs the real command-line tool and checks its output, messages and exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "numberwords/language_rows.h"

namespace {

// A status of -1 means that there is no exit code: the temporary directory could not be made or
// the child did not exit normally. No test expects it, so both cases show up as failures.
struct RunResult {
    std::string out;
    std::string err;
    int status = -1;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the tool in a child process with its standard streams redirected to files in a fresh
// directory. With files instead of pipes the child cannot block on a full pipe while the parent
// sits in waitpid, even when it prints 25000 rows.
RunResult RunCli(const std::vector<std::string>& args, const std::string& input = "") {
    char dir[] = "/tmp/zifferlinge-cli-test-XXXXXX";
    if (mkdtemp(dir) == nullptr) return {};
    const std::string base = dir;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the child opens it.
    std::ofstream(base + "/in", std::ios::binary) << input;

    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open((base + "/in").c_str(), O_RDONLY);
        const int out = open((base + "/out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open((base + "/err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(ZIFFERLINGE_CLI));
        // The pointers borrow from args, which outlives the execv call; execv wants non-const
        // pointers and a null pointer at the end.
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZIFFERLINGE_CLI, argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers and stream
        // flushes inherited from the test process, and 127 differs from the 0, 1 and 2 the tests
        // expect.
        _exit(127);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    RunResult r{ReadFile(base + "/out"), ReadFile(base + "/err"), WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1};
    for (const char* f : {"/in", "/out", "/err"}) std::remove((base + f).c_str());
    rmdir(dir);
    return r;
}

// Counts line ends, so a last line without one would not be counted.
std::size_t Lines(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

}  // namespace

TEST(Cli, SpellsArgumentsInEveryForm) {
    const auto r = RunCli({"spell", "de", "1", "-21", "0", "1000000000", "+7"});
    EXPECT_EQ(r.status, 0);
    // The first column is the parsed number, not the argument as typed: "+7" comes back as 7.
    EXPECT_EQ(r.out, "1\teins\n-21\t-einundzwanzig\n0\tnull\n1000000000\teintausendmillionen\n7\tsieben\n");
    EXPECT_EQ(r.err, "");
}

TEST(Cli, LanguageByPositionCaptionOrCode) {
    for (const char* name : {"0", "Deutsch", "DEUTSCH", "deutsch", "de", "DE"}) {
        const auto r = RunCli({"spell", name, "12"});
        EXPECT_EQ(r.status, 0) << name;
        EXPECT_EQ(r.out, "12\tzw\xC3\xB6lf\n") << name;
    }
}

TEST(Cli, Utf8ByDefaultAndRawBytesOnRequest) {
    EXPECT_EQ(RunCli({"spell", "de", "30"}).out, "30\tdrei\xC3\x9Fig\n");
    EXPECT_EQ(RunCli({"spell", "--bytes", "de", "30"}).out, "30\tdrei\xDFig\n");
}

TEST(Cli, ReadsStandardInputAndReportsBadLines) {
    // The explicit length of 27 keeps the zero byte in "7\0x"; without it the string would end
    // there. The last line, "8", has no line end and must still be answered.
    const std::string input = std::string("5\n\nabc\n2147483648\n 6 \r\n7\0x\n", 27) + std::string(5000, '9') + "\n8";
    const auto r = RunCli({"spell", "de"}, input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "5\tf\xC3\xBCnf\n6\tsechs\n8\tacht\n");
    EXPECT_NE(r.err.find("line 2: empty line"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 3: invalid number \"abc\""), std::string::npos) << r.err;
    // 2147483648 is one more than the largest 32-bit signed integer, so it is refused although it
    // consists of digits only.
    EXPECT_NE(r.err.find("line 4: invalid number \"2147483648\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 6: invalid number \"7\\x00x\""), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("line 7: invalid number \"999"), std::string::npos) << r.err;
    EXPECT_LT(r.err.size(), 600u) << "long lines are cut in messages";
}

TEST(Cli, InvalidArgumentsAreReportedAndTheRestAnswered) {
    const auto r = RunCli({"spell", "de", "3", "x", "4"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "3\tdrei\n4\tvier\n");
    EXPECT_NE(r.err.find("invalid number \"x\""), std::string::npos);
}

TEST(Cli, RangeOfAnyLength) {
    // The range ends at the largest 32-bit signed integer, where a counter of that type could not
    // step past the end. Eight rows show that the loop stops there.
    const auto r = RunCli({"spell", "de", "--from", "2147483640", "--to", "2147483647"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out), 8u);
    // Searching at position 0 only asks whether the output starts with this row. It must not, as
    // the range begins at 2147483640; the next check finds the row after a line end.
    EXPECT_EQ(r.out.rfind("2147483647\tzweitausend", 0) == std::string::npos, true);
    EXPECT_NE(r.out.find("\n2147483647\tzweitausend"), std::string::npos);
    EXPECT_EQ(Lines(RunCli({"spell", "de", "--from", "-3", "--to", "3"}).out), 7u);
    // An inverted range is no error here and gives no rows, whereas "list" still prints the lower
    // bound.
    EXPECT_EQ(RunCli({"spell", "de", "--from", "5", "--to", "4"}).out, "");
}

TEST(Cli, ListCorrectsBoundsAsTheWindowDoes) {
    auto r = RunCli({"list", "de", "abc", "3"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\teins\n2\tzwei\n3\tdrei\n");
    EXPECT_EQ(r.err, "zifferlinge-cli: lower bound \"abc\" replaced by \"1\"\n");

    r = RunCli({
        "list",
        "de",
        "-$10",
        "",
    });
    EXPECT_EQ(Lines(r.out), 25000u);
    EXPECT_NE(r.err.find("upper bound \"\" replaced by \"25000\""), std::string::npos) << r.err;

    // A list holds at most 25000 rows, so from 100 the last number is 100 + 25000 - 1 = 25099.
    r = RunCli({"list", "de", "100", "200000"});
    EXPECT_EQ(Lines(r.out), 25000u);
    EXPECT_NE(r.err.find("upper bound \"200000\" cut to \"25099\""), std::string::npos) << r.err;

    // A leading blank and a hexadecimal bound are accepted without a message: $0E is 14, so the
    // rows run from 12 to 14.
    r = RunCli({"list", "de", " 12", "$0E"});
    EXPECT_EQ(r.out, "12\tzw\xC3\xB6lf\n13\tdreizehn\n14\tvierzehn\n");
    EXPECT_EQ(r.err, "");

    EXPECT_EQ(RunCli({"list", "de", "500", "200"}).out, "500\tf\xC3\xBCnfhundert\n");
}

TEST(Cli, UsageErrorsExitWithTwo) {
    // Positions count from 0, so the language count used as a position in the last call is one
    // past the end.
    const std::vector<std::vector<std::string>> calls = {
        {},
        {"frobnicate"},
        {"spell"},
        {"spell", "xx", "1"},
        {"spell", std::string("de\xFF\xFE"), "1"},
        {"spell", "de", "--from", "1"},
        {"spell", "de", "--from", "a", "--to", "2"},
        {"spell", "--colour", "de", "1"},
        {"list", "de", "1"},
        {"languages", "extra"},
        {"spell", std::to_string(numberwords::kLanguageCount), "1"},
    };
    for (const auto& call : calls) {
        const auto r = RunCli(call);
        EXPECT_EQ(r.status, 2) << (call.empty() ? "" : call[0]);
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
        EXPECT_EQ(r.out, "");
    }
    // The doubled backslashes look for the escaped text \xFF\xFE in the message, not for the two
    // raw bytes.
    EXPECT_NE(RunCli({"spell", std::string("de\xFF\xFE"), "1"}).err.find("\"de\\xFF\\xFE\""), std::string::npos);
}

TEST(Cli, HelpVersionAndLanguages) {
    EXPECT_EQ(RunCli({"--help"}).status, 0);
    EXPECT_NE(RunCli({"--help"}).out.find("usage:"), std::string::npos);
    // A result of 0 from rfind at position 0 means that the output starts with the program name.
    EXPECT_EQ(RunCli({"--version"}).out.rfind("zifferlinge-cli ", 0), 0u);
    const auto r = RunCli({"languages"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Lines(r.out), numberwords::kLanguageCount + 1);  // and the heading
    EXPECT_NE(r.out.find("D\xC3\xA4nisch"), std::string::npos);
    EXPECT_NE(r.out.find("\"Zwanzig-Eins\""), std::string::npos);
    EXPECT_NE(r.out.find("NumJapan     9"), std::string::npos) << r.out;
}

// The shell completion offers these codes: each one names a language of its own.
TEST(Cli, LanguageCodesOnePerLine) {
    const auto r = RunCli({"languages", "--codes"});
    EXPECT_EQ(r.status, 0);
    std::istringstream lines(r.out);
    std::vector<std::string> spelled;
    std::set<std::string> codes;
    for (std::string code; std::getline(lines, code);) {
        const auto spell = RunCli({"spell", code, "7"});
        EXPECT_EQ(spell.status, 0) << code;
        spelled.push_back(spell.out);
        codes.insert(code);
    }
    // The set drops repeated codes while the vector keeps one entry per line, so equal sizes prove
    // that no code occurs twice.
    EXPECT_EQ(codes.size(), spelled.size());
    // The full listing has one line more than the codes: its heading.
    EXPECT_EQ(spelled.size() + 1, Lines(RunCli({"languages"}).out));
    EXPECT_EQ(spelled.front(), "7\tsieben\n");
    EXPECT_EQ(RunCli({"languages", "--codes", "x"}).status, 2);
}

TEST(Cli, ValuesMayBeginWithAMinus) {
    const auto r = RunCli({"list", "de", "-5", "2"});
    // The lower bound -5 is read as a value, not as an option, and the list then starts at 1.
    EXPECT_EQ(r.out, "1\teins\n2\tzwei\n");
    // After "--" the argument -2 is taken as a number; "spell" keeps negative numbers, unlike
    // "list".
    EXPECT_EQ(RunCli({"spell", "de", "--", "-2"}).out, "-2\t-zwei\n");
}

TEST(Cli, ParseAnswersEachLineAndReportsTheRest) {
    const std::string longLine(100 * 1024, 'e');
    const std::string input = std::string("eins\nxyz\n  DREIHUNDERT zw\xC3\xB6lf \r\n") + std::string("ei\0ns\n", 6) +
                              "\xFF\xFE\n" + longLine + "\neinundzwanzig garbage\nzwei";
    const auto r = RunCli({"parse", "de"}, input);
    EXPECT_EQ(r.status, 1);
    // Letter case and surrounding blanks do not matter for the match, yet the echoed text keeps
    // them; only the carriage return is gone.
    EXPECT_EQ(r.out, "eins\t1\n  DREIHUNDERT zw\xC3\xB6lf \t312\nzwei\t2\n");
    EXPECT_EQ(Lines(r.err), 5u) << r.err;
    for (const char* expected : {"line 2: not number words of Deutsch: \"xyz\"",
                                 "line 4: not number words of Deutsch: \"ei\\x00ns\"",
                                 "line 5: not number words of Deutsch: \"\\xFF\\xFE\"",
                                 "line 6: ",
                                 "(longer than 65536 bytes)",
                                 "line 7: "}) {
        EXPECT_NE(r.err.find(expected), std::string::npos) << expected << "\n" << r.err;
    }
}

// A row stays one line of UTF-8 with one tab, whatever the text held: the
// echoed text is escaped as messages show input.
TEST(Cli, ParseRowsShowTheTextEscaped) {
    const struct {
        std::string text;
        std::string row;
    } cases[] = {
        {"drei\thundert", "drei\\x09hundert\t300\n"},  // a tab inside
        {"f\xFCnf", "f\\xFCnf\t5\n"},                  // Windows-1252, not UTF-8
        {"zw\xC3\xB6lf", "zw\xC3\xB6lf\t12\n"},        // UTF-8 stays as it is
        {"f\xC3\xBCnf\r", "f\xC3\xBCnf\t5\n"},         // a CRLF line end is no part of it
    };
    std::string input, rows;
    // All cases go through a single run, so the comparison also checks that the rows keep the
    // order of the input.
    for (const auto& c : cases) {
        input += c.text + "\n";
        rows += c.row;
    }
    const auto r = RunCli({"parse", "de"}, input);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, rows);
    // Text given as an argument takes another way in than standard input and must be escaped
    // alike.
    EXPECT_EQ(RunCli({"parse", "de", "drei\thundert"}).out, "drei\\x09hundert\t300\n");
}

TEST(Cli, ParseArgumentsAsOneTextExactOnRequest) {
    // The three arguments are joined with blanks into one text, so they give one row, 101, and not
    // three.
    auto r = RunCli({"parse", "nl", "EEN", "honderd", "een"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "EEN honderd een\t101\n");
    // With --exact the trailing blank belongs to the Dutch words for 100; the same text without it
    // is refused below.
    r = RunCli({"parse", "--exact", "nl", "eenhonderd "});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "eenhonderd \t100\n");
    r = RunCli({"parse", "--exact", "nl", "eenhonderd"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "zifferlinge-cli: not the exact number words of Niederl\xC3\xA4ndisch: \"eenhonderd\"\n");
}

TEST(Cli, IdentifyNamesEveryLanguageThatMatches) {
    auto r = RunCli({"identify", "dreihundertzw\xC3\xB6lf"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "de\tDeutsch\t312\n");
    // The second line matches several languages and gives a row for each. The third matches none,
    // so the status is 1 although the other lines were answered.
    r = RunCli({"identify"}, "\xCE\xB5\xCE\xBD\xCE\xB1\xCF\x82\nun\nnothing at all\n");
    EXPECT_EQ(r.status, 1);
    // The words' own letters first, then Spanish "uno" written as "un".
    EXPECT_EQ(r.out, "el\tGriechisch\t1\nfr\tFranz\xC3\xB6sisch\t1\nuni\tUNI-Sprache\t1\nes\tSpanisch\t1\n");
    EXPECT_EQ(r.err, "zifferlinge-cli: line 3: not number words of any language: \"nothing at all\"\n");
}

TEST(Cli, ParseUsageErrors) {
    // "--exact" is an option of "parse" only, so "identify" must reject it.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"parse"}, {"parse", "xx", "eins"}, {"parse", "--fast", "de", "eins"}, {"identify", "--exact", "eins"}}) {
        const auto r = RunCli(args);
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage:"), std::string::npos);
    }
}
