// The editor under any text and any keys. The input is a text (two bytes of
// length, then the bytes, cut at the first zero as the buffer's form cuts
// them) and a key sequence. After every key the cursor stands on a shown
// row within its line, where the screen shows it, the free count follows
// text_end and the byte behind the text area is untouched; after every
// CHECK_EVERYth key, after the last and whenever the editor is left or
// refuses a key, also the buffer keeps its form and text_end, the text
// equals a simple model of the edits, and the rows show the display lines
// from top_ptr.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "run/session.h"

namespace fuzz {

namespace editor_detail {

constexpr std::size_t MAX_KEYS = 3000;
constexpr std::size_t CHECK_EVERY = 16;
constexpr std::uint8_t PROBE = 0x5A;

// The text as the referee sees it: the buffer with the edit line in place of
// the cursor's display line.
FUZZ_CHECK inline std::string effective_text(const text::ResultBuffer& buf, const editor::Editor& ed) {
    std::string text = buf.text();
    std::string out = text.substr(0, std::min(ed.curline_ptr, text.size()));
    out.append(ed.edit_line.data(), static_cast<std::size_t>(std::max(ed.cur_len, 0)));
    std::size_t behind = ed.curline_ptr + static_cast<std::size_t>(std::max(ed.orig_len, 0));
    if (behind < text.size()) out += text.substr(behind);
    return out;
}

// Does text row `row` show `text` from column 1 and then, when `blank_rest`,
// blanks to the end? Cell by cell, since this runs for every row after
// every key.
FUZZ_CHECK inline bool row_shows(const platform::Screen& screen, int row, std::string_view text, bool blank_rest = true) {
    const int n = static_cast<int>(std::min<std::size_t>(text.size(), 80));
    const platform::Cell* cells = &screen.cell(1, row + 1);  // a row's cells lie side by side
    for (int c = 0; c < n; ++c) {
        if (cells[c].ch != static_cast<std::uint8_t>(text[static_cast<std::size_t>(c)])) return false;
    }
    if (!blank_rest) return true;
    for (int c = n; c < 80; ++c) {
        if (cells[c].ch != ' ') return false;
    }
    return true;
}

}  // namespace editor_detail

// Applies to `model`, the text as the referee sees it, what `key` does from
// the editor's state before the key. True when the editor will refuse the
// key because the text area is full (it then shows a message and waits).
inline bool edit_model(const editor::Editor& ed, int key, std::string& model) {
    using namespace console;
    const std::size_t pos = ed.curline_ptr + static_cast<std::size_t>(ed.cur_col);
    if ((key >= 0x20 && key <= 0x7E) || key == KEY_ENTER) {
        if (ed.cur_len - ed.orig_len >= ed.free_bytes) return true;
        model.insert(pos, 1, key == KEY_ENTER ? '\n' : static_cast<char>(key));
    } else if (key == KEY_BACKSPACE) {
        if (ed.cur_col > 0) model.erase(pos - 1, 1);
    } else if (key == KEY_DEL && !ed.ed_at_end) {
        if (ed.cur_col < ed.cur_len) {
            model.erase(pos, 1);
        } else {
            const std::size_t behind = ed.curline_ptr + static_cast<std::size_t>(ed.cur_len);
            if (behind < model.size()) model.erase(behind, 1);
        }
    }
    return false;
}

namespace editor_detail {

struct Run {
    WatchingTerminal term;
    platform::MemoryPrinter printer;
    run::Session s{term, printer, "/tmp"};
    editor::Editor& ed = s.editor;
    text::ResultBuffer& buf = s.buffer;
    editor::Editor ref{s.con, s.buffer};  // fetches for the checks, with its own scan position

    // What holds after every key and costs next to nothing.
    FUZZ_CHECK void quick_check() {
        require(buf[4096] == PROBE, "the byte behind the text area was written");
        require(ed.free_bytes == static_cast<int>(4096 - ed.text_end), "free_bytes out of step with text_end");
        require(ed.cur_row >= 0 && ed.cur_row < ed.rows_shown, "cursor row outside the shown rows");
        require(ed.rows_shown <= 20, "more than 20 rows shown");
        require(ed.cur_col >= 0 && ed.cur_col <= ed.cur_len && ed.cur_col < 80, "cursor column outside its line");
        require(ed.cur_len <= 159, "edit line longer than its area");
        const platform::Screen& screen = s.screen;
        require(screen.cursor_column() == ed.cur_col + 1 && screen.cursor_line() == ed.cur_row + 1,
                "screen cursor is not at the editor's place");
        require(screen.cursor_visible(), "cursor hidden while editing");
    }

