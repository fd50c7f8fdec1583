"""Drives the built program in a real terminal through tmux.

Each Session runs the program in its own tmux server (its own socket), so
tests never see each other. Screens are polled until the expected text
appears, with a time limit; on failure the screen is shown.
"""
import os
import shutil
import shlex
import subprocess
import sys
import tempfile
import time

DEFAULT_TIMEOUT = 10.0

# Without tmux there is no real terminal to drive: the test is skipped, as
# CTest's SKIP_RETURN_CODE (77) reports it, neither passed nor failed.
if shutil.which("tmux") is None:
    print("SKIPPED: tmux is not installed")
    sys.exit(77)


class Failure(Exception):
    pass


class Session:
    def __init__(self, program, cwd=None, env=None, width=80, height=25, term="tmux-256color"):
        self.socket = "tw-test-%d-%d" % (os.getpid(), int(time.time() * 1000) % 100000)
        self.status_file = tempfile.NamedTemporaryFile(prefix="tw-exit-", delete=False).name
        self.stty_file = self.status_file + ".stty"
        os.unlink(self.status_file)
        variables = {"TERM": term, "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
        variables.update(env or {})
        assignments = " ".join("%s=%s" % (k, shlex.quote(v)) for k, v in variables.items())
        # After the program ends, record its exit status and the terminal's
        # modes, then keep the pane open so the test can read them.
        command = (
            "cd %s && env %s %s; echo $? > %s; stty -a > %s 2>&1; sleep 600"
            % (shlex.quote(cwd or os.getcwd()), assignments, shlex.quote(os.path.abspath(program)),
               shlex.quote(self.status_file), shlex.quote(self.stty_file))
        )
        self._tmux("new-session", "-d", "-x", str(width), "-y", str(height), command)

    def _tmux(self, *args, check=True):
        result = subprocess.run(["tmux", "-L", self.socket, "-f", "/dev/null"] + list(args),
                                capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure("tmux %s failed: %s" % (args[0], result.stderr))
        return result.stdout

    def keys(self, *keys):
        """tmux key names (Enter, Escape, Up, C-q, NPage, DC ...) or plain words."""
        self._tmux("send-keys", *keys)

    def type(self, text):
        self._tmux("send-keys", "-l", text)

    def screen(self):
        return self._tmux("capture-pane", "-p").rstrip("\n").split("\n")

    def screen_with_colours(self):
        return self._tmux("capture-pane", "-p", "-e")

    def line(self, n):
        """Screen line n (1-25), trailing blanks removed."""
        lines = self.screen()
        return lines[n - 1].rstrip() if n - 1 < len(lines) else ""

    def cursor(self):
        x, y, flag = self._tmux("display", "-p", "#{cursor_x},#{cursor_y},#{cursor_flag}").strip().split(",")
        return int(x) + 1, int(y) + 1, flag == "1"

    def dump(self):
        return "\n".join("%2d|%s" % (i + 1, l) for i, l in enumerate(self.screen()))

    def wait_for(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if predicate():
                return
            time.sleep(0.05)
        raise Failure("timed out waiting for %s; screen:\n%s" % (what, self.dump()))

    def wait_text(self, line, column, text, timeout=DEFAULT_TIMEOUT):
        """Waits until `text` stands at (column, line), both 1-based."""
        def found():
            l = self.screen()
            return line - 1 < len(l) and l[line - 1][column - 1:column - 1 + len(text)] == text
        self.wait_for(found, "%r at column %d, line %d" % (text, column, line), timeout)

    def wait_anywhere(self, text, timeout=DEFAULT_TIMEOUT):
        self.wait_for(lambda: any(text in l for l in self.screen()), repr(text), timeout)

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if os.path.exists(self.status_file) and os.path.exists(self.stty_file):
                with open(self.status_file) as f:
                    status = f.read().strip()
                if status:
                    time.sleep(0.2)
                    return int(status)
            time.sleep(0.05)
        raise Failure("the program did not end; screen:\n%s" % self.dump())

    def stty(self):
        with open(self.stty_file) as f:
            return f.read()

    def program_pids(self):
        """Processes started from the pane's shell (the program under test)."""
        shell = self._tmux("display", "-p", "#{pane_pid}").strip()
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/stat" % entry) as f:
                    fields = f.read().rsplit(")", 1)[1].split()
                with open("/proc/%s/cmdline" % entry, "rb") as f:
                    command = f.read().split(b"\0")[0]
            except OSError:
                continue
            if fields[1] == shell and not command.endswith(b"sleep"):
                pids.append(int(entry))
        return pids

    def close(self):
        self._tmux("kill-server", check=False)
        for f in (self.status_file, self.stty_file):
            if os.path.exists(f):
                os.unlink(f)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Scratch:
    """A fresh directory to run the program in, with a printer file inside
    it; removed with everything in it afterwards."""

    def __init__(self, prefix="tw-"):
        self.prefix = prefix

    def __enter__(self):
        self.path = tempfile.mkdtemp(prefix=self.prefix)
        self.printer = os.path.join(self.path, "printer.out")
        open(self.printer, "wb").close()
        return self

    def __exit__(self, *exc):
        shutil.rmtree(self.path, ignore_errors=True)

    def session(self, program, **kwargs):
        """The program started in this directory, printing into its file."""
        return Session(program, cwd=self.path, env={"TALEWRIGHT_PRINTER": self.printer}, **kwargs)


def run(tests):
    """Runs test functions, prints a closing count, exits non-zero on failure."""
    passed = failed = 0
    for test in tests:
        try:
            test()
            passed += 1
            print("ok   %s" % test.__name__)
        except Exception as e:  # report every failure, go on with the rest
            failed += 1
            print("FAIL %s: %s" % (test.__name__, e))
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


def to_main_menu(s):
    """From a fresh start: past the title and credits screens to the main menu."""
    s.wait_text(11, 34, "TALEWRIGHT #2")
    s.keys("Space")
    s.wait_text(1, 37, "CREDITS")
    s.keys("Space")
    s.wait_text(8, 21, "(C)HARACTER GENERATION")


def write_program(path, script):
    """An executable shell script at `path`: `#!/bin/sh`, then `script`."""
    with open(path, "w") as f:
        f.write("#!/bin/sh\n" + script.rstrip("\n") + "\n")
    os.chmod(path, 0o755)


def walk_to_format_warning(s, directory, drive="a", density="h"):
    """From the main menu: (F), the drive and density letters, and
    `directory` typed and entered as the format program's home; waits for
    the warning that names the drive."""
    s.keys("f")
    s.wait_text(22, 1, "PLEASE ENTER DRIVE LETTER TO BE FORMATTED (A/B):")
    s.keys(drive)
    s.wait_text(22, 1, "FORMAT USING L=LOW DENSITY OR H=HIGH DENSITY?")
    s.keys(density)
    s.wait_text(22, 1, "PLEASE ENTER DIRECTORY WHERE FORMAT.COM (OR .EXE) RESIDES:")
    s.type(directory)
    s.keys("Enter")
    s.wait_text(10, 9, "WARNING WARNING")
    s.wait_text(14, 9, "DRIVE %s. ALL DATA ON THE DISK WILL BE DESTROYED." % drive.upper())


def answer(s, prompt, text):
    """Waits for `prompt` on the status line, types `text` and Enter."""
    s.wait_for(lambda: s.line(22).startswith(prompt), "the prompt %r" % prompt)
    s.type(text)
    s.keys("Enter")


TYPED_SCORES = ["15", "10", "11", "12", "14", "9"]


def wait_character_menu(s):
    """The character menu, from its first entry to its last."""
    s.wait_text(9, 21, "(S)INGLE-CLASSED CHARACTER")
    s.wait_text(13, 21, "(Q)UIT")


def generate_typed_fighter(s, race_key, level, name):
    """From the character menu: a male lawful good fighter of the race on
    `race_key` and of `level`, with TYPED_SCORES typed, named `name`."""
    s.keys("s")
    s.wait_text(8, 21, "(C) FIGHTER")
    s.keys("c")
    s.wait_anywhere("(G) HUMAN")
    s.keys(race_key)
    s.wait_text(10, 21, "(A) MALE")
    s.keys("a")
    answer(s, "ENTER STRENGTH (A=ACCEPT, M=MANUAL):", "m")
    for ability, score in zip(["STRENGTH", "INTELLIGENCE", "WISDOM", "DEXTERITY", "CONSTITUTION", "CHARISMA"],
                              TYPED_SCORES):
        answer(s, "ENTER %s (3-18):" % ability, score)
    answer(s, "ENTER LEVEL FOR FIGHTER (1-", str(level))
    s.wait_text(6, 21, "(A) LAWFUL GOOD")
    s.keys("a")
    answer(s, "ENTER CHARACTER NAME:", name)


EDITOR_HELP_24 = "   (CTRL-Q) QUIT   (<CR>) LINEFEED   ANYTHING ELSE TO INSERT?"


def gems_in_editor(s, count):
    """From the main menu: the treasure menu, `count` detailed gems, and the
    editor open on them."""
    s.keys("t")
    s.wait_text(14, 21, "(Q)UIT")
    s.keys("g")
    s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
    s.keys("d")
    s.wait_text(22, 1, "HOW MANY GEMS (1-100)?")
    s.type(str(count))
    s.keys("Enter")
    s.wait_text(24, 1, EDITOR_HELP_24)


def to_save_prompt(s, kind="TREASURE"):
    """Ctrl-Q in the editor and Yes to keeping the TREASURE or CHARACTER:
    at the save prompt."""
    s.keys("C-q")
    s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS %s(Y/N)?" % kind)
    s.keys("y")
    s.wait_text(22, 1, "SAVE %s AS:" % kind)


def keep_treasure_as(s, name):
    """Ctrl-Q in the editor, Yes to keeping, and `name` typed and entered at
    the save prompt."""
    to_save_prompt(s)
    s.type(name)
    s.keys("Enter")


def leave_editor_unkept(s):
    """Ctrl-Q, then No to keeping and to printing: back at the treasure menu."""
    s.keys("C-q")
    s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
    s.keys("n")
    s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
    s.keys("n")
    s.wait_text(14, 21, "(Q)UIT")


def quit_from_submenu(s):
    """Q at a menu below the main menu (treasure, characters), Q at the main
    menu; the program must end with 0."""
    s.keys("q")
    s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
    s.keys("q")
    status = s.wait_exit()
    if status != 0:
        raise Failure("exit status %d" % status)
