/*
 * Drives the text console: formats messages, writes to an in-memory screen, reads keys and lines,
 * and runs the lettered menus and yes/no questions. Output changes only the screen object;
 * present() copies it to the terminal, and since the key functions call it before they wait, the
 * user sees finished output without a separate flush. Every key that line entry, menus and
 * questions act on comes through read_key, which also stirs the random generator by the time spent
 * waiting. Text entry leaves its result in the shared input_text, name_text and parsed_number, so
 * a later call overwrites an earlier answer. Across these functions Escape comes back as -1.
 */
#include "console/console.h"

#include <csignal>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace console {

namespace {

// The PC polled the keyboard about once a millisecond and drew one number
// each time. We sleep in the terminal until the key comes instead, and then
// draw what the waiting would have drawn: one number for every millisecond
// that passed, and one more for every tenth of a second begun (the count
// the earlier waits of a tenth of a second each drew), so the user's timing
// stirs the generator as before.
constexpr std::int64_t STIR_PERIOD_MS = 100;

std::int64_t stir_count(std::int64_t waited_ms) {
    // A clock that steps back counts as no wait, which still draws one number.
    if (waited_ms < 0) waited_ms = 0;
    // Rounds up to whole periods: a wait of 250 ms gives 3 periods and 253 draws, one of 100 ms
    // gives 1 and 101.
    std::int64_t periods = (waited_ms + STIR_PERIOD_MS - 1) / STIR_PERIOD_MS;
    return waited_ms + (periods > 0 ? periods : 1);
}

constexpr std::uint8_t CTRL_C = 0x03;

// Plain ASCII and independent of the locale; codes outside a-z pass through unchanged.
int upper(int key) { return (key >= 'a' && key <= 'z') ? key - 'a' + 'A' : key; }

}  // namespace

namespace {

// What vsnprintf would make of `fmt`, for the rare conversion the quick
// formatter leaves to it.
std::string format_slowly(const char* fmt, va_list args) {
    // The first vsnprintf uses up `args`, so a second pass over the arguments needs its own copy,
    // taken before it.
    va_list again;
    va_copy(again, args);
    char buf[512];
    int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    std::string out;
    // The count leaves out the closing NUL, so a text of exactly 512 characters was cut and takes
    // the longer way below.
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
        out.assign(buf, static_cast<std::size_t>(n));
    } else if (n >= 0) {
        // One character more than the text, because vsnprintf writes a NUL as well; the resize
        // drops it again. A negative count, an encoding error, leaves the result empty.
        out.assign(static_cast<std::size_t>(n) + 1, '\0');
        std::vsnprintf(out.data(), out.size(), fmt, again);
        out.resize(static_cast<std::size_t>(n));
    }
    va_end(again);
    return out;
}

