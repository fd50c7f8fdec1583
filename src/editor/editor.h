// The result editor: the text of the result buffer shown as display lines on
// text rows 0-19 (screen lines 1-20), browsed and changed in place.
//
// The text keeps the result buffer's form throughout: lines ended by LF, a
// terminating zero, zeros up to the end of the area, at most 4095 characters.
// Keys change only a copy of the cursor's display line (edit_line); the
// buffer is rewritten, re-cut and repainted when that copy is written back.
//
// Positions are offsets into the result buffer: 0 is its first byte, 4096
// one past the text area.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "console/console.h"
#include "text/result_buffer.h"

namespace editor {

inline constexpr int TEXT_ROWS = 20;          // screen lines 1-20
inline constexpr int DISPLAY_WIDTH = 79;      // longest display line
inline constexpr int EDIT_LINE_SIZE = 161;    // 159 characters and the zero
inline constexpr int COL_START = 0;           // column argument: start of the line reached
inline constexpr int COL_END = 255;           // column argument: end of the line reached

// How a scroll was asked for: the cursor left the screen past an edge, or a
// write-back wants the cursor's line moved towards row 9.
enum class ScrollMode { edge, recentre };

// The three help lines beneath the double rule (screen lines 22-24).
extern const char* const HELP_LINES[3];
inline constexpr const char* FULL_MESSAGE = "YOU MAY NOT INSERT ANYTHING MORE.";

class Editor {
public:
    Editor(console::Console& con, text::ResultBuffer& buffer);

    // Full-screen editing until Ctrl-Q. On entry the buffer holds finished
    // text and text_end is one past its terminating zero; on return text_end
    // is exact, the cursor is hidden and the text rows and help lines stay.
    void run();

    // run() in steps, for callers that feed keys themselves: start() paints
    // the screen with the cursor at the start of the text; handle_key() acts
    // on one read_key code and returns false once Ctrl-Q has been handled.
    void start();
    bool handle_key(int key);

    // --- Display lines ------------------------------------------------------
    // Copies the display line at scan_ptr into line_buf and moves scan_ptr
    // past it and its separator; -1 (ed_at_end set, line_buf empty, scan_ptr
    // unchanged) at the terminating zero.
    int next_display_line();
    // Moves scan_ptr back to the start of the last display line that begins
    // before it and copies that line into line_buf; -1 at offset 0.
    int prev_display_line();
    // Where a display line beginning at `start` is cut (0-79), given that its
    // logical line has at least 79 characters from there.
    int wrap_point(std::size_t start) const;

    // --- Screen and cursor --------------------------------------------------
    void load_cursor_line();
    void redraw_text(int col);
    void draw_row(int row);
    void place_cursor();
    void move_down(int count, int col);
    void move_up(int count, int col);
    void scroll_up(int col, ScrollMode mode);
    void scroll_down(int col, ScrollMode mode);

    // Movement actions; they work on a line that stands in the buffer as shown.
    void key_up();
    void key_down();
    void key_left();
    void key_right();
    void key_page_up();
    void key_page_down();
    void key_home();
    void key_end();
    void movement(int key);  // one of KEY_UP .. KEY_HOME

    // --- Editing ------------------------------------------------------------
    void editor_help();
    void insert_char(int key);
    void key_backspace();
    void key_delete();
    void show_edit_line();
    // Writes edit_line back; `join` also removes the byte behind the line.
    void commit_line(bool join);

    // --- State (one editor state, alive while the editor runs) ---------------
    std::size_t text_end = 1;    // one past the terminating zero; kept exact
    std::size_t scan_ptr = 0;    // read position of the line fetches
    std::string line_buf;        // one display line, at most 79 characters
    bool ed_at_end = false;      // the last fetch found only the terminating zero

    std::size_t top_ptr = 0;      // start of the display line on row 0
    std::size_t curline_ptr = 0;  // start of the cursor's display line
    int cur_row = 0;              // 0-19 (beyond 19 only inside commit_line)
    int cur_col = 0;              // column within the line; screen column cur_col + 1
    int rows_shown = 0;           // rows that held a line at the last redraw, end row included
    std::array<char, EDIT_LINE_SIZE> edit_line{};  // the cursor's line as typed, zero-terminated
    int orig_len = 0;             // length of the cursor's line in the buffer (0 for the end row)
    int cur_len = 0;              // current length of edit_line
    int free_bytes = 0;           // 4096 - text_end when the line was loaded
    bool line_dirty = false;      // edit_line changed since it was loaded or written back
    // The last next_display_line stopped at the terminating zero: the line
    // it fetched is the last one of the text, or it was the end row.
    bool fetch_met_end = false;

private:
    // The byte at `pos`; positions past the text area read as zero, so a
    // damaged buffer without its terminator cannot be read beyond.
    std::uint8_t byte(std::size_t pos) const;
    void put_row_glyph(int col, int row, char ch);
    // The row on which the display line starting at `line_start` stands when
    // the view is painted from top_ptr: 20 or more below the screen. The
    // line must begin at or after top_ptr.
    int rows_from_top(std::size_t line_start);
    // Makes top_ptr the start of the display line that holds it.
    void align_top();
    // What a look-ahead with the line fetches disturbs, kept aside.
    struct FetchState {
        std::size_t scan_ptr;
        std::string line_buf;
        bool ed_at_end;
        bool fetch_met_end;
    };
    FetchState save_fetch() const;
    void restore_fetch(const FetchState& f);
    void blank_row(int row);

    console::Console& con_;
    text::ResultBuffer& buf_;
};

}  // namespace editor
