// Names on the host's file system seen the way the target system sees them:
// a name finds an existing file whatever its letter case, and relative names
// are taken from the session's current directory (the process never changes
// its own).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace files {

bool equal_ignoring_case(std::string_view a, std::string_view b);
std::string upper_case(std::string_view text);

// `name` as a full path: unchanged when it starts with '/', else under
// `directory`.
std::string join_path(const std::string& directory, const std::string& name);
// The process's working directory as a full path; nothing, with errno set,
// when it cannot be found (it was removed).
std::optional<std::string> working_directory();

// The full path of `name` (relative to `directory`). When the last part of
// the path names no entry as spelt, an entry of its directory that matches
// it ignoring case is taken instead; with neither, the name stays as given.
std::string find_entry(const std::string& directory, const std::string& name);

// The names of the ordinary files (not hidden, not directories) of
// `directory` that end in `extension` whatever its case, in the order the
// directory lists them.
std::vector<std::string> files_with_extension(const std::string& directory, std::string_view extension);

// The entry names of `directory` (without "." and ".."), in the order it
// lists them; empty when it cannot be read.
std::vector<std::string> directory_entries(const std::string& directory);

bool is_regular_file(const std::string& path);

// Whether the program may write `path` (an existing entry) as the target
// system would: a file without the write permission that applies to us is
// read-only, whoever we are, and stays so. The superuser's power to write
// anything is not taken as a licence to overwrite a file its owner
// protected.
bool may_write(const std::string& path);
// Whether the program may enter the directory `path`, by the same rule.
bool may_enter(const std::string& path);

// Removes the ordinary file `path` if the program may write it; false when
// it is missing, not an ordinary file, read-only, or cannot be removed.
bool remove_file(const std::string& path);

// Outside text (an argument, a name, a path) as a line of the screen or a
// message shows it: each control character, whether a byte below 0x20,
// DEL, a C1 control byte (0x80-0x9F) or a C1 control written in UTF-8
// (U+0080-U+009F), as one '?', and each byte that is not part of a valid
// UTF-8 character as '?', so that a terminal is sent nothing it would act
// on; and, when longer than `width` bytes, its end after "..." so the line
// never wraps. Printable UTF-8 characters stay as they are.
std::string shown_text(std::string_view text, std::size_t width);

// Writes `bytes` as the whole content of `path` so that the old content
// survives any failure: a temporary file in the same directory is written,
// flushed to disk and renamed over `path`. On failure nothing is left behind
// and `path` is as it was. An existing `path` that is read-only (see
// may_write) or not an ordinary file is not replaced.
bool replace_file(const std::string& path, std::string_view bytes);

enum class SaveOutcome {
    saved,    // the file holds the new bytes, complete
    exists,   // refused: the name was taken when it was to be created
    failed,   // a write, the disk or a protection refused it (errno says why)
};

// Writes `bytes` as the new file `path`, which must not exist: a temporary
// file in the same directory is written, flushed to disk and then given the
// name in one step that fails when the name is taken. On any failure the
// temporary is gone, an existing `path` untouched, and `path` either holds
// the whole new content or is absent.
SaveOutcome create_file(const std::string& path, std::string_view bytes);

// Whether `name` (a directory entry) is the form of our temporary files,
// ".talewright-PID-N.tmp"; its PID in `pid` when it is.
bool is_temporary_name(std::string_view name, long* pid = nullptr);

// Removes from `directory` the temporary files of ours whose process has
// ended (one killed mid-save): only ordinary files of our form, owned by us,
// whose PID runs no more. The number removed.
int remove_stale_temporaries(const std::string& directory);

// Reads at most `max` bytes of the ordinary file `path`; nullopt when it
// cannot be opened or read (or is not an ordinary file).
std::optional<std::string> read_file(const std::string& path, std::size_t max);

}  // namespace files
