// The console every dialog talks through: output to the screen or, while a
// result is composed, into the result buffer; the status area and continue
// prompt; key reading that stirs the random generator; line entry; lettered
// menus; the yes/no question; random numbers. Escape means back: every
// waiting operation returns -1 when Escape ended it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "console/keys.h"
#include "draws/draws.h"
#include "draws/percent.h"
#include "draws/random.h"
#include "text/result_buffer.h"
#include "text/file_names.h"
#include "text/short_text.h"
#include "text/writer.h"
#include "platform/screen.h"
#include "platform/terminal.h"

namespace console {

// printf-style formatting into a std::string (the messages are formatted
// before they are written, as into input_text).
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// The same into `out`, whose room is used again (no allocation once it has
// held a text as long).
void format_into(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The code page 437 double horizontal line of the status rule.
inline constexpr char RULE_CHAR = static_cast<char>(0xCD);

using text::name_character;

class Console {
public:
    Console(platform::Screen& screen, platform::Terminal& terminal, text::ResultBuffer& buffer);

    // --- Output -----------------------------------------------------------
    bool screen_mode() const { return screen_mode_; }
    // Screen mode: the text at the cursor, unchanged. Capture: into the buffer.
    [[gnu::always_inline]] void out_text(std::string_view text) {
        if (screen_mode_) screen_out_text(text);
        else buffer_.append_text(text);
    }
    // Screen mode: the character, LF as CR LF. Capture: into the buffer.
    [[gnu::always_inline]] void out_char(char c) {
        if (screen_mode_) screen_out_char(c);
        else buffer_.append_char(c);
    }
    // A whole number in decimal, as out_text writes text.
    void out_number(long value) {
        if (screen_mode_) screen_out_text(text::ShortText().number(value));
        else buffer_.append_number(value);
    }
    // The pieces one after the other: a whole number in decimal, a char as
    // out_char writes it, anything else as out_text writes text.
    template <typename... Pieces>
    void out(const Pieces&... pieces) {
        (text::write_piece(*this, pieces), ...);
    }
    // Start and finish composing a result (capture mode on and off).
    void buffer_begin();
    void buffer_finish();
    void buffer_pad_to(int column) { buffer_.pad_to(column); }

    // Always on the screen, whatever the mode.
    void clear_screen();
    void goto_xy(int column, int line);
    void clear_to_end_of_line();
    void screen_text(std::string_view text);  // teletype write to the screen
    void attr_reverse();
    void attr_normal();
    void cursor_show();
    void cursor_hide();

    // Rule on line 21, lines 25 to 22 cleared, cursor at column 1 of line 22.
    void status_clear();
    // "<CR>" at column 76 of line 25; Enter gives 0, Escape -1.
    int wait_continue();

    // --- Keys -------------------------------------------------------------
    int read_key();
    int read_key_upper();
    // Takes and discards a waiting key; does not wait and does not stir.
    bool key_pressed();
    // As key_pressed, but waits up to `timeout_ms` for the key; no stirring.
    bool key_pressed_within(int timeout_ms);
    // Paints the screen model on the terminal if it changed.
    void present();
    // Ctrl-C at a key wait ends the program as SIGINT does (TerminalClosed
    // with SIGINT); while `is_key` it is a key like the other control keys
    // (the editor's, so that a slip of the finger loses no text).
    void ctrl_c_is_key(bool is_key) { ctrl_c_is_key_ = is_key; }

    // --- Text entry -------------------------------------------------------
    // max up to 0x7F characters; bit 0x80 pre-fills the entry with name_text.
    int line_input(int max);
    int name_input(bool prefill);
    // Reads decimal digits of `text` from `pos` into parsed_number (16-bit,
    // wrapping); returns the position of the first non-digit.
    std::size_t parse_number(std::string_view text, std::size_t pos);
    // The whole of `text` as parse_number reads it; 0 when `text` is empty or
    // holds anything but digits. A prompt for a count refuses 0 and so both.
    int whole_number(std::string_view text);

    // --- Lettered menus and questions --------------------------------------
    void letter_menu_clear() { letter_enabled.fill(false); }
    // Writes "(%c) %s" for entry `index` at the cursor through out_text.
    void letter_menu_entry(int index, std::string_view text);
    int letter_menu_select();
    int ask_yes_no();

    // --- Random numbers -----------------------------------------------------
    void random_seed();
    void random_seed(std::uint16_t seed) { random.seed(seed); }
    // The draw's remainder by n, as `%` gives it.
    int random_below(int n) { return random.below(n); }
    int roll_die(int n) { return random_below(n) + 1; }
    std::int32_t roll_dice(int count, int sides, int bonus) { return draws::sum_of_dice(*this, count, sides, bonus); }
    int percent_index(std::span<const std::int8_t> bounds) {
        return draws::percent_lookup(bounds, random_below(100));
    }

    // --- Shared text areas and flags ---------------------------------------
    std::string input_text;                  // the last entry, and formatted messages
    std::string name_text;                   // last name entered, upper case, at most 12
    std::uint16_t parsed_number = 0;
    std::array<bool, 26> letter_enabled{};
    std::uint8_t saved_attribute = 0x07;
    bool file_name_mode = false;
    draws::Random random;

    platform::Screen& screen() { return screen_; }
    platform::Terminal& terminal() { return terminal_; }

private:
    void screen_out_text(std::string_view text);
    void screen_out_char(char c);
    // Ctrl-C was read: throws, unless it is a key now.
    void interrupted() const;

    platform::Screen& screen_;
    platform::Terminal& terminal_;
    text::ResultBuffer& buffer_;
    bool screen_mode_ = true;
    bool ctrl_c_is_key_ = false;
    std::uint64_t presented_generation_ = ~std::uint64_t{0};
};

}  // namespace console