// The printf conversions the messages use (%d %i %ld %s %.*s %c %%, with the
// flags - and 0 and a width) straight into `out`, numbers through to_chars.
// False when the format asks for anything else or the text would not fit:
// the caller formats it through vsnprintf then.
class QuickFormat {
public:
    // Takes `args` by reference and consumes it even when it gives up halfway, so a caller that
    // falls back must restart from a copy made beforehand. Text gathered before the failure stays
    // in the buffer and length_ is not reset, hence a new object for each message.
    bool run(const char* fmt, va_list& args) {
        for (;;) {
            const char* percent = std::strchr(fmt, '%');
            if (percent == nullptr) return put(fmt, std::strlen(fmt));
            if (!put(fmt, static_cast<std::size_t>(percent - fmt))) return false;
            fmt = percent + 1;
            bool left = false, zero = false;
            for (;; ++fmt) {
                if (*fmt == '-') left = true;
                else if (*fmt == '0') zero = true;
                else break;
            }
            int width = 0;
            if (*fmt == '*') {
                width = va_arg(args, int);
                // As in printf, a negative width passed through * means left-aligned in its
                // absolute value.
                if (width < 0) {
                    left = true;
                    width = -width;
                }
                ++fmt;
            } else {
                while (*fmt >= '0' && *fmt <= '9') width = width * 10 + (*fmt++ - '0');
            }
            int precision = -1;
            if (*fmt == '.') {
                ++fmt;
                // A point without digits means precision 0, while -1 stands for no precision; a
                // negative one passed through * therefore also counts as none.
                precision = 0;
                if (*fmt == '*') {
                    precision = va_arg(args, int);
                    ++fmt;
                } else {
                    while (*fmt >= '0' && *fmt <= '9') precision = precision * 10 + (*fmt++ - '0');
                }
            }
            bool is_long = false;
            if (*fmt == 'l') {
                is_long = true;
                ++fmt;
            }
            const char conversion = *fmt++;
            switch (conversion) {
            case 'd':
            case 'i': {
                // For a number, precision is a least count of digits, which this formatter does
                // not build.
                if (precision >= 0) return false;
                // The type read must match the one passed: reading an int as a long would be
                // undefined and could upset the arguments after it.
                const long value = is_long ? va_arg(args, long) : va_arg(args, int);
                char digits[24];
                const std::to_chars_result r = std::to_chars(digits, digits + sizeof digits, value);
                const auto n = static_cast<std::size_t>(r.ptr - digits);
                // Zeros belong between the sign and the digits: %05d of -42 puts "-", then 5 - 3 =
                // 2 zeros, then "42", giving "-0042".
                if (zero && !left && value < 0) {
                    if (!put("-", 1) || !pad('0', width - static_cast<int>(n)) || !put(digits + 1, n - 1)) return false;
                } else if (!field(digits, n, width, left, zero ? '0' : ' ')) {
                    return false;
                }
                break;
            }
            case 's': {
                if (is_long || zero) return false;
                const char* text = va_arg(args, const char*);
                // strnlen never looks past the precision, so %.*s can print a piece of text with
                // no NUL after it; letter_menu_entry depends on this for its string_view.
                const std::size_t n = precision >= 0 ? strnlen(text, static_cast<std::size_t>(precision)) : std::strlen(text);
                if (!field(text, n, width, left, ' ')) return false;
                break;
            }
            case 'c': {
                if (is_long || zero || precision >= 0) return false;
                const char c = static_cast<char>(va_arg(args, int));
                if (!field(&c, 1, width, left, ' ')) return false;
                break;
            }
            case '%':
                if (!put("%", 1)) return false;
                break;
            // A format that ends right after % also lands here, with the NUL as its conversion, so
            // the loop does not read on past the end.
            default:
                return false;
            }
        }
    }
    std::string text() const { return std::string(buf_, length_); }
    void assign_to(std::string& out) const { out.assign(buf_, length_); }

private:
    bool put(const char* text, std::size_t n) {
        // Compares with the room left rather than adding to length_, so a huge `n` cannot wrap
        // round. Nothing is copied unless all of it fits.
        if (n > sizeof buf_ - length_) return false;
        std::memcpy(buf_ + length_, text, n);
        length_ += n;
        return true;
    }
    bool pad(char c, int n) {
        // Text as wide as its field or wider needs no padding and is not cut.
        if (n <= 0) return true;
        if (static_cast<std::size_t>(n) > sizeof buf_ - length_) return false;
        std::memset(buf_ + length_, c, static_cast<std::size_t>(n));
        length_ += static_cast<std::size_t>(n);
        return true;
    }
    bool field(const char* text, std::size_t n, int width, bool left, char fill) {
        const int padding = width - static_cast<int>(n);
        // Left-aligned fields are filled with spaces whatever `fill` says, so - overrides 0 as in
        // printf.
        if (left) return put(text, n) && pad(' ', padding);
        return pad(fill, padding) && put(text, n);
    }

    // Holds no closing NUL; length_ alone marks the end of the text.
    char buf_[256];
    std::size_t length_ = 0;
};

}  // namespace

std::string format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list from_start;
    // Kept at the first argument for format_slowly, since run() may stop with some of `args`
    // already read.
    va_copy(from_start, args);
    QuickFormat quick;
    const bool done = quick.run(fmt, args);
    va_end(args);
    std::string out = done ? quick.text() : format_slowly(fmt, from_start);
    va_end(from_start);
    return out;
}

// The text is complete in a separate buffer before `out` changes, so an argument may point into
// `out` itself.
void format_into(std::string& out, const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list from_start;
    va_copy(from_start, args);
    QuickFormat quick;
    if (quick.run(fmt, args)) {
        quick.assign_to(out);
    } else {
        out = format_slowly(fmt, from_start);
    }
    va_end(args);
    va_end(from_start);
}

Console::Console(platform::Screen& screen, platform::Terminal& terminal, text::ResultBuffer& buffer)
    : screen_(screen), terminal_(terminal), buffer_(buffer) {}

// --- Output -----------------------------------------------------------------

