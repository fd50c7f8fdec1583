#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include <cstring>

#include "platform/curses_keys.h"

namespace platform {

std::optional<RawKey> curses_function_key(int code) {
    switch (code) {
    case KEY_HOME: case KEY_A1: case KEY_FIND: return RawKey{0, SCAN_HOME};
    case KEY_UP: return RawKey{0, SCAN_UP};
    case KEY_PPAGE: case KEY_A3: return RawKey{0, SCAN_PGUP};
    case KEY_LEFT: return RawKey{0, SCAN_LEFT};
    case KEY_RIGHT: return RawKey{0, SCAN_RIGHT};
    case KEY_END: case KEY_C1: case KEY_SELECT: return RawKey{0, SCAN_END};
    case KEY_DOWN: return RawKey{0, SCAN_DOWN};
    case KEY_NPAGE: case KEY_C3: return RawKey{0, SCAN_PGDN};
    case KEY_IC: return RawKey{0, SCAN_INSERT};
    case KEY_DC: return RawKey{0, SCAN_DELETE};
    case KEY_BACKSPACE: return RawKey{8, 0};
    case KEY_ENTER: return RawKey{13, 0};
    default: break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(10)) {
        return RawKey{0, static_cast<std::uint8_t>(SCAN_F1 + (code - KEY_F(1)))};
    }
    // The keypad's arrows have no KEY_ constants: ncurses gives them codes
    // of their own that only their names tell.
    if (const char* name = keyname(code)) {
        static constexpr struct { const char* name; std::uint8_t scan; } keypad[] = {
            {"ka2", SCAN_UP}, {"kb1", SCAN_LEFT}, {"kb3", SCAN_RIGHT}, {"kc2", SCAN_DOWN},
        };
        for (const auto& k : keypad) {
            if (std::strcmp(name, k.name) == 0) return RawKey{0, k.scan};
        }
    }
    return std::nullopt;  // keypad 5, shifted keys and the rest: swallowed
}

std::optional<RawKey> curses_character_key(std::uint32_t ch) {
    if (ch == 0x7F || ch == 0x08) return RawKey{8, 0};  // the Backspace key, whichever it sends
    if (ch >= 1 && ch < 0x80) return RawKey{static_cast<std::uint8_t>(ch), 0};
    return std::nullopt;
}

}  // namespace platform
