// Random keys over texts of every awkward shape. After every key the buffer
// keeps its form, the text equals a simple model of the edits, the cursor is
// on a shown row within its line, and the rows show the display lines from
// top_ptr.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "editor_support.h"
#include "fuzz/editor_target.h"

namespace {

using namespace console;

// The text as the referee sees it: the buffer with the edit line in place
// of the cursor's display line. Not fuzz::editor_detail::effective_text,
// which clamps a line start, length or end past the text so that the fuzzer
// goes on: here substr throws on such a state and the test fails on the
// key that made it.
std::string effective_text(const text::ResultBuffer& buf, const editor::Editor& ed) {
    std::string text = buf.text();
    std::string out = text.substr(0, ed.curline_ptr);
    out.append(ed.edit_line.data(), static_cast<std::size_t>(ed.cur_len));
    out += text.substr(ed.curline_ptr + static_cast<std::size_t>(ed.orig_len));
    return out;
}

int random_key(std::mt19937& rng) {
    static const int moves[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_PGDN, KEY_HOME, KEY_END};
    static const int ignored[] = {KEY_ESCAPE, KEY_TAB, 0x01, 0x1F, 0x0A};
    int r = static_cast<int>(rng() % 1000);
    if (r < 300) return moves[rng() % 8];
    if (r < 550) return 'A' + static_cast<int>(rng() % 26);
    if (r < 680) return ' ';
    if (r < 700) return 0x21 + static_cast<int>(rng() % 94);
    if (r < 760) return KEY_ENTER;
    if (r < 860) return KEY_BACKSPACE;
    if (r < 975) return KEY_DEL;
    if (r < 998) return ignored[rng() % 5];
    return KEY_CTRL_Q;
}

class RandomEditing : public ::testing::Test {
protected:
    test::TestSession t;
    editor::Editor& ed = t.s().editor;
    text::ResultBuffer& buf = t.s().buffer;
    editor::Editor ref{t.s().con, t.s().buffer};  // fetches for the checks, own scan position

