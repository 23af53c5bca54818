// say -o PATH on a scratch folder: a write that fails leaves what was at PATH
// exactly as it was and nothing of its own behind; a write that succeeds
// leaves a whole WAV file of one call, through links, beside other writers,
// and without touching the sound server.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A path that cannot be opened reads as an empty string, not as an error, so a file the tool did
// not make shows up as a failed comparison in the tests below.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of its statement, so the text is on file before the
// mode is set. The explicit chmod makes the mode exact whatever the umask: 0640 stays 0640.
void WriteText(const std::string& path, const std::string& text, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary) << text;
    chmod(path.c_str(), mode);
}

// Owns one folder under /tmp from construction to destruction. Every object deletes its folder
// when it ends, so pass it by reference, as the tests do, and read what you need from the folder
// before the object goes out of scope.
class ScratchFolder {
public:
    ScratchFolder() {
        char name[] = "/tmp/zifferlinge-say-file-XXXXXX";
        if (mkdtemp(name) != nullptr) path_ = name;
    }
    ~ScratchFolder() { Remove(path_); }
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    // Works depth first, since rmdir accepts only an empty folder. lstat rather than stat decides
    // what an entry is: a symbolic link, even one to a folder or to /dev/full, is unlinked itself
    // and its target is left alone.
    static void Remove(const std::string& path) {
        struct stat st{};
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            if (DIR* dir = opendir(path.c_str())) {
                while (const dirent* entry = readdir(dir)) {
                    const std::string name = entry->d_name;
                    if (name != "." && name != "..") Remove(path + "/" + name);
                }
                closedir(dir);
            }
            rmdir(path.c_str());
        } else {
            unlink(path.c_str());
        }
    }
    std::string path_;
};

// Everything in a folder, one line per entry: type, mode, what a link points
// to, a device's numbers, a file's size and hash; a sub-folder's entries below it.
std::map<std::string, std::string> Snapshot(const std::string& folder, const std::string& prefix = "") {
    std::map<std::string, std::string> entries;
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr) return entries;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = folder + "/" + name;
        struct stat st{};
        // lstat describes the link itself, so a link that was replaced by a regular file changes
        // its entry even when the content reached through it is the same.
        lstat(path.c_str(), &st);
        std::string what = std::to_string(st.st_mode);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            // readlink adds no terminating zero, so the string is built from the returned length;
            // a failed call (-1) gives an empty target.
            const ssize_t n = readlink(path.c_str(), target, sizeof target);
            what += " -> " + std::string(target, n > 0 ? static_cast<std::size_t>(n) : 0);
        } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
            what += " device " + std::to_string(major(st.st_rdev)) + "," + std::to_string(minor(st.st_rdev));
        } else if (S_ISREG(st.st_mode)) {
            // Content is read for regular files alone, because reading a device such as /dev/full
            // would never come to an end. Times and inode numbers are not recorded, so a file
            // replaced by one with equal bytes and mode compares as unchanged.
            const std::string bytes = ReadAll(path);  // named by its size and hash: a WAV is long
            what += " " + std::to_string(bytes.size()) + " bytes, hash " +
                    std::to_string(std::hash<std::string>{}(bytes));
        } else if (S_ISDIR(st.st_mode)) {
            // The prefix keeps nested names distinct: a folder "sub" holding "inside" gives the
            // two keys "sub" and "sub/inside".
            entries.merge(Snapshot(path, prefix + name + "/"));
        }
        entries[prefix + name] = what;
    }
    closedir(dir);
    return entries;
}

std::set<std::string> Names(const std::map<std::string, std::string>& snapshot) {
    std::set<std::string> names;
    for (const auto& [name, what] : snapshot) names.insert(name);
    return names;
}

struct ToolRun {
    // Stays -1 when the tool could not be started because its error file or pipe was not made, so
    // no expected status matches by accident.
    int status = -1;  // the exit status, or 128 + the signal that ended the tool
    std::string out, err;
};

// How the tool is started: its standard output (a path, or "" for a pipe
// read back), a file-size limit and what SIGXFSZ does, and its whole
// environment where one is given.
struct Start {
    std::string out = "/dev/null";
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool ignoreSizeSignal = true;
    std::vector<std::string> environment = {};
};

