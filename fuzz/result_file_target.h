// The result-file loader under any file. The input is a count of editing
// keys (first byte, 0-63), those keys, and then the bytes of a treasure file
// of any size. The file goes through the menus' EDIT: a file that is not
// 4096 bytes is refused with its message; one that is, is loaded into the
// buffer's form, edited, kept under another name and loaded back. Without
// edits the saved file is the loaded one byte for byte, so a valid file
// round-trips unchanged; with edits it still has the result file's form.
//
// An input whose first byte has its top bit set takes the file through the
// host's paths instead: its low bits pick how the file lies in the folder
// (its name in another letter case, a directory or a pipe of that name, a
// link to it or to nothing, no file at all) and how the folder meets the
// save (a file of the kept name already there in either case, a directory
// or a read-only file of that name, a link to nothing, temporaries left by
// an ended run, a folder that is gone). Each way ends as the host allows:
// loaded, or refused with its message; saved, replacing (once the user has
// said so) only an ordinary file that may be written, or refused with its message and the old entry
// left as it was; and no temporary file of ours left behind.
#pragma once

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "files/result_files.h"
#include "output/offer.h"
#include "run/session.h"

namespace fuzz {

namespace result_file_detail {

constexpr std::size_t FILE_SIZE = 4096;

inline std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the loader makes of a 4096-byte file: the text up to its first zero,
// at most 4095 characters, and zeros behind it.
inline std::string buffer_form(const std::string& bytes) {
    std::size_t end = std::min(bytes.find('\0'), FILE_SIZE - 1);
    std::string out = bytes.substr(0, end);
    out.resize(FILE_SIZE, '\0');
    return out;
}

inline bool has_file_form(const std::string& bytes) { return bytes.size() == FILE_SIZE && buffer_form(bytes) == bytes; }

// Where the input file lies, and what the folder holds under the name it is
// kept as.
enum class Lies { as_named, lower_case, mixed_case, directory, pipe, link, dangling_link, missing };
enum class Meets { nothing, same_name, lower_case, directory, read_only, dangling_link, stale_temporaries, gone };

struct HostCase {
    bool host = false;
    Lies lies = Lies::as_named;
    Meets meets = Meets::nothing;
};

inline HostCase host_case(std::uint8_t b) {
    HostCase c;
    c.host = (b & 0x80) != 0;
    if (!c.host) return c;
    c.lies = static_cast<Lies>(b & 0x07);
    c.meets = static_cast<Meets>((b >> 3) & 0x07);
    return c;
}

// A PID that ran once and runs no more.
inline long ended_pid() {
    static long pid = [] {
        pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return static_cast<long>(child);
    }();
    return pid;
}

inline std::string temporary_name(long pid, int n) {
    return ".talewright-" + std::to_string(pid) + "-" + std::to_string(n) + ".tmp";
}

struct Run {
    explicit Run(const std::filesystem::path& directory) : dir(directory), s(term, printer, directory.string()) {}

    std::filesystem::path dir;
    WatchingTerminal term;
    platform::MemoryPrinter printer;
    run::Session s;

    bool refused_save = false;  // the save's refusal was shown
    bool asked_replace = false;  // the question whether to replace OUT.TRS was shown
    std::string appeared_entry;  // the file that appeared while SAVE AS was answered

    std::string buffer_bytes() const { return std::string(reinterpret_cast<const char*>(s.buffer.data()), FILE_SIZE); }

    // Lays the input file out as `how` says; whether EDIT can read it.
    bool lay_out_input(Lies how, const std::string& file) {
        namespace fs = std::filesystem;
        auto write = [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << file; };
        switch (how) {
        case Lies::as_named: write(dir / "IN.TRS"); return true;
        case Lies::lower_case: write(dir / "in.trs"); return true;
        case Lies::mixed_case: write(dir / "In.TrS"); return true;
        case Lies::directory: fs::create_directory(dir / "IN.TRS"); return false;
        case Lies::pipe: ::mkfifo((dir / "IN.TRS").c_str(), 0600); return false;
        case Lies::link:
            write(dir / "TARGET");
            fs::create_symlink("TARGET", dir / "IN.TRS");
            return true;
        case Lies::dangling_link: fs::create_symlink("NOWHERE", dir / "IN.TRS"); return false;
        case Lies::missing: return false;
        }
        return false;
    }

