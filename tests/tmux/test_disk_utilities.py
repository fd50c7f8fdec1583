"""(D) and (F) from the main menu, in a real terminal."""
import os
import signal
import sys
import tempfile

import harness

PROGRAM = sys.argv[1]


def test_change_save_directory():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = os.path.realpath(tmp)
        os.makedirs(os.path.join(tmp, "Data"))
        with harness.Session(PROGRAM, cwd=tmp) as s:
            harness.to_main_menu(s)
            s.keys("d")
            s.wait_text(22, 1, "OLD DIRECTORY:")
            s.wait_text(23, 1, tmp)
            s.wait_text(24, 1, "NEW DIRECTORY:")
            s.type("Nowhere")
            s.keys("Enter")
            s.wait_text(22, 1, "DIRECTORY DOESN'T EXIST!")
            s.keys("Enter")
            s.wait_text(14, 21, "(D) CHANGE SAVE DIRECTORY")
            s.keys("d")
            s.wait_text(23, 1, tmp)
            s.type("Data/")
            s.keys("Enter")
            s.wait_for(lambda: s.line(22) == "", "the menu after the change")
            s.wait_text(14, 21, "(D) CHANGE SAVE DIRECTORY")
            s.keys("d")
            s.wait_text(22, 1, "OLD DIRECTORY:")
            s.wait_for(lambda: s.line(23) == "Data", "OLD DIRECTORY showing Data")
            s.keys("Escape")
            s.wait_for(lambda: s.line(22) == "", "the menu after Escape")
            s.keys("q")
            if s.wait_exit() != 0:
                raise harness.Failure("exit status not 0")


STAND_IN = """if [ -t 0 ] && [ -t 1 ]; then tty=yes; else tty=no; fi
printf 'STAND-IN FORMAT %s ON A TERMINAL: %s\\n' "$*" "$tty"
printf 'PRESS ENTER TO FORMAT'
read answer
printf '%s|%s|%s|%s\\n' "$#" "$*" "$answer" "$(pwd)" > "$RECORD"
"""


def test_format_data_disk():
    with tempfile.TemporaryDirectory() as tmp:
        tmp = os.path.realpath(tmp)
        dos = os.path.join(tmp, "dos")
        os.makedirs(dos)
        harness.write_program(os.path.join(dos, "FORMAT.COM"), STAND_IN)
        record = os.path.join(tmp, "record")
        with harness.Session(PROGRAM, cwd=tmp, env={"RECORD": record}) as s:
            harness.to_main_menu(s)
            # Escape at the warning runs nothing.
            harness.walk_to_format_warning(s, dos)
            s.keys("Escape")
            s.wait_text(8, 21, "(C)HARACTER GENERATION")
            if os.path.exists(record):
                raise harness.Failure("the format program ran after Escape")

            harness.walk_to_format_warning(s, "dos/", drive="b", density="l")
            s.wait_text(10, 9, "WARNING WARNING WARNING WARNING WARNING WARNING WARNING WARNING")
            s.wait_text(12, 9, "DO NOT PLACE IMPORTANT INFORMATION (LIKE THE PROGRAM DISKS) INTO")
            s.keys("Enter")
            s.wait_anywhere("STAND-IN FORMAT B:/4 ON A TERMINAL: yes")
            s.wait_anywhere("PRESS ENTER TO FORMAT")
            s.type("yes")
            s.keys("Enter")
            s.wait_text(8, 21, "(C)HARACTER GENERATION")
            s.wait_for(lambda: not any("STAND-IN" in l for l in s.screen()), "the menu redrawn on a clean screen")
            with open(record) as f:
                got = f.read().strip()
            if got != "1|B:/4|yes|%s" % tmp:
                raise harness.Failure("the format program recorded %r" % got)

            # The menu still takes keys, and the terminal is back in our
            # modes: cursor keys decoded, Ctrl-Q not taken as flow control.
            s.keys("x")
            s.wait_text(13, 21, "(X) EXTRA LINE FEED:Y")
            harness.gems_in_editor(s, 1)
            s.keys("End")
            s.wait_for(lambda: s.cursor()[0] > 10 and s.cursor()[1] == 1, "End to reach the end of the gem line")
            s.keys("Down")
            s.wait_for(lambda: s.cursor()[:2] == (1, 2), "Down to the start of the next line")
            s.keys("Home")  # at column 1, Home goes up a line
            s.wait_for(lambda: s.cursor()[:2] == (1, 1), "Home to go up a line")
            harness.leave_editor_unkept(s)
            harness.quit_from_submenu(s)
            if "-icanon" in s.stty() or "-echo " in s.stty():
                raise harness.Failure("terminal not restored: %s" % s.stty())


# A format program that starts a program of its own, which does not give way
# to SIGTERM, and waits for the user.
STARTS_ANOTHER = """echo $$ > "$RECORD.child"
sh -c 'trap "" TERM; echo $$ > "$RECORD.grandchild"; while :; do sleep 1; done' &
printf 'STAND-IN FORMAT RUNNING'
read answer
"""


def gone(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def test_a_signal_that_ends_the_program_ends_the_format_program_and_what_it_started():
    # A stop signal (the program ends itself) and one that ends it outright
    # (the program gives the terminal back and dies of it).
    for sig in (signal.SIGTERM, signal.SIGUSR1):
        run_format_and_signal(sig)


def run_format_and_signal(sig):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = os.path.realpath(tmp)
        harness.write_program(os.path.join(tmp, "FORMAT.COM"), STARTS_ANOTHER)
        record = os.path.join(tmp, "record")
        with harness.Session(PROGRAM, cwd=tmp, env={"RECORD": record}) as s:
            harness.to_main_menu(s)
            harness.walk_to_format_warning(s, tmp)
            s.keys("Enter")
            s.wait_anywhere("STAND-IN FORMAT RUNNING")
            s.wait_for(lambda: os.path.exists(record + ".grandchild") and os.path.getsize(record + ".grandchild") > 0,
                       "the format program's own program started")
            pids = [int(open(record + which).read()) for which in (".child", ".grandchild")]
            if any(gone(p) for p in pids):
                raise harness.Failure("the stand-in's processes are not running")
            for p in s.program_pids():
                os.kill(p, sig)
            status = s.wait_exit()
            if status != 128 + sig:
                raise harness.Failure("%s: exit status %d" % (sig.name, status))
            # Whatever is left of the group is gone by the time the program
            # has ended (it waits for the group).
            left = [p for p in pids if not gone(p)]
            if left:
                raise harness.Failure("%s: still running after the program ended: %s" % (sig.name, left))
            if "-icanon" in s.stty() or "-echo " in s.stty():
                raise harness.Failure("%s: terminal not restored: %s" % (sig.name, s.stty()))

if __name__ == "__main__":
    harness.run([test_change_save_directory, test_format_data_disk,
                 test_a_signal_that_ends_the_program_ends_the_format_program_and_what_it_started])
