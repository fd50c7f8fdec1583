// The road every result takes once composed or loaded: the editor, then
// keep, save and print.
#pragma once

namespace run {
struct Session;
}

namespace output {

// The editor, then "DO YOU WANT TO KEEP THIS ...", "SAVE ... AS:" and
// "PRINT THIS ..."; Escape at any question goes back to the editor.
void offer_result(run::Session& s);

// The menus' EDIT entry: a saved result of the current kind, loaded by name,
// then offered as above.
void edit_saved_result(run::Session& s);

// Prints the whole text as the editor's display lines; -1 after a printer
// error (already reported).
int print_result(run::Session& s);
// CR LF, twice with the extra line feed; -1 after a printer error (reported).
int print_line_end(run::Session& s);
// "PRINTER ERROR!" in the status area with the continue prompt.
void printer_error(run::Session& s);

}  // namespace output
