"""A new user's first minute in a real terminal: a window of 80x24 says what
it needs and how to go on, Ctrl-C leaves from it and from every menu with
the shell's status for an interrupt and the terminal as it was, keys typed
at the notice wait for the resize (a paste arrives whole), Ctrl-Z and `fg`
from an interactive shell bring the editor back as it was, control keys
typed while the program starts are keys, terminals that cannot place the
cursor are refused by name, and NO_COLOR draws without colour."""
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

NOTICE_24 = ["TALEWRIGHT NEEDS 80X25.", "THIS ONE HAS 80X24.", "ENLARGE THE WINDOW, OR PRESS CTRL-C TO LEAVE."]


def sane(stty):
    """The modes a shell's terminal has: line editing, echo, signal keys,
    flow control, CR to NL and output processing all on."""
    words = stty.replace(";", " ").split()
    wanted = ["icanon", "echo", "isig", "icrnl", "ixon", "opost"]
    return all(w in words and "-" + w not in words for w in wanted)


def notice(s):
    return [s.line(n) for n in range(1, 6) if s.line(n)]


def alive(s):
    return bool(s.program_pids())


def test_an_80x24_window_says_what_to_do_and_ctrl_c_leaves():
    with harness.Session(PROGRAM, width=80, height=24) as s:
        s.wait_anywhere(NOTICE_24[-1])
        s.wait_for(lambda: notice(s) == NOTICE_24, "the notice, and no resize offered inside tmux")
        s.keys("C-c")
        status = s.wait_exit()
        assert status == 130, "exit status %d" % status
        assert sane(s.stty()), s.stty()


def test_ctrl_c_ends_the_program_at_menus_and_prompts():
    places = [
        ("the title", lambda s: s.wait_text(11, 34, "TALEWRIGHT #2")),
        ("the main menu", harness.to_main_menu),
        ("the dice prompt", lambda s: (harness.to_main_menu(s), s.keys("r"),
                                       s.wait_anywhere("ROLL WHAT DICE"))),
        ("the keep question after the editor", lambda s: (harness.to_main_menu(s), harness.gems_in_editor(s, 2),
                                                          s.keys("C-q"),
                                                          s.wait_anywhere("KEEP THIS TREASURE(Y/N)?"))),
    ]
    for name, reach in places:
        with harness.Session(PROGRAM) as s:
            reach(s)
            s.keys("C-c")
            status = s.wait_exit()
            assert status == 130, "%s: exit status %d" % (name, status)
            assert sane(s.stty()), "%s: %s" % (name, s.stty())


def test_ctrl_c_in_the_editor_is_ignored_and_ctrl_s_does_not_freeze():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        harness.gems_in_editor(s, 1)
        s.keys("C-c", "C-s")
        s.type("XY")
        s.wait_for(lambda: s.line(1).startswith("XY"), "the keys after Ctrl-C and Ctrl-S typed into the text")
        harness.leave_editor_unkept(s)
        harness.quit_from_submenu(s)


def test_the_resize_offer_sends_the_request_and_the_notice_stays():
    # As xterm itself: TERM says xterm and no multiplexer is named.
    with harness.Session(PROGRAM, width=80, height=24, term="xterm-256color", env={"TMUX": ""}) as s:
        out = tempfile.NamedTemporaryFile(prefix="tw-pane-", delete=False).name
        try:
            s.wait_anywhere("PRESS CTRL-R TO ASK THE TERMINAL FOR 80X25.")
            s._tmux("pipe-pane", "-o", "cat >> %s" % shlex.quote(out))
            s.keys("C-r")
            s.wait_anywhere("ASKED. IF THE WINDOW KEEPS ITS SIZE, ENLARGE IT BY HAND.")
            s.wait_for(lambda: b"\x1b[8;25;80t" in open(out, "rb").read(), "the resize request written")
            # tmux keeps its size: the notice stays, with what it said.
            assert notice(s)[:3] == NOTICE_24, s.dump()
            s._tmux("resize-window", "-x", "80", "-y", "25")
            s.wait_text(11, 34, "TALEWRIGHT #2")
            s.keys("Space")
            s.wait_text(1, 37, "CREDITS")
        finally:
            os.unlink(out)


