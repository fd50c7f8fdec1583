// Keys as ncurses delivers them, turned into PC keys.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/terminal.h"

namespace platform {

// A curses function-key code (KEY_HOME and the rest); nullopt for keys the
// program never sees.
std::optional<RawKey> curses_function_key(int code);
// An ASCII byte from the terminal that begins no sequence; nullopt for one
// the program never sees.
std::optional<RawKey> curses_character_key(std::uint32_t ch);

}  // namespace platform
