#include "platform_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace cli {

void PrepareStandardStreams() {}

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return std::vector<std::string>(argv, argv + argc); }

bool InputWaiting(int fd) {
    pollfd p{fd, POLLIN, 0};
    return poll(&p, 1, 0) > 0;  // readable, at its end, or in error: read() will not wait
}

long ReadSome(int fd, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(fd, buffer, size);
        if (got >= 0) return static_cast<long>(got);
        if (errno == EINTR) continue;
        if (errno == EAGAIN) {  // a descriptor someone else set non-blocking
            pollfd p{fd, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        return -1;
    }
}

bool WriteStream(std::FILE* stream, const char* bytes, std::size_t size) {
    return std::fwrite(bytes, 1, size, stream) == size;
}

}  // namespace cli
