#include "platform/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

bool is_open(int fd) { return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF; }

// A descriptor open in the other direction than `fd`'s stream is used in.
// Without /dev/null (a bare chroot) a pipe's far end serves as well.
int failing_descriptor(int fd) {
    const bool input = fd == STDIN_FILENO;
    int got = -1;
    do got = ::open("/dev/null", (input ? O_WRONLY : O_RDONLY) | O_NOCTTY);
    while (got < 0 && errno == EINTR);
    if (got >= 0) return got;
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    const int keep = input ? ends[1] : ends[0];
    ::close(input ? ends[0] : ends[1]);
    return keep;
}

}  // namespace

bool fill_closed_standard_descriptors() {
    // In order, so that the lowest free descriptor is always the one to fill.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (is_open(fd)) continue;
        const int got = failing_descriptor(fd);
        if (got < 0) return false;
        if (got != fd) {
            const bool moved = ::dup2(got, fd) == fd;
            const int saved = errno;
            ::close(got);
            errno = saved;
            if (!moved) return false;
        }
    }
    return true;
}

}  // namespace platform