// Forks, sets up the streams and limits in the child, executes the tool, then collects its output
// and status. Standard error goes to a file of its own outside the scratch folder: it never
// appears in a snapshot, and the parent has just one pipe to drain, so the two cannot block each
// other.
ToolRun RunTool(const std::vector<std::string>& args, const Start& start = {}) {
    char errName[] = "/tmp/zifferlinge-say-err-XXXXXX";
    const int err = mkstemp(errName);
    int pipeFds[2] = {-1, -1};
    if (err < 0 || (start.out.empty() && pipe(pipeFds) != 0)) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        // Opened without O_CREAT or O_TRUNC, so a path given here has to exist already; the tests
        // use devices.
        const int out = start.out.empty() ? pipeFds[1] : open(start.out.c_str(), O_WRONLY);
        dup2(out, 1);
        dup2(err, 2);
        const rlimit limit{start.fileSizeLimit, start.fileSizeLimit};
        // Set after the fork, so the limit binds the tool and not the test process.
        setrlimit(RLIMIT_FSIZE, &limit);
        // This setting survives exec. When ignored, a write past the limit fails with EFBIG; at
        // the default action the signal ends the process unless the tool changes that itself, and
        // the status would then be 128 + 25 = 153 on common Linux platforms.
        signal(SIGXFSZ, start.ignoreSizeSignal ? SIG_IGN : SIG_DFL);
        std::vector<char*> argv{const_cast<char*>(ZIFFERLINGE_CLI)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : start.environment) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        // An empty list means that the test's own environment is inherited, so a run with no
        // variables at all cannot be asked for this way.
        if (start.environment.empty()) execv(ZIFFERLINGE_CLI, argv.data());
        else execve(ZIFFERLINGE_CLI, argv.data(), envp.data());
        // Reached only when exec fails. _exit skips the test program's exit handlers and buffered
        // output, which the child inherited and would otherwise run or print a second time.
        _exit(127);
    }
    ToolRun run;
    if (start.out.empty()) {
        // The parent's copy of the write end has to go first; while it is open, the read loop
        // below never sees the end of the stream.
        close(pipeFds[1]);
        char block[4096];
        // The pipe is drained before waitpid. A WAV can exceed what a pipe holds, and the tool
        // would then block in write while the parent waited for it to exit.
        for (ssize_t n; (n = read(pipeFds[0], block, sizeof block)) > 0;)
            run.out.append(block, static_cast<std::size_t>(n));
        close(pipeFds[0]);
    }
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    run.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    close(err);
    run.err = ReadAll(errName);
    unlink(errName);
    return run;
}

