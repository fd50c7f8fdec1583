/*
 * Saves a terminal's modes, switches its keyboard to raw input, and checks through terminfo
 * whether the cursor can be placed. The constructor saves first and changes after; restore depends
 * on that saved copy and does nothing when the modes could not be read. The terminfo check shares
 * no state with the class.
 */
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include "platform/terminal_modes.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include "platform/signals.h"

namespace platform {

TerminalModes::TerminalModes(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &start_) != 0) return;
    found_ = true;
    // Must come before tcsetattr: it records the modes as they are now, and after the change it
    // would hand the crash handlers the raw ones.
    remember_terminal_modes(fd_);
    struct termios keys = start_;
    keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
    keys.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | BRKINT | PARMRK));
    keys.c_cc[VMIN] = 1;
    keys.c_cc[VTIME] = 0;
    tcsetattr(fd_, TCSANOW, &keys);
}

TerminalModes::~TerminalModes() { restore(); }

void TerminalModes::restore() const {
    if (found_) tcsetattr(fd_, TCSADRAIN, &start_);
}

std::string term_named(const char* term) {
    if (term == nullptr) return "TERM unset";
    return std::string("terminal type '") + term + "'";
}

std::optional<std::string> terminal_refusal(const char* term, int fd) {
    const std::string what_to_do = "; run talewright in a terminal such as xterm, or set TERM";
    if (term == nullptr || *term == '\0') {
        return std::string(term == nullptr ? "TERM is not set" : "TERM is empty") +
               ", so talewright cannot place the cursor" + what_to_do;
    }
    TERMINAL* before = cur_term;
    int err = 0;
    if (setupterm(term, fd, &err) != OK) {
        set_curterm(before);
        // err 1: a hard-copy terminal; 0: no description of that name; -1:
        // no terminal descriptions at all.
        if (err == 1) return term_named(term) + " cannot place the cursor" + what_to_do;
        return term_named(term) + " is not known here" + what_to_do;
    }
    const char* cup = tigetstr(const_cast<char*>("cup"));
    const bool addressing = cup != nullptr && cup != reinterpret_cast<const char*>(-1);
    // set_curterm returns the entry it replaces, here the one setupterm made, so cur_term is back
    // on the old entry before the probe is freed.
    TERMINAL* probed = set_curterm(before);
    del_curterm(probed);
    if (!addressing) return term_named(term) + " cannot place the cursor" + what_to_do;
    return std::nullopt;
}

}  // namespace platform
