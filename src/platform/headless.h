// The headless platform for tests: the same screen model, a script of keys
// with the time each one takes to arrive, a settable clock, and a printer
// that keeps what it is sent.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/key_gate.h"
#include "platform/printer.h"
#include "platform/terminal.h"

namespace platform {

// Thrown when a test's key script has run out while the program still waits:
// the test failed to drive the dialog to its end. Never a hang.
class ScriptExhausted : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct ScriptedKey {
    RawKey key;
    int delay_ms = 0;  // how long the user takes before pressing it
    // Instead of a key: the terminal resized to this many columns and lines.
    int columns = 0;
    int lines = 0;
};

class HeadlessTerminal : public Terminal {
public:
    void present(const Screen& screen) override;
    std::optional<RawKey> wait_key(int timeout_ms) override;
    std::int64_t monotonic_ms() override { return clock_ms_; }
    std::int64_t time_of_day_seconds() override { return time_of_day_base_ + clock_ms_ / 1000; }
    int run_program(const std::string& path, const std::vector<std::string>& argv,
                    const std::string& cwd) override;

    // Script building. `type` sends each character as its ASCII key; "\r" is
    // Enter, "\x1b" Escape.
    HeadlessTerminal& type(const std::string& text, int delay_ms = 0);
    HeadlessTerminal& key(std::uint8_t ascii, int delay_ms = 0);
    HeadlessTerminal& extended(std::uint8_t scan, int delay_ms = 0);
    HeadlessTerminal& raw(RawKey key, int delay_ms = 0);
    // The terminal takes this size when the script reaches this point (it
    // starts at 80x25); below that, keys pass the size notice's gate.
    HeadlessTerminal& resize(int columns, int lines);
    // After the script runs out, end the run as a closed terminal does
    // instead of failing (for tests that only care that nothing hangs), or
    // as a stop signal does when `signal` is given.
    void close_when_done(bool close, int signal = 0) {
        close_when_done_ = close;
        close_signal_ = signal;
    }

    std::size_t keys_left() const { return script_.size(); }
    void set_time_of_day(std::int64_t seconds) { time_of_day_base_ = seconds; }
    void advance_ms(std::int64_t ms) { clock_ms_ += ms; }
    int presents() const { return presents_; }
    bool big_enough() const { return columns_ >= Screen::COLUMNS && lines_ >= Screen::LINES; }
    std::size_t keys_held() const { return gate_.held(); }
    int suspends() const { return suspends_; }
    // How many times the program has waited for a key (each wait is one
    // wake-up on a real terminal).
    int waits() const { return waits_; }
    // A copy of the screen as it stood at the last present.
    const Screen& presented() const { return presented_; }

    struct ProgramRun {
        std::string path;
        std::vector<std::string> argv;
        std::string cwd;
    };
    const std::vector<ProgramRun>& programs_run() const { return programs_; }
    // When set, run_program really starts the program (a test stand-in).
    void really_run_programs(bool run) { really_run_ = run; }

private:
    std::deque<ScriptedKey> script_;
    KeyGate gate_;
    int columns_ = Screen::COLUMNS;
    int lines_ = Screen::LINES;
    int suspends_ = 0;
    std::int64_t clock_ms_ = 0;
    std::int64_t time_of_day_base_ = 12 * 3600;
    int presents_ = 0;
    int waits_ = 0;
    Screen presented_;
    bool close_when_done_ = false;
    int close_signal_ = 0;
    bool really_run_ = false;
    std::vector<ProgramRun> programs_;
};

class MemoryPrinter : public Printer {
public:
    bool start_job() override;
    bool write(std::string_view bytes) override;
    bool end_job() override;

    std::string bytes;       // everything that reached the printer
    long fail_after = -1;    // fail every write once this many bytes have gone (-1: never)
    bool fail_start = false;
    bool fail_end = false;
    int jobs = 0;
};

}  // namespace platform
