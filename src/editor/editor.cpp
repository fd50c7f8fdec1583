#include "editor/editor.h"

#include <algorithm>
#include <cstring>

#include "console/keys.h"

namespace editor {

namespace {

constexpr std::size_t TEXT_SIZE = text::ResultBuffer::TEXT_SIZE;
constexpr int SCREEN_COLUMNS = 80;

bool is_separator(std::uint8_t b) { return b == '\n' || b == ' '; }

}  // namespace

// Arrow glyphs of code page 437: 0x18 up, 0x19 down, 0x1A right, 0x1B left.
const char* const HELP_LINES[3] = {
    "   (\x18) CURSOR UP    (PAGE UP)      (\x1B) CURSOR LEFT   (HOME)    (DEL) DELETE",
    "   (\x19) CURSOR DOWN  (PAGE DOWN)    (\x1A) CURSOR RIGHT  (END)",
    "   (CTRL-Q) QUIT   (<CR>) LINEFEED   ANYTHING ELSE TO INSERT?",
};

Editor::Editor(console::Console& con, text::ResultBuffer& buffer) : con_(con), buf_(buffer) {
    line_buf.reserve(DISPLAY_WIDTH + 1);  // fetches never allocate afterwards
}

std::uint8_t Editor::byte(std::size_t pos) const { return pos < TEXT_SIZE ? buf_[pos] : 0; }

// --- The key loop -------------------------------------------------------------

void Editor::run() {
    // Ctrl-C is one more control key here, which the editor ignores.
    struct CtrlCIsKey {
        console::Console& con;
        explicit CtrlCIsKey(console::Console& c) : con(c) { con.ctrl_c_is_key(true); }
        ~CtrlCIsKey() { con.ctrl_c_is_key(false); }
        CtrlCIsKey(const CtrlCIsKey&) = delete;
        CtrlCIsKey& operator=(const CtrlCIsKey&) = delete;
    } guard(con_);
    start();
    while (handle_key(con_.read_key())) {
    }
}

void Editor::start() {
    con_.clear_screen();
    editor_help();
    top_ptr = 0;
    cur_row = 0;
    line_dirty = false;
    redraw_text(COL_START);
}

bool Editor::handle_key(int key) {
    using namespace console;
    if (key >= KEY_UP && key <= KEY_HOME) {
        // Movement works on the buffer, so a changed line goes back first.
        if (line_dirty) commit_line(false);
        movement(key);
    } else if (key == KEY_DEL) {
        key_delete();
    } else if ((key >= 0x20 && key <= 0x7E) || key == KEY_ENTER) {
        insert_char(key);
    } else if (key == KEY_BACKSPACE) {
        key_backspace();
    } else if (key == KEY_CTRL_Q) {
        if (line_dirty) commit_line(false);
        con_.cursor_hide();
        return false;
    }
    return true;  // any other key is ignored
}

// --- Display lines ------------------------------------------------------------

int Editor::next_display_line() {
    ed_at_end = false;
    fetch_met_end = false;
    const std::size_t start = scan_ptr;
    std::size_t pos = start;
    int count = 0;
    // The count of 79 is tested before the next byte is looked at, so a line
    // of exactly 79 characters goes to wrap_point like a longer one.
    while (count < DISPLAY_WIDTH) {
        std::uint8_t b = byte(pos);
        if (b == 0) {
            fetch_met_end = true;
            break;
        }
        if (b == '\n') break;
        ++pos;
        ++count;
    }
    if (count == DISPLAY_WIDTH) {
        count = wrap_point(start);
        pos = start + static_cast<std::size_t>(count);
    } else if (count == 0 && fetch_met_end) {
        ed_at_end = true;
        line_buf.clear();
        return -1;
    }
    line_buf.assign(reinterpret_cast<const char*>(buf_.data() + start), static_cast<std::size_t>(count));
    if (is_separator(byte(pos))) ++pos;
    scan_ptr = pos;
    return count;
}

int Editor::wrap_point(std::size_t start) const {
    auto space = [&](int i) { return byte(start + static_cast<std::size_t>(i)) == ' '; };
    // A full line whose separator is the space just behind it.
    if (space(79) && !space(78)) return 79;
    int s = 0;  // highest offset 1..78 holding a space
    for (int i = 78; i >= 1; --i) {
        if (space(i)) {
            s = i;
            break;
        }
    }
    // No space to cut at: an empty line whose separator is a leading space,
    // or a hard cut after 79 characters.
    if (s == 0) return space(0) ? 0 : 79;
    int r = s;  // lowest offset of the run of spaces ending at s (offset 0 not counted)
    while (r > 1 && space(r - 1)) --r;
    if (r >= 2) return r;
    if (space(79)) return 79;
    if (space(78)) return 78;
    return s;
}

int Editor::prev_display_line() {
    ed_at_end = false;
    const std::size_t d = scan_ptr;
    if (d == 0) return -1;
    // The logical line that holds the display line before d; a line feed at
    // d - 1 ends that logical line rather than starting one.
    std::size_t logical = d - 1;
    while (logical > 0 && byte(logical - 1) != '\n') --logical;
    // Cut it forward; the last display line that begins before d is the one
    // whose successor begins at or after d.
    scan_ptr = logical;
    std::size_t start = logical;
    int len = 0;
    for (;;) {
        start = scan_ptr;
        len = next_display_line();
        if (len < 0) {
            // Only when d lies beyond the terminating zero: the end row is
            // the last line that begins before it.
            len = 0;
            break;
        }
        if (scan_ptr >= d) break;
    }
    ed_at_end = false;
    scan_ptr = start;
    return len;
}

// --- Screen and cursor ----------------------------------------------------------

void Editor::put_row_glyph(int col, int row, char ch) {
    con_.screen().put_glyph(col + 1, row + 1, static_cast<std::uint8_t>(ch));
}

void Editor::blank_row(int row) { con_.screen().put_glyphs(1, row + 1, {}, true); }

void Editor::load_cursor_line() {
    scan_ptr = curline_ptr;
    int len = next_display_line();
    orig_len = len < 0 ? 0 : len;
    cur_len = orig_len;
    std::memcpy(edit_line.data(), line_buf.data(), line_buf.size());
    edit_line[static_cast<std::size_t>(orig_len)] = '\0';
    free_bytes = static_cast<int>(TEXT_SIZE) - static_cast<int>(text_end);
}

void Editor::redraw_text(int col) {
    con_.cursor_hide();
    // cur_row is on the screen again by now; keep it there whatever the text.
    cur_row = std::clamp(cur_row, 0, TEXT_ROWS - 1);
    scan_ptr = top_ptr;
    int end_row = -1;
    bool cursor_found = false;
    for (int row = 0; row < TEXT_ROWS; ++row) {
        if (row == cur_row) {
            curline_ptr = scan_ptr;
            cursor_found = true;
        }
        int len = next_display_line();
        draw_row(row);
        if (len < 0) {
            end_row = row;
            break;
        }
    }
    rows_shown = end_row < 0 ? TEXT_ROWS : end_row + 1;
    // Rows below the end row are blanked, so a write-back that removed
    // several lines leaves no old text behind.
    for (int row = rows_shown; row < TEXT_ROWS; ++row) blank_row(row);
    if (!cursor_found) {
        // The cursor's row lies below the end row: it goes to the end row.
        cur_row = end_row;
        curline_ptr = scan_ptr;
    }
    load_cursor_line();
    cur_col = std::min(cur_len, col);
    place_cursor();
}

void Editor::draw_row(int row) {
    // As glyphs: a stored control byte is a glyph, never a cursor move.
    con_.screen().put_glyphs(1, row + 1, line_buf, true);
}

void Editor::place_cursor() {
    con_.cursor_show();
    con_.goto_xy(cur_col + 1, cur_row + 1);
}

void Editor::move_down(int count, int col) {
    for (int i = 0; i < count; ++i) {
        curline_ptr += static_cast<std::size_t>(cur_len);
        if (is_separator(byte(curline_ptr))) ++curline_ptr;
        ++cur_row;
        load_cursor_line();
    }
    cur_col = std::min(col, cur_len);
    place_cursor();
}

void Editor::move_up(int count, int col) {
    scan_ptr = curline_ptr;
    int len = -1;
    for (int i = 0; i < count; ++i) {
        int fetched = prev_display_line();
        if (fetched < 0) break;  // already at the start of the text
        --cur_row;
        len = fetched;
    }
    if (len < 0) {  // nothing above: stay on the line
        load_cursor_line();
        cur_col = std::min(col, cur_len);
        place_cursor();
        return;
    }
    curline_ptr = scan_ptr;
    std::memcpy(edit_line.data(), line_buf.data(), line_buf.size());
    edit_line[line_buf.size()] = '\0';
    orig_len = cur_len = len;
    cur_col = std::min(col, cur_len);
    place_cursor();
}

void Editor::scroll_up(int col, ScrollMode mode) {
    const int limit = mode == ScrollMode::edge ? 10 : 9 - cur_row;
    scan_ptr = top_ptr;
    int n = 0;
    while (n < limit && prev_display_line() >= 0) ++n;
    top_ptr = scan_ptr;
    if (mode == ScrollMode::edge) {
        cur_row = n - 1;  // the line just above the old top line
    } else {
        cur_row += n;     // the cursor keeps its line
    }
    redraw_text(col);
}

void Editor::scroll_down(int col, ScrollMode mode) {
    int n = 0;
    if (mode == ScrollMode::edge) {
        // The cursor is on row 19 and its line is not the end row.
        scan_ptr = curline_ptr;
        next_display_line();
        int following = 0;
        while (following < 11 && next_display_line() >= 0) ++following;
        n = following < 11 ? following + 1 : 11;  // + 1: the end row
    } else {
        // scan_ptr is at the start of the cursor's line (row cur_row). A
        // cursor found more than one row below the screen first brings the
        // view down to one row above it.
        if (cur_row > TEXT_ROWS) {
            const std::size_t cursor_line = scan_ptr;
            scan_ptr = top_ptr;
            for (; cur_row > TEXT_ROWS; --cur_row) next_display_line();
            top_ptr = scan_ptr;
            scan_ptr = cursor_line;
        }
        bool end_on_screen = false;
        for (int row = cur_row; row < TEXT_ROWS; ++row) {
            if (next_display_line() < 0) {
                end_on_screen = true;
                break;
            }
        }
        if (!end_on_screen) {
            const int limit = cur_row - 9;
            bool hit_end = false;
            while (n < limit) {
                if (next_display_line() < 0) {
                    hit_end = true;
                    break;
                }
                ++n;
            }
            if (hit_end) ++n;  // the end row comes to rest on row 19
        }
    }
    scan_ptr = top_ptr;
    for (int i = 0; i < n; ++i) {
        if (next_display_line() < 0) break;
    }
    top_ptr = scan_ptr;
    if (mode == ScrollMode::edge) {
        cur_row = TEXT_ROWS - n;
    } else {
        cur_row -= n;
    }
    redraw_text(col);
}

Editor::FetchState Editor::save_fetch() const { return {scan_ptr, line_buf, ed_at_end, fetch_met_end}; }

void Editor::restore_fetch(const FetchState& f) {
    scan_ptr = f.scan_ptr;
    line_buf = f.line_buf;
    ed_at_end = f.ed_at_end;
    fetch_met_end = f.fetch_met_end;
}

void Editor::align_top() {
    if (top_ptr == 0) return;
    const FetchState saved = save_fetch();
    // A change on the top row can pull its first characters up into the
    // line above it, off the screen; top_ptr then lies inside that line,
    // which becomes the top line.
    scan_ptr = top_ptr;
    if (prev_display_line() >= 0) {
        const std::size_t line = scan_ptr;
        next_display_line();
        if (scan_ptr > top_ptr) top_ptr = line;
    }
    restore_fetch(saved);
}

int Editor::rows_from_top(std::size_t line_start) {
    const FetchState saved = save_fetch();
    int row = 0;
    scan_ptr = top_ptr;
    while (scan_ptr < line_start && next_display_line() >= 0) ++row;
    restore_fetch(saved);
    return row;
}

// --- Movement actions -------------------------------------------------------------

void Editor::key_up() {
    if (cur_row > 0) {
        move_up(1, COL_START);
    } else if (curline_ptr != 0) {
        scroll_up(COL_START, ScrollMode::edge);
    }
}

void Editor::key_down() {
    if (ed_at_end) return;
    if (cur_row == rows_shown - 1) {
        scroll_down(COL_START, ScrollMode::edge);
    } else {
        move_down(1, COL_START);
    }
}

void Editor::key_right() {
    if (cur_col == cur_len) {
        key_down();
    } else {
        ++cur_col;
        place_cursor();
    }
}

void Editor::key_left() {
    if (cur_col > 0) {
        --cur_col;
        place_cursor();
    } else if (cur_row > 0) {
        move_up(1, COL_END);
    } else if (curline_ptr != 0) {
        scroll_up(COL_END, ScrollMode::edge);
    }
}

void Editor::key_page_up() {
    if (cur_row > 0) {
        move_up(cur_row, COL_START);
    } else {
        key_up();
    }
}

void Editor::key_page_down() {
    if (ed_at_end) return;
    if (cur_row == rows_shown - 1) {
        scroll_down(COL_START, ScrollMode::edge);
    } else {
        move_down(rows_shown - 1 - cur_row, COL_START);
    }
}

void Editor::key_end() {
    if (cur_col != cur_len) {
        cur_col = cur_len;
        place_cursor();
    } else if (cur_row == rows_shown - 1) {
        if (!ed_at_end) scroll_down(COL_END, ScrollMode::edge);
    } else {
        move_down(1, COL_END);
    }
}

void Editor::key_home() {
    if (cur_col > 0) {
        cur_col = 0;
        place_cursor();
    } else {
        key_up();
    }
}

void Editor::movement(int key) {
    using namespace console;
    switch (key) {
    case KEY_UP: key_up(); break;
    case KEY_DOWN: key_down(); break;
    case KEY_RIGHT: key_right(); break;
    case KEY_LEFT: key_left(); break;
    case KEY_PGUP: key_page_up(); break;
    case KEY_PGDN: key_page_down(); break;
    case KEY_END: key_end(); break;
    case KEY_HOME: key_home(); break;
    default: break;
    }
}

// --- Editing ------------------------------------------------------------------------

void Editor::editor_help() {
    con_.status_clear();
    for (int i = 0; i < 3; ++i) {
        con_.goto_xy(1, 22 + i);
        con_.out_text(HELP_LINES[i]);
    }
}

void Editor::insert_char(int key) {
    if (cur_len - orig_len >= free_bytes) {
        // The line's growth would not fit behind the text: refuse the key.
        con_.status_clear();
        con_.out_text(FULL_MESSAGE);
        con_.wait_continue();
        editor_help();
        place_cursor();
        return;
    }
    const char ch = key == console::KEY_ENTER ? '\n' : static_cast<char>(key);
    char* at = edit_line.data() + cur_col;
    std::memmove(at + 1, at, static_cast<std::size_t>(cur_len - cur_col + 1));
    *at = ch;
    ++cur_col;
    ++cur_len;
    if (ch == '\n' || cur_col == SCREEN_COLUMNS) {
        commit_line(false);
    } else {
        show_edit_line();
    }
}

void Editor::key_backspace() {
    if (cur_col == 0) return;  // Backspace never joins a line to the one above
    char* at = edit_line.data() + cur_col - 1;
    std::memmove(at, at + 1, static_cast<std::size_t>(cur_len - cur_col + 1));
    --cur_len;
    --cur_col;
    show_edit_line();
}

void Editor::key_delete() {
    // The end row as loaded has nothing behind it, even after typing on it.
    if (ed_at_end) return;
    if (cur_col == cur_len) {
        commit_line(true);
        return;
    }
    char* at = edit_line.data() + cur_col;
    std::memmove(at, at + 1, static_cast<std::size_t>(cur_len - cur_col));
    --cur_len;
    show_edit_line();
}

void Editor::show_edit_line() {
    con_.cursor_hide();
    // At most 80 characters fit on the row; the rest shows after write-back.
    const int shown = std::min(cur_len, SCREEN_COLUMNS);
    con_.screen().put_glyphs(1, cur_row + 1, std::string_view(edit_line.data(), static_cast<std::size_t>(shown)));
    // One blank covers the character a deletion freed.
    if (cur_len < SCREEN_COLUMNS) put_row_glyph(cur_len, cur_row, ' ');
    place_cursor();
    line_dirty = true;
}

void Editor::commit_line(bool join) {
    std::uint8_t* text = buf_.writable_data();
    const std::size_t old_end = text_end;
    const std::size_t line = curline_ptr;
    const std::size_t len = static_cast<std::size_t>(cur_len);

    // 1-2. Shift the rest of the text, its terminating zero included, to
    // stand right behind the new line.
    std::size_t rest = line + static_cast<std::size_t>(orig_len);
    if (join && byte(rest) != 0) ++rest;
    const std::size_t rest_len = old_end - rest;  // up to and including the zero
    std::memmove(text + line + len, text + rest, rest_len);
    text_end = line + len + rest_len;
    if (text_end < old_end) std::memset(text + text_end, 0, old_end - text_end);

    // 3. The line itself.
    std::memcpy(text + line, edit_line.data(), len);

    // 4. Find the cursor again: the change may have moved words between the
    // line above, the cursor's line and the lines below. A place that is
    // both the end of one display line and the start of the next belongs to
    // the next, except at the very end of the text.
    const std::size_t target = line + static_cast<std::size_t>(cur_col);
    std::size_t here = 0;  // start of the cursor's display line
    if (line != 0) {
        scan_ptr = line;
        prev_display_line();
        const std::size_t above = scan_ptr;
        next_display_line();
        here = scan_ptr > target ? above : scan_ptr;
    }
    // Usually the cursor is on `here` or the line after it; a line that the
    // change cut into more pieces (a leading space or a typed line feed) can
    // put it further down, so follow it as far as it went.
    for (;;) {
        scan_ptr = here;
        next_display_line();
        const std::size_t below = scan_ptr;
        if (target < below || fetch_met_end) break;
        here = below;
    }
    cur_col = static_cast<int>(target - here);

    // The row is counted from the top of the view, not stepped from the old
    // one: a re-cut can change any number of rows above the cursor, on the
    // screen or off it (a short last line that grows on the end row may
    // come apart into several rows at once). The top line is re-cut first,
    // since its start may now lie inside the line above it.
    align_top();
    cur_row = rows_from_top(here);
    scan_ptr = here;

    // 5. Re-centre the cursor's line on row 9 as far as the text allows.
    if (cur_row == 9) {
        redraw_text(cur_col);
    } else if (cur_row < 9) {
        scroll_up(cur_col, ScrollMode::recentre);
    } else {
        scroll_down(cur_col, ScrollMode::recentre);
    }
    line_dirty = false;
}

}  // namespace editor