// The WAV file of "say de N", as the tool writes it to a file of its own.
std::string Wav(std::int32_t n) {
    ScratchFolder folder;
    const ToolRun run = RunTool({"say", "-o", folder / "reference.wav", "de", std::to_string(n)});
    EXPECT_EQ(run.status, 0) << run.err;
    return ReadAll(folder / "reference.wav");
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Two files' bytes, compared without printing a WAV in the failure message.
::testing::AssertionResult SameBytes(const std::string& written, const std::string& expected) {
    if (written == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << written.size() << " bytes where " << expected.size()
                                         << " bytes of one call's WAV were expected";
}

// The largest number's words make a WAV of a few hundred kilobytes, far above this limit.
constexpr rlim_t kSizeLimit = 20 * 1024;
constexpr std::int32_t kLongNumber = 2147483647;

TEST(SayFile, AFailedWriteLeavesWhatWasThereAsItWas) {
    struct Case {
        const char* name;
        std::function<void(const ScratchFolder&)> prepare;
        std::string target;  // in the folder, unless absolute
        Start start;
    };
    // The mode 0640 differs from WriteText's default of 0644, which makes a change of permissions
    // visible in the snapshot too.
    const auto earlierFile = [](const ScratchFolder& f) { WriteText(f / "keep.wav", "original\n", 0640); };
    const std::vector<Case> cases = {
        {"an earlier file under a file-size limit, SIGXFSZ ignored",
         earlierFile,
         "keep.wav",
         {.fileSizeLimit = kSizeLimit}},
        {"the same with SIGXFSZ at its default action",
         earlierFile,
         "keep.wav",
         {.fileSizeLimit = kSizeLimit, .ignoreSizeSignal = false}},
        {"a symbolic link to an earlier file, under the limit",
         [&](const ScratchFolder& f) {
             earlierFile(f);
             symlink("keep.wav", (f / "link.wav").c_str());
         },
         "link.wav",
         {.fileSizeLimit = kSizeLimit}},
        {"a symbolic link to /dev/full",
         [](const ScratchFolder& f) { symlink("/dev/full", (f / "full").c_str()); },
         "full",
         {}},
        {"/proc/self/fd/1 with standard output on /dev/full",
         [](const ScratchFolder&) {},
         "/proc/self/fd/1",
         {.out = "/dev/full"}},
        {"a folder",
         [](const ScratchFolder& f) {
             mkdir((f / "sub").c_str(), 0755);
             WriteText(f / "sub/inside", "x");
         },
         "sub",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        c.prepare(folder);
        // Taken after prepare, so the links and files a case sets up count as the state to be
        // kept.
        const auto before = Snapshot(folder.Path());
        // An absolute target is used as it stands: /proc/self/fd/1 has to be resolved by the tool,
        // where it means the tool's own standard output.
        const std::string target = c.target.front() == '/' ? c.target : folder / c.target;
        const ToolRun run = RunTool({"say", "-o", target, "de", std::to_string(kLongNumber)}, c.start);
        // Exactly 1 also rules out a tool that never started (-1), a failed exec (127) and an end
        // by signal (128 or more).
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_TRUE(Contains(run.err, "zifferlinge-cli: cannot write \"")) << run.err;
        EXPECT_EQ(Snapshot(folder.Path()), before) << "the folder is as it was, with nothing left behind";
    }
}

// A device node needs root (CAP_MKNOD); /dev/full itself is never put at risk.
TEST(SayFile, AFailedWriteLeavesAFullDeviceNode) {
    const ScratchFolder folder;
    // On Linux, major 1 and minor 7 are the numbers of /dev/full, where every write fails with
    // ENOSPC. The snapshot records type and numbers, so a node replaced by a regular file is
    // noticed.
    if (mknod((folder / "myfull").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
        GTEST_SKIP() << "making a device node needs root: " << std::strerror(errno);
    }
    symlink("myfull", (folder / "link").c_str());
    const auto before = Snapshot(folder.Path());
    for (const char* target : {"myfull", "link"}) {
        SCOPED_TRACE(target);
        const ToolRun run = RunTool({"say", "-o", folder / target, "de", "5"});
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(Contains(run.err, "No space left on device")) << run.err;
        EXPECT_EQ(Snapshot(folder.Path()), before);
    }
}

TEST(SayFile, ASuccessfulWriteLeavesAWholeFile) {
    const std::string wav = Wav(21);
    // 44 bytes is the length of the plain PCM WAV header, so the reference must hold more than a
    // header. These are assertions because comparing the cases with an empty reference would prove
    // nothing.
    ASSERT_GT(wav.size(), 44u);
    ASSERT_EQ(wav.compare(0, 4, "RIFF"), 0);
    struct Case {
        const char* name;
        std::function<void(const ScratchFolder&)> prepare;
        std::vector<std::string> args;  // before LANGUAGE N; PATH stands for the folder
        std::function<void(const ScratchFolder&, const ToolRun&)> check;
    };
    const auto onlyEntries = [](const ScratchFolder& f, const std::set<std::string>& names) {
        EXPECT_EQ(Names(Snapshot(f.Path())), names) << "nothing else is left in the folder";
    };
    const std::vector<Case> cases = {
        {"a new file",
         [](const ScratchFolder&) {},
         {"-o", "PATH/new.wav"},
         [&](const ScratchFolder& f, const ToolRun&) {
             EXPECT_TRUE(SameBytes(ReadAll(f / "new.wav"), wav));
             onlyEntries(f, {"new.wav"});
         }},
        {"an earlier file, its permissions kept",
         [](const ScratchFolder& f) { WriteText(f / "keep.wav", "original\n", 0640); },
         {"--output", "PATH/keep.wav"},
         [&](const ScratchFolder& f, const ToolRun&) {
             EXPECT_TRUE(SameBytes(ReadAll(f / "keep.wav"), wav));
             struct stat st{};
             stat((f / "keep.wav").c_str(), &st);
             EXPECT_EQ(st.st_mode & 07777, 0640u);
             onlyEntries(f, {"keep.wav"});
         }},
        {"a symbolic link: its target replaced, the link kept",
         [](const ScratchFolder& f) {
             WriteText(f / "keep.wav", "original\n");
             symlink("keep.wav", (f / "link.wav").c_str());
         },
         {"-o", "PATH/link.wav"},
         [&](const ScratchFolder& f, const ToolRun&) {
             char target[64] = {};
             // 8 is the length of "keep.wav". The zeroed buffer and the size less one keep the
             // text terminated for the comparison that follows.
             EXPECT_EQ(readlink((f / "link.wav").c_str(), target, sizeof target - 1), 8);
             EXPECT_STREQ(target, "keep.wav");
             EXPECT_TRUE(SameBytes(ReadAll(f / "keep.wav"), wav));
             onlyEntries(f, {"keep.wav", "link.wav"});
         }},
        {"a dangling symbolic link: its target made",
         [](const ScratchFolder& f) { symlink("later.wav", (f / "link.wav").c_str()); },
         {"-o", "PATH/link.wav"},
         [&](const ScratchFolder& f, const ToolRun&) {
             EXPECT_TRUE(SameBytes(ReadAll(f / "later.wav"), wav));
             onlyEntries(f, {"later.wav", "link.wav"});
         }},
        {"/proc/self/fd/1 on a pipe, written in place",
         [](const ScratchFolder&) {},
         {"-o", "/proc/self/fd/1"},
         [&](const ScratchFolder& f, const ToolRun& run) {
             EXPECT_TRUE(SameBytes(run.out, wav));
             onlyEntries(f, {});
         }},
        {"options ended by --",
         [](const ScratchFolder&) {},
         {"-o", "PATH/new.wav", "--"},
         [&](const ScratchFolder& f, const ToolRun&) { EXPECT_TRUE(SameBytes(ReadAll(f / "new.wav"), wav)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScratchFolder folder;
        c.prepare(folder);
        std::vector<std::string> args = {"say"};
        for (std::string arg : c.args) {
            // Works on a copy of the argument and swaps its first four characters: "PATH/new.wav"
            // becomes the folder's path followed by "/new.wav".
            if (arg.starts_with("PATH")) arg.replace(0, 4, folder.Path());
            args.push_back(arg);
        }
        args.insert(args.end(), {"de", "21"});
        // The empty name asks RunTool for a pipe in every case, which the /proc/self/fd/1 case
        // needs to get its WAV back in run.out.
        const ToolRun run = RunTool(args, {.out = ""});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err, "");
        c.check(folder, run);
    }
}

// Each writer replaces the file with a whole one of its own: whoever comes
// last, the file is one call's WAV, never a mix or a cut one.
TEST(SayFile, ConcurrentWritersEachLeaveAWholeFile) {
    constexpr int kWriters = 30;
    constexpr int kRounds = 5;
    std::vector<std::string> wavs;
    // The references are made one by one before any race starts. The step of 1000 gives each
    // writer its own number, from 2147483647 down to 2147454647 for k = 29.
    for (int k = 0; k < kWriters; ++k) wavs.push_back(Wav(kLongNumber - k * 1000));
    // Shared by all rounds: the first round starts with no file at the target, the later ones
    // replace what the round before left.
    const ScratchFolder folder;
    const std::string target = folder / "one.wav";
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // All start at once: each waits until the pipe is closed.
        int startGate[2];
        ASSERT_EQ(pipe(startGate), 0);
        std::vector<pid_t> writers;
        for (int k = 0; k < kWriters; ++k) {
            const pid_t pid = fork();
            if (pid == 0) {
                // Each child drops its inherited write end, or it would hold the gate shut for
                // itself and the others, and the read below would never return 0.
                close(startGate[1]);
                char c = 0;
                while (read(startGate[0], &c, 1) > 0) {
                }
                const int null = open("/dev/null", O_WRONLY);
                dup2(null, 1);
                const std::string number = std::to_string(kLongNumber - k * 1000);
                execl(ZIFFERLINGE_CLI, ZIFFERLINGE_CLI, "say", "-o", target.c_str(), "de", number.c_str(), nullptr);
                _exit(127);
            }
            writers.push_back(pid);
        }
        close(startGate[0]);
        // Closing the last write end releases all writers together, as every waiting read then
        // sees the end of the pipe.
        close(startGate[1]);
        for (const pid_t pid : writers) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        // Read after every writer has been reaped, so no replacement is still under way.
        const std::string written = ReadAll(target);
        EXPECT_NE(std::find(wavs.begin(), wavs.end(), written), wavs.end())
            << "a file of " << written.size() << " bytes that no single call wrote";
        if (HasFailure()) break;
        // A temporary file left by any of the 30 writers would appear here as a second name.
        EXPECT_EQ(Names(Snapshot(folder.Path())), std::set<std::string>{"one.wav"});
    }
}

// As a user without a home (nobody's is /nonexistent) or with one: writing
// a file must not reach for the sound server, whose client would make
// HOME/.config/pulse and a runtime folder, or complain that it cannot.
TEST(SayFile, WritingAFileLeavesTheSoundServerAlone) {
    const ScratchFolder folder;
    mkdir((folder / "home").c_str(), 0700);
    mkdir((folder / "run").c_str(), 0700);
    const ToolRun run = RunTool(
        {"say", "-o", folder / "n.wav", "de", "21"},
        {.environment = {"PATH=/usr/bin:/bin", "HOME=" + (folder / "home"), "XDG_RUNTIME_DIR=" + (folder / "run")}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The snapshot descends into sub-folders, so something made in the home folder would add a
    // name such as "home/.config" to the set.
    EXPECT_EQ(Names(Snapshot(folder.Path())), (std::set<std::string>{"home", "n.wav", "run"}))
        << "nothing was made in the home or runtime folder";
}

}  // namespace