    FUZZ_CHECK void check(const std::string& model) {
        const std::size_t z = buf.text_length();
        require(z <= 4095, "text longer than 4095 characters");
        require(ed.text_end == z + 1, "text_end is not one past the terminating zero");
        for (std::size_t i = z; i < 4096; ++i) {
            if (buf[i] != 0) fail("nonzero byte behind the text at " + std::to_string(i));
        }
        require(buf[4096] == PROBE, "the byte behind the text area was written");
        require(ed.free_bytes == static_cast<int>(4096 - ed.text_end), "free_bytes out of step with text_end");
        require(effective_text(buf, ed) == model, "text differs from the edits made");

        require(ed.cur_row >= 0 && ed.cur_row < ed.rows_shown, "cursor row outside the shown rows");
        require(ed.rows_shown <= 20, "more than 20 rows shown");
        require(ed.cur_col >= 0 && ed.cur_col <= ed.cur_len && ed.cur_col < 80, "cursor column outside its line");
        require(ed.cur_len <= 159, "edit line longer than its area");
        require(std::strlen(ed.edit_line.data()) == static_cast<std::size_t>(ed.cur_len), "edit line length wrong");
        const platform::Screen& screen = s.screen;
        require(screen.cursor_column() == ed.cur_col + 1 && screen.cursor_line() == ed.cur_row + 1,
                "screen cursor is not at the editor's place");
        require(screen.cursor_visible(), "cursor hidden while editing");

        ref.scan_ptr = ed.top_ptr;
        int end_row = -1;
        for (int r = 0; r < 20; ++r) {
            const std::size_t start = ref.scan_ptr;
            const int len = ref.next_display_line();
            if (r == ed.cur_row) {
                require(ed.curline_ptr == start, "cursor's line is not the one on its row");
                require(ed.ed_at_end == (len < 0), "ed_at_end wrong for the cursor's line");
                require(ed.orig_len == (len < 0 ? 0 : len), "orig_len is not the length of the cursor's line");
            }
            if (r == ed.cur_row && ed.line_dirty) {
                const auto n = static_cast<std::size_t>(std::min(ed.cur_len, 80));
                require(row_shows(screen, r, std::string_view(ed.edit_line.data(), n), false),
                        "cursor row does not show the edit line");
                if (ed.cur_len < 80) require(screen.cell(static_cast<int>(n) + 1, r + 1).ch == ' ', "no blank behind the edit line");
            } else {
                if (!row_shows(screen, r, ref.line_buf)) fail("row " + std::to_string(r) + " is not its display line");
                if (r == ed.cur_row) {
                    require(std::string(ed.edit_line.data()) == ref.line_buf, "clean edit line differs from its line");
                    require(ed.cur_len == ed.orig_len, "clean edit line of another length");
                }
            }
            if (len < 0) {
                end_row = r;
                break;
            }
        }
        require(ed.rows_shown == (end_row < 0 ? 20 : end_row + 1), "rows_shown is not the end row's row + 1");
        for (int r = ed.rows_shown; r < 20; ++r) require(row_shows(screen, r, ""), "row below the end row not blank");
    }

    void body(ByteReader& in) {
        if (!buf.alloc()) throw Violation("no buffer");
        s.con.saved_attribute = 0x07;
        s.con.random_seed(1);

        std::string text = in.take_bytes(in.take16() % 4096);
        text = text.substr(0, std::min(text.find('\0'), std::size_t{4095}));
        buf.set_text(text);
        buf.writable_at(4096) = PROBE;
        ed.text_end = buf.text_length() + 1;
        const std::string original(reinterpret_cast<const char*>(buf.data()), 4096);

        std::string model = text;
        ed.start();
        check(model);
        for (std::size_t k = 0; k < MAX_KEYS && !in.empty(); ++k) {
            using namespace console;
            const int key = editor_key_from_byte(in.take());
            const std::size_t pos = ed.curline_ptr + static_cast<std::size_t>(ed.cur_col);
            const bool refused = edit_model(ed, key, model);
            if (refused) term.key(KEY_ENTER);  // dismisses the message
            const int col_before = ed.cur_col;
            const bool going = ed.handle_key(key);
            if (refused) require(term.keys_left() == 0, "the refusal did not wait for its key");
            const std::size_t now = ed.curline_ptr + static_cast<std::size_t>(ed.cur_col);
            const bool typed = ((key >= 0x20 && key <= 0x7E) || key == KEY_ENTER) && !refused;
            if (typed) {
                require(now == pos + 1, "cursor not behind the typed character");
            } else if (key == KEY_BACKSPACE) {
                require(now == (col_before > 0 ? pos - 1 : pos), "cursor not where the erased character was");
            } else if (key == KEY_DEL && !ed.ed_at_end && going) {
                require(now == pos, "cursor moved by Delete");
            }
            if (!going) {
                require(!s.screen.cursor_visible(), "cursor still shown after Ctrl-Q");
                require(buf.text() == model, "Ctrl-Q did not write everything back");
                ed.start();
            }
            const bool last = k + 1 == MAX_KEYS || in.empty();
            if (last || !going || refused || (k + 1) % CHECK_EVERY == 0) {
                check(model);
            } else {
                quick_check();
            }
        }
        ed.handle_key(console::KEY_CTRL_Q);
        require(buf.text() == model, "leaving did not write everything back");
        if (model == text) {
            require(std::string(reinterpret_cast<const char*>(buf.data()), 4096) == original,
                    "the buffer changed though the text is as it was");
        }
    }
};

}  // namespace editor_detail

inline std::optional<std::string> editor_target(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    return fault_of([&] {
        auto run = std::make_unique<editor_detail::Run>();
        run->body(in);
    });
}

}  // namespace fuzz