    // Lays out what the save of OUT meets; whether it may save. `old` gets
    // the entry that must survive a refusal.
    bool lay_out_output(Meets how, std::string& old_name) {
        namespace fs = std::filesystem;
        const std::string old_text = "AN OLD HOARD";
        switch (how) {
        case Meets::nothing: return true;
        case Meets::same_name:
            // Another user's file that everyone may write.
            old_name = "OUT.TRS";
            std::ofstream(dir / old_name) << old_text;
            fs::permissions(dir / old_name, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
            if (::geteuid() == 0) {
                int ignored = ::chown((dir / old_name).c_str(), 65534, 65534);
                (void)ignored;
            }
            return true;
        case Meets::lower_case: old_name = "out.trs"; std::ofstream(dir / old_name) << old_text; return true;
        case Meets::directory: old_name = "OUT.TRS"; fs::create_directory(dir / old_name); return false;
        case Meets::read_only:
            old_name = "OUT.TRS";
            std::ofstream(dir / old_name) << old_text;
            fs::permissions(dir / old_name, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            return false;
        case Meets::dangling_link: fs::create_symlink("NOWHERE", dir / "OUT.TRS"); return true;
        case Meets::stale_temporaries:
            std::ofstream(dir / temporary_name(ended_pid(), 0)) << "HALF";
            fs::create_directory(dir / temporary_name(ended_pid(), 1));
            std::ofstream(dir / temporary_name(::getpid(), 50)) << "OURS";
            return true;
        case Meets::gone: return false;
        }
        return false;
    }

    void body(ByteReader& in, const HostCase& host) {
        if (!s.buffer.alloc()) throw Violation("no buffer");
        s.con.saved_attribute = 0x07;
        s.con.random_seed(1);
        s.result_kind = text::ResultKind::treasure;
        term.close_when_done(true);

        // Keys that edit without ending the editor or answering its refusal.
        std::vector<platform::RawKey> keys;
        bool edited = false;
        // The count's top bits, on the host's paths: the catalogue shown at
        // the EDIT prompt first; a file of the kept name made by someone
        // else while SAVE AS is answered.
        const std::uint8_t count = in.take();
        const bool catalogue = host.host && (count & 0x40) != 0;
        const bool appears = host.host && (count & 0x80) != 0;
        for (int n = count % 64; n > 0; --n) {
            std::uint8_t b = in.take();
            platform::RawKey k = key_from_byte(b);
            if (k.ascii == console::KEY_CTRL_Q || k.ascii == console::KEY_ENTER || k.ascii == console::KEY_ESCAPE) continue;
            bool moves = k.ascii == 0 && k.scan != platform::SCAN_DELETE;
            if (!moves && !(k.ascii >= 0x80)) edited = true;
            keys.push_back(k);
        }
        const std::string file = in.rest();
        const bool readable = lay_out_input(host.lies, file);
        std::string old_name;
        bool may_save = lay_out_output(host.meets, old_name);
        if (appears && may_save && old_name.empty() && host.meets != Meets::dangling_link) {
            may_save = false;
            old_name = "OUT.TRS";
        }
        const std::string old_entry = old_name.empty() ? "" : entry_form(dir / old_name);

        // The name at the EDIT prompt; for a file in mixed case, typed with
        // its extension.
        if (catalogue) term.type("C\r");
        term.type(host.lies == Lies::mixed_case ? "IN.TRS\r" : "IN\r");
        const bool loads = readable && file.size() == FILE_SIZE;
        // An entry under OUT when SAVE AS is asked is another result's:
        // the question whether to replace it is answered Y.
        const bool asked = host.meets == Meets::same_name || host.meets == Meets::lower_case ||
                           host.meets == Meets::directory || host.meets == Meets::read_only ||
                           host.meets == Meets::dangling_link;
        if (loads) {
            for (const platform::RawKey& k : keys) term.raw(k);
            // Leave the editor, keep it as OUT, do not print; a refused save
            // is acknowledged and the result left unkept.
            const std::string erase(host.lies == Lies::mixed_case ? 6 : 2, '\b');  // the name offered
            term.type("\x11Y" + erase + "OUT\r" + (asked ? "Y" : "") + (may_save ? "N" : "\r\x11NN"));
        } else {
            term.type("\r");  // acknowledges the refusal
        }
        term.between_keys = [this, &host, appears](const platform::Screen& screen) {
            const std::string status = screen.line_text(22);
            // The folder goes away once the file is loaded, before the save.
            if (host.meets == Meets::gone && status.starts_with("DO YOU WANT TO KEEP")) {
                s.current_directory = (dir / "GONE").string();
            }
            if (status.starts_with("DOS ERROR! TREASURE NOT SAVED.")) refused_save = true;
            if (status.starts_with("OUT.TRS EXISTS. REPLACE IT(Y/N)?")) asked_replace = true;
            if (appears && status.starts_with("SAVE TREASURE AS:") && !std::filesystem::exists(dir / "OUT.TRS")) {
                std::ofstream(dir / "OUT.TRS") << "ANOTHER PROGRAM'S";
                appeared_entry = entry_form(dir / "OUT.TRS");
            }
        };
        try {
            output::edit_saved_result(s);
        } catch (const platform::TerminalClosed&) {
            // Only an edit that the buffer refused can leave the script out of
            // step; such a run proves only that nothing broke.
            require(edited, "the EDIT flow wanted more keys than it should");
            return;
        }
        no_temporaries_left(loads);
        if (!readable) {
            require(s.screen.line_text(22).starts_with("DOS ERROR! CANNOT EDIT TREASURE."),
                    "a file that cannot be read was not refused with its message");
            return;
        }
        if (!loads) {
            require(s.screen.line_text(22).starts_with("IN DOES NOT APPEAR TO BE A TREASURE FILE.") ||
                        s.screen.line_text(22).starts_with("IN.TRS DOES NOT APPEAR TO BE A TREASURE FILE."),
                    "a file of the wrong size was not refused with its message");
            if (old_name.empty()) require(!entry_form(dir / "OUT.TRS").starts_with("file"), "a refused file was kept");
            else require(entry_form(dir / old_name) == old_entry, "a refused file changed what was there");
            return;
        }
        if (!edited) require(term.keys_left() == 0, "keys left over after the EDIT flow");
        if (term.keys_left() != 0) return;
        require(asked_replace == asked, asked ? "a taken name was saved over without the question"
                                              : "the question whether to replace came for a free name");
        require(may_save || refused_save, "a save the folder refuses was not refused with its message");
        require(!may_save || !refused_save, "a save the folder allows was refused");
        term.between_keys = nullptr;
        if (!may_save) {
            require(refused_save, "a save the folder refuses was not refused with its message");
            const std::string& was = appears && !appeared_entry.empty() ? appeared_entry : old_entry;
            if (!old_name.empty()) require(entry_form(dir / old_name) == was, "a refused save changed what was there");
            return;
        }

        const std::string saved_name = host.meets == Meets::lower_case ? "out.trs" : "OUT.TRS";
        const std::string saved = read_all(dir / saved_name);
        require(saved.size() == FILE_SIZE, "the kept file is not 4096 bytes");
        require(has_file_form(saved), "the kept file has text behind its terminating zero");
        require(saved == buffer_bytes(), "the kept file is not the buffer");
        if (!edited) {
            require(saved == buffer_form(file), "the kept file differs from the loaded one without an edit");
            if (has_file_form(file)) require(saved == file, "a valid file did not round-trip byte for byte");
        }
        if (host.meets == Meets::lower_case && !appeared_entry.empty()) {
            // OUT.TRS, made while the name was typed, is another program's;
            // the file replaced is the one the question named. OUT now
            // finds the newcomer, so nothing is loaded back.
            require(entry_form(dir / "OUT.TRS") == appeared_entry, "a file that appeared while the name was typed was replaced");
            return;
        }
        if (host.meets == Meets::lower_case) {
            require(!std::filesystem::exists(dir / "OUT.TRS") || std::filesystem::equivalent(dir / "OUT.TRS", dir / "out.trs"),
                    "the kept file did not replace the one of its name in another case");
        }

        // Loaded back and left at once, the buffer holds the kept file.
        term.type("OUT\r\x11NN");
        output::edit_saved_result(s);
        require(term.keys_left() == 0, "keys left over after loading the kept file");
        require(buffer_bytes() == saved, "the kept file did not load back as it was saved");
        if (!host.host) return;

        // And deleted, it is gone.
        term.type("OUT\r\r");
        files::delete_result(s);
        require(s.screen.line_text(22).starts_with("TREASURE DELETED!"), "a kept file was not deleted");
        require(!std::filesystem::exists(dir / saved_name), "a deleted file is still there");
    }

    // An entry as a refusal must leave it: its kind and, for a file, its bytes.
    static std::string entry_form(const std::filesystem::path& p) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) return "absent";
        if (S_ISDIR(st.st_mode)) return "directory";
        if (S_ISLNK(st.st_mode)) return "link";
        return "file " + std::to_string(st.st_mode & 07777) + " " + read_all(p);
    }

    // Temporaries of an ended run are cleared by the save (once SAVE AS is
    // asked; a refused load asks nothing); one of a process
    // that runs (ours, under a number we never reach) and a directory of
    // that form are not ours to remove.
    void no_temporaries_left(bool asked_to_save) {
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string name = e.path().filename().string();
            if (!name.starts_with(".talewright-")) continue;
            const bool kept = name == temporary_name(::getpid(), 50) || name == temporary_name(ended_pid(), 1) ||
                              (name == temporary_name(ended_pid(), 0) && !asked_to_save);
            require(kept, "a temporary file left behind");
        }
    }
};

}  // namespace result_file_detail

// `directory` is an empty directory the target may fill.
inline std::optional<std::string> result_file_target(const std::uint8_t* data, std::size_t size,
                                                     const std::filesystem::path& directory) {
    ByteReader in(data, size);
    const result_file_detail::HostCase host = result_file_detail::host_case(size > 0 ? data[0] : 0);
    if (host.host) in.take();
    return fault_of([&] {
        prepare_sandbox(directory);
        auto run = std::make_unique<result_file_detail::Run>(directory);
        run->body(in, host);
    });
}

}  // namespace fuzz
