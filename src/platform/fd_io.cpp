#include "platform/fd_io.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/signals.h"

namespace platform {

namespace {

// Waits until `fd` takes bytes again; false after `stall_ms`, or when a stop
// signal came.
bool wait_writable(int fd, int stall_ms) {
    struct pollfd pfd {fd, POLLOUT, 0};
    for (;;) {
        if (stop_signal() != 0) return false;
        int n = ::poll(&pfd, 1, stall_ms);
        if (n > 0) return true;
        if (n == 0 || errno != EINTR) return false;
        // A signal that is not a stop (a resize) is no reason to stop
        // waiting; the time starts again, which only lengthens a stall.
    }
}

bool write_with(int fd, std::string_view bytes, int stall_ms) {
    sigset_t pipe_only, old_mask;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old_mask);
    sigpending(&pending);
    bool was_pending = sigismember(&pending, SIGPIPE) == 1;

    bool ok = true;
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR && stop_signal() == 0) continue;
            if ((errno == EAGAIN || errno == EWOULDBLOCK) && stall_ms >= 0 && wait_writable(fd, stall_ms)) continue;
            ok = false;
            break;
        }
        if (n == 0) {
            ok = false;
            break;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }

    if (!ok && errno == EPIPE && !was_pending) {
        struct timespec zero {};
        while (sigtimedwait(&pipe_only, nullptr, &zero) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);
    return ok;
}

}  // namespace

// Writes all of `bytes` to `fd`. A reader that has gone away gives EPIPE
// here, never a SIGPIPE that would end the program: the signal is blocked
// for the write and a pending one is taken back before it is unblocked.
bool write_all(int fd, std::string_view bytes) { return write_with(fd, bytes, -1); }

bool write_all_within(int fd, std::string_view bytes, int stall_ms) {
    return write_with(fd, bytes, stall_ms < 0 ? 0 : stall_ms);
}

}  // namespace platform
