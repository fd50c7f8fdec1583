#include "platform/screen.h"

#include <algorithm>

namespace platform {

Screen::Screen() { cells_.fill(Cell{}); }

Cell& Screen::at(int column, int line) {
    return cells_[static_cast<std::size_t>((line - 1) * COLUMNS + (column - 1))];
}

std::string Screen::line_text(int line) const { return text_at(1, line, COLUMNS); }

std::string Screen::text_at(int column, int line, int length) const {
    std::string out;
    for (int c = column; c < column + length && c <= COLUMNS; ++c) {
        out.push_back(static_cast<char>(cell(c, line).ch));
    }
    return out;
}

void Screen::clear() {
    cells_.fill(Cell{' ', attribute_});
    column_ = 1;
    line_ = 1;
    ++generation_;
}

void Screen::clear_to_end_of_line() {
    for (int c = column_; c <= COLUMNS; ++c) at(c, line_) = Cell{' ', attribute_};
    ++generation_;
}

void Screen::set_cursor(int column, int line) {
    column_ = std::clamp(column, 1, COLUMNS);
    line_ = std::clamp(line, 1, LINES);
    ++generation_;
}

void Screen::scroll_up_one() {
    std::copy(cells_.begin() + COLUMNS, cells_.end(), cells_.begin());
    std::fill(cells_.end() - COLUMNS, cells_.end(), Cell{' ', attribute_});
}

void Screen::write_char(std::uint8_t ch) {
    switch (ch) {
    case 0x07:
        ++bells_;
        break;
    case 0x08:
        if (column_ > 1) --column_;
        break;
    case 0x0A:
        if (line_ == LINES) scroll_up_one(); else ++line_;
        break;
    case 0x0D:
        column_ = 1;
        break;
    default:
        at(column_, line_) = Cell{ch, attribute_};
        if (++column_ > COLUMNS) {
            column_ = 1;
            if (line_ == LINES) scroll_up_one(); else ++line_;
        }
        break;
    }
    ++generation_;
}

void Screen::write_text(const std::string& text) {
    for (char c : text) write_char(static_cast<std::uint8_t>(c));
}

void Screen::put_glyph(int column, int line, std::uint8_t ch) {
    if (column < 1 || column > COLUMNS || line < 1 || line > LINES) return;
    at(column, line) = Cell{ch, attribute_};
    ++generation_;
}

}  // namespace platform
