// What the terminal sends, turned into key presses: one key press is one
// key, however many bytes it takes. ESC followed at once by more bytes is a
// key the PC keyboard table does not hold (an Alt-key, an unknown CSI or SS3
// sequence) and is swallowed whole, as the PC swallowed Alt-keys; the
// keypad's application sequences give their characters; a character the
// program cannot take is swallowed whole, and a malformed byte swallows only
// itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/terminal.h"

namespace platform {

// The input alphabet: a byte 0-255 as the terminal sent it, or a curses key
// code (256 and up) for a sequence curses has already decoded.
inline constexpr int NO_INPUT = -1;
inline constexpr int FIRST_KEY_CODE = 0x100;

class KeyInput {
public:
    virtual ~KeyInput() = default;
    // The next input that arrives within `timeout_ms` (0: only what is
    // already there); NO_INPUT when none did.
    virtual int next(int timeout_ms) = 0;
    // Gives `input` back, to be read next.
    virtual void unread(int input) = 0;
};

struct KeyDecoding {
    bool utf8 = true;               // the terminal sends UTF-8
    int sequence_ms = 50;           // how long the rest of a begun sequence may take
    int resize_code = NO_INPUT;     // a key code that is never part of a key press
    // A curses key code as a PC key; nullopt for keys the table does not hold.
    std::function<std::optional<RawKey>(int code)> function_key;
};

// The keypad's application (SS3) sequences, ESC O and this final byte, as
// the characters the keypad keys carry; 0 for a final that is none of them.
std::uint8_t keypad_character(int final_byte);

// The key press that starts with `first`, reading its remaining bytes from
// `in`. Keys the program never sees come back as SWALLOWED_KEY.
RawKey decode_key(int first, KeyInput& in, const KeyDecoding& how);

}  // namespace platform
