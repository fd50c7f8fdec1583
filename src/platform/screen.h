// The PC text screen as the program sees it: 80x25 cells of character and
// attribute, a cursor with a shape, and the attribute new text is written in.
// All screen behaviour lives here; terminal backends only paint it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
    std::uint8_t ch = ' ';     // code page 437 byte
    std::uint8_t attr = 0x07;  // low nibble foreground, high nibble background, bit 7 blink
    friend bool operator==(const Cell&, const Cell&) = default;
};
// Rows of cells compare as bytes.
static_assert(sizeof(Cell) == 2);

class Screen {
public:
    static constexpr int COLUMNS = 80;
    static constexpr int LINES = 25;

    Screen();

    // Positions are 1-based: column 1..80, line 1..25; out-of-range ones are
    // clamped to the screen.
    const Cell& cell(int column, int line) const {
        column = std::clamp(column, 1, COLUMNS);
        line = std::clamp(line, 1, LINES);
        return cells_[static_cast<std::size_t>((line - 1) * COLUMNS + (column - 1))];
    }
    // The COLUMNS cells of line `line` (1..25, unchecked), for painting.
    const Cell* row(int line) const { return cells_.data() + static_cast<std::size_t>((line - 1) * COLUMNS); }
    // The 80 character bytes of a line, trailing blanks kept.
    std::string line_text(int line) const;
    // The characters of a line from column `column`, `length` of them.
    std::string text_at(int column, int line, int length) const;

    // Blank every cell in the current attribute; cursor to column 1, line 1.
    void clear();
    // Blank from the cursor to column 80 of its line; the cursor stays.
    void clear_to_end_of_line();
    // Out-of-range positions are clamped to the screen.
    void set_cursor(int column, int line);
    int cursor_column() const { return column_; }
    int cursor_line() const { return line_; }

    // Teletype output: BEL, BS, LF and CR act, every other byte is a glyph.
    void write_char(std::uint8_t ch) {
        if (ch == 0x07 || ch == 0x08 || ch == 0x0A || ch == 0x0D) {
            write_control(ch);
            return;
        }
        cells_[static_cast<std::size_t>((line_ - 1) * COLUMNS + (column_ - 1))] = Cell{ch, attribute_};
        if (++column_ > COLUMNS) {
            column_ = 1;
            line_feed();
        }
        ++generation_;
    }
    void write_text(const std::string& text);
    // Puts a glyph into a cell without moving the cursor or acting on controls.
    void put_glyph(int column, int line, std::uint8_t ch) {
        if (column < 1 || column > COLUMNS || line < 1 || line > LINES) return;
        at(column, line) = Cell{ch, attribute_};
        ++generation_;
    }
    // The same for each byte of `glyphs` in the cells from `column` on, as
    // far as column 80; then, with `blank_to_end`, blanks to column 80 too.
    // A run that starts off the screen puts nothing.
    void put_glyphs(int column, int line, std::string_view glyphs, bool blank_to_end = false);

    std::uint8_t attribute() const { return attribute_; }
    void set_attribute(std::uint8_t attr) { attribute_ = attr; }
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
    int bell_count() const { return bells_; }

    // Raised on every change, so a backend can tell whether to repaint.
    std::uint64_t generation() const { return generation_; }

private:
    // Unchecked: column 1..80, line 1..25.
    Cell& at(int column, int line) {
        return cells_[static_cast<std::size_t>((line - 1) * COLUMNS + (column - 1))];
    }
    // `count` cells from `first` (row after row) blank in the current attribute.
    void blank(std::size_t first, std::size_t count);
    void write_control(std::uint8_t ch);  // BEL, BS, LF or CR
    void line_feed();                     // down a line, scrolling at the last
    void scroll_up_one();

    std::array<Cell, COLUMNS * LINES> cells_{};
    int column_ = 1;
    int line_ = 1;
    std::uint8_t attribute_ = 0x07;
    bool cursor_visible_ = true;
    int bells_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace platform
