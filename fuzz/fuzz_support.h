// What every fuzz target shares: reading keys and numbers out of the fuzzer's
// bytes, a headless terminal that watches the program between keys, and the
// way a broken invariant is reported.
//
// Each target body is a plain function returning nullopt when the input left
// everything sound, or what went wrong. The libFuzzer entry aborts on a
// message; the ordinary test build replays the kept inputs through the same
// function and expects no message.
#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "console/keys.h"
#include "platform/headless.h"
#include "platform/screen.h"

// The targets' own checks are left out of the fuzzer's coverage: their
// comparisons guide it nowhere and only cost time.
// A check that reads only the target's own copies of what it looks at
// (copied whole, which the address sanitizer checks as any read) goes
// without the sanitizers' checks on each read too.
#if defined(__clang__)
#define FUZZ_CHECK __attribute__((no_sanitize("coverage")))
#define FUZZ_CHECK_UNSANITIZED __attribute__((no_sanitize("coverage", "address", "undefined")))
#else
#define FUZZ_CHECK
#define FUZZ_CHECK_UNSANITIZED
#endif

namespace fuzz {

// A broken invariant; caught at the top of a target body.
class Violation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fail(const std::string& what) { throw Violation(what); }

// Runs one input through `body` and gives the fault it met, if any: a check
// that failed, or an exception the program let out.
template <typename Body>
std::optional<std::string> fault_of(Body&& body) {
    try {
        body();
    } catch (const Violation& v) {
        return v.what();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
    return std::nullopt;
}

// The message is a literal so that checks in hot loops cost only their test.
inline void require(bool ok, const char* what) {
    if (!ok) fail(what);
}

// The fuzzer's bytes, taken from the front.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return pos_ >= size_; }
    std::size_t left() const { return size_ - pos_; }
    std::uint8_t take() { return empty() ? 0 : data_[pos_++]; }
    std::uint16_t take16() {
        std::uint16_t hi = take();
        return static_cast<std::uint16_t>(hi << 8 | take());
    }
    // Up to `n` bytes as they stand.
    std::string take_bytes(std::size_t n) {
        n = std::min(n, left());
        std::string out(reinterpret_cast<const char*>(data_ + pos_), n);
        pos_ += n;
        return out;
    }
    std::string rest() { return take_bytes(left()); }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// One byte as one key of the PC keyboard. Most bytes are their ASCII key
// (0 and 128-223 included, which the console must swallow); the top of the
// range is the extended keys, the ones read_key maps and a few it does not.
inline platform::RawKey key_from_byte(std::uint8_t b) {
    static constexpr std::uint8_t scans[] = {
        platform::SCAN_HOME,  platform::SCAN_UP,   platform::SCAN_PGUP,   platform::SCAN_LEFT,
        platform::SCAN_RIGHT, platform::SCAN_END,  platform::SCAN_DOWN,   platform::SCAN_PGDN,
        platform::SCAN_DELETE, platform::SCAN_INSERT, platform::SCAN_F1,  0x4C /* keypad 5 */,
        0x4A /* grey - */,    0x4E /* grey + */,  0x00,                   0x44 /* F10 */,
    };
    if (b >= 0xE0) return platform::RawKey{0, scans[(b - 0xE0) % 16]};
    return platform::RawKey{b, 0};
}

// The read_key code a byte stands for, for targets that hand keys to the
// editor directly: every code read_key can return, and a few it never does.
inline int editor_key_from_byte(std::uint8_t b) {
    using namespace console;
    static constexpr int moves[] = {KEY_UP, KEY_DOWN, KEY_LEFT, KEY_RIGHT, KEY_PGUP, KEY_PGDN, KEY_HOME, KEY_END};
    if (b >= 0xF8) return moves[b - 0xF8];
    if (b >= 0xF0) return KEY_DEL;
    if (b >= 0xE8) return KEY_BACKSPACE;
    if (b >= 0xE0) return KEY_ENTER;
    if (b >= 0x80) return 0x20 + (b - 0x80) % 0x5F;  // more printable keys
    return b;  // ASCII as typed, control keys and Ctrl-Q included
}

// A headless terminal that checks the program each time it waits for a key:
// the screen it shows is the screen model, the model is sound, and the work
// done since the last key is bounded. `between_keys` adds a target's own
// checks at the same moments.
class WatchingTerminal : public platform::HeadlessTerminal {
public:
    // Presents and empty waits allowed between two keys: far more than any
    // dialog needs, so that reaching it means a loop that takes no key.
    static constexpr int STEPS_PER_KEY = 5000;

    std::function<void(const platform::Screen&)> between_keys;

    void present(const platform::Screen& screen) override {
        HeadlessTerminal::present(screen);
        shown_ = &screen;
        step();
    }

    // The whole screen is looked at on every `check_every`th wait and on
    // the last one (the cheap checks on every wait); a cell written wrong is
    // found unless the program writes it right again before the next look.
    int check_every = 1;

    std::optional<platform::RawKey> wait_key(int timeout_ms) override {
        if (shown_ != nullptr) {
            const bool whole = ++waits_since_whole_ >= check_every || keys_left() == 0;
            if (whole) waits_since_whole_ = 0;
            check_screen(*shown_, whole);
            if (between_keys) between_keys(*shown_);
        }
        std::size_t before = keys_left();
        std::optional<platform::RawKey> key = HeadlessTerminal::wait_key(timeout_ms);
        if (keys_left() != before) {
            steps_ = 0;
            ++keys_taken_;
        } else {
            step();
        }
        return key;
    }

    int keys_taken() const { return keys_taken_; }

private:
    void step() {
        require(++steps_ <= STEPS_PER_KEY, "no key taken in STEPS_PER_KEY steps");
    }

    // The model keeps its cursor on the screen, every cell in one of the two
    // attributes the program writes with, and the terminal shows what it
    // holds whenever the program waits.
    FUZZ_CHECK void check_screen(const platform::Screen& screen, bool whole) {
        require(presented().generation() == screen.generation(), "waiting for a key with the screen not shown");
        require(screen.cursor_column() >= 1 && screen.cursor_column() <= platform::Screen::COLUMNS &&
                    screen.cursor_line() >= 1 && screen.cursor_line() <= platform::Screen::LINES,
                "cursor off the screen");
        // Only what changed since the last look can be wrong now.
        if (!whole || screen.generation() == checked_generation_) return;
        checked_generation_ = screen.generation();
        // The cells lie row after row. They are copied in one piece, which
        // the address sanitizer checks as a whole as it would each read, and
        // the copy is looked at without a check per cell.
        std::memcpy(copy_.data(), &screen.cell(1, 1), sizeof copy_);
        const int i = first_odd_attribute(copy_);
        if (i < CELLS) {
            fail("cell " + std::to_string(i % platform::Screen::COLUMNS + 1) + "," +
                 std::to_string(i / platform::Screen::COLUMNS + 1) + " has attribute " +
                 std::to_string(copy_[static_cast<std::size_t>(i)].attr));
        }
    }

    static constexpr int CELLS = platform::Screen::COLUMNS * platform::Screen::LINES;
    using CellRows = std::array<platform::Cell, CELLS>;

    // The first cell in neither attribute, CELLS if none.
    FUZZ_CHECK_UNSANITIZED static int first_odd_attribute(const CellRows& cells) {
        // Every cell at once, then where, only when one is odd.
        bool odd = false;
        for (const platform::Cell& c : cells) odd |= (c.attr != 0x07) & (c.attr != 0x70);
        if (!odd) return CELLS;
        int i = 0;
        while (i < CELLS && (cells[static_cast<std::size_t>(i)].attr == 0x07 ||
                             cells[static_cast<std::size_t>(i)].attr == 0x70)) {
            ++i;
        }
        return i;
    }

    CellRows copy_{};

    std::uint64_t checked_generation_ = ~std::uint64_t{0};
    int waits_since_whole_ = 0;
    const platform::Screen* shown_ = nullptr;
    int steps_ = 0;
    int keys_taken_ = 0;
};

// Every entry under `dir` as the disk has it: name, kind and mode, size,
// inode and change time (which any write, rename or change of mode moves).
// Read with the directory system calls into a buffer on the stack: the
// library's directory streams take 32 KB from the heap each, which the
// sanitizer's quarantine then holds, and without file watches this runs before
// every input.
inline void describe_entries(int parent, const std::string& path, const char* name, std::vector<std::string>& out) {
    struct stat st {};
    if (::fstatat(parent, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return;
    out.push_back(path + ' ' + std::to_string(st.st_mode) + ' ' + std::to_string(st.st_size) + ' ' +
                  std::to_string(st.st_ino) + ' ' + std::to_string(st.st_ctim.tv_sec) + '.' +
                  std::to_string(st.st_ctim.tv_nsec) + ' ' + std::to_string(st.st_mtim.tv_nsec));
    if (!S_ISDIR(st.st_mode)) return;
    const int dir = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0) return;
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = ::syscall(SYS_getdents64, dir, buffer, sizeof buffer);
        if (n <= 0) break;
        for (long at = 0; at < n;) {
            struct Entry {
                std::uint64_t inode;
                std::int64_t offset;
                unsigned short length;
                unsigned char type;
                char name[1];
            };
            const auto* entry = reinterpret_cast<const Entry*>(buffer + at);
            at += entry->length;
            const std::string_view entry_name(entry->name);
            if (entry_name == "." || entry_name == "..") continue;
            describe_entries(dir, path + '/' + std::string(entry_name), entry->name, out);
        }
    }
    ::close(dir);
}

inline std::string sandbox_state(const std::filesystem::path& dir) {
    std::vector<std::string> entries;
    describe_entries(AT_FDCWD, dir.string(), dir.c_str(), entries);
    std::sort(entries.begin(), entries.end());
    std::string out;
    for (const std::string& e : entries) out += e + '\n';
    return out;
}

// What a sandbox held when it was last laid out, and whether anything in it
// has changed since. While the kernel's file watches can be had, a watch on
// each of its two directories tells, at the cost of one read that finds
// nothing: every change an input can make creates, removes, renames, writes
// or changes the attributes of an entry of one of them, or of one of them
// (a subdirectory the input made is itself a new entry), and a watched
// event is queued whenever one does. Without the watches, the sandbox is
// read entry by entry and compared with what it held.
class LaidOut {
public:
    // `watch` false: always compare entry by entry.
    explicit LaidOut(bool watch = true) : watch_(watch) {}
    ~LaidOut() { stop_watching(); }
    LaidOut(const LaidOut&) = delete;
    LaidOut& operator=(const LaidOut&) = delete;

    // Whether `dir` is as it was when `laid_out(dir)` was last called.
    bool unchanged(const std::filesystem::path& dir) {
        if (!laid_) return false;
        if (fd_ < 0) return sandbox_state(dir) == state_;
        // The descriptor is non-blocking: nothing to read means no event.
        alignas(struct inotify_event) char events[4096];
        const ssize_t n = ::read(fd_, events, sizeof events);
        return n < 0 && errno == EAGAIN;
    }

    // `dir` has just been laid out afresh.
    void laid_out(const std::filesystem::path& dir) {
        laid_ = true;
        if (watch_ && start_watching(dir)) return;
        stop_watching();
        state_ = sandbox_state(dir);
    }

    // Whether changes are seen through the watches.
    bool watching() const { return fd_ >= 0; }

private:
    // Everything that changes an entry; opening, reading and closing
    // without writing change nothing.
    static constexpr std::uint32_t CHANGES = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_FROM | IN_MOVED_TO |
                                            IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

    bool start_watching(const std::filesystem::path& dir) {
        if (fd_ < 0) fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) return false;
        // What the old directories reported as they were removed (and the
        // watches on them ending) is no change to the new ones.
        alignas(struct inotify_event) char events[4096];
        while (::read(fd_, events, sizeof events) > 0) {
        }
        return ::inotify_add_watch(fd_, dir.c_str(), CHANGES) >= 0 &&
               ::inotify_add_watch(fd_, (dir / "DATA").c_str(), CHANGES) >= 0;
    }

    void stop_watching() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    bool watch_;
    bool laid_ = false;
    int fd_ = -1;
    std::string state_;
};

// A directory for the file dialogs to work in, emptied and laid out afresh
// for every input so that one input cannot change what the next one finds:
// a subdirectory to change to, stand-ins for the format program in both
// places it may be found, a treasure file to edit and one of the wrong size.
// With `laid`, a sandbox that is entry for entry as it was laid out (no
// input wrote, removed or changed anything) is left as it is. Returns
// whether it was laid out afresh.
inline bool prepare_sandbox(const std::filesystem::path& dir, LaidOut* laid = nullptr) {
    if (laid != nullptr && laid->unchanged(dir)) return false;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir / "DATA");
    std::ofstream(dir / "FORMAT.COM") << "stand-in";
    std::ofstream(dir / "DATA" / "FORMAT.EXE") << "stand-in";
    std::string text = "A SAVED TREASURE\nOF TWO LINES\n";
    text.resize(4096, '\0');
    std::ofstream(dir / "SAVED.TRS", std::ios::binary) << text;
    std::ofstream(dir / "SHORT.TRS", std::ios::binary) << "TOO SHORT\n";
    if (laid != nullptr) laid->laid_out(dir);
    return true;
}

// The sandbox of one fuzzing process under the system's temporary
// directory, removed when the process ends normally.
class ProcessSandbox {
public:
    explicit ProcessSandbox(const std::string& target)
        : path_(std::filesystem::temp_directory_path() /
                ("talewright-fuzz-" + target + "-" + std::to_string(::getpid()))) {}
    ~ProcessSandbox() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ProcessSandbox(const ProcessSandbox&) = delete;
    ProcessSandbox& operator=(const ProcessSandbox&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace fuzz
