/*
 * Lists the folder once into an exact set and an upper-case map, answers name lookups from these,
 * and adds each saved or already taken name; names holding a slash bypass both and go to the disk.
 */
#include "files/save_folder.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace files {

SaveFolder::SaveFolder(std::string directory) : directory_(std::move(directory)) {
    // Runs before the listing, so removed temporaries are not listed; those left are skipped
    // below.
    remove_stale_temporaries(directory_);
    for (const std::string& entry : directory_entries(directory_)) {
        if (!is_temporary_name(entry)) add(entry);
    }
}

void SaveFolder::add(const std::string& entry) {
    exact_.insert(entry);
    folded_.emplace(upper_case(entry), entry);
}

std::string SaveFolder::path_of(const std::string& file_name) const {
    if (file_name.find('/') != std::string::npos) return find_entry(directory_, file_name);
    // An exact match wins over another entry differing only in case.
    if (exact_.count(file_name) != 0) return join_path(directory_, file_name);
    auto found = folded_.find(upper_case(file_name));
    return join_path(directory_, found != folded_.end() ? found->second : file_name);
}

bool SaveFolder::taken(const std::string& file_name) const {
    if (file_name.find('/') != std::string::npos) {
        struct stat st {};
        // lstat does not follow links, so a dangling symlink counts as taken.
        return ::lstat(find_entry(directory_, file_name).c_str(), &st) == 0;
    }
    return folded_.count(upper_case(file_name)) != 0;
}

SaveOutcome SaveFolder::save(const std::string& file_name, std::string_view bytes, bool replace) {
    std::string path = path_of(file_name);
    SaveOutcome outcome;
    if (replace) {
        errno = 0;
        outcome = replace_file(path, bytes) ? SaveOutcome::saved : SaveOutcome::failed;
    } else {
        outcome = create_file(path, bytes);
    }
    // Taken now, by us or by whoever was first.
    if (outcome != SaveOutcome::failed && file_name.find('/') == std::string::npos) {
        // Taken from the path, not file_name: saving "bob.chr" over "BOB.CHR" records "BOB.CHR".
        add(path.substr(path.rfind('/') + 1));
    }
    return outcome;
}

}  // namespace files