void Console::screen_out_text(std::string_view text) {
    // Stops at the first NUL, whereas screen_text writes the whole view.
    for (char c : text) {
        if (c == '\0') break;
        screen_.write_char(static_cast<std::uint8_t>(c));
    }
}

void Console::screen_out_char(char c) {
    if (c == '\n') screen_.write_char('\r');
    screen_.write_char(static_cast<std::uint8_t>(c));
}

// screen_mode_ stays false from here until buffer_finish, so the two calls belong in pairs.
void Console::buffer_begin() {
    buffer_.begin();
    screen_mode_ = false;
}

void Console::buffer_finish() {
    buffer_.finish();
    screen_mode_ = true;
}

void Console::clear_screen() { screen_.clear(); }
void Console::goto_xy(int column, int line) { screen_.set_cursor(column, line); }
void Console::clear_to_end_of_line() { screen_.clear_to_end_of_line(); }

void Console::screen_text(std::string_view text) {
    for (char c : text) screen_.write_char(static_cast<std::uint8_t>(c));
}

void Console::attr_reverse() {
    auto a = static_cast<unsigned>(saved_attribute);
    // Swaps the foreground and background halves of the attribute. The mask drops the foreground's
    // top bit, which would otherwise land in bit 7: 0x07 becomes 0x70, and 0x1F becomes 0x71.
    screen_.set_attribute(static_cast<std::uint8_t>(((a << 4) & 0x7F) | (a >> 4)));
}

void Console::attr_normal() { screen_.set_attribute(saved_attribute); }
void Console::cursor_show() { screen_.set_cursor_visible(true); }
void Console::cursor_hide() { screen_.set_cursor_visible(false); }

void Console::status_clear() {
    screen_.set_cursor(1, 21);
    screen_text(std::string(80, RULE_CHAR));
    for (int line = 25; line >= 22; --line) {
        screen_.set_cursor(1, line);
        screen_.clear_to_end_of_line();
    }
    // Leaves the cursor at the start of the cleared area, where letter_menu_select then writes its
    // prompt.
    screen_.set_cursor(1, 22);
}

int Console::wait_continue() {
    attr_reverse();
    screen_.set_cursor(76, 25);
    screen_text("<CR>");
    attr_normal();
    int key;
    do key = read_key_upper(); while (key != KEY_ENTER && key != KEY_ESCAPE);
    screen_.set_cursor(76, 25);
    screen_text("    ");
    return key == KEY_ESCAPE ? -1 : 0;
}

// --- Keys -------------------------------------------------------------------

void Console::present() {
    // An unchanged generation means the terminal already shows this screen, so calling this before
    // each wait costs little.
    if (screen_.generation() == presented_generation_) return;
    terminal_.present(screen_);
    presented_generation_ = screen_.generation();
}

int Console::read_key() {
    for (;;) {
        present();
        std::int64_t before = terminal_.monotonic_ms();
        auto key = terminal_.wait_key(-1);
        // The numbers are thrown away; drawing them is what moves the generator on. This happens
        // before the key is examined, so ignored keys and waits that end without one stir it too.
        for (std::int64_t n = stir_count(terminal_.monotonic_ms() - before); n > 0; --n) random_below(100);
        if (!key) continue;
        // Returns only when Ctrl-C counts as a key; the next line then hands it to the caller as
        // code 3.
        if (key->ascii == CTRL_C) interrupted();
        if (key->ascii >= 1 && key->ascii <= 127) return key->ascii;
        if (key->ascii != 0) continue;  // characters 128-255 are swallowed
        // An ASCII code of 0 marks a key known only by its scan code; those not listed are ignored
        // and the wait goes on.
        switch (key->scan) {
        case platform::SCAN_HOME: return KEY_HOME;
        case platform::SCAN_UP: return KEY_UP;
        case platform::SCAN_PGUP: return KEY_PGUP;
        case platform::SCAN_LEFT: return KEY_LEFT;
        case platform::SCAN_RIGHT: return KEY_RIGHT;
        case platform::SCAN_END: return KEY_END;
        case platform::SCAN_DOWN: return KEY_DOWN;
        case platform::SCAN_PGDN: return KEY_PGDN;
        case platform::SCAN_DELETE: return KEY_DEL;
        default: continue;
        }
    }
}

int Console::read_key_upper() { return upper(read_key()); }

bool Console::key_pressed() { return key_pressed_within(0); }

