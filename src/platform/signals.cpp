#include "platform/signals.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>

#include "platform/child_groups.h"

namespace platform {

namespace {

// Signal handlers can only reach static storage: the stop request, and what
// a crash handler needs to give the terminal back with async-signal-safe
// calls.
volatile sig_atomic_t stop_requested = 0;
struct termios saved_termios;
int saved_fd = -1;
volatile sig_atomic_t have_saved_termios = 0;
char reset_sequence[256];
volatile sig_atomic_t reset_length = 0;

extern "C" void on_stop_signal(int sig) {
    if (stop_requested == 0) stop_requested = sig;
}

extern "C" void on_fatal_signal(int sig) {
    end_child_groups(CHILD_GROUP_GRACE_MS);
    if (have_saved_termios) tcsetattr(saved_fd, TCSANOW, &saved_termios);
    if (reset_length > 0) {
        ssize_t ignored = ::write(STDOUT_FILENO, reset_sequence, static_cast<std::size_t>(reset_length));
        (void)ignored;
    }
    // The handler was reset on entry: the signal, raised again, is taken as
    // it would have been (core dump, or the end of the process by it) once
    // this handler returns.
    signal(sig, SIG_DFL);
    raise(sig);
}

constexpr int FATAL_SIGNALS[] = {
    SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,    SIGABRT, SIGQUIT, SIGTRAP, SIGSYS,
    SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGIO
    SIGIO,
#endif
};

constexpr int IGNORED_SIGNALS[] = {SIGPIPE, SIGXFSZ};

}  // namespace

void install_signal_dispositions() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // No SA_RESTART: a stop signal interrupts whatever waits, which then
    // sees the request.
    sa.sa_handler = on_stop_signal;
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
    sa.sa_handler = SIG_IGN;
    for (int sig : IGNORED_SIGNALS) sigaction(sig, &sa, nullptr);
    sa.sa_handler = on_fatal_signal;
    sa.sa_flags = SA_RESETHAND;
    for (int sig : FATAL_SIGNALS) sigaction(sig, &sa, nullptr);
}

int stop_signal() { return stop_requested; }

void remember_terminal_modes(int fd) {
    have_saved_termios = 0;
    saved_fd = fd;
    if (tcgetattr(fd, &saved_termios) == 0) have_saved_termios = 1;
}

void set_terminal_reset(std::string_view bytes) {
    reset_length = 0;
    std::size_t n = bytes.size() < sizeof reset_sequence ? bytes.size() : sizeof reset_sequence;
    std::memcpy(reset_sequence, bytes.data(), n);
    reset_length = static_cast<sig_atomic_t>(n);
}

void forget_terminal() {
    have_saved_termios = 0;
    reset_length = 0;
}

void reset_signals_for_child() {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    for (int sig : IGNORED_SIGNALS) sigaction(sig, &dfl, nullptr);
    sigaction(SIGINT, &dfl, nullptr);
    sigaction(SIGQUIT, &dfl, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
}

// --- Job control -----------------------------------------------------------

namespace {

volatile sig_atomic_t suspend_requested = 0;
volatile sig_atomic_t continued = 0;
bool job_control_installed = false;

extern "C" void on_suspend_signal(int) { suspend_requested = 1; }
extern "C" void on_continue_signal(int) { continued = 1; }

}  // namespace

void install_job_control() {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    // A key wait's poll is cut short all the same; other calls go on.
    sa.sa_flags = SA_RESTART;
    sa.sa_handler = on_suspend_signal;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = on_continue_signal;
    sigaction(SIGCONT, &sa, nullptr);
    job_control_installed = true;
}

void default_job_control() {
    if (!job_control_installed) return;
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, nullptr);
    sigaction(SIGCONT, &dfl, nullptr);
}

void restore_job_control() {
    if (job_control_installed) install_job_control();
}

bool take_suspend_request() {
    bool asked = suspend_requested != 0;
    suspend_requested = 0;
    return asked;
}

bool take_continued() {
    bool was = continued != 0;
    continued = 0;
    return was;
}

void stop_process() {
    struct sigaction dfl {}, ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(SIGTSTP, &dfl, &ours);
    sigset_t tstp, before;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, &before);
    raise(SIGTSTP);  // stops here until continued
    sigprocmask(SIG_SETMASK, &before, nullptr);
    sigaction(SIGTSTP, &ours, nullptr);
    suspend_requested = 0;
}

}  // namespace platform