def test_keys_typed_at_the_notice_in_the_wizard_reach_nothing_until_the_resize():
    with harness.Session(PROGRAM) as s:
        harness.to_main_menu(s)
        s.keys("c")
        s.wait_text(9, 21, "(S)INGLE-CLASSED CHARACTER")
        s.keys("s")
        s.wait_text(8, 21, "(C) FIGHTER")
        s._tmux("resize-window", "-x", "80", "-y", "24")
        s.wait_anywhere(NOTICE_24[-1])
        # Back out of the class menu and the character menu, and quit: each
        # key apart, so that no Escape and letter make one Alt-key.
        for key in ("Escape", "Escape", "q", "q"):
            s.keys(key)
            time.sleep(0.15)
        time.sleep(0.5)
        assert alive(s), "a key typed at the notice reached a dialog behind it"
        assert notice(s) == NOTICE_24, s.dump()
        s._tmux("resize-window", "-x", "80", "-y", "25")
        status = s.wait_exit()
        assert status == 0, "exit status %d" % status


def test_a_paste_at_the_notice_reaches_the_editor_whole_after_the_resize():
    lines = ["PASTE %02d " % n + chr(ord("A") + n) * 40 for n in range(20)]
    paste = "\n".join(lines) + "\n"
    assert len(paste) >= 1000
    with harness.Scratch("tw-paste-") as scratch, scratch.session(PROGRAM) as s:
        harness.to_main_menu(s)
        harness.gems_in_editor(s, 1)
        s._tmux("resize-window", "-x", "80", "-y", "24")
        s.wait_anywhere(NOTICE_24[-1])
        s._tmux("set-buffer", "--", paste)
        s._tmux("paste-buffer")  # line ends as Enter, as a terminal pastes
        time.sleep(0.5)
        s._tmux("resize-window", "-x", "80", "-y", "25")
        s.wait_anywhere(lines[19])
        harness.keep_treasure_as(s, "paste")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        with open(os.path.join(scratch.path, "PASTE.TRS"), "rb") as f:
            text = f.read().replace(b"\r\n", b"\n").decode("latin-1")
        assert text.startswith(paste), text[:1200]
        s.keys("n")
        harness.quit_from_submenu(s)


class ShellSession(harness.Session):
    """An interactive shell with job control in the pane, the program started
    from it as a user starts it."""

    def __init__(self, cwd):
        self.socket = "tw-shell-%d-%d" % (os.getpid(), int(time.time() * 1000) % 100000)
        self.status_file = self.stty_file = os.devnull
        self.cwd = cwd
        command = ("cd %s && env -i PATH=%s HOME=%s TERM=tmux-256color LANG=C.UTF-8 LC_ALL=C.UTF-8 "
                   "PS1='$ ' TALEWRIGHT_PRINTER=%s bash --norc --noprofile -i"
                   % (shlex.quote(cwd), shlex.quote(os.environ.get("PATH", "/usr/bin:/bin")),
                      shlex.quote(cwd), shlex.quote(os.path.join(cwd, "printer.out"))))
        self._tmux("new-session", "-d", "-x", "80", "-y", "25", command)
        self.wait_for(lambda: self.line(1).startswith("$"), "the shell's prompt")

    def command(self, line):
        self.type(line)
        self.keys("Enter")

    def close(self):
        self._tmux("kill-server", check=False)


def program_state(pid):
    with open("/proc/%d/stat" % pid) as f:
        return f.read().rsplit(")", 1)[1].split()[0]


def find_program(s, timeout=5.0):
    deadline = time.time() + timeout
    while time.time() < deadline:
        shell = s._tmux("display", "-p", "#{pane_pid}").strip()
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    with open("/proc/%s/stat" % entry) as f:
                        parent = f.read().rsplit(")", 1)[1].split()[1]
                    with open("/proc/%s/cmdline" % entry, "rb") as f:
                        command = f.read().split(b"\0")[0]
                except OSError:
                    continue
                if parent == shell and command.endswith(b"talewright"):
                    return int(entry)
        time.sleep(0.01)
    raise harness.Failure("the program did not start; screen:\n%s" % s.dump())


