// Printing: the text as the editor's display lines, each followed by a line
// end, framed by one line end before and an empty line and two line ends
// after. The printer is told apart from the screen only by prn_status: a
// write the printer refuses sets it to -1, the failure is shown once and
// nothing more is sent.
#include "run/session.h"
#include "output/offer.h"

namespace output {

namespace {

// Sends `bytes` unless the printer has already failed; -1 (reported) when
// the printer refuses them.
int send(run::Session& s, std::string_view bytes) {
    if (s.prn_status == -1) return -1;
    if (!bytes.empty() && !s.printer.write(bytes)) s.prn_status = -1;
    if (s.prn_status == -1) {
        printer_error(s);
        return -1;
    }
    return 0;
}

int print_lines(run::Session& s) {
    if (print_line_end(s) == -1) return -1;
    editor::Editor& ed = s.editor;
    ed.scan_ptr = 0;
    ed.ed_at_end = false;
    while (!ed.ed_at_end) {
        ed.next_display_line();
        if (send(s, ed.line_buf) == -1) return -1;
        if (print_line_end(s) == -1) return -1;
    }
    if (print_line_end(s) == -1) return -1;
    return print_line_end(s);
}

}  // namespace

int print_line_end(run::Session& s) {
    if (send(s, "\r\n") == -1) return -1;
    if (s.extra_line_feed && send(s, "\r\n") == -1) return -1;
    return 0;
}

int print_result(run::Session& s) {
    s.prn_status = 0;
    if (!s.printer.start_job()) {
        s.prn_status = -1;
        printer_error(s);
        return -1;
    }
    int result = print_lines(s);
    // The job is ended even after a failure so the spooler is waited for; its
    // verdict counts only when nothing has been reported yet.
    bool ended = s.printer.end_job();
    if (result == 0 && !ended) {
        s.prn_status = -1;
        printer_error(s);
        result = -1;
    }
    return result;
}

}  // namespace output