// Unlike read_key, draws no random numbers for the time waited. Ctrl-C can end the program's input
// here too.
bool Console::key_pressed_within(int timeout_ms) {
    present();
    auto key = terminal_.wait_key(timeout_ms);
    if (key && key->ascii == CTRL_C) interrupted();
    return key.has_value();
}

void Console::interrupted() const {
    if (!ctrl_c_is_key_) throw platform::TerminalClosed("interrupted by Ctrl-C", SIGINT);
}

// --- Text entry ---------------------------------------------------------------

int Console::line_input(int max) {
    attr_reverse();
    cursor_show();
    input_text.clear();
    // Bit 0x80 of `max` asks for name_text as the starting text, and the low seven bits are the
    // length limit: 12 + 0x80 starts with up to 12 characters of it.
    if (max & 0x80) {
        max &= 0x7F;
        input_text = name_text.substr(0, static_cast<std::size_t>(max));
        for (char c : input_text) out_char(c);
    }
    for (;;) {
        int key = read_key();
        if (key == KEY_ENTER || key == KEY_ESCAPE) {
            attr_normal();
            cursor_hide();
            return key == KEY_ESCAPE ? -1 : 0;
        }
        if (key == KEY_BACKSPACE) {
            if (!input_text.empty()) {
                input_text.pop_back();
                // The erased cell is overwritten in the normal attribute, so the reversed strip
                // shrinks with the text.
                attr_normal();
                screen_text("\b \b");
                attr_reverse();
            }
            continue;
        }
        if (key < 0x20 || key > 0x7E) continue;
        // A full line ignores further characters, while Backspace, Enter and Escape, handled
        // above, still work.
        if (static_cast<int>(input_text.size()) >= max) continue;
        if (file_name_mode && !name_character(static_cast<char>(key))) continue;
        input_text.push_back(static_cast<char>(key));
        out_char(static_cast<char>(key));
    }
}

int Console::name_input(bool prefill) {
    file_name_mode = true;
    int result = line_input(prefill ? 12 + 0x80 : 12);
    file_name_mode = false;
    // Cleared only after line_input, which may have read it as the starting text. It is refilled
    // after Escape as well, so only the result tells whether the name was confirmed.
    name_text.clear();
    for (char c : input_text) name_text.push_back(static_cast<char>(upper(static_cast<unsigned char>(c))));
    return result;
}

int Console::whole_number(std::string_view text) {
    const std::size_t end = parse_number(text, 0);
    // Empty text or anything after the digits gives 0, the same answer as a typed "0". For "12A"
    // parsing stops at 2 of 3 characters: the result is 0, though parsed_number holds 12.
    return end > 0 && end == text.size() ? parsed_number : 0;
}

std::size_t Console::parse_number(std::string_view text, std::size_t pos) {
    std::uint16_t value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        // Kept to 16 bits, so larger numbers wrap: "70000" leaves 4464. With no digit at `pos`,
        // the position comes back unchanged and parsed_number is 0.
        value = static_cast<std::uint16_t>(value * 10u + static_cast<unsigned>(text[pos] - '0'));
        ++pos;
    }
    parsed_number = value;
    return pos;
}

// --- Lettered menus and questions ----------------------------------------------

void Console::letter_menu_entry(int index, std::string_view text) {
    // Uses input_text as scratch space, so a line typed earlier is lost once a menu is drawn.
    input_text = format("(%c) %.*s", 'A' + index, static_cast<int>(text.size()), text.data());
    out_text(input_text);
}

int Console::letter_menu_select() {
    status_clear();
    out_text("ENTER SELECTION:");
    for (;;) {
        int key = read_key_upper();
        if (key == KEY_ESCAPE) return -1;
        // Returns the entry's index, 0 for A. letter_enabled must be set beforehand, as letters
        // not enabled there are ignored.
        if (key >= 'A' && key <= 'Z' && letter_enabled[static_cast<std::size_t>(key - 'A')]) return key - 'A';
    }
}

int Console::ask_yes_no() {
    for (;;) {
        int key = read_key_upper();
        if (key == KEY_ESCAPE) return -1;
        if (key == 'Y' || key == 'N') return key;
    }
}

// --- Random numbers -------------------------------------------------------------

void Console::random_seed() {
    // Only the low 16 bits seed the generator, so 65537 seconds gives the same seed as 1.
    random.seed(static_cast<std::uint16_t>(terminal_.time_of_day_seconds() & 0xFFFF));
}

}  // namespace console
