#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/child_groups.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace platform {

int spawn_and_wait(const std::string& path, const std::vector<std::string>& argv,
                   const std::string& cwd) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // A pipe closed on exec tells the parent whether the exec itself failed.
    int status_pipe[2];
    if (pipe2(status_pipe, O_CLOEXEC) != 0) return -1;

    struct sigaction ignore {}, old_int {}, old_quit {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

    // The child gets a group of its own, so that it and everything it
    // starts can be ended together, and the terminal's keys and reads reach
    // that group while it runs. Both sides hand the terminal on, so that the
    // child never reads it before it has it.
    const bool held = holds_terminal();
    pid_t pid = fork();
    if (pid == 0) {
        close(status_pipe[0]);
        enter_own_group();
        if (held) hand_terminal(getpid());
        reset_signals_for_child();
        if (cwd.empty() || chdir(cwd.c_str()) == 0) execv(path.c_str(), args.data());
        int err = errno;
        ssize_t ignored = ::write(status_pipe[1], &err, sizeof err);
        (void)ignored;
        _exit(127);
    }
    close(status_pipe[1]);
    int result = -1;
    if (pid > 0) {
        register_child_group(pid);
        if (held) hand_terminal(pid);
        int err = 0;
        ssize_t n;
        do n = read(status_pipe[0], &err, sizeof err); while (n < 0 && errno == EINTR);
        int status = 0;
        pid_t w;
        for (;;) {
            // Asked to stop while the child runs: its whole group is ended
            // too, so the terminal comes back to us and then to the shell.
            if (stop_signal() != 0) {
                w = end_child_group(pid, CHILD_GROUP_GRACE_MS, &status) ? pid : -1;
                break;
            }
            w = waitpid(pid, &status, WUNTRACED);
            if (w == pid && WIFSTOPPED(status)) {
                // Suspended from the terminal: we stop with it, and when the
                // shell brings us back it goes on where it was.
                if (held) {
                    take_terminal_back();
                    raise(SIGSTOP);
                    hand_terminal(pid);
                }
                kill(-pid, SIGCONT);
                continue;
            }
            if (w >= 0 || errno != EINTR) break;
        }
        take_terminal_back();
        forget_child_group(pid);
        if (n <= 0 && w == pid) result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    close(status_pipe[0]);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

}  // namespace platform
