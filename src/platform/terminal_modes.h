// The terminal as the program found it, and the keyboard taken from the
// first moment: a control key typed while the program starts (Ctrl-C,
// Ctrl-Z, Ctrl-\) is a key for the program to read, never a signal that
// kills it half-started. The modes found are given back at the end, to a
// child program, and while the program is suspended.
#pragma once

#include <termios.h>

#include <optional>
#include <string>

namespace platform {

class TerminalModes {
public:
    // Takes the keyboard of `fd` raw at once when `fd` is a terminal (no
    // echo, no line editing, no signal keys, no flow control), and tells
    // the crash handlers the modes to give back.
    explicit TerminalModes(int fd);
    ~TerminalModes();
    TerminalModes(const TerminalModes&) = delete;
    TerminalModes& operator=(const TerminalModes&) = delete;

    // The terminal's modes as they were found (no flush of typed keys).
    void restore() const;
    bool found() const { return found_; }

private:
    int fd_;
    struct termios start_ {};
    bool found_ = false;
};

// Why the terminal named `term` cannot be driven through `fd`, as a
// message naming it and what to do; nullopt when it can place the cursor.
// `term` null is an unset TERM.
std::optional<std::string> terminal_refusal(const char* term, int fd);

// The TERM value as start-up messages name it.
std::string term_named(const char* term);

}  // namespace platform
