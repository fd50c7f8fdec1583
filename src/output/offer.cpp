#include "output/offer.h"

#include <cstring>

#include "run/session.h"
#include "files/result_files.h"

namespace output {

using files::kind_word;

void offer_result(run::Session& s) {
    console::Console& con = s.con;
    s.editor.text_end = s.buffer.text_length() + 1;
    for (;;) {
        s.editor.run();

        con.status_clear();
        console::format_into(con.input_text, "DO YOU WANT TO KEEP THIS %s(Y/N)?", kind_word(s));
        con.out_text(con.input_text);
        int answer = con.ask_yes_no();
        if (answer == -1) continue;
        if (answer == 'Y') {
            // The folder as it is when the name is asked for: a file that
            // appears under the name while the user types is not replaced.
            files::SaveFolder folder(s.current_directory);
            int saved;
            for (;;) {
                con.status_clear();
                console::format_into(con.input_text, "SAVE %s AS:\r\n", kind_word(s));
                con.out_text(con.input_text);
                saved = con.name_input(true);
                if (saved == -1 || !con.name_text.empty()) break;
            }
            if (saved == -1) continue;
            if (files::save_result(s, folder) == -1) continue;
        }

        con.status_clear();
        console::format_into(con.input_text, "PRINT THIS %s(Y/N)?", kind_word(s));
        con.out_text(con.input_text);
        answer = con.ask_yes_no();
        if (answer == -1) continue;
        if (answer == 'Y') print_result(s);
        return;
    }
}

void edit_saved_result(run::Session& s) {
    if (files::load_result(s) == 0) offer_result(s);
}

void printer_error(run::Session& s) {
    s.con.status_clear();
    s.con.out_text("PRINTER ERROR!");
    s.con.wait_continue();
}

}  // namespace output
