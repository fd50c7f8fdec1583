// Ctrl-C, Ctrl-Z and a terminal too small, as the dialogs meet them: every
// key wait of every dialog goes through the terminal's gate, so keys typed
// at the size notice reach nothing until the resize and then all arrive;
// Ctrl-C ends the run as SIGINT does everywhere but in the editor.
#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "app/app.h"
#include "support/test_session.h"

namespace {

using test::TestSession;

constexpr std::uint8_t CTRL_C = 0x03;
constexpr std::uint8_t CTRL_Z = 0x1A;

// Keys from the start of the program to a place where a dialog waits.
struct Place {
    const char* name;
    const char* keys;
};

const Place PLACES[] = {
    {"the title", ""},
    {"the credits", " "},
    {"the main menu", "  "},
    {"the dice prompt", "  r"},
    {"the character menu", "  c"},
    {"the class menu", "  cs"},
    {"the treasure menu", "  t"},
    {"the gem count prompt", "  tgd"},
};

// Runs a whole session on the script `t` holds; the run ends as SIGHUP
// ends it when the script runs out.
int run(TestSession& t) {
    t.term.close_when_done(true, SIGHUP);
    return app::run_session(t.s());
}

// From the main menu on, the result buffer kept to look at afterwards; the
// signal that ended the run.
int run_menu(TestSession& t) {
    t.term.close_when_done(true, SIGHUP);
    try {
        app::main_menu(t.s());
    } catch (const platform::TerminalClosed& closed) {
        return closed.signal();
    }
    return 0;
}

TEST(CtrlC, EndsTheRunAsAnInterruptAtEveryMenuAndPrompt) {
    for (const auto& place : PLACES) {
        TestSession t;
        t.term.type(place.keys).key(CTRL_C).type("  q");
        EXPECT_EQ(run(t), 128 + SIGINT) << place.name;
        EXPECT_EQ(t.term.keys_left(), 3u) << place.name << ": the keys after Ctrl-C are not read";
    }
}

TEST(CtrlC, IsAnIgnoredKeyInTheEditorOnly) {
    TestSession t;
    t.term.type("tgd1\r").key(CTRL_C).type("ZZ\r").key(0x11);
    // Back from the editor, at the keep question: an interrupt again.
    t.term.key(CTRL_C);
    EXPECT_EQ(run_menu(t), SIGINT);
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_NE(t.s().buffer.text().find("ZZ"), std::string::npos) << t.s().buffer.text();
    EXPECT_EQ(t.s().buffer.text().find('\x03'), std::string::npos);
}

TEST(CtrlZ, SuspendsAnywhereAndIsNoKey) {
    TestSession t;
    t.term.key(CTRL_Z).type("t").key(CTRL_Z).type("gd1\r").key(CTRL_Z).type("Q\r").key(CTRL_Z);
    EXPECT_EQ(run_menu(t), SIGHUP);
    EXPECT_EQ(t.term.suspends(), 4);
    EXPECT_NE(t.s().buffer.text().find('Q'), std::string::npos);
    EXPECT_EQ(t.s().buffer.text().find('\x1A'), std::string::npos);
}

// At each place: the screen as it stood there, then keys typed at the size
// notice (Escape and Q, which would leave every one of these dialogs and
// then the program) that must change nothing, then the resize, after which
// they all act.
TEST(SizeNotice, KeysTypedAtItReachNoDialogUntilTheResize) {
    const std::string leave_everything = "\x1b\x1b\x1b\x1bqqq";
    for (const auto& place : PLACES) {
        TestSession before;
        before.term.type(place.keys);
        run(before);

        TestSession held;
        held.term.type(place.keys).resize(80, 24).type(leave_everything);
        EXPECT_EQ(run(held), 128 + SIGHUP) << place.name << ": a key reached a dialog behind the notice";
        EXPECT_EQ(held.term.keys_held(), leave_everything.size()) << place.name;
        for (int line = 1; line <= 25; ++line) {
            EXPECT_EQ(held.line(line), before.line(line)) << place.name << ", line " << line;
        }

        TestSession resized;
        resized.term.type(place.keys).resize(80, 24).type(leave_everything).resize(80, 25);
        EXPECT_EQ(run(resized), 0) << place.name << ": the held keys, once let through, quit";
    }
}

TEST(SizeNotice, CtrlCAtItLeavesEvenFromTheEditor) {
    TestSession t;
    t.term.type("  tgd1\r").resize(80, 24).type("abc").key(CTRL_C).resize(80, 25).type("q");
    EXPECT_EQ(run(t), 128 + SIGINT);
    EXPECT_EQ(t.term.keys_left(), 2u);
}

TEST(SizeNotice, APasteIntoTheEditorArrivesWholeAfterTheResize) {
    std::string paste;
    for (int line = 0; paste.size() < 3000; ++line) {
        paste += "LINE " + std::to_string(line) + " " + std::string(50, static_cast<char>('A' + line % 26)) + "\r";
    }
    TestSession t;
    t.term.type("tgd1\r").resize(60, 20).type(paste).resize(80, 25);
    EXPECT_EQ(run_menu(t), SIGHUP);
    EXPECT_EQ(t.term.keys_held(), 0u);
    std::string expected = paste;
    for (char& c : expected) {
        if (c == '\r') c = '\n';
    }
    EXPECT_NE(t.s().buffer.text().find(expected), std::string::npos) << t.s().buffer.text();
}

}  // namespace
