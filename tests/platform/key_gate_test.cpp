/*
 * Drives the key gate with keys at a screen that is big enough or too small, and checks the step
 * it answers. Held keys queue inside the gate until release is called with room enough, and a key
 * that arrives meanwhile waits behind them. The wording of the size notice and the choice of
 * terminals that are offered a resize are checked apart from the gate, through plain functions of
 * their arguments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_gate.h"

namespace {

using platform::KeyGate;
using platform::RawKey;
using Step = KeyGate::Step;

constexpr RawKey A{'a', 0};
constexpr RawKey HOME{0, platform::SCAN_HOME};

// One key in one situation: `big_enough` false means the notice is showing, and there
// `resize_offered` decides between ask_resize and held for Ctrl-R.
struct AdmitCase {
    const char* what;
    RawKey key;
    bool big_enough;
    bool resize_offered;
    Step step;
};

TEST(KeyGate, WhatBecomesOfEachKey) {
    const AdmitCase cases[] = {
        {"a key, room enough", A, true, false, Step::take},
        {"Ctrl-C, room enough: for the dialog to judge", platform::KEY_CTRL_C, true, false, Step::take},
        {"Ctrl-R, room enough", platform::KEY_CTRL_R, true, true, Step::take},
        {"Ctrl-Z, room enough", platform::KEY_CTRL_Z, true, false, Step::suspend},
        {"a key at the notice", A, false, false, Step::held},
        {"an extended key at the notice", HOME, false, true, Step::held},
        {"Ctrl-C at the notice", platform::KEY_CTRL_C, false, false, Step::leave},
        {"Ctrl-Z at the notice", platform::KEY_CTRL_Z, false, false, Step::suspend},
        {"Ctrl-R at a notice that offers it", platform::KEY_CTRL_R, false, true, Step::ask_resize},
        {"Ctrl-R at a notice that does not", platform::KEY_CTRL_R, false, false, Step::held},
    };
    for (const auto& c : cases) {
        // A new gate for each case, because a key held by one case would make the next wait behind
        // it.
        KeyGate gate;
        EXPECT_EQ(gate.admit(c.key, c.big_enough, c.resize_offered), c.step) << c.what;
    }
}

TEST(KeyGate, APasteAtTheNoticeIsHeldWholeAndInOrder) {
    KeyGate gate;
    std::vector<RawKey> typed;
    // The values run from 0x20 to 0x7E (0x20 + 94) and start over, so no key is one the gate acts
    // on at the notice, and a lost or swapped key shows in the comparison.
    for (int i = 0; i < 5000; ++i) typed.push_back(RawKey{static_cast<std::uint8_t>(0x20 + i % 95), 0});
    for (RawKey k : typed) ASSERT_EQ(gate.admit(k, false, false), Step::held);
    EXPECT_EQ(gate.held(), typed.size());
    EXPECT_FALSE(gate.release(false)) << "nothing leaves while the terminal is too small";
    // A key that comes after the resize but before the held ones are read
    // waits its turn behind them.
    EXPECT_EQ(gate.admit(HOME, true, false), Step::held);
    typed.push_back(HOME);
    // An empty optional from release ends the loop; the gate is then drained, and so the next key
    // is taken directly.
    std::vector<RawKey> out;
    while (auto k = gate.release(true)) out.push_back(*k);
    EXPECT_EQ(out, typed);
    EXPECT_EQ(gate.admit(A, true, false), Step::take);
}

TEST(SizeNotice, SaysWhatIsNeededWhatThereIsAndHowToGoOn) {
    using Lines = std::vector<std::string>;
    // 80x24 is a single line short of the 80x25 needed. The third argument offers Ctrl-R in the
    // last line, and the fourth says that the request has already been made.
    EXPECT_EQ(platform::size_notice(80, 24, false, false),
              (Lines{"TALEWRIGHT NEEDS 80X25.", "THIS ONE HAS 80X24.", "ENLARGE THE WINDOW, OR PRESS CTRL-C TO LEAVE."}));
    EXPECT_EQ(platform::size_notice(132, 10, true, false).back(), "PRESS CTRL-R TO ASK THE TERMINAL FOR 80X25.");
    EXPECT_EQ(platform::size_notice(60, 20, true, true).back(),
              "ASKED. IF THE WINDOW KEEPS ITS SIZE, ENLARGE IT BY HAND.");
}

TEST(SizeNotice, OffersTheResizeOnlyWhereTheTerminalTakesIt) {
    struct Case {
        platform::TerminalHints hints;
        bool offered;
    };
    // The multiplexer flag outweighs the name: xterm-256color is accepted by itself and refused
    // inside a multiplexer.
    const Case cases[] = {
        {{"xterm-256color", false, false}, true},
        {{"xterm", false, false}, true},
        {{"xterm-256color", false, true}, true},   // a VTE terminal
        {{"vte-256color", false, true}, true},
        {{"xterm-256color", true, false}, false},  // inside tmux or screen
        {{"tmux-256color", false, false}, false},
        {{"screen", false, false}, false},
        {{"linux", false, false}, false},
        {{"vt100", false, false}, false},
        {{"rxvt-unicode", false, false}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::resize_request_heeded(c.hints), c.offered)
            << c.hints.term << " multiplexer " << c.hints.multiplexer << " vte " << c.hints.vte;
    }
}

}  // namespace
