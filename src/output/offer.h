// The road every result takes once composed or loaded: the editor, then
// keep, save and print.
#pragma once

namespace run {
struct Session;
}

namespace output {

// The editor, then "DO YOU WANT TO KEEP THIS ...", "SAVE ... AS:" and
// "PRINT THIS ..."; Escape at any question goes back to the editor. A name
// whose file exists and is not this result's own (one it was saved under
// earlier in this flow) is first asked about: "<NAME>.CHR EXISTS. REPLACE
// IT(Y/N)?"; N or Escape asks for the name again.
void offer_result(run::Session& s);

// The menus' EDIT entry: a saved result of the current kind, loaded by name,
// then offered as above; the file it was loaded from is its own, saved over
// without a question.
void edit_saved_result(run::Session& s);

// Prints the whole text as the editor's display lines; -1 after a printer
// error (already reported).
int print_result(run::Session& s);
// CR LF, twice with the extra line feed; -1 after a printer error (reported).
int print_line_end(run::Session& s);
// "PRINTER ERROR!" in the status area with the continue prompt.
void printer_error(run::Session& s);

}  // namespace output
