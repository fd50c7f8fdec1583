// What a key wait does with each key press, whatever the terminal: Ctrl-Z
// suspends the program; while the terminal is too small for the screen the
// size notice stands in for every dialog, so Ctrl-C there leaves, the
// offered resize key asks the terminal to grow, and every other key is held
// back, however many come (a paste), until a resize makes room. Both the
// real terminal and the headless one wait through a gate, so what the
// dialogs see is the same.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace platform {

inline constexpr RawKey KEY_CTRL_C{0x03, 0};
inline constexpr RawKey KEY_CTRL_R{0x12, 0};
inline constexpr RawKey KEY_CTRL_Z{0x1A, 0};

// The xterm window operation that asks for a window of 25 lines and 80
// columns; terminals that do not take it ignore it.
inline constexpr std::string_view RESIZE_REQUEST = "\033[8;25;80t";

class KeyGate {
public:
    enum class Step {
        take,        // the dialog gets the key
        held,        // kept for when the terminal is big enough
        leave,       // Ctrl-C at the notice: end as an interrupt does
        suspend,     // Ctrl-Z: stop the program as the shell's suspend does
        ask_resize,  // the notice's resize key
    };

    // What becomes of `key`, arriving while the terminal is `big_enough`
    // or not; `resize_offered` says whether the notice offers its key.
    Step admit(RawKey key, bool big_enough, bool resize_offered);
    // The next held key once the terminal is big enough, oldest first.
    std::optional<RawKey> release(bool big_enough);
    std::size_t held() const { return held_.size(); }

private:
    std::deque<RawKey> held_;
};

// The lines of the size notice for a terminal of `columns` x `lines`: what
// is needed, what there is, and how to go on.
std::vector<std::string> size_notice(int columns, int lines, bool resize_offered, bool resize_asked);

// Whether a terminal heeds the resize request, from what the environment
// tells: TERM, and whether a multiplexer (tmux, screen) or a VTE terminal
// stands in between. Only then does the notice offer its key.
struct TerminalHints {
    std::string term;
    bool multiplexer = false;  // TMUX or STY set
    bool vte = false;          // VTE_VERSION set
};
bool resize_request_heeded(const TerminalHints& hints);

// The hints as the process's environment gives them.
TerminalHints terminal_hints_from_environment();

}  // namespace platform
