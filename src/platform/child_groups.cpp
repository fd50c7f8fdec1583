#include "platform/child_groups.h"

#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

constexpr int MAX_GROUPS = 8;
constexpr int POLL_MS = 20;

// Each slot holds a listed group's id or 0.
volatile sig_atomic_t groups[MAX_GROUPS] = {};

// The group whose terminal we handed on, so that it can be taken back.
volatile sig_atomic_t terminal_given = 0;

void pause_for(int ms) {
    timespec t{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

bool group_runs(pid_t group) { return kill(-group, 0) == 0 || errno == EPERM; }

}  // namespace

void enter_own_group() { setpgid(0, 0); }

void register_child_group(pid_t pid) {
    setpgid(pid, pid);
    for (auto& slot : groups) {
        if (slot == 0) {
            slot = pid;
            return;
        }
    }
}

void forget_child_group(pid_t group) {
    for (auto& slot : groups) {
        if (slot == group) slot = 0;
    }
}

bool end_child_group(pid_t group, int grace_ms, int* status) {
    if (group <= 0) return false;
    int saved_errno = errno;
    kill(-group, SIGTERM);
    kill(-group, SIGCONT);  // a stopped group takes its SIGTERM only once running
    bool reaped = false, leader_gone = false;
    int st = 0;
    for (int waited = 0;; waited += POLL_MS) {
        if (!leader_gone) {
            pid_t w = waitpid(group, &st, WNOHANG);
            reaped = w == group;
            leader_gone = reaped || (w < 0 && errno == ECHILD);
        }
        if (!group_runs(group)) break;
        if (waited >= grace_ms) {
            kill(-group, SIGKILL);
            break;
        }
        pause_for(POLL_MS);
    }
    if (!leader_gone) {
        pid_t w;
        do w = waitpid(group, &st, 0); while (w < 0 && errno == EINTR);
        reaped = w == group;
    }
    forget_child_group(group);
    if (status != nullptr) *status = st;
    errno = saved_errno;
    return reaped;
}

void end_child_groups(int grace_ms) {
    int saved_errno = errno;
    bool any = false;
    for (auto& slot : groups) {
        if (slot != 0) {
            kill(-static_cast<pid_t>(slot), SIGTERM);
            kill(-static_cast<pid_t>(slot), SIGCONT);
            any = true;
        }
    }
    for (int waited = 0; any && waited < grace_ms; waited += POLL_MS) {
        any = false;
        for (auto& slot : groups) {
            if (slot == 0) continue;
            // Our children among them are reaped, so that their groups can
            // be seen to end.
            waitpid(static_cast<pid_t>(slot), nullptr, WNOHANG);
            if (group_runs(static_cast<pid_t>(slot))) any = true;
            else slot = 0;
        }
        if (any) pause_for(POLL_MS);
    }
    for (auto& slot : groups) {
        if (slot != 0) kill(-static_cast<pid_t>(slot), SIGKILL);
        slot = 0;
    }
    take_terminal_back();
    errno = saved_errno;
}

bool holds_terminal() { return isatty(STDIN_FILENO) && tcgetpgrp(STDIN_FILENO) == getpgrp(); }

namespace {

// A group that no longer holds the terminal would be stopped for setting
// it: SIGTTOU is held back meanwhile.
void set_terminal_group(pid_t group) {
    sigset_t ttou, old;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    sigprocmask(SIG_BLOCK, &ttou, &old);
    tcsetpgrp(STDIN_FILENO, group);
    sigprocmask(SIG_SETMASK, &old, nullptr);
}

}  // namespace

void hand_terminal(pid_t group) {
    int saved_errno = errno;
    set_terminal_group(group);
    terminal_given = group;
    errno = saved_errno;
}

void take_terminal_back() {
    if (terminal_given == 0) return;
    int saved_errno = errno;
    set_terminal_group(getpgrp());
    terminal_given = 0;
    errno = saved_errno;
}

}  // namespace platform
