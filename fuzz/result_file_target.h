// The result-file loader under any file. The input is a count of editing
// keys (first byte, 0-63), those keys, and then the bytes of a treasure file
// of any size. The file goes through the menus' EDIT: a file that is not
// 4096 bytes is refused with its message; one that is, is loaded into the
// buffer's form, edited, kept under another name and loaded back. Without
// edits the saved file is the loaded one byte for byte, so a valid file
// round-trips unchanged; with edits it still has the result file's form.
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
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

struct Run {
    explicit Run(const std::filesystem::path& directory) : dir(directory), s(term, printer, directory.string()) {}

    std::filesystem::path dir;
    WatchingTerminal term;
    platform::MemoryPrinter printer;
    run::Session s;

    std::string buffer_bytes() const { return std::string(reinterpret_cast<const char*>(s.buffer.data()), FILE_SIZE); }

    void body(ByteReader& in) {
        if (!s.buffer.alloc()) throw Violation("no buffer");
        s.con.saved_attribute = 0x07;
        s.con.random_seed(1);
        s.result_kind = 1;
        term.close_when_done(true);

        // Keys that edit without ending the editor or answering its refusal.
        std::vector<platform::RawKey> keys;
        bool edited = false;
        for (int n = in.take() % 64; n > 0; --n) {
            std::uint8_t b = in.take();
            platform::RawKey k = key_from_byte(b);
            if (k.ascii == console::KEY_CTRL_Q || k.ascii == console::KEY_ENTER || k.ascii == console::KEY_ESCAPE) continue;
            bool moves = k.ascii == 0 && k.scan != platform::SCAN_DELETE;
            if (!moves && !(k.ascii >= 0x80)) edited = true;
            keys.push_back(k);
        }
        const std::string file = in.rest();
        std::ofstream(dir / "IN.TRS", std::ios::binary) << file;

        term.type("IN\r");  // the name at the EDIT prompt
        const bool loads = file.size() == FILE_SIZE;
        if (loads) {
            for (const platform::RawKey& k : keys) term.raw(k);
            // Leave the editor, keep it as OUT, do not print.
            term.type("\x11Y\b\bOUT\rN");
        } else {
            term.type("\r");  // acknowledges the refusal
        }
        try {
            output::edit_saved_result(s);
        } catch (const platform::TerminalClosed&) {
            // Only an edit that the buffer refused can leave the script out of
            // step; such a run proves only that nothing broke.
            require(edited, "the EDIT flow wanted more keys than it should");
            return;
        }
        if (!loads) {
            require(s.screen.line_text(22).starts_with("IN DOES NOT APPEAR TO BE A TREASURE FILE."),
                    "a file of the wrong size was not refused with its message");
            require(!std::filesystem::exists(dir / "OUT.TRS"), "a refused file was kept");
            return;
        }
        if (!edited) require(term.keys_left() == 0, "keys left over after the EDIT flow");
        if (term.keys_left() != 0) return;

        const std::string saved = read_all(dir / "OUT.TRS");
        require(saved.size() == FILE_SIZE, "the kept file is not 4096 bytes");
        require(has_file_form(saved), "the kept file has text behind its terminating zero");
        require(saved == buffer_bytes(), "the kept file is not the buffer");
        if (!edited) {
            require(saved == buffer_form(file), "the kept file differs from the loaded one without an edit");
            if (has_file_form(file)) require(saved == file, "a valid file did not round-trip byte for byte");
        }

        // Loaded back and left at once, the buffer holds the kept file.
        term.type("OUT\r\x11NN");
        output::edit_saved_result(s);
        require(term.keys_left() == 0, "keys left over after loading the kept file");
        require(buffer_bytes() == saved, "the kept file did not load back as it was saved");
    }
};

}  // namespace result_file_detail

// `directory` is an empty directory the target may fill.
inline std::optional<std::string> result_file_target(const std::uint8_t* data, std::size_t size,
                                                     const std::filesystem::path& directory) {
    ByteReader in(data, size);
    return fault_of([&] {
        prepare_sandbox(directory);
        auto run = std::make_unique<result_file_detail::Run>(directory);
        run->body(in);
    });
}

}  // namespace fuzz
