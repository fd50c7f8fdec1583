/*
 * Uses a pseudo-terminal to check that TerminalModes turns off the keyboard's signal, line and
 * echo handling while it lives and puts the modes back when it is destroyed. Bytes written to the
 * master side arrive at the slave side as if typed. The refusal messages for unusable terminal
 * types are checked against the same kind of pair.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "platform/terminal_modes.h"

namespace {

// A pseudo-terminal pair: the program's side (as its standard input would
// be) and the side a terminal emulator holds.
struct Pty {
    // -1 marks a side that was not opened. The constructor gives up quietly on failure, so a test
    // must check `slave` before using the pair.
    int master = -1;
    int slave = -1;
    Pty() {
        // O_NOCTTY keeps the pair from becoming the test process's controlling terminal.
        master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
        slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    }
    ~Pty() {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    // A copy would close the same two descriptors a second time.
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;
};

termios modes_of(int fd) {
    termios t{};
    tcgetattr(fd, &t);
    return t;
}

TEST(TerminalModes, TakesTheKeyboardAtOnceAndGivesTheModesBack) {
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    const termios before = modes_of(pty.slave);
    // Without this the checks for cleared flags below could pass with nothing having been changed.
    ASSERT_TRUE(before.c_lflag & ISIG) << "a new terminal starts cooked";
    {
        platform::TerminalModes modes(pty.slave);
        EXPECT_TRUE(modes.found());
        const termios now = modes_of(pty.slave);
        EXPECT_FALSE(now.c_lflag & ISIG) << "Ctrl-C, Ctrl-Z and Ctrl-\\ are keys, not signals";
        EXPECT_FALSE(now.c_lflag & ICANON);
        EXPECT_FALSE(now.c_lflag & ECHO);
        EXPECT_FALSE(now.c_iflag & IXON) << "Ctrl-Q and Ctrl-S reach the program";
        EXPECT_FALSE(now.c_iflag & ICRNL) << "Enter typed early still reads as Enter";
        EXPECT_TRUE(now.c_oflag & OPOST) << "a message written meanwhile keeps its line ends";

        // A Ctrl-C typed now waits to be read as a byte.
        const char typed[] = {0x03, 0x1C, 0x1A};
        ASSERT_EQ(write(pty.master, typed, sizeof typed), static_cast<ssize_t>(sizeof typed));
        char got[3] = {};
        ASSERT_EQ(read(pty.slave, got, sizeof got), static_cast<ssize_t>(sizeof got));
        EXPECT_EQ(std::string(got, 3), std::string(typed, 3));
    }
    // Read after the inner block has ended, since it is the destructor that restores the modes.
    const termios after = modes_of(pty.slave);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    EXPECT_EQ(after.c_iflag, before.c_iflag);
}

TEST(TerminalModes, NotATerminalIsLeftAlone) {
    int fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    platform::TerminalModes modes(fd);
    EXPECT_FALSE(modes.found());
    close(fd);
}

TEST(TerminalRefusal, NamesTheTermAndWhatToDo) {
    const std::string to_do = "; run talewright in a terminal such as xterm, or set TERM";
    struct Case {
        const char* term;
        std::optional<std::string> refusal;
    };
    // A null `term` stands for TERM not being set, which has a message different from that for an
    // empty one; nullopt means the type is accepted.
    const Case cases[] = {
        {"dumb", "terminal type 'dumb' cannot place the cursor" + to_do},
        {"nosuchterm", "terminal type 'nosuchterm' is not known here" + to_do},
        {"", "TERM is empty, so talewright cannot place the cursor" + to_do},
        {nullptr, "TERM is not set, so talewright cannot place the cursor" + to_do},
        {"xterm-256color", std::nullopt},
        {"vt100", std::nullopt},
        {"linux", std::nullopt},
    };
    Pty pty;
    ASSERT_GE(pty.slave, 0);
    for (const auto& c : cases) {
        // Streaming a null character pointer is undefined, hence the replacement text.
        EXPECT_EQ(platform::terminal_refusal(c.term, pty.slave), c.refusal) << (c.term ? c.term : "(unset)");
    }
}

}  // namespace
