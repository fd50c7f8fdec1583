// Placeholder until the editor lands: shows nothing and waits for Ctrl-Q.
#include "editor/editor.h"

namespace editor {

Editor::Editor(console::Console& con, output::ResultBuffer& buffer) : con_(con), buf_(buffer) {}

void Editor::run() {
    while (con_.read_key() != console::KEY_CTRL_Q) {
    }
}

int Editor::next_display_line() {
    ed_at_end = false;
    line_buf.clear();
    std::size_t start = scan_ptr;
    while (line_buf.size() < 79 && buf_[scan_ptr] != 0 && buf_[scan_ptr] != '\n') {
        line_buf.push_back(static_cast<char>(buf_[scan_ptr++]));
    }
    if (line_buf.empty() && buf_[scan_ptr] == 0 && scan_ptr == start) {
        ed_at_end = true;
        return -1;
    }
    if (buf_[scan_ptr] == '\n' || buf_[scan_ptr] == ' ') ++scan_ptr;
    return static_cast<int>(line_buf.size());
}

}  // namespace editor
