// Key codes that read_key returns: ASCII 1-127 as typed, and these for the
// extended keys it understands.
#pragma once

namespace console {

inline constexpr int KEY_BACKSPACE = 0x08;
inline constexpr int KEY_TAB = 0x09;
inline constexpr int KEY_ENTER = 0x0D;
inline constexpr int KEY_CTRL_Q = 0x11;
inline constexpr int KEY_ESCAPE = 0x1B;
inline constexpr int KEY_DEL = 0x7F;
inline constexpr int KEY_UP = 0x81;
inline constexpr int KEY_DOWN = 0x82;
inline constexpr int KEY_RIGHT = 0x83;
inline constexpr int KEY_LEFT = 0x84;
inline constexpr int KEY_PGUP = 0x85;
inline constexpr int KEY_PGDN = 0x86;
inline constexpr int KEY_END = 0x87;
inline constexpr int KEY_HOME = 0x88;

}  // namespace console
