// The batch command line under any arguments. The input is the argument
// vector, the arguments separated by zero bytes, run in a sandbox folder
// laid out afresh for every input: a save folder that already holds a
// treasure file, one that cannot be written, a plain file where a folder
// might be named. The run must end with status 0, 1 or 2 and never crash;
// every refusal of the arguments is status 2 with its message (one
// "talewright: " line and the usage line, or a rule's one line); every line
// on standard error is a message, the usage line or the seed (a value shown
// in a message keeps it one line); no internal error; and nothing is
// written anywhere but in a folder a --save names, each file there 4096
// bytes. Arguments that could name a place outside the sandbox (a leading
// "/", a ".." anywhere) and counts above 40 are not run.
#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/batch_entry.h"
#include "fuzz/fuzz_support.h"

namespace fuzz {

namespace batch_detail {

namespace fs = std::filesystem;

constexpr std::size_t MAX_ARGS = 24;
constexpr long MAX_COUNT = 40;

// What an in-memory stream collected.
class Capture {
public:
    Capture() : file_(open_memstream(&data_, &size_)) {}
    ~Capture() {
        if (file_ != nullptr) std::fclose(file_);
        std::free(data_);
    }
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    std::FILE* file() { return file_; }
    std::string text() {
        std::fflush(file_);
        return std::string(data_ == nullptr ? "" : data_, size_);
    }

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::FILE* file_;
};

// The folder states a run meets: under cwd/, SAVED/ with one treasure file
// already there, LOCKED/ that may not be written, PLAIN a file.
inline void lay_out(const fs::path& root) {
    std::error_code ec;
    fs::permissions(root / "cwd" / "LOCKED", fs::perms::owner_all, ec);
    fs::remove_all(root, ec);
    fs::create_directories(root / "cwd" / "SAVED");
    fs::create_directories(root / "cwd" / "LOCKED");
    std::string text = "AN OLD HOARD\n";
    text.resize(4096, '\0');
    std::ofstream(root / "cwd" / "SAVED" / "GEMS1.TRS", std::ios::binary) << text;
    std::ofstream(root / "cwd" / "PLAIN") << "a file";
    fs::permissions(root / "cwd" / "LOCKED", fs::perms::owner_read | fs::perms::owner_exec, ec);
}

// Every ordinary file under `root` and its content.
inline std::map<fs::path, std::string> files_under(const fs::path& root) {
    std::map<fs::path, std::string> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) {
            std::ifstream in(it->path(), std::ios::binary);
            out[it->path()] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return out;
}

// Whether the arguments stay inside the sandbox and within a bounded run.
inline bool runnable(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.find("..") != std::string::npos) return false;
        if (!a.empty() && a.front() == '/') return false;
        if (a.find("=/") != std::string::npos) return false;
        std::string count;
        if (a.starts_with("--count=")) count = a.substr(8);
        else if (a == "--count" && i + 1 < args.size()) count = args[i + 1];
        if (!count.empty() && (count.size() > 2 || std::atol(count.c_str()) > MAX_COUNT)) return false;
    }
    return true;
}

// The folders that --save names in `args`, as full paths under `cwd`.
inline std::vector<fs::path> save_folders(const std::vector<std::string>& args, const fs::path& cwd) {
    std::vector<fs::path> out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].starts_with("--save=")) out.push_back(cwd / args[i].substr(7));
        else if (args[i] == "--save" && i + 1 < args.size()) out.push_back(cwd / args[i + 1]);
    }
    for (fs::path& p : out) p = fs::weakly_canonical(p);
    return out;
}

inline bool inside(const fs::path& file, const fs::path& folder) {
    return file.parent_path() == folder;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

inline void run(ByteReader& in, const fs::path& root) {
    std::vector<std::string> args;
    std::string rest = in.rest();
    std::size_t start = 0;
    while (start <= rest.size() && args.size() < MAX_ARGS) {
        std::size_t end = rest.find('\0', start);
        if (end == std::string::npos) end = rest.size();
        args.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (!runnable(args)) return;

    lay_out(root);
    const fs::path cwd = fs::canonical(root / "cwd");
    const auto before = files_under(root);

    Capture out, err;
    const int status = batch_entry(args, out.file(), err.file(), cwd.string());
    const std::string errors = err.text();

    require(status == 0 || status == 1 || status == 2, "an exit status other than 0, 1 or 2");
    const auto lines = lines_of(errors);
    require(errors.empty() || errors.back() == '\n', "standard error does not end its last line");
    for (const std::string& line : lines) {
        const bool message = line.starts_with("talewright: ") && line.size() > 12;
        const bool usage = line.starts_with("usage: talewright");
        const bool seed = line.starts_with("seed ");
        require(message || usage || seed, "a line on standard error that is no message");
        require(!line.starts_with("talewright: internal error"), "an internal error");
    }
    if (status == 2) {
        bool said = false;
        for (const std::string& line : lines) said = said || line.starts_with("talewright: ");
        require(said, "a refusal (status 2) without its message");
    }
    if (status == 1) {
        bool said = false;
        for (const std::string& line : lines) said = said || line.starts_with("talewright: ");
        require(said, "a failure (status 1) without its message");
    }

    const auto folders = save_folders(args, cwd);
    const auto after = files_under(root);
    for (const auto& [path, bytes] : after) {
        auto old = before.find(path);
        if (old != before.end() && old->second == bytes) continue;
        bool allowed = false;
        for (const fs::path& f : folders) allowed = allowed || inside(fs::weakly_canonical(path), f);
        require(allowed, "a file written outside the --save folder");
        require(bytes.size() == 4096, "a saved file that is not 4096 bytes");
    }
    for (const auto& [path, bytes] : before) {
        require(after.count(path) != 0, "a file that was there is gone");
    }
}

}  // namespace batch_detail

// `root` is a directory the target may empty and fill.
inline std::optional<std::string> batch_target(const std::uint8_t* data, std::size_t size,
                                               const std::filesystem::path& root) {
    ByteReader in(data, size);
    return fault_of([&] { batch_detail::run(in, root); });
}

}  // namespace fuzz
