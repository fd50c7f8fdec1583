#include "files/batch_saving.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace files {

std::string FolderOutcome::message() const {
    if (made) return {};
    if (error == ENOTDIR) return at + " exists and is not a folder";
    return "cannot make the folder " + at + ": " + std::strerror(error);
}

namespace {

enum class Entry { folder, other, absent };

Entry entry_at(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? Entry::folder : Entry::other;
    // A link to nothing is there, and is no folder.
    if (::lstat(path.c_str(), &st) == 0) return Entry::other;
    return Entry::absent;
}

FolderOutcome stopped(const std::string& at, int error) {
    FolderOutcome out;
    out.made = false;
    out.at = at;
    out.error = error;
    return out;
}

// Makes the one folder `path`, whose parent is there; `above` when more are
// to be made inside it.
FolderOutcome make_one(const std::string& path, bool above) {
    switch (entry_at(path)) {
    case Entry::folder: return {};
    case Entry::other: return stopped(path, ENOTDIR);
    case Entry::absent: break;
    }
    if (::mkdir(path.c_str(), 0777) != 0) {
        const int error = errno;
        // Made meanwhile by another process: taken as it is.
        if (error == EEXIST) return entry_at(path) == Entry::folder ? FolderOutcome{} : stopped(path, ENOTDIR);
        return stopped(path, error);
    }
    if (above) {
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IXUSR)) != (S_IWUSR | S_IXUSR)) {
            if (::chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR | S_IXUSR) != 0) return stopped(path, errno);
        }
    }
    return {};
}

}  // namespace

FolderOutcome make_folders(const std::string& path) {
    if (path.empty()) return stopped(path, ENOENT);
    // Each path up to a slash that ends a part, then the whole.
    std::size_t end = path.find_first_not_of('/');
    while (end != std::string::npos) {
        std::size_t slash = path.find('/', end);
        std::size_t next = slash == std::string::npos ? std::string::npos : path.find_first_not_of('/', slash);
        const std::string part = path.substr(0, slash);
        FolderOutcome out = make_one(part, next != std::string::npos);
        if (!out.made) return out;
        end = next;
    }
    // "/" alone, or slashes only.
    return entry_at(path) == Entry::folder ? FolderOutcome{} : stopped(path, ENOTDIR);
}

int number_width(std::uint64_t largest) {
    int width = 1;
    for (std::uint64_t n = largest; n >= 10; n /= 10) ++width;
    return width;
}

std::string numbered_name(std::string_view stem, std::uint64_t number, std::uint64_t largest) {
    if (number == 0 || number > largest) return {};
    const auto width = static_cast<std::size_t>(number_width(largest));
    std::size_t keep = std::min(stem.size(), NAME_LIMIT - width);
    // A character of several bytes goes whole or not at all.
    while (keep > 0 && keep < stem.size() && (static_cast<unsigned char>(stem[keep]) & 0xC0) == 0x80) --keep;
    std::string digits = std::to_string(number);
    return std::string(stem.substr(0, keep)) + std::string(width - digits.size(), '0') + digits;
}

}  // namespace files
