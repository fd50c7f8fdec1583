// Key handling of the result editor on a full 4095-character text: a plain
// cursor move, a typed key shown on its row, a scroll, and a write-back that
// re-centres the view. Keys go straight to the editor's step function, so the
// figures leave out the terminal's frame output and the key wait.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/console.h"
#include "console/keys.h"
#include "editor/editor.h"
#include "text/result_buffer.h"
#include "platform/headless.h"
#include "platform/screen.h"

namespace {

using namespace console;

// Lines of words, each 60 characters and a line feed, cut to 4095 in all.
std::string full_text() {
    static const char* const words[] = {"SWORD", "OF", "SHARPNESS", "+2", "RING", "PROTECTION", "GEMS", "WORTH",
                                        "GP", "POTION", "HEALING", "SCROLL", "CURSE", "ARMOUR", "PLATE"};
    std::string text;
    unsigned seed = 7;
    while (text.size() < 4095) {
        std::string line;
        while (line.size() < 60) {
            seed = seed * 1103515245u + 12345u;
            if (!line.empty()) line += ' ';
            line += words[(seed >> 16) % 15];
        }
        line.resize(60);
        if (line.back() == ' ') line.back() = 'X';
        text += line + '\n';
    }
    text.resize(4095);
    return text;
}

// One editor on the headless platform with a full buffer.
struct Bench {
    platform::Screen screen;
    platform::HeadlessTerminal term;
    text::ResultBuffer buffer;
    Console con{screen, term, buffer};
    editor::Editor ed{con, buffer};

    Bench() {
        if (!buffer.alloc()) std::abort();
        buffer.set_text(full_text());
        ed.text_end = buffer.text_length() + 1;
        ed.start();
    }
    void keys(std::initializer_list<int> ks) {
        for (int k : ks) ed.handle_key(k);
    }
};

// The cursor state, put back before each measured key so every iteration
// does the same work.
struct Snapshot {
    explicit Snapshot(const Bench& b) { take(b.ed); }
    std::size_t top, curline, scan, text_end;
    int row, col, rows_shown, orig_len, cur_len, free_bytes;
    bool dirty, at_end;
    std::array<char, editor::EDIT_LINE_SIZE> edit_line;
    void take(const editor::Editor& e) {
        top = e.top_ptr; curline = e.curline_ptr; scan = e.scan_ptr; text_end = e.text_end;
        row = e.cur_row; col = e.cur_col; rows_shown = e.rows_shown; orig_len = e.orig_len;
        cur_len = e.cur_len; free_bytes = e.free_bytes; dirty = e.line_dirty; at_end = e.ed_at_end;
        edit_line = e.edit_line;
    }
    void restore(editor::Editor& e) const {
        e.top_ptr = top; e.curline_ptr = curline; e.scan_ptr = scan; e.text_end = text_end;
        e.cur_row = row; e.cur_col = col; e.rows_shown = rows_shown; e.orig_len = orig_len;
        e.cur_len = cur_len; e.free_bytes = free_bytes; e.line_dirty = dirty; e.ed_at_end = at_end;
        e.edit_line = edit_line;
    }
};

// Row 19 in the middle of the text: page down, scroll, page down.
void to_lowest_row_mid_text(Bench& b) { b.keys({KEY_PGDN, KEY_PGDN, KEY_PGDN}); }

void BM_CursorMove(benchmark::State& state) {
    Bench b;
    b.keys({KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN, KEY_DOWN});
    bool down = true;
    for (auto _ : state) {
        b.ed.handle_key(down ? KEY_DOWN : KEY_UP);  // rows 5 and 6, nothing repainted
        down = !down;
        benchmark::DoNotOptimize(b.ed.curline_ptr);
    }
}
BENCHMARK(BM_CursorMove);

void BM_TypeWithinLine(benchmark::State& state) {
    Bench b;
    to_lowest_row_mid_text(b);
    b.keys({KEY_END});
    const int last = b.ed.edit_line[static_cast<std::size_t>(b.ed.cur_len - 1)];
    for (auto _ : state) {
        b.ed.handle_key(KEY_BACKSPACE);  // each repaints the cursor's row only
        b.ed.handle_key(last);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TypeWithinLine);

void BM_ScrollDown(benchmark::State& state) {
    Bench b;
    to_lowest_row_mid_text(b);
    Snapshot at_row_19(b);
    for (auto _ : state) {
        at_row_19.restore(b.ed);
        b.ed.handle_key(KEY_DOWN);  // 11 lines down, twenty rows repainted
    }
    if (b.ed.cur_row != 9) state.SkipWithError("did not scroll");
}
BENCHMARK(BM_ScrollDown);

void BM_ScrollUp(benchmark::State& state) {
    Bench b;
    to_lowest_row_mid_text(b);
    b.keys({KEY_PGDN, KEY_PGUP});  // row 0, well below the start of the text
    Snapshot at_row_0(b);
    for (auto _ : state) {
        at_row_0.restore(b.ed);
        b.ed.handle_key(KEY_UP);  // 10 lines up, each re-cut from its logical line
    }
    if (b.ed.cur_row != 9) state.SkipWithError("did not scroll");
}
BENCHMARK(BM_ScrollUp);

void BM_WriteBackRecentre(benchmark::State& state) {
    Bench b;
    to_lowest_row_mid_text(b);
    b.keys({KEY_END});
    const int last = b.ed.edit_line[static_cast<std::size_t>(b.ed.cur_len - 1)];
    Snapshot at_row_19(b);
    for (auto _ : state) {
        at_row_19.restore(b.ed);
        b.ed.handle_key(KEY_BACKSPACE);
        b.ed.handle_key(last);
        // Shift the rest of the full buffer, re-cut, scroll 10 lines to bring
        // the cursor's line to row 9, repaint twenty rows.
        b.ed.commit_line(false);
    }
    if (b.ed.cur_row != 9 || b.buffer.text() != full_text()) state.SkipWithError("unexpected write-back");
}
BENCHMARK(BM_WriteBackRecentre);

}  // namespace

BENCHMARK_MAIN();
