#include "files/host_paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdio.h>

#include "platform/fd_io.h"

namespace files {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

}  // namespace

std::vector<std::string> directory_entries(const std::string& directory) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(directory.c_str());
    if (dir == nullptr) return names;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view n = e->d_name;
        if (n != "." && n != "..") names.emplace_back(n);
    }
    ::closedir(dir);
    return names;
}


bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (upper(a[i]) != upper(b[i])) return false;
    }
    return true;
}

std::string upper_case(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upper(c);
    return out;
}

std::string join_path(const std::string& directory, const std::string& name) {
    if (!name.empty() && name.front() == '/') return name;
    if (directory.empty() || directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

std::optional<std::string> working_directory() {
    std::vector<char> path(PATH_MAX);
    if (getcwd(path.data(), path.size()) == nullptr) return std::nullopt;
    return std::string(path.data());
}

std::string find_entry(const std::string& directory, const std::string& name) {
    std::string path = join_path(directory, name);
    if (exists(path)) return path;
    std::size_t slash = path.rfind('/');
    std::string parent = slash == 0 ? "/" : path.substr(0, slash);
    std::string last = path.substr(slash + 1);
    if (last.empty()) return path;
    for (const std::string& entry : directory_entries(parent)) {
        if (equal_ignoring_case(entry, last)) return join_path(parent, entry);
    }
    return path;
}

std::vector<std::string> files_with_extension(const std::string& directory, std::string_view extension) {
    std::vector<std::string> found;
    for (const std::string& entry : directory_entries(directory)) {
        if (entry.front() == '.' || entry.size() < extension.size()) continue;
        if (!equal_ignoring_case(std::string_view(entry).substr(entry.size() - extension.size()), extension)) continue;
        if (is_regular_file(join_path(directory, entry))) found.push_back(entry);
    }
    return found;
}

bool is_regular_file(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// The permission bit of `mode` that applies to us for the entry `st`: the
// owner's when it is ours, the group's when we are in its group, else the
// others'.
bool permitted(const struct stat& st, mode_t owner_bit, mode_t group_bit, mode_t other_bit) {
    if (st.st_uid == ::geteuid()) return (st.st_mode & owner_bit) != 0;
    bool in_group = st.st_gid == ::getegid();
    if (!in_group) {
        int n = ::getgroups(0, nullptr);
        if (n > 0) {
            std::vector<gid_t> groups(static_cast<std::size_t>(n));
            n = ::getgroups(n, groups.data());
            for (int i = 0; i < n && !in_group; ++i) in_group = groups[static_cast<std::size_t>(i)] == st.st_gid;
        }
    }
    return (st.st_mode & (in_group ? group_bit : other_bit)) != 0;
}

}  // namespace

bool may_write(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return permitted(st, S_IWUSR, S_IWGRP, S_IWOTH) && ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

bool may_enter(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    return permitted(st, S_IXUSR, S_IXGRP, S_IXOTH) && ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0;
}

bool remove_file(const std::string& path) {
    return is_regular_file(path) && may_write(path) && ::unlink(path.c_str()) == 0;
}

namespace {

// The length of the UTF-8 sequence that starts `text`, 0 when it is not
// one (a stray continuation byte, an overlong form, a surrogate, a value
// beyond U+10FFFF or a sequence cut short); `code` receives its value.
std::size_t utf8_sequence(std::string_view text, char32_t& code) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    char32_t least = 0;  // the lowest value that needs this length
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, least = 0x80, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, least = 0x800, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, least = 0x10000, code = lead & 0x07u;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0u) != 0x80u) return 0;
        code = code << 6 | (at(i) & 0x3Fu);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::string shown_text(std::string_view text, std::size_t width) {
    static constexpr std::string_view CUT = "...";
    std::string out;
    if (text.size() > width && width > CUT.size()) {
        out = CUT;
        text = text.substr(text.size() - (width - CUT.size()));
    }
    out.reserve(out.size() + text.size());
    while (!text.empty()) {
        char32_t code = 0;
        const std::size_t length = utf8_sequence(text, code);
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (length == 0 || control) {
            // An invalid byte stands alone; a control character, raw or
            // encoded, is one '?'.
            out.push_back('?');
            text.remove_prefix(length == 0 ? 1 : length);
        } else {
            out.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return out;
}

namespace {

std::string parent_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes `bytes` into a new temporary file of ours in `directory`, with the
// permissions `mode` when given, flushed to disk. Its path, or empty after a
// failure (nothing left behind, errno set).
std::string write_temporary(const std::string& directory, std::string_view bytes, const mode_t* mode) {
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".talewright-%ld-%d.tmp", static_cast<long>(::getpid()), attempt);
        temp = join_path(directory, suffix);
        do fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        while (fd < 0 && errno == EINTR);
        if (fd < 0 && errno != EEXIST) return {};
    }
    if (fd < 0) return {};

    bool ok = platform::write_all(fd, bytes);
    if (ok && mode != nullptr) ok = ::fchmod(fd, *mode & 07777) == 0;
    if (ok) ok = ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        return {};
    }
    return temp;
}

// The new name reaches the disk with its directory.
void sync_directory(const std::string& directory) {
    int dir_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd >= 0) {
        ::fsync(dir_fd);
        ::close(dir_fd);
    }
}

// Gives the finished temporary `temp` the name `path` unless that name is
// taken: a rename that refuses to replace, or, on a file system without it,
// a second link made to the file (which fails on a taken name) and the
// temporary name removed.
SaveOutcome name_without_replacing(const std::string& temp, const std::string& path) {
    int rc;
    do rc = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) return SaveOutcome::saved;
    if (errno == EEXIST) return SaveOutcome::exists;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return SaveOutcome::failed;
    if (::link(temp.c_str(), path.c_str()) != 0) return errno == EEXIST ? SaveOutcome::exists : SaveOutcome::failed;
    ::unlink(temp.c_str());
    return SaveOutcome::saved;
}

}  // namespace

