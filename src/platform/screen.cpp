/*
 * Keeps the cell grid and the cursor in step through text output, clearing and scrolling. Bytes
 * that act as controls come here from write_char, and a line feed on the last line scrolls instead
 * of moving down. Cells are blanked in the current attribute, and changes to cells or cursor
 * position raise generation_ so a backend knows to repaint.
 */
#include "platform/screen.h"

#include <algorithm>
#include <cstring>

namespace platform {

Screen::Screen() = default;

std::string Screen::line_text(int line) const { return text_at(1, line, COLUMNS); }

std::string Screen::text_at(int column, int line, int length) const {
    std::string out;
    // Stops at column 80 without wrapping: 10 characters from column 78 give 3.
    for (int c = column; c < column + length && c <= COLUMNS; ++c) {
        out.push_back(static_cast<char>(cell(c, line).ch));
    }
    return out;
}

// A few cells one by one, then the cells already blank copied onwards,
// doubling each time: a whole screen in a handful of copies.
void Screen::blank(std::size_t first, std::size_t count) {
    Cell* cells = cells_.data() + first;
    const Cell blank_cell{' ', attribute_};
    std::size_t done = std::min<std::size_t>(count, 16);
    for (std::size_t i = 0; i < done; ++i) cells[i] = blank_cell;
    // Source and target never overlap, as n is at most done. For a row of 80 the count goes 16,
    // 32, 64, 80.
    while (done < count) {
        const std::size_t n = std::min(done, count - done);
        std::memcpy(cells + done, cells, n * sizeof(Cell));
        done += n;
    }
}

void Screen::clear() {
    blank(0, cells_.size());
    column_ = 1;
    line_ = 1;
    ++generation_;
}

void Screen::clear_to_end_of_line() {
    blank(static_cast<std::size_t>((line_ - 1) * COLUMNS + (column_ - 1)), static_cast<std::size_t>(COLUMNS - column_ + 1));
    ++generation_;
}

void Screen::set_cursor(int column, int line) {
    column_ = std::clamp(column, 1, COLUMNS);
    line_ = std::clamp(line, 1, LINES);
    ++generation_;
}

void Screen::scroll_up_one() {
    // Copying forwards is right here, since the target lies before the source.
    std::copy(cells_.begin() + COLUMNS, cells_.end(), cells_.begin());
    blank(cells_.size() - COLUMNS, COLUMNS);
}

void Screen::write_control(std::uint8_t ch) {
    switch (ch) {
    case 0x07:
        ++bells_;
        break;
    case 0x08:
        // Stays on the line at column 1 and erases nothing.
        if (column_ > 1) --column_;
        break;
    case 0x0A:
        line_feed();
        break;
    case 0x0D:
        column_ = 1;
        break;
    default:
        break;
    }
    ++generation_;
}

void Screen::line_feed() {
    if (line_ == LINES) scroll_up_one(); else ++line_;
}

void Screen::write_text(const std::string& text) {
    for (char c : text) write_char(static_cast<std::uint8_t>(c));
}

void Screen::put_glyphs(int column, int line, std::string_view glyphs, bool blank_to_end) {
    if (column < 1 || column > COLUMNS || line < 1 || line > LINES) return;
    const std::size_t room = static_cast<std::size_t>(COLUMNS - column + 1);
    const std::size_t n = std::min(glyphs.size(), room);
    if (n == 0 && !blank_to_end) return;
    Cell* cells = &at(column, line);
    for (std::size_t i = 0; i < n; ++i) cells[i] = Cell{static_cast<std::uint8_t>(glyphs[i]), attribute_};
    // The pointer difference turns the first cell after the run back into an index for blank().
    if (blank_to_end && n < room) blank(static_cast<std::size_t>(cells + n - cells_.data()), room - n);
    ++generation_;
}

}  // namespace platform
