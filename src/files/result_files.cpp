#include "files/result_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "run/session.h"
#include "files/host_paths.h"

namespace files {

namespace {

constexpr int CATALOG_COLUMNS = 4;
constexpr int CATALOG_COLUMN_WIDTH = 20;
constexpr int CATALOG_PAGE = 80;

void show_message(run::Session& s, const std::string& message) {
    s.con.status_clear();
    s.con.input_text = message;
    s.con.out_text(s.con.input_text);
    s.con.wait_continue();
}

// A loaded file keeps the buffer's form: the text ends at its first zero and
// everything after it is zero. A file without any zero byte loses its last
// character to the terminator, so the text is at most 4095 characters, the
// longest the editor keeps.
void load_into_buffer(text::ResultBuffer& buffer, const std::string& bytes) {
    std::uint8_t* data = buffer.writable_data();
    std::memcpy(data, bytes.data(), text::ResultBuffer::TEXT_SIZE);
    data[text::ResultBuffer::TEXT_SIZE - 1] = 0;
    std::size_t end = buffer.text_length();
    std::fill(data + end, data + text::ResultBuffer::BLOCK_SIZE, std::uint8_t{0});
}

}  // namespace

const char* kind_word(const run::Session& s) { return KIND_WORDS[s.result_kind == ResultKind::character ? 0 : 1]; }
const char* kind_extension(const run::Session& s) { return KIND_WORDS[s.result_kind == ResultKind::character ? 4 : 5]; }

std::string file_name_of(std::string_view name, ResultKind kind) {
    const std::string_view ext = KIND_WORDS[kind == ResultKind::character ? 4 : 5];
    if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) return std::string(name);
    return std::string(name).append(ext);
}

std::string make_file_name(const run::Session& s) { return file_name_of(s.con.name_text, s.result_kind); }

int choose_file_name(run::Session& s, int operation) {
    console::Console& con = s.con;
    for (;;) {
        con.status_clear();
        console::format_into(con.input_text, "ENTER NAME OF %s TO %s, OR (C)ATALOG", kind_word(s),
                             KIND_WORDS[operation == OPERATION_EDIT ? 7 : 6]);
        con.out_text(con.input_text);
        con.out_char('\n');
        if (con.name_input(false) == -1) return -1;
        if (con.name_text == "C") {
            show_catalog(s);
            continue;
        }
        if (con.name_text.empty()) continue;
        return 0;
    }
}

void show_catalog(run::Session& s) {
    console::Console& con = s.con;
    con.clear_screen();
    std::vector<std::string> names = files_with_extension(s.current_directory, kind_extension(s));
    int slot = 0;
    for (const std::string& name : names) {
        if (slot == CATALOG_PAGE) {
            if (con.wait_continue() == -1) return;
            con.clear_screen();
            slot = 0;
        }
        con.goto_xy((slot % CATALOG_COLUMNS) * CATALOG_COLUMN_WIDTH + 1, slot / CATALOG_COLUMNS + 1);
        // Names are shown as the target system reports them, in upper case,
        // and cut to their column so that a long host name cannot spill
        // into the next one; a byte the console would act on (a line feed
        // in a host name) shows as one mark in its place.
        con.out_text(shown_text(upper_case(name).substr(0, CATALOG_COLUMN_WIDTH - 1), CATALOG_COLUMN_WIDTH - 1));
        ++slot;
    }
}

std::string result_file_path(const run::Session& s) { return find_entry(s.current_directory, make_file_name(s)); }

bool acceptable_name(const std::string& name) {
    // A name the catalogue would never show (a leading dot: ".." saved as
    // "...TRS") or one of spaces alone is refused, as the disk system
    // refused such names.
    return name.find_first_not_of(' ') != std::string::npos && name.front() != '.';
}

SaveOutcome write_result(const text::ResultBuffer& buffer, const std::string& name, ResultKind kind, SaveFolder& folder,
                         bool replace) {
    errno = 0;
    if (!acceptable_name(name)) return SaveOutcome::failed;
    std::string_view bytes(reinterpret_cast<const char*>(buffer.data()), text::ResultBuffer::TEXT_SIZE);
    return folder.save(file_name_of(name, kind), bytes, replace);
}

SaveOutcome write_result(const run::Session& s, SaveFolder& folder, bool replace) {
    return write_result(s.buffer, s.con.name_text, s.result_kind, folder, replace);
}

int save_result(run::Session& s, SaveFolder& folder) {
    if (write_result(s, folder, folder.taken(make_file_name(s))) != SaveOutcome::saved) {
        save_failed(s);
        return -1;
    }
    return 0;
}

int save_result(run::Session& s) {
    SaveFolder folder(s.current_directory);
    return save_result(s, folder);
}

void save_failed(run::Session& s) {
    show_message(s, console::format("DOS ERROR! %s NOT SAVED.", kind_word(s)));
}

int load_result(run::Session& s) {
    if (choose_file_name(s, OPERATION_EDIT) == -1) return -1;
    std::string path = find_entry(s.current_directory, make_file_name(s));
    std::optional<std::string> bytes = read_file(path, text::ResultBuffer::BLOCK_SIZE);
    if (!bytes) {
        show_message(s, console::format("DOS ERROR! CANNOT EDIT %s.", kind_word(s)));
        return -1;
    }
    if (bytes->size() != text::ResultBuffer::TEXT_SIZE) {
        show_message(s, console::format("%s DOES NOT APPEAR TO BE A %s FILE.", s.con.name_text.c_str(), kind_word(s)));
        return -1;
    }
    load_into_buffer(s.buffer, *bytes);
    return 0;
}

void delete_result(run::Session& s) {
    if (choose_file_name(s, OPERATION_DELETE) == -1) return;
    std::string path = find_entry(s.current_directory, make_file_name(s));
    // Only ordinary files are result files (a directory of that name is not
    // removed), and a read-only one cannot be removed.
    bool removed = remove_file(path);
    show_message(s, console::format(removed ? "%s DELETED!" : "%s DOESN'T EXIST!", kind_word(s)));
}

}  // namespace files
