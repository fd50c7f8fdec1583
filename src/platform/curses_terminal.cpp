// The ncursesw backend. The screen model is the truth; this file only paints
// its cells (code page 437 glyphs as Unicode, PC colours) and turns the
// terminal's keys into PC keys (ASCII code, or 0 and a scan code).
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "platform/colour.h"
#include "text/cp437.h"
#include "platform/curses_keys.h"
#include "platform/curses_terminal.h"
#include "platform/key_decoder.h"
#include "platform/key_gate.h"
#include "platform/signals.h"

namespace platform {

namespace {

// --- Terminal reset for the crash handlers ---------------------------------------

// A terminal capability's string as bytes to write, its padding ($<5>)
// left out; empty when the terminal has none.
std::string capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
    std::string out;
    for (const char* p = s; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out.push_back(*p);
    }
    return out;
}

// The capabilities that give a terminal back, written by a crash handler.
std::string reset_strings() {
    std::string out;
    for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) out += capability(name);
    return out;
}

// --- Keys -----------------------------------------------------------------------

struct Fallback {
    const char* sequence;
    int code;
};

// Sequences a TERM that does not match the terminal may leave undecoded.
const Fallback FALLBACKS[] = {
    {"\033[1~", KEY_HOME}, {"\033[7~", KEY_HOME}, {"\033[H", KEY_HOME}, {"\033OH", KEY_HOME},
    {"\033[4~", KEY_END},  {"\033[8~", KEY_END},  {"\033[F", KEY_END},  {"\033OF", KEY_END},
    {"\033[A", KEY_UP},    {"\033[B", KEY_DOWN},  {"\033[C", KEY_RIGHT}, {"\033[D", KEY_LEFT},
    {"\033OA", KEY_UP},    {"\033OB", KEY_DOWN},  {"\033OC", KEY_RIGHT}, {"\033OD", KEY_LEFT},
    {"\033[2~", KEY_IC},   {"\033[3~", KEY_DC},   {"\033[5~", KEY_PPAGE}, {"\033[6~", KEY_NPAGE},
};

// --- Glyphs in a non-UTF-8 locale ----------------------------------------------------

