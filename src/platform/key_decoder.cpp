#include "platform/key_decoder.h"

#include "platform/curses_keys.h"

namespace platform {

namespace {

constexpr int ESC = 0x1B;
// The longest CSI sequence taken as one key; anything longer is junk that
// is swallowed up to here and read on as keys.
constexpr int CSI_MAX = 32;

bool is_continuation(int input) { return input >= 0x80 && input <= 0xBF; }

// The bytes of a UTF-8 character after its lead byte; -1 for a byte that
// cannot lead one.
int continuation_count(int lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return 1;
    if (lead >= 0xE0 && lead <= 0xEF) return 2;
    if (lead >= 0xF0 && lead <= 0xF4) return 3;
    return -1;
}

// Reads the next input of a sequence; one that cannot belong to it (a key
// code, or the resize) is given back.
int next_byte(KeyInput& in, const KeyDecoding& how, int timeout_ms) {
    int input = in.next(timeout_ms);
    if (input >= FIRST_KEY_CODE || (input != NO_INPUT && input == how.resize_code)) {
        in.unread(input);
        return NO_INPUT;
    }
    return input;
}

// Swallows the rest of a non-ASCII character whose lead byte was read.
void swallow_character(int lead, KeyInput& in, const KeyDecoding& how) {
    if (!how.utf8) return;  // one byte, one character
    int rest = continuation_count(lead);
    for (int i = 0; i < rest; ++i) {
        int input = next_byte(in, how, how.sequence_ms);
        if (input == NO_INPUT) return;
        if (!is_continuation(input)) {
            in.unread(input);  // the character was cut short: the byte is the next key's
            return;
        }
    }
}

// After ESC [: parameter bytes, intermediate bytes, one final byte.
void swallow_csi(KeyInput& in, const KeyDecoding& how) {
    for (int i = 0; i < CSI_MAX; ++i) {
        int input = next_byte(in, how, how.sequence_ms);
        if (input == NO_INPUT) return;
        if (i == 0 && input == '[') {
            // The Linux console's F1-F5: ESC [ [ and one letter.
            int letter = next_byte(in, how, how.sequence_ms);
            if (letter != NO_INPUT && (letter < 0x40 || letter > 0x7E)) in.unread(letter);
            return;
        }
        if (input >= 0x40 && input <= 0x7E) return;  // the final byte
        if (input < 0x20 || input > 0x3F) {
            in.unread(input);
            return;
        }
    }
}

// After ESC O: the keypad's keys and F1-F4, some with modifier parameters.
RawKey decode_ss3(KeyInput& in, const KeyDecoding& how) {
    for (int i = 0; i < CSI_MAX; ++i) {
        int input = next_byte(in, how, how.sequence_ms);
        if (input == NO_INPUT) return SWALLOWED_KEY;
        if (input >= 0x30 && input <= 0x3F) continue;  // modifier parameters
        if (input >= 0x40 && input <= 0x7E) {
            std::uint8_t c = i == 0 ? keypad_character(input) : 0;
            return c != 0 ? RawKey{c, 0} : SWALLOWED_KEY;
        }
        in.unread(input);
        return SWALLOWED_KEY;
    }
    return SWALLOWED_KEY;
}

RawKey decode_escape(KeyInput& in, const KeyDecoding& how) {
    // Curses has already waited for the rest of a sequence before it gave
    // the ESC alone: what follows is there now or the ESC was the Escape key.
    int input = in.next(0);
    if (input == NO_INPUT) return RawKey{ESC, 0};
    // A control key right after ESC (Enter, Ctrl-Q, another Escape) is taken
    // as its own key: a quick Escape and Enter is far likelier than an
    // Alt-Ctrl chord, which the program would swallow anyway.
    // ESC ESC and at once a CSI or SS3 sequence is Alt and a key, which
    // curses hands over as ESC and the key's code where the terminal
    // description names the key: swallowed whole the same where it does not.
    if (input == ESC) {
        int after = next_byte(in, how, 0);
        if (after == '[') {
            swallow_csi(in, how);
            return SWALLOWED_KEY;
        }
        if (after == 'O') {
            decode_ss3(in, how);
            return SWALLOWED_KEY;
        }
        if (after != NO_INPUT) in.unread(after);
    }
    if (input == how.resize_code || input < 0x20 || input == 0x7F) {
        in.unread(input);
        return RawKey{ESC, 0};
    }
    if (input >= FIRST_KEY_CODE) return SWALLOWED_KEY;  // Alt and a decoded key
    if (input == '[') {
        swallow_csi(in, how);
        return SWALLOWED_KEY;
    }
    if (input == 'O') return decode_ss3(in, how);
    if (input >= 0x80) swallow_character(input, in, how);
    return SWALLOWED_KEY;  // Alt and a character
}

}  // namespace

std::uint8_t keypad_character(int final_byte) {
    if (final_byte >= 'p' && final_byte <= 'y') return static_cast<std::uint8_t>('0' + (final_byte - 'p'));
    switch (final_byte) {
    case 'M': return 13;  // keypad Enter
    case 'k': return '+';
    case 'm': return '-';
    case 'j': return '*';
    case 'o': return '/';
    case 'n': return '.';
    default: return 0;
    }
}

RawKey decode_key(int first, KeyInput& in, const KeyDecoding& how) {
    if (first >= FIRST_KEY_CODE) {
        std::optional<RawKey> key = how.function_key ? how.function_key(first) : std::nullopt;
        return key.value_or(SWALLOWED_KEY);
    }
    if (first == ESC) return decode_escape(in, how);
    if (first >= 0x80) {
        swallow_character(first, in, how);
        return SWALLOWED_KEY;
    }
    return curses_character_key(static_cast<std::uint32_t>(first)).value_or(SWALLOWED_KEY);
}

}  // namespace platform