def test_ctrl_z_and_fg_in_the_editor_give_the_same_screen_and_text():
    with harness.Scratch("tw-suspend-") as scratch, ShellSession(scratch.path) as s:
        s.command(shlex.quote(PROGRAM))
        harness.to_main_menu(s)
        harness.gems_in_editor(s, 2)
        s.type("KEPT ")
        s.wait_for(lambda: s.line(1).startswith("KEPT "), "typed text in the editor")
        before, cursor = s.screen_with_colours(), s.cursor()
        pid = find_program(s)

        # Ctrl-Z, SIGTSTP from kill, and SIGSTOP (whose SIGCONT repaints).
        for stop in ("C-z", signal.SIGTSTP, signal.SIGSTOP):
            if stop == "C-z":
                s.keys("C-z")
            else:
                os.kill(pid, stop)
            s.wait_anywhere("Stopped")
            assert program_state(pid) == "T", program_state(pid)
            s.wait_for(lambda: s.line(25).startswith("$") or any(l.startswith("$") for l in s.screen()),
                       "the shell's prompt while the program is stopped")
            s.command("fg")
            s.wait_for(lambda: s.screen_with_colours() == before and s.cursor() == cursor,
                       "the editor repainted as it was after %s" % stop)
        s.type("AGAIN ")
        s.wait_for(lambda: s.line(1).startswith("KEPT AGAIN "), "typing goes on in the same text")
        harness.keep_treasure_as(s, "kept")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        with open(os.path.join(scratch.path, "KEPT.TRS"), "rb") as f:
            assert f.read().startswith(b"KEPT AGAIN ")
        s.keys("n")
        s.wait_text(14, 21, "(Q)UIT")
        s.keys("q")
        s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
        s.keys("q")
        s.wait_for(lambda: any(l.startswith("$") for l in s.screen()), "the shell's prompt again")
        s.command("echo status $?; stty -a | tr '\\n' ' ' | head -c 2000; echo")
        s.wait_anywhere("status 0")


def test_ctrl_z_while_a_child_program_runs_stops_both_and_fg_goes_on():
    with harness.Scratch("tw-child-") as scratch, ShellSession(scratch.path) as s:
        harness.write_program(os.path.join(scratch.path, "FORMAT.COM"),
                              'echo "FORMAT RUNNING $1"; read answer; echo "FORMAT GOT $answer"; sleep 0.3')
        s.command(shlex.quote(PROGRAM))
        harness.to_main_menu(s)
        harness.walk_to_format_warning(s, scratch.path)
        s.keys("Enter")
        s.wait_anywhere("FORMAT RUNNING A:")
        pid = find_program(s)
        s.keys("C-z")
        s.wait_anywhere("Stopped")
        assert program_state(pid) == "T", "the program went on while its child was stopped"
        s.command("fg")
        s.type("yes")
        s.keys("Enter")
        s.wait_anywhere("FORMAT GOT yes")
        s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
        s.keys("q")
        s.wait_for(lambda: any(l.startswith("$") for l in s.screen()[-3:]), "the shell's prompt again")


def keyboard_taken(s, timeout=5.0):
    """Waits until the pane's terminal has its signal keys off: the first
    thing the program does. (Before it, from exec on, only the loader runs;
    a key sent then would reach the shell too.)"""
    tty = s._tmux("display", "-p", "#{pane_tty}").strip()
    def taken():
        modes = subprocess.run(["stty", "-a", "-F", tty], capture_output=True, text=True).stdout
        return "-isig" in modes.replace(";", " ").split()
    s.wait_for(taken, "the signal keys turned off", timeout)


def test_control_keys_typed_while_the_program_starts_are_keys():
    work = tempfile.mkdtemp(prefix="tw-start-")  # where a core dump would land
    try:
        with harness.Session(PROGRAM, cwd=work) as s:
            find_program(s)
            keyboard_taken(s)
            # While the program starts, before it has its screen: each a key.
            for _ in range(8):
                s.keys("C-\\")
            s.wait_text(8, 21, "(C)HARACTER GENERATION")  # two of them passed the title and credits
            assert alive(s)
            s.keys("C-c")
            status = s.wait_exit()
            assert status == 130, "exit status %d" % status
            assert sane(s.stty()), s.stty()
        assert not [f for f in os.listdir(work) if f.startswith("core")], os.listdir(work)
        with harness.Session(PROGRAM, cwd=work) as s:
            find_program(s)
            keyboard_taken(s)
            s.keys("C-c")
            status = s.wait_exit()
            assert status == 130, "Ctrl-C at start-up: exit status %d" % status
            assert sane(s.stty()), s.stty()
    finally:
        subprocess.run(["rm", "-rf", work])


def strace_works():
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True).returncode == 0


