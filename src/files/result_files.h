// Result files: a kept result is a 4096-byte file of its text, "*.CHR" for
// characters and "*.TRS" for treasure, in the current directory.
#pragma once

#include <string>
#include <string_view>

#include "files/save_folder.h"
#include "text/result_buffer.h"
#include "text/result_kind.h"

namespace run {
struct Session;
}

namespace files {

inline constexpr const char* KIND_WORDS[8] = {
    "CHARACTER", "TREASURE", "*.CHR", "*.TRS", ".CHR", ".TRS", "DELETE", "EDIT",
};
// The kind word ("CHARACTER" or "TREASURE") and file extension of the
// current result kind.
const char* kind_word(const run::Session& s);
const char* kind_extension(const run::Session& s);

using text::ResultKind;

// `name` with the kind's extension (.CHR or .TRS) appended unless it
// already ends in it.
std::string file_name_of(std::string_view name, ResultKind kind);
// The result in `buffer`, its whole text area, as the file for `name` in
// `folder`. With `replace` an old file is replaced only once the new one is
// complete; without it the file is only created if its name is free at that
// moment. Nothing is said.
SaveOutcome write_result(const text::ResultBuffer& buffer, const std::string& name, ResultKind kind, SaveFolder& folder,
                         bool replace);

inline constexpr int OPERATION_DELETE = 0;
inline constexpr int OPERATION_EDIT = 1;

// Asks for a name into name_text, C showing the catalogue; -1 on Escape.
int choose_file_name(run::Session& s, int operation);
void show_catalog(run::Session& s);
// The file name for name_text: the kind's extension appended unless the
// name already ends in it.
std::string make_file_name(const run::Session& s);
// False for a name the catalogue would never show (a leading dot) or one of
// spaces alone: such names are not saved.
bool acceptable_name(const std::string& name);

// The full path of the file for name_text in the current directory (an
// existing file of that name in any letter case is taken).
std::string result_file_path(const run::Session& s);
// Writes the result buffer as the file for name_text in `folder`. With
// `replace` an old file is replaced only once the new one is complete;
// without it the file is only created if its name is free at that moment.
// Nothing is said.
SaveOutcome write_result(const run::Session& s, SaveFolder& folder, bool replace);
// Writes the result buffer under name_text; -1 after a reported failure.
// `folder` was read when the name was asked for: a file that was there then
// is replaced, one that has appeared since is not.
int save_result(run::Session& s, SaveFolder& folder);
// The same with the folder as it is now.
int save_result(run::Session& s);
void save_failed(run::Session& s);
// Asks for a name (EDIT) and loads that file into the result buffer; -1
// after Escape or a reported failure.
int load_result(run::Session& s);
void delete_result(run::Session& s);

}  // namespace files
