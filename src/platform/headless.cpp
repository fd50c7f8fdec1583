/*
 * Plays a queue of scripted keys and resizes to the program in simulated time, so no wait for a
 * key really sleeps. The script-building calls append to the back of the queue and wait_key takes
 * from the front, moving the clock by each key's delay. Keys pass the gate under the size that the
 * resizes before them have set.
 */
#include "platform/headless.h"

#include <csignal>

namespace platform {

void HeadlessTerminal::present(const Screen& screen) {
    ++presents_;
    presented_ = screen;
}

std::optional<RawKey> HeadlessTerminal::wait_key(int timeout_ms) {
    for (;;) {
        // Asked again on each round, since a resize taken from the script may have made room for
        // held keys.
        if (auto held = gate_.release(big_enough())) return held;
        if (script_.empty()) {
            if (close_when_done_) throw TerminalClosed("end of key script", close_signal_);
            throw ScriptExhausted("the key script ran out while the program waited for a key");
        }
        ScriptedKey& next = script_.front();
        if (next.columns > 0) {
            columns_ = next.columns;
            lines_ = next.lines;
            script_.pop_front();
            continue;
        }
        ++waits_;
        // With a delay of 500 and a timeout of 200, two waits return nothing and leave 100; the
        // third gives the key at 500. A delay equal to the timeout still gives the key.
        if (timeout_ms >= 0 && next.delay_ms > timeout_ms) {
            next.delay_ms -= timeout_ms;
            clock_ms_ += timeout_ms;
            return std::nullopt;
        }
        clock_ms_ += next.delay_ms;
        // Copied out first: `next` refers into the queue and dangles after the pop.
        RawKey key = next.key;
        script_.pop_front();
        switch (gate_.admit(key, big_enough(), false)) {
        case KeyGate::Step::take: return key;
        case KeyGate::Step::held: break;
        case KeyGate::Step::leave: throw TerminalClosed("interrupted at the size notice", SIGINT);
        case KeyGate::Step::suspend: ++suspends_; break;
        case KeyGate::Step::ask_resize: break;
        }
    }
}

int HeadlessTerminal::run_program(const std::string& path, const std::vector<std::string>& argv,
                                  const std::string& cwd) {
    programs_.push_back({path, argv, cwd});
    return really_run_ ? spawn_and_wait(path, argv, cwd) : 0;
}

HeadlessTerminal& HeadlessTerminal::type(const std::string& text, int delay_ms) {
    for (char c : text) key(static_cast<std::uint8_t>(c), delay_ms);
    return *this;
}

HeadlessTerminal& HeadlessTerminal::key(std::uint8_t ascii, int delay_ms) {
    return raw(RawKey{ascii, 0}, delay_ms);
}

HeadlessTerminal& HeadlessTerminal::extended(std::uint8_t scan, int delay_ms) {
    return raw(RawKey{0, scan}, delay_ms);
}

HeadlessTerminal& HeadlessTerminal::resize(int columns, int lines) {
    ScriptedKey event;
    event.columns = columns;
    event.lines = lines;
    script_.push_back(event);
    return *this;
}

HeadlessTerminal& HeadlessTerminal::raw(RawKey k, int delay_ms) {
    script_.push_back({k, delay_ms});
    return *this;
}

bool MemoryPrinter::start_job() {
    // Failed starts count too.
    ++jobs;
    return !fail_start;
}

bool MemoryPrinter::write(std::string_view data) {
    // Tested before appending, so the write that crosses the limit is kept whole: with a limit of
    // 10 and 8 bytes held, 5 more succeed and the next write fails.
    if (fail_after >= 0 && static_cast<long>(bytes.size()) >= fail_after) return false;
    bytes.append(data);
    return true;
}

bool MemoryPrinter::end_job() { return !fail_end; }

}  // namespace platform
