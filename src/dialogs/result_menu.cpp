/*
 * Draws a menu's entries and carries out its delete and edit keys, telling the calling menu
 * whether a key was handled.
 */
#include "dialogs/result_menu.h"

#include "files/result_files.h"
#include "output/offer.h"
#include "run/session.h"

namespace dialogs {

void show_entries(console::Console& con, int column, int first_line, std::span<const char* const> entries) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        con.goto_xy(column, first_line + static_cast<int>(i));
        con.out_text(entries[i]);
    }
}

// Only capitals match, so the caller must raise the key to upper case first.
bool saved_result_key(run::Session& s, int key) {
    switch (key) {
    case 'D':
        files::delete_result(s);
        return true;
    case 'E':
        output::edit_saved_result(s);
        return true;
    default:
        return false;
    }
}

}  // namespace dialogs
