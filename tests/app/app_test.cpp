/*
 * Runs the whole program and its opening screens against a headless terminal with scripted keys.
 * The start-up tests go through app::run_program and check exit code, output and whether a
 * terminal was made at all. The screen tests call one screen function on a TestSession, queue the
 * keys first, then read back the text by column and line. The number of keys left in the queue
 * shows which screen took which key, so a script must hold enough keys to end the screen it
 * drives.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <stdexcept>

#include <sys/wait.h>
#include <unistd.h>

#include "app/app.h"
#include "support/read_stream.h"
#include "support/test_session.h"

namespace {

using test::TestSession;

// --- Start-up and exit codes -------------------------------------------------

std::string run_capturing(const app::StartOptions& options, const std::string& keys, int& code,
                          bool* terminal_made = nullptr) {
    platform::MemoryPrinter printer;
    std::FILE* out = std::tmpfile();
    // The program makes its terminal through this callback, so the flag shows whether it got as
    // far as taking the screen.
    code = app::run_program(
        [&] {
            if (terminal_made) *terminal_made = true;
            auto t = std::make_unique<platform::HeadlessTerminal>();
            t->type(keys);
            return t;
        },
        printer, out, options);
    return test::read_and_close(out);
}

TEST(StartUp, NoBufferGivesMessageAndExitCode4WithoutAScreen) {
    app::StartOptions options;
    options.fail_buffer_allocation = true;
    // Starts at a value the test does not expect, so the 4 must come from the run.
    int code = 0;
    bool terminal_made = false;
    std::string out = run_capturing(options, "", code, &terminal_made);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(out, "CAN'T ALLOCATE EDIT BUFFER\n\n");
    EXPECT_FALSE(terminal_made);
}

TEST(StartUp, QuitEndsWithExitCode0) {
    int code = -1;
    // The two spaces end the title and the credits; the q then reaches the main menu.
    std::string out = run_capturing({}, "  q", code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, "");
}

TEST(StartUp, ClosedTerminalEndsTheRunNormally) {
    platform::MemoryPrinter printer;
    int code = app::run_program(
        [] {
            auto t = std::make_unique<platform::HeadlessTerminal>();
            // Opens the dice prompt and stops in the middle of an answer, so the terminal closes
            // while a dialog is waiting for input.
            t->type("  r3d");
            t->close_when_done(true);
            return t;
        },
        printer, stdout);
    EXPECT_EQ(code, 0);
}

TEST(StartUp, StopSignalEndsTheRunWithTheShellsStatus) {
    for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
        platform::MemoryPrinter printer;
        int code = app::run_program(
            [sig] {
                auto t = std::make_unique<platform::HeadlessTerminal>();
                t->type("  u");
                t->close_when_done(true, sig);
                return t;
            },
            printer, stdout);
        // Shells report a death by signal as 128 plus its number: SIGINT, 2, gives 130 and
        // SIGTERM, 15, gives 143.
        EXPECT_EQ(code, 128 + sig) << sig;
    }
}

// Started in a directory that was removed under the shell: the program says
// so before it takes the screen, instead of saving somewhere else.
TEST(StartUp, AStartDirectoryThatIsGoneIsReportedWithoutAScreen) {
    // The working directory belongs to the whole process, so a child gives up its own and the
    // other tests keep theirs.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // Must be a writable array, as mkdtemp puts the real name over the X's.
        char gone[] = "/tmp/tw-gone-XXXXXX";
        // Status 2 marks a failed set-up, apart from 1 for a failed check. _exit leaves without
        // running the exit handlers or flushing the stdio buffers copied from the parent.
        if (mkdtemp(gone) == nullptr || chdir(gone) != 0 || rmdir(gone) != 0) _exit(2);
        bool terminal_made = false;
        std::string message;
        try {
            int code = 0;
            run_capturing({}, "  q", code, &terminal_made);
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        // If nothing was thrown the message is still empty, and the check fails.
        bool plain = message.find("current directory cannot be found") != std::string::npos;
        _exit(plain && !terminal_made ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // A child killed by a signal has no exit status, so this comes before WEXITSTATUS.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(StartUp, SaveDirectoryIsTheStartDirectory) {
    // The blank in the path shows that the name is kept whole.
    TestSession t("/tmp/Some Dir");
    EXPECT_EQ(t.s().save_directory, "/tmp/Some Dir");
    EXPECT_EQ(t.s().current_directory, "/tmp/Some Dir");
}

// --- Title and credits ----------------------------------------------------------

TEST(TitleScreen, LayoutAtItsPositions) {
    TestSession t;
    t.term.type("x");
    app::title_screen(t.s());
    EXPECT_EQ(t.at(38, 2, 4), "*TW*");
    EXPECT_EQ(t.at(27, 9, 1), "\xC9");
    EXPECT_EQ(t.at(53, 9, 1), "\xBB");
    EXPECT_EQ(t.at(28, 9, 25), std::string(25, '\xCD'));
    EXPECT_EQ(t.at(27, 19, 1), "\xC8");
    EXPECT_EQ(t.at(53, 19, 1), "\xBC");
    for (int line = 10; line <= 18; ++line) {
        EXPECT_EQ(t.at(27, line, 1), "\xBA") << line;
        EXPECT_EQ(t.at(53, line, 1), "\xBA") << line;
    }
    EXPECT_EQ(t.at(28, 11, 25), "      TALEWRIGHT #2      ");
    EXPECT_FALSE(t.screen().cursor_visible());
    for (int line : {4, 6, 7, 22, 23, 24}) EXPECT_NE(t.line(line), "") << line;
}

TEST(TitleScreen, KeyEndsItAndIsNotSeenByCredits) {
    TestSession t;
    // Two keys for two screens: one must be left after the title and none after the credits.
    t.term.type("a", 3000).type("b");
    const std::uint64_t before = t.con().random.state();
    app::title_screen(t.s());
    EXPECT_EQ(t.con().random.state(), before);  // the title's wait does not stir
    EXPECT_EQ(t.term.keys_left(), 1u);
    app::credits_screen(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(TitleScreen, GivesWayAfter40Seconds) {
    TestSession t;
    // The key is due well after the 40 seconds, so only the time limit can end the screen; the
    // second either way below allows for rounding.
    t.term.type("k", 60000);
    app::title_screen(t.s());
    EXPECT_EQ(t.term.keys_left(), 1u);  // the key is still to come
    EXPECT_GE(t.term.monotonic_ms(), 39000);
    EXPECT_LE(t.term.monotonic_ms(), 41000);
    EXPECT_EQ(t.term.waits(), 1);  // one timed wait, no waking to look at the clock
}

TEST(TitleScreen, AKeyWithoutACodeEndsItToo) {
    TestSession t;
    // Unlike the credits, which pass over a swallowed key, the title ends on it and leaves the b
    // in the queue.
    t.term.raw(platform::SWALLOWED_KEY, 500).type("b");
    app::title_screen(t.s());
    EXPECT_EQ(t.term.keys_left(), 1u);
}

TEST(CreditsScreen, TextsAtTheirPositionsAndAnyKeyEnds) {
    TestSession t;
    t.term.extended(platform::SCAN_F1).extended(platform::SCAN_DOWN);
    app::credits_screen(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);  // F1 is swallowed, Down ends it
    struct Case { int column, line; const char* text; };
    const Case cases[] = {{37, 1, "CREDITS"}, {37, 4, "DESIGN"}, {30, 8, "ORIGINAL PROGRAMMING"},
                          {33, 12, "PC PROGRAMMING"}, {35, 16, "DEVELOPMENT"}, {35, 20, "Version 1.2"},
                          {28, 25, "PRESS ANY KEY TO CONTINUE"}};
    for (const auto& c : cases) {
        // The length compared is that of the expected text, so what follows it on the line is not
        // checked.
        EXPECT_EQ(t.at(c.column, c.line, static_cast<int>(std::strlen(c.text))), c.text) << c.text;
    }
    for (int line : {5, 9, 13, 17}) EXPECT_NE(t.line(line), "") << line;
}

// --- Main menu -----------------------------------------------------------------------

const char* const MENU[] = {
    "(C)HARACTER GENERATION", "(T)REASURE GENERATION", "(R)OLL DICE", "(U)SE VORNHALT:N",
    "(F)ORMAT DATA DISK", "(X) EXTRA LINE FEED:N", "(D) CHANGE SAVE DIRECTORY", "(Q)UIT TALEWRIGHT #2",
};

TEST(MainMenu, EightLinesAtColumn21AndQuit) {
    TestSession t;
    // Escape comes first to show that it does not leave the menu. The q may follow directly
    // because it is no hex digit; a letter from a to f would be read as part of the escape.
    t.term.type("\x1bq");
    app::main_menu(t.s());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.line(8 + i), std::string(20, ' ') + MENU[i]);
    EXPECT_EQ(t.term.keys_left(), 0u);
}

TEST(MainMenu, SwitchesToggleOnlyTheirLetter) {
    TestSession t;
    // One u turns its switch on; X and x turn the other on and off again, which also shows that
    // case does not matter.
    t.term.type("u").type("X").type("x").type("Q");
    app::main_menu(t.s());
    EXPECT_TRUE(t.s().use_vornhalt);
    EXPECT_FALSE(t.s().extra_line_feed);
    EXPECT_EQ(t.line(11), std::string(20, ' ') + "(U)SE VORNHALT:Y");
    EXPECT_EQ(t.line(13), std::string(20, ' ') + "(X) EXTRA LINE FEED:N");
}

TEST(MainMenu, SwitchesAreOffAtEveryStart) {
    TestSession t;
    EXPECT_FALSE(t.s().use_vornhalt);
    EXPECT_FALSE(t.s().extra_line_feed);
}

TEST(MainMenu, DialogClearsTheScreenWhenItReturns) {
    TestSession t;
    // The r opens the dice prompt and Escape leaves it, so the main menu has to draw itself again
    // before the q.
    t.term.type("r\x1b").type("q");
    app::main_menu(t.s());
    EXPECT_EQ(t.line(21), "");  // the dice prompt's status area is gone
    EXPECT_EQ(t.line(8), std::string(20, ' ') + MENU[0]);
}

TEST(MainMenu, TreasureSetsResultKind) {
    TestSession t;
    // The t opens the treasure menu and this q leaves it; the next one ends the main menu. The
    // kind is read after both, so it must outlast the treasure menu.
    t.term.type("tq");
    t.term.type("q");
    app::main_menu(t.s());
    EXPECT_EQ(t.s().result_kind, text::ResultKind::treasure);
}

TEST(MainMenu, CharacterMenuSetsResultKindAndReturns) {
    TestSession t;
    // Starts from the other kind, so the check below can only pass if the menu sets it.
    t.s().result_kind = text::ResultKind::treasure;
    t.term.type("c");
    t.term.type("q");
    t.term.type("q");
    app::main_menu(t.s());
    EXPECT_EQ(t.term.keys_left(), 0u);
    EXPECT_EQ(t.s().result_kind, text::ResultKind::character);
    EXPECT_EQ(t.line(9), std::string(20, ' ') + MENU[1]);  // the main menu again, cleared
    EXPECT_EQ(t.line(13), std::string(20, ' ') + MENU[5]);
}

// Thousands of random keys never crash, hang or break the screen model;
// only Q ends the main menu.
TEST(MainMenu, RandomKeysNeverBreakIt) {
    // The fixed seed repeats the same keys on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 gen(20261231);
    const std::uint8_t scans[] = {0x47, 0x48, 0x49, 0x4B, 0x4D, 0x4F, 0x50, 0x51, 0x52, 0x53, 0x3B, 0x4C};
    for (int run = 0; run < 20; ++run) {
        TestSession t("/tmp", static_cast<std::uint16_t>(run));
        int keys = 0;
        for (int i = 0; i < 400; ++i) {
            // Of ten kinds, five give printable characters, two control codes, and one each an
            // extended key, Escape and Enter.
            int kind = std::uniform_int_distribution<>(0, 9)(gen);
            if (kind < 5) {
                int c = std::uniform_int_distribution<>(0x20, 0x7E)(gen);
                // A q could end the menu early and leave keys unread, which would fail the check
                // on keys_left.
                if (c == 'q' || c == 'Q' || c == 'f' || c == 'F' || c == 'd' || c == 'D' || c == 't' ||
                    c == 'T' || c == 'c' || c == 'C')
                    c = 'r';  // disk, treasure and character dialogs have tests of their own
                t.term.key(static_cast<std::uint8_t>(c));
            } else if (kind < 7) {
                int c = std::uniform_int_distribution<>(1, 31)(gen);
                if (c == 0x03) c = 0x01;  // Ctrl-C ends the run, as its own tests show
                t.term.key(static_cast<std::uint8_t>(c));
            } else if (kind < 8) {
                // The bounds are the first and last index of the twelve scan codes and must follow
                // the table's size.
                t.term.extended(scans[std::uniform_int_distribution<>(0, 11)(gen)]);
            } else if (kind < 9) {
                t.term.key(27);
            } else {
                t.term.key(13);
            }
            ++keys;
        }
        // Leave whatever dialog is open, then quit.
        for (int i = 0; i < 30; ++i) t.term.key(27);
        // The main menu ignores Escape, so the spare ones do no harm and the q arrives there.
        t.term.type("q");
        // That this returns at all is the test for a hang.
        app::main_menu(t.s());
        EXPECT_EQ(t.term.keys_left(), 0u) << "run " << run;
        EXPECT_GE(t.screen().cursor_column(), 1);
        EXPECT_LE(t.screen().cursor_column(), 80);
        EXPECT_GE(t.screen().cursor_line(), 1);
        EXPECT_LE(t.screen().cursor_line(), 25);
        EXPECT_TRUE(t.con().screen_mode());
        // The last entry must still stand on its line, 8 + 7, whatever the dialogs wrote before.
        EXPECT_EQ(t.line(15), std::string(20, ' ') + MENU[7]);
    }
}

}  // namespace
