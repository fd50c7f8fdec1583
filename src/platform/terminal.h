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

// Thrown out of a key wait when the program has to end: the terminal went
// away (end of input, hang-up) or SIGINT/SIGTERM asked it to stop. The
// program catches it at the top, shuts down normally and gives the terminal
// back.
class TerminalClosed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Terminal {
public:
    virtual ~Terminal() = default;

    // Paints what changed in the screen model since the last call, in one
    // flush, and places or hides the cursor.
    virtual void present(const Screen& screen) = 0;

    // Waits at most `timeout_ms` (0: only looks) for a key. Returns nullopt
    // when none came in that time. Throws TerminalClosed.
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
