// Every dialog through the headless terminal: the input is a byte of
// options (printer failures, a title screen left to time out) and a key
// sequence from the start of the program (title, credits, main menu),
// reaching any depth: the character wizard, treasure with its generators,
// EDIT and DELETE, the dice roller, the directory and format dialogs (the
// format program is only recorded, never run). Whenever the program waits
// for a key, the screen model is sound and shown, and the work done since
// the last key is bounded; the run ends when the keys do, as when the
// terminal goes away.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/app.h"
#include "fuzz/fuzz_support.h"
#include "run/session.h"

namespace fuzz {

namespace dialogs_detail {

constexpr std::size_t MAX_KEYS = 4000;
// Waits between two looks at the whole screen (and the last wait).
constexpr int CHECK_EVERY = 8;

struct Run {
    // `full_path` is the sandbox's full path.
    explicit Run(const std::string& full_path) : sandbox(full_path), s(term, printer, full_path) {}

    std::string sandbox;
    WatchingTerminal term;
    platform::MemoryPrinter printer;
    run::Session s;
    // Called with the screen whenever the program waits for a key: what a
    // replay watches to see how deep an input reaches.
    std::function<void(const platform::Screen&)> watch;

    bool inside_sandbox(const std::string& path) const {
        return path == sandbox || path.starts_with(sandbox + "/");
    }

    void body(ByteReader& in) {
        if (!s.buffer.alloc()) throw Violation("no buffer");
        s.save_directory = sandbox;
        term.close_when_done(true);
        term.check_every = CHECK_EVERY;
        // The directory dialog may take the run anywhere; the fuzzer's files
        // are kept to its sandbox by taking the run back there before the
        // next key can save or delete anything.
        term.between_keys = [this](const platform::Screen& screen) {
            if (watch) watch(screen);
            if (!inside_sandbox(s.current_directory)) {
                s.current_directory = sandbox;
                s.save_directory = sandbox;
            }
        };
        // The first byte sets how the run meets the world: a printer that
        // fails to start, to finish or part way through a job, and a user
        // who leaves the title screen to time out.
        const std::uint8_t options = in.take();
        printer.fail_start = options & 0x01;
        printer.fail_end = options & 0x02;
        if (options & 0x04) printer.fail_after = (options >> 4) * 40;
        bool first = true;
        for (std::size_t k = 0; k < MAX_KEYS && !in.empty(); ++k) {
            term.raw(key_from_byte(in.take()), first && (options & 0x08) ? 41000 : 0);
            first = false;
        }

        app::run_session(s);  // ends when the keys run out, as when the terminal goes
    }
};

}  // namespace dialogs_detail

// `directory` is a directory the target may empty and fill.
// `watch`, when given, sees the screen whenever the program waits for a key.
inline std::optional<std::string> dialogs_target(const std::uint8_t* data, std::size_t size,
                                                 const std::filesystem::path& directory,
                                                 std::function<void(const platform::Screen&)> watch = {}) {
    ByteReader in(data, size);
    return fault_of([&] {
        prepare_sandbox(directory);
        auto run = std::make_unique<dialogs_detail::Run>(std::filesystem::canonical(directory).string());
        run->watch = std::move(watch);
        run->body(in);
    });
}

// The same target as the fuzzer runs it, input after input in one process.
// Each input still meets a fresh run in a sandbox as it was laid out: the
// sandbox is laid out again only when an input changed it, and its full
// path found again only then (nothing an input does moves the directories
// above it); the run is built in the same place each time, so that its
// pages stay at hand instead of coming fresh from the allocator.
class DialogsFuzzer {
public:
    explicit DialogsFuzzer(std::filesystem::path directory) : directory_(std::move(directory)) {}

    std::optional<std::string> run(const std::uint8_t* data, std::size_t size,
                                   std::function<void(const platform::Screen&)> watch = {}) {
        ByteReader in(data, size);
        auto fault = fault_of([&] {
            if (prepare_sandbox(directory_, &laid_)) full_path_.clear();
            if (full_path_.empty()) full_path_ = std::filesystem::canonical(directory_).string();
            dialogs_detail::Run& run = run_.emplace(full_path_);
            run.watch = std::move(watch);
            run.body(in);
        });
        // Gone before the input ends, as a run of its own would be: what the
        // input allocated it has freed.
        run_.reset();
        return fault;
    }

private:
    std::filesystem::path directory_;
    LaidOut laid_;
    std::string full_path_;
    std::optional<dialogs_detail::Run> run_;
};

}  // namespace fuzz
