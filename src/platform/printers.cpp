/*
 * Carries print jobs either to a device or file, byte for byte, or to a child process through a
 * pipe. Both kinds follow start_job, write, end_job, and a failure is remembered until the next
 * start_job, so end_job alone tells whether the job went through. Descriptors are non-blocking and
 * writes are given the stall time, so a printer that takes nothing fails the job. A job still open
 * at the next start or at destruction is closed first, its result dropped.
 */
#include "platform/printers.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "platform/child_groups.h"
#include "text/cp437.h"
#include "platform/fd_io.h"
#include "platform/signals.h"
#include "platform/curses_terminal.h"

namespace platform {

namespace {

constexpr int SPOOLER_POLL_MS = 20;
constexpr int SPOOLER_KILL_MS = 1000;  // after SIGTERM, before SIGKILL

// Sleeps `ms` unless a stop signal cuts it short.
void pause_ms(int ms) {
    // tv_nsec must stay below one second: 1500 ms becomes 1 s and 500000000 ns.
    struct timespec ts {ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&ts, nullptr);
}

class DevicePrinter : public Printer {
public:
    DevicePrinter(std::string path, int stall_ms) : path_(std::move(path)), stall_ms_(stall_ms) {}
    ~DevicePrinter() override { close_device(); }

    bool start_job() override {
        close_device();
        failed_ = false;
        // Opened without waiting: a pipe nobody reads, or a device that
        // would wait for a carrier, refuses at once instead of hanging.
        do fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK, 0666);
        while (fd_ < 0 && errno == EINTR && stop_signal() == 0);
        failed_ = fd_ < 0;
        return !failed_;
    }

    bool write(std::string_view bytes) override {
        if (failed_ || fd_ < 0) return false;
        if (!write_all_within(fd_, bytes, stall_ms_)) failed_ = true;
        return !failed_;
    }

    bool end_job() override {
        bool ok = !failed_ && fd_ >= 0;
        if (!close_device()) ok = false;
        return ok;
    }

private:
    bool close_device() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        // Cleared whatever close returned, so the same number, perhaps reused by then, is not
        // closed twice.
        fd_ = -1;
        return rc == 0;
    }

    std::string path_;
    int stall_ms_;
    int fd_ = -1;
    bool failed_ = false;
};

class SpoolerPrinter : public Printer {
public:
    SpoolerPrinter(std::vector<std::string> argv, int stall_ms)
        : argv_(std::move(argv)), stall_ms_(stall_ms) {}
    ~SpoolerPrinter() override { finish(); }

    bool start_job() override {
        finish();
        failed_ = !spawn();
        return !failed_;
    }

    bool write(std::string_view bytes) override {
        if (failed_ || to_spooler_ < 0) return false;
        if (!write_all_within(to_spooler_, text::cp437_to_utf8(std::string(bytes)), stall_ms_)) failed_ = true;
        return !failed_;
    }

