// The result editor: the text of the result buffer shown as display lines on
// text rows 0-19, browsed and changed in place.
#pragma once

#include <cstddef>
#include <string>

#include "console/console.h"
#include "output/result_buffer.h"

namespace editor {

class Editor {
public:
    Editor(console::Console& con, output::ResultBuffer& buffer);

    // Full-screen editing until Ctrl-Q. On entry the buffer holds finished
    // text and text_end is one past its terminating zero.
    void run();

    // Copies the display line at scan_ptr into line_buf and moves scan_ptr
    // past it and its separator; -1 (ed_at_end set) at the terminating zero.
    int next_display_line();

    std::size_t text_end = 1;  // one past the terminating zero
    std::size_t scan_ptr = 0;  // read position of the line fetches
    std::string line_buf;      // one display line, at most 79 characters
    bool ed_at_end = false;

private:
    console::Console& con_;
    output::ResultBuffer& buf_;
};

}  // namespace editor
