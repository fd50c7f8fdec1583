// The narrow services the program needs from the machine: a screen to paint,
// a keyboard, two clocks and a way to hand the terminal to a child program.
// One implementation drives a real terminal through ncursesw, the other is
// headless for tests; `make_terminal` picks the real one in one place.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/screen.h"

namespace platform {

// A key as the PC keyboard reports it: an ASCII code, or 0 and a scan code
// for an extended key (Home 0x47, Up 0x48, PgUp 0x49, Left 0x4B, Right 0x4D,
// End 0x4F, Down 0x50, PgDn 0x51, Insert 0x52, Delete 0x53).
struct RawKey {
    std::uint8_t ascii = 0;
    std::uint8_t scan = 0;
    friend bool operator==(const RawKey&, const RawKey&) = default;
};

inline constexpr std::uint8_t SCAN_HOME = 0x47;
inline constexpr std::uint8_t SCAN_UP = 0x48;
inline constexpr std::uint8_t SCAN_PGUP = 0x49;
inline constexpr std::uint8_t SCAN_LEFT = 0x4B;
inline constexpr std::uint8_t SCAN_RIGHT = 0x4D;
inline constexpr std::uint8_t SCAN_END = 0x4F;
inline constexpr std::uint8_t SCAN_DOWN = 0x50;
inline constexpr std::uint8_t SCAN_PGDN = 0x51;
inline constexpr std::uint8_t SCAN_INSERT = 0x52;
inline constexpr std::uint8_t SCAN_DELETE = 0x53;
inline constexpr std::uint8_t SCAN_F1 = 0x3B;

// A key press the PC keyboard table has no code for (F11, Shift-F1, Alt-Q, a
// typed non-ASCII character): it ends a wait for any key, and read_key
// swallows it.
inline constexpr RawKey SWALLOWED_KEY{0, 0};

// Thrown out of a key wait when the program has to end: the terminal went
// away (end of input) or SIGINT, SIGTERM or SIGHUP asked it to stop. The
// program catches it at the top, shuts down normally, gives the terminal
// back and ends with the exit status the stop signal calls for.
class TerminalClosed : public std::runtime_error {
public:
    explicit TerminalClosed(const std::string& what, int signal = 0)
        : std::runtime_error(what), signal_(signal) {}
    // The stop signal that ended the run; 0 when the terminal went away.
    int signal() const { return signal_; }

private:
    int signal_;
};

class Terminal {
public:
    virtual ~Terminal() = default;

    // Paints what changed in the screen model since the last call, in one
    // flush, and places or hides the cursor.
    virtual void present(const Screen& screen) = 0;

    // Waits at most `timeout_ms` (0: only looks; negative: for as long as
    // it takes) for a key press and takes it. Returns nullopt only when none
    // came in that time; a resize is dealt with inside the wait, which goes
    // on. Throws TerminalClosed.
    virtual std::optional<RawKey> wait_key(int timeout_ms) = 0;

    // Milliseconds on a clock that never goes back.
    virtual std::int64_t monotonic_ms() = 0;

    // The time of day in whole seconds.
    virtual std::int64_t time_of_day_seconds() = 0;

    // Runs `path` with the argument vector `argv` (argv[0] included) in the
    // directory `cwd`, no shell, with the terminal handed to it; waits for it
    // and takes the terminal back (keys typed meanwhile are dropped). Returns
    // its exit status, or -1 when it could not be started.
    virtual int run_program(const std::string& path, const std::vector<std::string>& argv,
                            const std::string& cwd) = 0;
};

// Starts a program by fork/exec and waits for it, ignoring SIGINT and SIGQUIT
// meanwhile. Returns the exit status, or -1 when it could not be started.
int spawn_and_wait(const std::string& path, const std::vector<std::string>& argv,
                   const std::string& cwd);

}  // namespace platform
