// The tool's contact with the system on POSIX systems (Linux first of all).
#include "platform_io.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <random>

namespace cli {
namespace {

// For a descriptor that someone else set non-blocking.
void AwaitReady(int fd, short events) {
    pollfd p{fd, events, 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

std::string Reason(int error) { return std::strerror(error); }

// A descriptor of ours must not take the number of a closed standard stream:
// the tool's writes to that stream would land in it.
int AboveStandardStreams(int fd) {
    if (fd < 0 || fd > kStandardError) return fd;
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kStandardError + 1);
    const int error = errno;
    close(fd);
    errno = error;
    return moved;
}

// The temporary file of a replacement under way: a signal that ends the tool
// before the file is renamed removes it first, as the tool leaves nothing
// behind that it created.
const char* volatile pendingTemporary = nullptr;

extern "C" void RemoveTemporaryAndEnd(int signal) {
    if (const char* path = pendingTemporary) unlink(path);
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    sigaction(signal, &standard, nullptr);
    raise(signal);  // delivered, now with its standard action, when this handler returns
}

// While a file is written: a file-size limit makes the write fail instead of
// ending the tool, and the signals that end it remove the temporary file
// first (unless they were set to be ignored or handled already).
class WriteGuard {
public:
    explicit WriteGuard(const char* temporary) {
        pendingTemporary = temporary;
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &savedSizeLimit_);
        if (temporary == nullptr) return;
        struct sigaction remove{};
        remove.sa_handler = RemoveTemporaryAndEnd;
        sigemptyset(&remove.sa_mask);
        for (std::size_t i = 0; i < std::size(kEnding); ++i) {
            sigaction(kEnding[i], nullptr, &saved_[i]);
            installed_[i] = saved_[i].sa_handler == SIG_DFL && sigaction(kEnding[i], &remove, nullptr) == 0;
        }
    }
    ~WriteGuard() {
        for (std::size_t i = 0; i < std::size(kEnding); ++i) {
            if (installed_[i]) sigaction(kEnding[i], &saved_[i], nullptr);
        }
        sigaction(SIGXFSZ, &savedSizeLimit_, nullptr);
        pendingTemporary = nullptr;
    }
    WriteGuard(const WriteGuard&) = delete;
    WriteGuard& operator=(const WriteGuard&) = delete;

private:
    static constexpr int kEnding[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
    struct sigaction saved_[std::size(kEnding)]{};
    bool installed_[std::size(kEnding)] = {};
    struct sigaction savedSizeLimit_{};
};

// Writes, syncs (a file; a pipe or device cannot be) and closes; the errno
// of the first failure when false.
bool WriteAndClose(int fd, std::string_view bytes, bool sync) {
    bool ok = WriteStream(fd, bytes.data(), bytes.size()) && (!sync || fsync(fd) == 0);
    const int error = errno;
    if (close(fd) != 0 && ok) return false;
    errno = error;
    return ok;
}

// A device, a pipe or a terminal (or a file without a name, such as a
// deleted file behind /proc/self/fd/N): there is nothing to replace, so the
// bytes go straight in, and what is there is never removed.
std::optional<std::string> WriteInPlace(const std::string& path, bool regular, std::string_view bytes) {
    const WriteGuard guard(nullptr);
    const int fd = AboveStandardStreams(open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | (regular ? O_TRUNC : 0)));
    if (fd < 0 || !WriteAndClose(fd, bytes, regular)) return Reason(errno);
    return std::nullopt;
}

// The name a dangling symbolic link points to, its chain followed (relative
// targets from the link's folder); nullopt for a chain that does not end.
std::optional<std::string> DanglingTarget(std::string path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat own{};
        if (lstat(path.c_str(), &own) != 0 || !S_ISLNK(own.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = readlink(path.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target) return std::nullopt;
        std::string next(target, static_cast<std::size_t>(length));
        const std::size_t slash = path.rfind('/');
        if (next.front() != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
        path = std::move(next);
    }
    return std::nullopt;
}

// A new file of our own at `stem` plus a random suffix, made with mode 0666
// so that the system applies the umask, as for any file the user makes.
int CreateUnique(std::string& path, const std::string& stem) {
    static std::minstd_rand random(static_cast<std::uint_fast32_t>(getpid()) ^
                                   static_cast<std::uint_fast32_t>(std::random_device{}()));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(random()));
        path = stem + suffix;
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolder(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);  // the rename made durable; a folder that cannot be synced is no failure of the write
    close(fd);
}

// A complete new file beside `place`, then renamed onto it: whoever looks at
// `place` sees the old file or the new one, never part of one. `previous` is
// the file there now, whose permissions (and owner, where allowed) the new one keeps.
std::optional<std::string> ReplaceWithNew(const std::string& place, std::string_view bytes,
                                          const struct stat* previous) {
    const std::size_t slash = place.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : place.substr(0, slash);
    const std::string name = slash == std::string::npos ? place : place.substr(slash + 1);
    if (name.empty()) return Reason(EISDIR);
    // Hidden, and short enough for the longest name the folder takes.
    std::string temporary;
    const int fd = AboveStandardStreams(
        CreateUnique(temporary, place.substr(0, slash + 1) + "." + name.substr(0, 200)));
    if (fd < 0) return Reason(errno);
    const WriteGuard guard(temporary.c_str());
    if (previous != nullptr) {
        // Only root may give a file away; elsewhere the new file is the writer's own.
        if (fchown(fd, previous->st_uid, previous->st_gid) != 0) errno = 0;
        fchmod(fd, previous->st_mode & 07777);
    }
    if (!WriteAndClose(fd, bytes, true) || rename(temporary.c_str(), place.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        return Reason(error);
    }
    SyncFolder(folder);
    return std::nullopt;
}

}  // namespace

void PrepareStandardStreams() {}

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

long ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(fd, buffer, size);
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            AwaitReady(fd, POLLIN);
            continue;
        }
        return -1;
    }
}