bool replace_file(const std::string& path, std::string_view bytes) {
    std::string directory = parent_of(path);

    // The new file keeps the permissions of the one it replaces; a new one
    // gets the usual ones (0666 less the umask, applied by open). One that
    // cannot be opened for writing is not replaced behind its back.
    struct stat old {};
    bool had_old = ::stat(path.c_str(), &old) == 0;
    if (had_old && (!S_ISREG(old.st_mode) || !may_write(path))) return false;

    std::string temp = write_temporary(directory, bytes, had_old ? &old.st_mode : nullptr);
    if (temp.empty()) return false;
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    sync_directory(directory);
    return true;
}

SaveOutcome create_file(const std::string& path, std::string_view bytes) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) return SaveOutcome::exists;
    std::string directory = parent_of(path);
    std::string temp = write_temporary(directory, bytes, nullptr);
    if (temp.empty()) return SaveOutcome::failed;
    SaveOutcome outcome = name_without_replacing(temp, path);
    if (outcome != SaveOutcome::saved) {
        int error = errno;
        ::unlink(temp.c_str());
        errno = error;
        return outcome;
    }
    sync_directory(directory);
    return SaveOutcome::saved;
}

bool is_temporary_name(std::string_view name, long* pid) {
    static constexpr std::string_view HEAD = ".talewright-", TAIL = ".tmp";
    if (name.size() <= HEAD.size() + TAIL.size() || name.substr(0, HEAD.size()) != HEAD ||
        name.substr(name.size() - TAIL.size()) != TAIL) {
        return false;
    }
    std::string_view middle = name.substr(HEAD.size(), name.size() - HEAD.size() - TAIL.size());
    std::size_t dash = middle.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == middle.size() || dash > 9) return false;
    long number = 0;
    for (std::size_t i = 0; i < middle.size(); ++i) {
        if (i == dash) continue;
        if (middle[i] < '0' || middle[i] > '9') return false;
        if (i < dash) number = number * 10 + (middle[i] - '0');
    }
    if (middle.size() - dash - 1 > 3 || number <= 0) return false;
    if (pid != nullptr) *pid = number;
    return true;
}

int remove_stale_temporaries(const std::string& directory) {
    int removed = 0;
    for (const std::string& entry : directory_entries(directory)) {
        long pid = 0;
        if (!is_temporary_name(entry, &pid) || pid == static_cast<long>(::getpid())) continue;
        // A process that still runs (or that we may not signal) may be
        // writing it.
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::string path = join_path(directory, entry);
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> read_file(const std::string& path, std::size_t max) {
    // Non-blocking, so a name that turns out to be a pipe cannot hang the open.
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string data(max, '\0');
    std::size_t got = 0;
    while (got < max) {
        ssize_t n = ::read(fd, data.data() + got, max - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    data.resize(got);
    return data;
}

}  // namespace files