def test_the_keyboard_is_taken_before_any_start_up_work():
    """Under strace: before the program opens any file of its own (locale,
    terminal description), it has turned the signal keys and flow control
    off on its terminal; only the loader's libraries (and a sanitizer's
    /proc and /sys reads) come first."""
    if not strace_works():
        print("     skipped: strace cannot trace here")
        return
    work = tempfile.mkdtemp(prefix="tw-early-")
    try:
        trace = os.path.join(work, "trace")
        launcher = os.path.join(work, "traced.sh")
        harness.write_program(launcher,
                              "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"; export ASAN_OPTIONS\n"
                              "exec strace -qq -e trace=openat,open,ioctl -o %s %s"
                              % (shlex.quote(trace), shlex.quote(PROGRAM)))
        with harness.Session(launcher, cwd=work) as s:
            s.wait_text(11, 34, "TALEWRIGHT #2")
            s.keys("C-c")
            assert s.wait_exit() == 130
        with open(trace) as f:
            calls = f.read().splitlines()
        taken = next((i for i, c in enumerate(calls)
                      if re.match(r"ioctl\(0, .*TCSETS", c) and "ISIG" not in c.split("c_lflag=")[1].split(",")[0]
                      and "IXON" not in c.split("c_iflag=")[1].split(",")[0]), None)
        assert taken is not None, "no ioctl turned the signal keys off:\n" + "\n".join(calls[:60])
        for call in calls[:taken]:
            m = re.match(r'open(at)?\((AT_FDCWD, )?"([^"]*)"', call)
            if m:
                path = m.group(3)
                early = (path == "/etc/ld.so.cache" or re.search(r"\.so(\.[0-9.]+)?$", path)
                         or path.startswith(("/proc/", "/sys/", "/dev/")))
                assert early, "%s opened while the signal keys were still on" % path
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_terminals_that_cannot_place_the_cursor_are_refused_by_name():
    to_do = "; run talewright in a terminal such as xterm, or set TERM"
    cases = [
        ("dumb", "talewright: terminal type 'dumb' cannot place the cursor" + to_do),
        ("nosuchterm", "talewright: terminal type 'nosuchterm' is not known here" + to_do),
        ("", "talewright: TERM is empty, so talewright cannot place the cursor" + to_do),
    ]
    for term, message in cases:
        with harness.Session(PROGRAM, term=term) as s:
            status = s.wait_exit()
            said = "".join(s.screen()).strip()
            assert status == 1, "TERM=%r: exit status %d" % (term, status)
            assert said == message, "TERM=%r said %r" % (term, said)
            assert sane(s.stty()), s.stty()
    # Without a terminal at all, the message still names the TERM it read.
    env = dict(os.environ, TERM="xterm-256color")
    result = subprocess.run([PROGRAM], stdin=subprocess.DEVNULL, capture_output=True, text=True, env=env,
                            timeout=10)
    assert result.returncode == 1, result.returncode
    assert result.stderr == ("talewright: talewright needs a terminal on its standard input and output "
                             "(terminal type 'xterm-256color')\n"), result.stderr


COLOUR = re.compile(r"\x1b\[([0-9;:]*)m")


def colour_parameters(capture):
    """The SGR parameters that set a colour in a pane captured with -e."""
    found = set()
    for params in COLOUR.findall(capture):
        numbers = [int(p) for p in re.split("[;:]", params) if p.isdigit()]
        found.update(n for n in numbers if 30 <= n <= 49 or 90 <= n <= 107)
    return found


def test_no_color_draws_attributes_only():
    for value, coloured in (("1", False), ("", True)):
        with harness.Session(PROGRAM, env={"NO_COLOR": value}) as s:
            harness.to_main_menu(s)
            harness.gems_in_editor(s, 1)
            captures = [s.screen_with_colours()]
            # The name prompt's entry is drawn in reverse video.
            harness.to_save_prompt(s)
            s.type("ab")
            s.wait_text(23, 1, "ab")
            captures.append(s.screen_with_colours())
            colours = set().union(*(colour_parameters(c) for c in captures))
            if coloured:
                assert colours, "NO_COLOR empty: colours as always"
            else:
                assert not colours, "NO_COLOR=%s: colour parameters %s" % (value, sorted(colours))
                assert re.search(r"\x1b\[([0-9;]*;)?7(;[0-9;]*)?m", captures[1]), "reverse video stays"
            s.keys("C-c")
            assert s.wait_exit() == 130


if __name__ == "__main__":
    harness.run([test_an_80x24_window_says_what_to_do_and_ctrl_c_leaves,
                 test_ctrl_c_ends_the_program_at_menus_and_prompts,
                 test_ctrl_c_in_the_editor_is_ignored_and_ctrl_s_does_not_freeze,
                 test_the_resize_offer_sends_the_request_and_the_notice_stays,
                 test_keys_typed_at_the_notice_in_the_wizard_reach_nothing_until_the_resize,
                 test_a_paste_at_the_notice_reaches_the_editor_whole_after_the_resize,
                 test_ctrl_z_and_fg_in_the_editor_give_the_same_screen_and_text,
                 test_ctrl_z_while_a_child_program_runs_stops_both_and_fg_goes_on,
                 test_control_keys_typed_while_the_program_starts_are_keys,
                 test_the_keyboard_is_taken_before_any_start_up_work,
                 test_terminals_that_cannot_place_the_cursor_are_refused_by_name,
                 test_no_color_draws_attributes_only])