    // Everything that must hold between two keys.
    void check(const std::string& model) {
        const std::size_t z = buf.text_length();
        ASSERT_LE(z, 4095u);
        ASSERT_EQ(ed.text_end, z + 1);
        for (std::size_t i = z; i < 4096; ++i) ASSERT_EQ(buf[i], 0) << "byte " << i;
        ASSERT_EQ(ed.free_bytes, static_cast<int>(4096 - ed.text_end));

        ASSERT_EQ(effective_text(buf, ed), model);

        ASSERT_GE(ed.cur_row, 0);
        ASSERT_LT(ed.cur_row, ed.rows_shown);
        ASSERT_LE(ed.rows_shown, 20);
        ASSERT_GE(ed.cur_col, 0);
        ASSERT_LE(ed.cur_col, ed.cur_len);
        ASSERT_LT(ed.cur_col, 80);
        ASSERT_LE(ed.cur_len, 159);
        ASSERT_EQ(std::strlen(ed.edit_line.data()), static_cast<std::size_t>(ed.cur_len));
        ASSERT_EQ(t.screen().cursor_column(), ed.cur_col + 1);
        ASSERT_EQ(t.screen().cursor_line(), ed.cur_row + 1);
        ASSERT_TRUE(t.screen().cursor_visible());

        ref.scan_ptr = ed.top_ptr;
        int end_row = -1;
        for (int r = 0; r < 20; ++r) {
            const std::size_t start = ref.scan_ptr;
            const int len = ref.next_display_line();
            const std::string shown = edtest::row_cells(t, r);
            if (r == ed.cur_row) {
                ASSERT_EQ(ed.curline_ptr, start) << "cursor's line is not the one on its row";
                ASSERT_EQ(ed.ed_at_end, len < 0);
                ASSERT_EQ(ed.orig_len, len < 0 ? 0 : len);
            }
            if (r == ed.cur_row && ed.line_dirty) {
                // The row shows the edit line, at most 80 of it, and a blank behind.
                const int n = std::min(ed.cur_len, 80);
                ASSERT_EQ(shown.substr(0, static_cast<std::size_t>(n)),
                          std::string(ed.edit_line.data(), static_cast<std::size_t>(n)));
                if (ed.cur_len < 80) {
                    ASSERT_EQ(shown[static_cast<std::size_t>(n)], ' ');
                }
            } else {
                ASSERT_EQ(shown, edtest::pad80(ref.line_buf)) << "row " << r;
                if (r == ed.cur_row) {
                    ASSERT_EQ(std::string(ed.edit_line.data()), ref.line_buf);
                    ASSERT_EQ(ed.cur_len, ed.orig_len);
                }
            }
            if (len < 0) {
                end_row = r;
                break;
            }
        }
        ASSERT_EQ(ed.rows_shown, end_row < 0 ? 20 : end_row + 1);
        for (int r = ed.rows_shown; r < 20; ++r) ASSERT_EQ(edtest::row(t, r), "") << "row " << r;
    }
};

TEST_F(RandomEditing, ThousandsOfKeysKeepEverythingConsistent) {
    std::mt19937 rng(77031);
    int refusals = 0;
    int write_backs = 0;
    for (int n = 0; n < 64; ++n) {
        std::string text = edtest::shaped_text(rng, n);
        edtest::load(t, text);
        std::string model = text;
        ed.start();
        ASSERT_NO_FATAL_FAILURE(check(model)) << "text " << n << " at start";
        std::deque<int> recent;
        for (int k = 0; k < 2500; ++k) {
            const int key = random_key(rng);
            recent.push_back(key);
            if (recent.size() > 12) recent.pop_front();

            // What the key does to the text, from the state before it.
            const std::size_t pos = ed.curline_ptr + static_cast<std::size_t>(ed.cur_col);
            const bool refused = fuzz::edit_model(ed, key, model);
            if (refused) t.term.key(KEY_ENTER);  // dismisses the message
            const bool was_dirty = ed.line_dirty;
            const int col_before = ed.cur_col;
            const std::string before = buf.text();

            const bool going = ed.handle_key(key);

            std::ostringstream where;
            where << "text " << n << " (shape " << n % 8 << "), key " << k << " = 0x" << std::hex << key
                  << ", recent:";
            for (int r : recent) where << ' ' << r;
            SCOPED_TRACE(where.str());
            if (refused) {
                ++refusals;
                ASSERT_EQ(t.term.keys_left(), 0u);
            }
            // The buffer changes only when a line is written back.
            const bool typed = ((key >= 0x20 && key <= 0x7E) || key == KEY_ENTER) && !refused;
            const bool leaves_line = (key >= KEY_UP && key <= KEY_HOME) || key == KEY_CTRL_Q;
            if (!(typed || key == KEY_DEL || (was_dirty && leaves_line))) {
                ASSERT_EQ(buf.text(), before) << "buffer changed without a write-back";
            }
            if (buf.text() != before) ++write_backs;
            // The cursor stays where the edit left it in the text: behind a
            // typed character, before a deleted one, whether or not the line
            // was written back and re-cut.
            const std::size_t now = ed.curline_ptr + static_cast<std::size_t>(ed.cur_col);
            if (typed) {
                ASSERT_EQ(now, pos + 1) << "cursor not behind the typed character";
            } else if (key == KEY_BACKSPACE) {
                ASSERT_EQ(now, col_before > 0 ? pos - 1 : pos) << "cursor not where the erased character was";
            } else if (key == KEY_DEL && !ed.ed_at_end && going) {
                ASSERT_EQ(now, pos) << "cursor moved by Delete";
            }
            if (!going) {
                // Ctrl-Q wrote everything back and hid the cursor.
                ASSERT_FALSE(t.screen().cursor_visible());
                ASSERT_EQ(buf.text(), model);
                ed.start();
            }
            ASSERT_NO_FATAL_FAILURE(check(model));
        }
        // Leaving writes back whatever is still on the edit line.
        ed.handle_key(KEY_CTRL_Q);
        ASSERT_EQ(buf.text(), model);
    }
    // The run went where it should: the full buffer refused keys and lines
    // were written back many times.
    EXPECT_GT(refusals, 100);
    EXPECT_GT(write_backs, 5000);
}

TEST_F(RandomEditing, LeavingWithoutAChangeKeepsEveryByte) {
    std::mt19937 rng(5150);
    for (int n = 0; n < 40; ++n) {
        edtest::load(t, edtest::shaped_text(rng, n));
        buf.writable_at(4096) = static_cast<std::uint8_t>(n);
        std::vector<std::uint8_t> before(buf.data(), buf.data() + 4097);
        ed.start();
        for (int k = 0; k < 300; ++k) {
            static const int moves[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_PGDN, KEY_HOME, KEY_END,
                                        KEY_ESCAPE, KEY_TAB};
            ed.handle_key(moves[rng() % 10]);
            // Backspace at column 0 changes nothing either.
            if (ed.cur_col == 0) ed.handle_key(KEY_BACKSPACE);
        }
        ASSERT_FALSE(ed.handle_key(KEY_CTRL_Q));
        ASSERT_EQ(std::vector<std::uint8_t>(buf.data(), buf.data() + 4097), before) << "text " << n;
    }
}

}  // namespace