chtype narrow_glyph(std::uint8_t b) {
    if (b >= 0x20 && b < 0x7F) return b;
    switch (b) {
    case 0x00: return ' ';
    case 0xCD: case 0xC4: return ACS_HLINE;
    case 0xBA: case 0xB3: return ACS_VLINE;
    case 0xC9: case 0xDA: case 0xD5: case 0xD6: return ACS_ULCORNER;
    case 0xBB: case 0xBF: case 0xB8: case 0xB7: return ACS_URCORNER;
    case 0xC8: case 0xC0: case 0xD4: case 0xD3: return ACS_LLCORNER;
    case 0xBC: case 0xD9: case 0xBE: case 0xBD: return ACS_LRCORNER;
    case 0x18: case 0x1E: return ACS_UARROW;
    case 0x19: case 0x1F: return ACS_DARROW;
    case 0x1A: case 0x10: return ACS_RARROW;
    case 0x1B: case 0x11: return ACS_LARROW;
    case 0xDB: return ACS_BLOCK;
    case 0xB0: case 0xB1: case 0xB2: return ACS_CKBOARD;
    case 0xF8: return ACS_DEGREE;
    case 0xF1: return ACS_PLMINUS;
    case 0xFA: case 0xF9: case 0x07: return ACS_BULLET;
    default: break;
    }
    char32_t u = text::CP437_UNICODE[b];
    // Accented letters show as their base letters.
    static constexpr struct { char32_t from, to; char base; } latin[] = {
        {0xC0, 0xC5, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD1, 0xD1, 'N'},
        {0xD2, 0xD6, 'O'}, {0xD9, 0xDC, 'U'}, {0xE0, 0xE5, 'a'}, {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'},
        {0xEC, 0xEF, 'i'}, {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'}, {0xF9, 0xFC, 'u'}, {0xFF, 0xFF, 'y'},
    };
    for (const auto& l : latin) {
        if (u >= l.from && u <= l.to) return static_cast<chtype>(l.base);
    }
    return '?';
}

// --- The terminal ------------------------------------------------------------------------

constexpr int CLOSED_AFTER_EMPTY_READS = 10;
// The keypad's application sequences get codes of our own where the
// terminal description has none; far above the codes curses hands out.
constexpr int OWN_KEY_CODES = KEY_MAX + 0x1000;
constexpr int CURSOR_UNKNOWN = -2;

class CursesTerminal : public Terminal, private KeyInput {
public:
    explicit CursesTerminal(const TerminalModes& modes);
    ~CursesTerminal() override;
    CursesTerminal(const CursesTerminal&) = delete;
    CursesTerminal& operator=(const CursesTerminal&) = delete;

    void present(const Screen& screen) override;
    std::optional<RawKey> wait_key(int timeout_ms) override;
    std::int64_t monotonic_ms() override;
    std::int64_t time_of_day_seconds() override { return static_cast<std::int64_t>(std::time(nullptr)); }
    int run_program(const std::string& path, const std::vector<std::string>& argv,
                    const std::string& cwd) override;

private:
    // KeyInput, for the decoder: what curses gives within the time.
    int next(int timeout_ms) override;
    void unread(int input) override { ungetch(input); }

    bool big_enough() const { return LINES >= Screen::LINES && COLS >= Screen::COLUMNS; }
    void show_size_message();
    void ask_for_resize();
    // Ctrl-Z or SIGTSTP: the terminal given back, the process stopped; on
    // its return, or after any other stop, the screen painted again.
    void suspend();
    void resume();
    void show_cursor(bool visible);
    void resized();
    void paint(bool everything);
    void draw(const Screen& target, bool everything);
    attr_t attributes_for(std::uint8_t attr, short& pair) const;
    void check_stop() const;
    void define_keypad();
    std::optional<RawKey> function_key(int code) const;
    // The next input within `timeout_ms` (negative: no limit), NO_INPUT when
    // none came or a signal cut the wait short. Throws TerminalClosed.
    int read_input(int timeout_ms);

    const TerminalModes& modes_;
    SCREEN* screen_ = nullptr;
    bool utf8_ = false;
    ColourDepth colours_ = ColourDepth::none;
    Screen model_;           // the last screen handed to present
    Screen painted_;         // what the terminal shows
    bool repaint_all_ = true;
    // Scrolled rows come up blank in the colours we draw in (back colour
    // erase), so scrolling them costs less than writing them again.
    bool scrolls_cheaply_ = false;
    int empty_reads_ = 0;
    int cursor_mode_ = CURSOR_UNKNOWN;  // the cursor as last shown: 1 visible, 0 hidden
    KeyDecoding decoding_;
    std::vector<std::pair<int, std::uint8_t>> keypad_codes_;  // curses code, keypad character
    KeyGate gate_;
    bool resize_offered_ = false;
    bool resize_asked_ = false;
};

CursesTerminal::CursesTerminal(const TerminalModes& modes) : modes_(modes) {
    std::setlocale(LC_ALL, "");
    const char* term = std::getenv("TERM");
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        throw std::runtime_error("talewright needs a terminal on its standard input and output (" +
                                 term_named(term) + ")");
    }
    // Refused before the screen is taken; newterm would end the program
    // with a message of its own.
    if (auto refusal = terminal_refusal(term, STDOUT_FILENO)) throw std::runtime_error(*refusal);
    if (std::getenv("ESCDELAY") == nullptr) set_escdelay(50);
    screen_ = newterm(nullptr, stdout, stdin);
    if (screen_ == nullptr) {
        throw std::runtime_error("talewright cannot drive " + term_named(term) +
                                 "; run talewright in a terminal such as xterm, or set TERM");
    }
    set_term(screen_);
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    // Rows that move (the editor's pages) are scrolled on the terminal
    // instead of written again.
    idlok(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    meta(stdscr, TRUE);
    for (const auto& f : FALLBACKS) {
        if (key_defined(f.sequence) == 0) define_key(f.sequence, f.code);
    }
    define_keypad();
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    scrolls_cheaply_ = tigetflag(const_cast<char*>("bce")) > 0;
    decoding_.utf8 = utf8_;
    decoding_.sequence_ms = std::max(ESCDELAY, 10);
    decoding_.resize_code = KEY_RESIZE;
    decoding_.function_key = [this](int code) { return function_key(code); };

    // NO_COLOR set and not empty: no colour, the attributes of a terminal
    // without colours instead.
    const char* no_colour = std::getenv("NO_COLOR");
    const bool colour_wanted = no_colour == nullptr || *no_colour == '\0';
    if (colour_wanted && has_colors() && start_color() == OK) {
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        if (COLORS >= 16 && COLOR_PAIRS >= pairs_needed(ColourDepth::sixteen)) colours_ = ColourDepth::sixteen;
        else if (COLORS >= 8 && COLOR_PAIRS >= pairs_needed(ColourDepth::eight)) colours_ = ColourDepth::eight;
        if (colours_ != ColourDepth::none) {
            int foregrounds = colours_ == ColourDepth::sixteen ? 16 : 8;
            for (int attr = 0; attr < 128; ++attr) {
                if ((attr & 0x0F) >= foregrounds) continue;
                CursesStyle style = curses_style(static_cast<std::uint8_t>(attr), colours_);
                if (style.pair != 0) init_pair(style.pair, style.foreground, style.background);
            }
        }
    }

    set_terminal_reset(reset_strings());
    // Until curses has once given the terminal back and taken it again, it
    // takes itself for a low-level terminfo user and writes out every
    // cursor movement at once, cutting a frame into a write per jump (over
    // ssh, a packet each). Giving the terminal back now ends that: the
    // first frame takes it again, and from there on a frame is one write,
    // as far as curses' output buffer holds it. (Every key wait paints
    // first, so no key is read before the terminal is taken again.)
    endwin();
    painted_.clear();
    resize_offered_ = resize_request_heeded(terminal_hints_from_environment());
    if (!big_enough()) show_size_message();
}

CursesTerminal::~CursesTerminal() {
    if (screen_ != nullptr) {
        if (!isendwin()) {
            show_cursor(true);
            endwin();
        }
        delscreen(screen_);
    }
    forget_terminal();
    modes_.restore();
}

// The keypad in application mode sends ESC O and a letter for its digits,
// Enter and operators. Some terminal descriptions name these sequences
// (as the keypad's Home, End and the rest), others not at all; either way
// the keys give the characters printed on them.
void CursesTerminal::define_keypad() {
    int own = OWN_KEY_CODES;
    for (int final_byte = 0x40; final_byte <= 0x7E; ++final_byte) {
        std::uint8_t c = keypad_character(final_byte);
        if (c == 0) continue;
        const char sequence[] = {'\033', 'O', static_cast<char>(final_byte), '\0'};
        int code = key_defined(sequence);
        if (code == 0 && define_key(sequence, own) == OK) code = own++;
        if (code > 0) keypad_codes_.emplace_back(code, c);
    }
}

std::optional<RawKey> CursesTerminal::function_key(int code) const {
    for (const auto& [keypad_code, c] : keypad_codes_) {
        if (keypad_code == code) return RawKey{c, 0};
    }
    return curses_function_key(code);
}

void CursesTerminal::check_stop() const {
    if (int sig = stop_signal(); sig != 0) throw TerminalClosed("stopped by a signal", sig);
}

std::int64_t CursesTerminal::monotonic_ms() {
    struct timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CursesTerminal::show_size_message() {
    erase();
    attrset(A_NORMAL);
    int row = 0;
    for (const auto& l : size_notice(COLS, LINES, resize_offered_, resize_asked_)) {
        mvaddnstr(row++, 0, l.c_str(), COLS);
    }
    show_cursor(false);
    refresh();
}

void CursesTerminal::ask_for_resize() {
    // Curses has written out all it holds: the request goes on its own.
    ssize_t ignored = ::write(STDOUT_FILENO, RESIZE_REQUEST.data(), RESIZE_REQUEST.size());
    (void)ignored;
    resize_asked_ = true;
    show_size_message();
}

void CursesTerminal::suspend() {
    def_prog_mode();
    endwin();
    modes_.restore();
    stop_process();
    resume();
}

void CursesTerminal::resume() {
    take_continued();
    // The shell may have set the modes its own way meanwhile.
    reset_prog_mode();
    clearok(curscr, TRUE);
    cursor_mode_ = CURSOR_UNKNOWN;
    if (!big_enough()) {
        show_size_message();
        return;
    }
    resize_asked_ = false;
    paint(true);
}

// Shows or hides the cursor. Curses writes that out at once, on its own:
// a frame that changes the cursor costs one small write more.
void CursesTerminal::show_cursor(bool visible) {
    int wanted = visible ? 1 : 0;
    if (wanted == cursor_mode_) return;
    curs_set(wanted);
    cursor_mode_ = wanted;
}

void CursesTerminal::resized() {
    if (!big_enough()) {
        show_size_message();
        return;
    }
    resize_asked_ = false;
    clearok(curscr, TRUE);
    erase();
    paint(true);
}

attr_t CursesTerminal::attributes_for(std::uint8_t attr, short& pair) const {
    CursesStyle style = curses_style(attr, colours_);
    pair = style.pair;
    attr_t a = A_NORMAL;
    if (style.blink) a |= A_BLINK;
    if (style.bold) a |= A_BOLD;
    if (style.reverse) a |= A_REVERSE;
    return a;
}

// --- Moving the text rows -----------------------------------------------------------
// The text rows (lines 1 to 20) move by whole pages in the editor. Curses
// scrolls rows the terminal shows only when the rows kept are not much
// fewer than the distance they move, which a page of 11 lines down (9 kept)
// is not; such a move is shown as two smaller ones, each of which curses
// scrolls.

constexpr int BAND_FIRST = 1;
constexpr int BAND_LAST = 20;
constexpr int BAND_ROWS = BAND_LAST - BAND_FIRST + 1;
constexpr int LONGEST_SCROLL = 10;  // the farthest curses moves the band's rows itself
constexpr int FEWEST_KEPT = 3;

constexpr std::size_t ROW_BYTES = sizeof(Cell) * Screen::COLUMNS;

bool same_row(const Screen& a, int line_a, const Screen& b, int line_b) {
    return std::memcmp(a.row(line_a), b.row(line_b), ROW_BYTES) == 0;
}

bool blank_row(const Screen& s, int line) {
    const Cell* cells = s.row(line);
    for (int column = 0; column < Screen::COLUMNS; ++column) {
        if (cells[column].ch != ' ' && cells[column].ch != 0) return false;
    }
    return true;
}

// How far the text rows moved from `before` to `after`, when farther than
// curses scrolls by itself: k > 0 when row i of `after` is row i + k of
// `before` (the text moved up), k < 0 when it moved down; 0 for anything
// else.
int long_band_move(const Screen& before, const Screen& after) {
    // Most frames change a row or two in place.
    if (std::memcmp(before.row(BAND_FIRST), after.row(BAND_FIRST), ROW_BYTES * BAND_ROWS) == 0) return 0;
    for (int distance = LONGEST_SCROLL + 1; distance <= BAND_ROWS - FEWEST_KEPT; ++distance) {
        for (int k : {distance, -distance}) {
            bool all_kept = true, any_text = false;
            for (int line = BAND_FIRST; line <= BAND_LAST && all_kept; ++line) {
                int from = line + k;
                if (from < BAND_FIRST || from > BAND_LAST) continue;
                all_kept = same_row(after, line, before, from);
                any_text = any_text || !blank_row(after, line);
            }
            if (all_kept && any_text) return k;
        }
    }
    return 0;
}

// The screen halfway through a move of `k` rows from `before` to `after`:
// the kept rows moved by the first half, and in the rows that opens the
// rows of `after` that the second half moves into place.
Screen halfway(const Screen& before, const Screen& after, int k) {
    int first = k / 2, second = k - first;
    Screen mid = after;
    for (int line = BAND_FIRST; line <= BAND_LAST; ++line) {
        int from = line + first;
        bool kept = from >= BAND_FIRST && from <= BAND_LAST;
        const Screen& source = kept ? before : after;
        int source_line = kept ? from : line - second;
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            const Cell& c = source.cell(column, source_line);
            mid.set_attribute(c.attr);
            mid.put_glyph(column, line, c.ch);
        }
    }
    return mid;
}

void CursesTerminal::paint(bool everything) {
    if (!everything && scrolls_cheaply_) {
        if (int k = long_band_move(painted_, model_); k != 0) draw(halfway(painted_, model_, k), false);
    }
    draw(model_, everything);
}

// Only the cells that changed go to curses, which compares no more than
// those with what the terminal shows.
void CursesTerminal::draw(const Screen& target, bool everything) {
    for (int line = 1; line <= Screen::LINES; ++line) {
        const Cell* cells = target.row(line);
        const Cell* shown = painted_.row(line);
        if (!everything && std::memcmp(cells, shown, ROW_BYTES) == 0) continue;
        for (int column = 1; column <= Screen::COLUMNS; ++column) {
            const Cell& c = cells[column - 1];
            if (!everything && c == shown[column - 1]) continue;
            short pair = 0;
            attr_t a = attributes_for(c.attr, pair);
            if (utf8_) {
                wchar_t glyph[2] = {static_cast<wchar_t>(text::CP437_UNICODE[c.ch]), L'\0'};
                cchar_t cc;
                setcchar(&cc, glyph, a, pair, nullptr);
                mvadd_wch(line - 1, column - 1, &cc);  // the bottom-right cell reports ERR but draws
            } else {
                mvaddch(line - 1, column - 1, narrow_glyph(c.ch) | a | static_cast<chtype>(COLOR_PAIR(pair)));
            }
        }
    }
    painted_ = target;
    show_cursor(target.cursor_visible());
    move(target.cursor_line() - 1, std::min(target.cursor_column(), Screen::COLUMNS) - 1);
    wnoutrefresh(stdscr);
    doupdate();
}

void CursesTerminal::present(const Screen& screen) {
    model_ = screen;
    if (!big_enough()) return;
    paint(repaint_all_);
    repaint_all_ = false;
}

int CursesTerminal::next(int timeout_ms) {
    wtimeout(stdscr, timeout_ms);
    int input = wgetch(stdscr);
    wtimeout(stdscr, 0);
    return input == ERR ? NO_INPUT : input;
}

int CursesTerminal::read_input(int timeout_ms) {
    check_stop();
    wtimeout(stdscr, 0);
    int input = wgetch(stdscr);
    if (input != ERR) {
        empty_reads_ = 0;
        return input;
    }
    struct pollfd pfd {STDIN_FILENO, POLLIN, 0};
    int n = poll(&pfd, 1, timeout_ms < 0 ? -1 : timeout_ms);
    check_stop();
    if (n <= 0) return NO_INPUT;  // the time is up, or a signal (a resize): look again
    if ((pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) && !(pfd.revents & POLLIN)) {
        throw TerminalClosed("the terminal went away");
    }
    input = wgetch(stdscr);
    if (input == ERR) {
        // Readable yet nothing to read: end of input.
        if (++empty_reads_ >= CLOSED_AFTER_EMPTY_READS || (pfd.revents & POLLHUP)) {
            throw TerminalClosed("end of input");
        }
        return NO_INPUT;
    }
    empty_reads_ = 0;
    return input;
}

std::optional<RawKey> CursesTerminal::wait_key(int timeout_ms) {
    const std::int64_t deadline = monotonic_ms() + timeout_ms;
    for (;;) {
        check_stop();
        if (take_suspend_request()) suspend();
        if (take_continued()) resume();
        if (auto key = gate_.release(big_enough())) return key;
        int left = -1;
        if (timeout_ms >= 0) {
            std::int64_t remaining = deadline - monotonic_ms();
            left = remaining > 0 ? static_cast<int>(remaining) : 0;
        }
        int input = read_input(left);
        if (input == NO_INPUT) {
            if (timeout_ms >= 0 && monotonic_ms() >= deadline) return std::nullopt;
            continue;
        }
        if (input == KEY_RESIZE) {
            resized();
            continue;
        }
        RawKey key = decode_key(input, *this, decoding_);
        switch (gate_.admit(key, big_enough(), resize_offered_)) {
        case KeyGate::Step::take: return key;
        case KeyGate::Step::held: break;
        case KeyGate::Step::leave: throw TerminalClosed("interrupted at the size notice", SIGINT);
        case KeyGate::Step::suspend: suspend(); break;
        case KeyGate::Step::ask_resize: ask_for_resize(); break;
        }
    }
}

int CursesTerminal::run_program(const std::string& path, const std::vector<std::string>& argv,
                                const std::string& cwd) {
    def_prog_mode();
    endwin();
    // The child gets a cleared screen, not the one the shell left behind
    // when we took the terminal.
    std::string clear = capability("clear");
    if (!clear.empty()) {
        ssize_t ignored = ::write(STDOUT_FILENO, clear.data(), clear.size());
        (void)ignored;
    }
    modes_.restore();  // the child gets the terminal as the program found it
    default_job_control();
    int status = spawn_and_wait(path, argv, cwd);
    restore_job_control();
    reset_prog_mode();
    flushinp();
    clearok(curscr, TRUE);
    cursor_mode_ = CURSOR_UNKNOWN;
    repaint_all_ = true;
    return status;
}

}  // namespace

std::unique_ptr<Terminal> make_terminal(const TerminalModes& modes) {
    return std::make_unique<CursesTerminal>(modes);
}

}  // namespace platform
