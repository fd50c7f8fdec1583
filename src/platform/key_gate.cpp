/*
 * Sorts each key press into a step for the caller, queues the ones that cannot be used yet, and
 * words the notice shown meanwhile. admit() fills the queue while the terminal is too small, and
 * release() empties it from the front once there is room. Whether the resize key is on offer is
 * the caller's to say; resize_request_heeded() judges it from the environment's hints.
 */
#include "platform/key_gate.h"

#include <cstdlib>

#include "platform/screen.h"

namespace platform {

KeyGate::Step KeyGate::admit(RawKey key, bool big_enough, bool resize_offered) {
    // Tested before size and queue, so a suspend acts at once and is never held.
    if (key == KEY_CTRL_Z) return Step::suspend;
    if (!big_enough) {
        if (key == KEY_CTRL_C) return Step::leave;
        if (resize_offered && key == KEY_CTRL_R) return Step::ask_resize;
    }
    // With room again, new keys still queue until release() has emptied it.
    if (!big_enough || !held_.empty()) {
        // Behind the keys held before it, so the order typed is kept.
        held_.push_back(key);
        return Step::held;
    }
    return Step::take;
}

std::optional<RawKey> KeyGate::release(bool big_enough) {
    if (!big_enough || held_.empty()) return std::nullopt;
    RawKey key = held_.front();
    held_.pop_front();
    return key;
}

std::vector<std::string> size_notice(int columns, int lines, bool resize_offered, bool resize_asked) {
    const std::string needed = std::to_string(Screen::COLUMNS) + "X" + std::to_string(Screen::LINES);
    std::vector<std::string> out = {
        "TALEWRIGHT NEEDS " + needed + ".",
        "THIS ONE HAS " + std::to_string(columns) + "X" + std::to_string(lines) + ".",
        "ENLARGE THE WINDOW, OR PRESS CTRL-C TO LEAVE.",
    };
    if (resize_offered) out.push_back("PRESS CTRL-R TO ASK THE TERMINAL FOR " + needed + ".");
    if (resize_asked) out.push_back("ASKED. IF THE WINDOW KEEPS ITS SIZE, ENLARGE IT BY HAND.");
    return out;
}

bool resize_request_heeded(const TerminalHints& hints) {
    // Comes first because VTE_VERSION can be inherited from the terminal the multiplexer runs in.
    if (hints.multiplexer) return false;
    if (hints.vte) return true;
    // xterm and the terminals that call themselves xterm take it.
    return std::string_view(hints.term).starts_with("xterm");
}

TerminalHints terminal_hints_from_environment() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    TerminalHints hints;
    if (const char* term = std::getenv("TERM"); term != nullptr) hints.term = term;
    hints.multiplexer = set("TMUX") || set("STY");
    hints.vte = set("VTE_VERSION");
    return hints;
}

}  // namespace platform
