// The folder results are saved into, read once: which names are taken there
// (whatever their letter case), and the saves themselves, each of which
// creates its name atomically so that a file that appeared meanwhile, from
// another run or another program, is never replaced by accident.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "files/host_paths.h"

namespace files {

class SaveFolder {
public:
    // Reads `directory` (a full path) once, removing stale temporaries on
    // the way.
    explicit SaveFolder(std::string directory);

    const std::string& directory() const { return directory_; }

    // The full path a save of `file_name` goes to: an entry that matches it
    // exactly or ignoring case when the folder was read (or saved since),
    // else the name as given. A name that carries a path is looked up on
    // the disk itself.
    std::string path_of(const std::string& file_name) const;

    // Whether `file_name` was taken, in any letter case, when the folder was
    // read or by a save of ours since.
    bool taken(const std::string& file_name) const;

    // Every entry when the folder was read, and every save of ours since.
    const std::unordered_set<std::string>& entries() const { return exact_; }

    // Saves `bytes` as `file_name`. With `replace`, an existing file is
    // replaced atomically (see replace_file); without it the name is created
    // only if it is free at that moment, whatever the folder held when read.
    SaveOutcome save(const std::string& file_name, std::string_view bytes, bool replace);

private:
    void add(const std::string& entry);

    std::string directory_;
    std::unordered_set<std::string> exact_;                 // entries as listed
    std::unordered_map<std::string, std::string> folded_;  // upper case -> the first such entry
};

}  // namespace files
