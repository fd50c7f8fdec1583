// The program's signal dispositions and the little a signal handler may
// touch. Set once at start-up, before the terminal is taken: every signal
// whose default would end the process either asks the program to stop (so
// it ends normally and gives the terminal back) or, when it cannot go on,
// gives the terminal back itself before the signal takes its course.
#pragma once

#include <string_view>

namespace platform {

// SIGINT, SIGTERM, SIGHUP ask the program to stop; SIGPIPE and SIGXFSZ are
// ignored so that a write to a vanished reader or past a file-size limit
// fails as a write and is reported; the signals that end the process
// otherwise (crashes, SIGQUIT, SIGUSR1, SIGALRM and the rest) restore the
// terminal and then end it as they would have.
void install_signal_dispositions();

// The stop signal that has asked the program to end; 0 while none has.
int stop_signal();

// What the crash handlers give back: the terminal modes of `fd` as they are
// now, and the bytes that reset the terminal's screen.
void remember_terminal_modes(int fd);
void set_terminal_reset(std::string_view bytes);
void forget_terminal();

// In a child between fork and exec (async-signal-safe): the signals the
// program ignores back to their defaults, and none blocked, so the child
// starts as if the shell had started it.
void reset_signals_for_child();

// --- Job control (the interactive program only) ---------------------------
// SIGTSTP (Ctrl-Z's signal, or one sent by kill) asks the program to
// suspend, which it does at its next key wait, with the terminal given
// back; SIGCONT after any stop asks for the screen to be painted again.
// Installed before the terminal is taken, so curses installs no SIGTSTP
// handler of its own. Without them (the batch program) both keep their
// defaults.
void install_job_control();
// Whether a suspend was asked for since the last call; clears the request.
bool take_suspend_request();
// Whether the program was continued since the last call; clears it.
bool take_continued();
// Stops the process as SIGTSTP by default does; returns once it is
// continued (the shell's fg, or SIGCONT).
void stop_process();
// While a child program has the terminal: SIGTSTP and SIGCONT at their
// defaults, so that Ctrl-Z stops the program with its child, as a shell's
// job; `restore_job_control` puts back what install_job_control set.
void default_job_control();
void restore_job_control();

}  // namespace platform
