// Result files: a kept result is a 4096-byte file of its text, "*.CHR" for
// characters and "*.TRS" for treasure, in the current directory.
#pragma once

#include <string>

namespace app {
struct Session;
}

namespace files {

inline constexpr const char* KIND_WORDS[8] = {
    "CHARACTER", "TREASURE", "*.CHR", "*.TRS", ".CHR", ".TRS", "DELETE", "EDIT",
};
// The kind word ("CHARACTER" or "TREASURE") and file extension of the
// current result kind.
const char* kind_word(const app::Session& s);
const char* kind_extension(const app::Session& s);

inline constexpr int OPERATION_DELETE = 0;
inline constexpr int OPERATION_EDIT = 1;

// Asks for a name into name_text, C showing the catalogue; -1 on Escape.
int choose_file_name(app::Session& s, int operation);
void show_catalog(app::Session& s);
// The file name for name_text: the kind's extension appended unless the
// name already ends in it.
std::string make_file_name(const app::Session& s);
// Writes the result buffer under name_text; -1 after a reported failure.
int save_result(app::Session& s);
void save_failed(app::Session& s);
void edit_result(app::Session& s);
void delete_result(app::Session& s);

}  // namespace files