    bool end_job() override {
        // Read before finish(), which resets pid_.
        bool ok = !failed_ && pid_ > 0;
        if (finish() != 0) ok = false;
        return ok;
    }

private:
    // Starts the child and learns through a second pipe whether exec worked: a successful exec
    // closes the close-on-exec end and the read gives 0 bytes, a failed one sends errno first. The
    // parent must close its own copy of that end, or the read would never see the end of input.
    bool spawn() {
        if (argv_.empty()) return false;
        int data[2], status[2];
        if (pipe2(data, O_CLOEXEC) != 0) return false;
        if (pipe2(status, O_CLOEXEC) != 0) {
            ::close(data[0]);
            ::close(data[1]);
            return false;
        }
        // Built before fork, so the child need not allocate between fork and exec; the pointers
        // lead into argv_.
        std::vector<char*> args;
        for (auto& a : argv_) args.push_back(a.data());
        args.push_back(nullptr);

        pid_t pid = fork();
        if (pid == 0) {
            enter_own_group();
            reset_signals_for_child();
            int null_fd = ::open("/dev/null", O_WRONLY);
            if (dup2(data[0], STDIN_FILENO) >= 0 && null_fd >= 0 && dup2(null_fd, STDOUT_FILENO) >= 0 &&
                dup2(null_fd, STDERR_FILENO) >= 0) {
                execvp(args[0], args.data());
            }
            int err = errno;
            ssize_t ignored = ::write(status[1], &err, sizeof err);
            (void)ignored;
            // _exit, not exit: the parent's exit handlers and buffered output must not run a
            // second time in the copy.
            _exit(127);
        }
        ::close(data[0]);
        ::close(status[1]);
        if (pid > 0) register_child_group(pid);
        if (pid < 0) {
            ::close(data[1]);
            ::close(status[0]);
            return false;
        }
        int err = 0;
        ssize_t n;
        do n = ::read(status[0], &err, sizeof err); while (n < 0 && errno == EINTR);
        ::close(status[0]);
        // Set before the result is judged, so that finish() can close the pipe and reap a child
        // whose exec failed.
        pid_ = pid;
        to_spooler_ = data[1];
        // Our end never blocks: a spooler that stops reading is found out by
        // the time it takes none of the text.
        fcntl(to_spooler_, F_SETFL, fcntl(to_spooler_, F_GETFL) | O_NONBLOCK);
        if (n > 0) {
            finish();
            return false;
        }
        return true;
    }

    // Closes the spooler's input and waits for it, as long as a spooler may
    // take to hand over a job; one that takes longer (or a stop signal) is
    // ended. Its exit status, or -1 when it was ended or none was running.
    int finish() {
        // End of input comes first: a spooler that reads to the end would otherwise never finish.
        if (to_spooler_ >= 0) {
            ::close(to_spooler_);
            to_spooler_ = -1;
        }
        if (pid_ <= 0) return -1;
        int status = 0;
        pid_t w = 0;
        // w stays 0 while the child runs. With 5000 ms and 20 ms steps that is at most 250 polls;
        // the nominal sleeps are counted, not the clock.
        for (int waited = 0; w == 0 && waited < stall_ms_ && stop_signal() == 0; waited += SPOOLER_POLL_MS) {
            w = waitpid(pid_, &status, WNOHANG);
            if (w < 0 && errno == EINTR) w = 0;
            if (w == 0) pause_ms(SPOOLER_POLL_MS);
        }
        bool ended = false;
        if (w == 0) {
            // The spooler and whatever it started end together.
            w = end_child_group(pid_, SPOOLER_KILL_MS, &status) ? pid_ : -1;
            ended = true;
        }
        while (w == 0 || (w < 0 && errno == EINTR)) w = waitpid(pid_, &status, 0);
        // Once reaped, the pid may be given to another process, so it must not stay registered.
        forget_child_group(pid_);
        pid_ = -1;
        // An exit status counts only from a spooler that ended by itself; death by a signal gives
        // -1.
        if (ended || w < 0 || !WIFEXITED(status)) return -1;
        return WEXITSTATUS(status);
    }

    std::vector<std::string> argv_;
    int stall_ms_;
    pid_t pid_ = -1;
    int to_spooler_ = -1;
    bool failed_ = false;
};

}  // namespace

std::unique_ptr<Printer> make_device_printer(std::string path, int stall_ms) {
    return std::make_unique<DevicePrinter>(std::move(path), stall_ms);
}

std::unique_ptr<Printer> make_spooler_printer(std::vector<std::string> argv, int stall_ms) {
    return std::make_unique<SpoolerPrinter>(std::move(argv), stall_ms);
}

std::unique_ptr<Printer> make_printer_for(const char* setting) {
    if (setting != nullptr && *setting != '\0') return make_device_printer(setting);
    return make_spooler_printer({"lp"});
}

std::unique_ptr<Printer> make_printer() { return make_printer_for(std::getenv("TALEWRIGHT_PRINTER")); }

}  // namespace platform
