#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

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

    pid_t pid = fork();
    if (pid == 0) {
        close(status_pipe[0]);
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
        int err = 0;
        ssize_t n;
        do n = read(status_pipe[0], &err, sizeof err); while (n < 0 && errno == EINTR);
        int status = 0;
        pid_t w;
        bool told_to_stop = false;
        for (;;) {
            w = waitpid(pid, &status, 0);
            if (w >= 0 || errno != EINTR) break;
            // Asked to stop while the child has the terminal: it is ended
            // too, so the terminal comes back to us and then to the shell.
            if (stop_signal() != 0 && !told_to_stop) {
                kill(pid, SIGTERM);
                told_to_stop = true;
            }
        }
        if (n <= 0 && w == pid) result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    close(status_pipe[0]);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
    return result;
}

}  // namespace platform
