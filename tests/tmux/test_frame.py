"""The program frame in a real terminal: title, credits, main menu, the two
switches, a dice roll, quitting, and the terminal given back sane."""
import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

MENU = [
    (8, "(C)HARACTER GENERATION"), (9, "(T)REASURE GENERATION"), (10, "(R)OLL DICE"),
    (11, "(U)SE VORNHALT:N"), (12, "(F)ORMAT DATA DISK"), (13, "(X) EXTRA LINE FEED:N"),
    (14, "(D) CHANGE SAVE DIRECTORY"), (15, "(Q)UIT TALEWRIGHT #2"),
]


def modes_restored(stty):
    words = stty.replace(";", " ").split()
    return "echo" in words and "icanon" in words and "-echo" not in words and "-icanon" not in words


def test_menu_switches_dice_and_quit():
    with harness.Session(PROGRAM) as s:
        s.wait_text(11, 34, "TALEWRIGHT #2")
        s.wait_text(9, 27, "\u2554" + "\u2550" * 25 + "\u2557")
        s.wait_text(2, 38, "*TW*")
        s.keys("Space")
        s.wait_text(1, 37, "CREDITS")
        for line, column, text in [(4, 37, "DESIGN"), (8, 30, "ORIGINAL PROGRAMMING"), (12, 33, "PC PROGRAMMING"),
                                   (16, 35, "DEVELOPMENT"), (20, 35, "Version 1.2"),
                                   (25, 28, "PRESS ANY KEY TO CONTINUE")]:
            s.wait_text(line, column, text)
        s.keys("Space")
        for line, text in MENU:
            s.wait_text(line, 21, text)
        _, _, visible = s.cursor()
        assert not visible, "the cursor must be hidden at the menu"

        s.keys("u")
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")
        s.keys("X")
        s.wait_text(13, 21, "(X) EXTRA LINE FEED:Y")
        s.keys("x")
        s.wait_text(13, 21, "(X) EXTRA LINE FEED:N")
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")

        s.keys("r")
        s.wait_text(22, 1, "ROLL WHAT DICE ( <#*>#D#<+#> )?")
        s.wait_text(21, 1, "\u2550" * 80)
        s.type("3D6")
        s.keys("Enter")
        s.wait_text(25, 76, "<CR>")
        roll = int(s.line(22))
        assert 3 <= roll <= 18, roll
        s.keys("Enter")
        s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
        s.wait_for(lambda: s.line(22) == "", "the status area cleared")
        s.keys("q")
        assert s.wait_exit() == 0
        assert modes_restored(s.stty()), s.stty()


def test_extended_keys_and_escape_are_ignored_at_the_menu():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        s.keys("Escape", "Up", "Home", "NPage", "DC", "F1")
        s.type("\u00e9")  # a non-ASCII character is swallowed whole
        s.keys("u")
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")
        s.keys("Q")
        assert s.wait_exit() == 0


def test_sigterm_ends_cleanly_and_restores_the_terminal():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        targets = s.program_pids()
        assert targets, "program not found"
        for p in targets:
            os.kill(p, signal.SIGTERM)
        status = s.wait_exit()
        assert status == 128 + signal.SIGTERM, "exit status %d" % status
        assert modes_restored(s.stty()), s.stty()


def test_crash_gives_the_terminal_back():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        for p in s.program_pids():
            os.kill(p, signal.SIGSEGV)
        status = s.wait_exit()
        assert status == 128 + signal.SIGSEGV, "exit status %d" % status
        assert modes_restored(s.stty()), s.stty()


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def test_idle_menu_uses_next_to_no_processor_time():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        pid = s.program_pids()[0]
        before = cpu_ticks(pid)
        time.sleep(3)
        used = cpu_ticks(pid) - before
        ticks_per_second = os.sysconf("SC_CLK_TCK")
        assert used <= ticks_per_second * 3 // 20, "used %d ticks in 3 s" % used  # under 5 %


def test_hang_up_ends_the_program():
    s = harness.Session(PROGRAM)
    try:
        harness.to_main_menu(s)
        pid = s.program_pids()[0]
    finally:
        s.close()
    deadline = time.time() + 5
    while time.time() < deadline and os.path.exists("/proc/%d" % pid):
        with open("/proc/%d/stat" % pid) as f:
            if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                break
        time.sleep(0.05)
    alive = os.path.exists("/proc/%d" % pid)
    if alive:
        with open("/proc/%d/stat" % pid) as f:
            alive = f.read().rsplit(")", 1)[1].split()[0] != "Z"
    assert not alive, "the program still runs after its terminal went away"


def test_small_terminal_waits_for_a_resize():
    with harness.Session(PROGRAM, width=60, height=20) as s:
        s.wait_anywhere("TALEWRIGHT NEEDS 80X25.")
        s._tmux("resize-window", "-x", "80", "-y", "25")
        s.wait_text(11, 34, "TALEWRIGHT #2")
        s.keys("Space")
        s.wait_text(1, 37, "CREDITS")
        s.keys("Space")
        s.wait_text(8, 21, "(C)HARACTER GENERATION")
        s.keys("q")
        assert s.wait_exit() == 0


if __name__ == "__main__":
    harness.run([test_menu_switches_dice_and_quit, test_extended_keys_and_escape_are_ignored_at_the_menu,
                 test_sigterm_ends_cleanly_and_restores_the_terminal, test_crash_gives_the_terminal_back,
                 test_idle_menu_uses_next_to_no_processor_time,
                 test_hang_up_ends_the_program, test_small_terminal_waits_for_a_resize])
