#include "files/disk_utilities.h"


#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "run/session.h"
#include "files/host_paths.h"

namespace files {

namespace {

constexpr int DIRECTORY_ENTRY_MAX = 67;
constexpr std::size_t SHOWN_DIRECTORY_MAX = 79;

// The full path of the directory `entry` names (relative to `current`), or
// empty when it names none. A drive letter names nothing on this system.
std::string resolve_directory(const std::string& current, const std::string& entry) {
    if (entry.size() >= 2 && entry[1] == ':') return {};
    std::string path = join_path(current, entry);
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr) return {};
    // A directory the program may not enter is refused as one that does not
    // exist: every save into it would fail.
    if (!may_enter(resolved)) return {};
    return resolved;
}

// Reads keys until one of `wanted` or Escape; -1 for Escape.
int read_choice(console::Console& con, std::string_view wanted) {
    for (;;) {
        int key = con.read_key_upper();
        if (key == console::KEY_ESCAPE) return -1;
        if (key < 0x80 && wanted.find(static_cast<char>(key)) != std::string_view::npos) return key;
    }
}

}  // namespace

void change_save_directory(run::Session& s) {
    console::Console& con = s.con;
    con.status_clear();
    con.out_text("OLD DIRECTORY:\r\n");
    con.attr_reverse();
    // A long start directory is shown by its end, within its line, so that
    // it cannot wrap and scroll the screen.
    con.out_text(shown_text(s.save_directory, SHOWN_DIRECTORY_MAX));
    con.attr_normal();
    con.out_text("\r\nNEW DIRECTORY:\r\n");
    if (con.line_input(DIRECTORY_ENTRY_MAX) == -1) return;

    std::string entry = con.input_text;
    if (entry.size() > 3 && entry.back() == '/') entry.pop_back();
    if (entry.empty()) return;

    std::string resolved = resolve_directory(s.current_directory, entry);
    if (resolved.empty()) {
        con.status_clear();
        con.out_text("DIRECTORY DOESN'T EXIST!");
        con.wait_continue();
        return;
    }
    // Kept as typed: on a file system that tells letter cases apart the
    // upper-cased text would name another directory.
    s.save_directory = entry;
    s.current_directory = resolved;
}

void format_data_disk(run::Session& s) {
    console::Console& con = s.con;
    con.status_clear();
    con.out_text("PLEASE ENTER DRIVE LETTER TO BE FORMATTED (A/B):");
    int drive = read_choice(con, "AB");
    if (drive == -1) return;
    std::string drive_arg = {static_cast<char>(drive), ':'};

    con.status_clear();
    con.out_text("FORMAT USING L=LOW DENSITY OR H=HIGH DENSITY?");
    int density = read_choice(con, "LH");
    if (density == -1) return;
    if (density == 'L') drive_arg += "/4";

    std::string program;
    for (;;) {
        con.status_clear();
        con.out_text("PLEASE ENTER DIRECTORY WHERE FORMAT.COM (OR .EXE) RESIDES:\r\n");
        if (con.line_input(DIRECTORY_ENTRY_MAX) == -1) return;
        std::string format_path = con.input_text;
        if (format_path.empty() || format_path.back() != '/') format_path += '/';
        for (const char* name : {"FORMAT.COM", "FORMAT.EXE"}) {
            std::string candidate = find_entry(s.current_directory, format_path + name);
            if (is_regular_file(candidate)) {
                program = candidate;
                break;
            }
        }
        if (!program.empty()) break;
    }

    con.clear_screen();
    con.attr_reverse();
    con.goto_xy(9, 10);
    con.out_text("WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING");
    con.goto_xy(9, 12);
    con.out_text("DO NOT PLACE IMPORTANT INFORMATION (LIKE THE PROGRAM DISKS) INTO");
    con.goto_xy(9, 14);
    console::format_into(con.input_text, "DRIVE %c. ALL DATA ON THE DISK WILL BE DESTROYED.", drive);
    con.out_text(con.input_text);
    con.attr_normal();
    if (con.wait_continue() == -1) return;

    // The child gets a cleared screen; its status, and a failure to start
    // it, are of no concern here.
    con.clear_screen();
    con.present();
    s.terminal.run_program(program, {"FORMAT.COM", drive_arg}, s.current_directory);
}

}  // namespace files
