#include "output/offer.h"

#include <set>
#include <string>

#include "run/session.h"
#include "files/host_paths.h"
#include "files/result_files.h"

namespace output {

using files::kind_word;

namespace {

// "<NAME>.CHR EXISTS. REPLACE IT(Y/N)?" for a name taken by another
// result's file: 'Y', 'N', or -1 on Escape.
int ask_replace(run::Session& s, const std::string& file_name) {
    console::Console& con = s.con;
    con.status_clear();
    console::format_into(con.input_text, "%s EXISTS. REPLACE IT(Y/N)?", file_name.c_str());
    con.out_text(con.input_text);
    return con.ask_yes_no();
}

// `own` holds the file names (in upper case) that are this result's own:
// the file it was loaded from and every name it is saved under here.
// Saving under one of them again replaces it without a question; any other
// taken name is replaced only once the user says so.
void offer(run::Session& s, std::set<std::string> own) {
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
                if (saved == -1) break;
                if (con.name_text.empty()) continue;
                std::string file_name = files::make_file_name(s);
                if (!folder.taken(file_name) || own.count(files::upper_case(file_name)) != 0) break;
                // N or Escape: the name is asked for again.
                if (ask_replace(s, file_name) == 'Y') break;
            }
            if (saved == -1) continue;
            if (files::save_result(s, folder) == -1) continue;
            own.insert(files::upper_case(files::make_file_name(s)));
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

}  // namespace

void offer_result(run::Session& s) { offer(s, {}); }

void edit_saved_result(run::Session& s) {
    // name_text still holds the name the file was loaded by.
    if (files::load_result(s) == 0) offer(s, {files::upper_case(files::make_file_name(s))});
}

void printer_error(run::Session& s) {
    s.con.status_clear();
    s.con.out_text("PRINTER ERROR!");
    s.con.wait_continue();
}

}  // namespace output