bool InputWaiting(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;  // readable, at its end, or in error: read() will not wait
}

bool WriteStream(int fd, const char* bytes, std::size_t size) {
    while (size > 0) {
        const ssize_t put = write(fd, bytes, size);
        if (put > 0) {
            bytes += put;
            size -= static_cast<std::size_t>(put);
        } else if (put < 0 && errno == EINTR) {
            continue;
        } else if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            AwaitReady(fd, POLLOUT);
        } else {
            if (put == 0) errno = EIO;
            return false;
        }
    }
    return true;
}

std::size_t WholeWriteLimit(int fd) {
    struct stat st{};
    if (fstat(fd, &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return PIPE_BUF;
    return 0;
}

bool SameDestination(int a, int b) {
    struct stat first{}, second{};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

std::optional<std::string> WriteFileWhole(const std::string& path, std::string_view bytes) {
    struct stat found{};
    const bool exists = stat(path.c_str(), &found) == 0;  // links followed
    if (!exists && errno != ENOENT) return Reason(errno);
    if (exists && S_ISDIR(found.st_mode)) return Reason(EISDIR);
    if (exists && !S_ISREG(found.st_mode)) return WriteInPlace(path, false, bytes);

    // A regular file or nothing: the name to replace is the one at the end
    // of the links, so that a link stays a link and its target gets the file.
    std::string place = path;
    struct stat own{};
    if (lstat(path.c_str(), &own) == 0 && S_ISLNK(own.st_mode)) {
        if (!exists) {
            const auto target = DanglingTarget(path);
            if (!target) return Reason(ELOOP);
            place = *target;
        } else {
            const std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
            struct stat there{};
            const bool named = real && stat(real.get(), &there) == 0 && there.st_dev == found.st_dev &&
                               there.st_ino == found.st_ino;
            if (!named) return WriteInPlace(path, true, bytes);
            place = real.get();
        }
    }
    // Replacing goes by the folder's permission; a file the writer may not
    // change stays unchanged, as writing it in place would leave it.
    if (exists && faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) != 0) return Reason(errno);
    return ReplaceWithNew(place, bytes, exists ? &found : nullptr);
}

}  // namespace cli
