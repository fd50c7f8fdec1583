"""Quiet while the referee thinks, one write per frame, in a real terminal:
no wake-ups while the program waits at the main menu or in the editor; the
frames reach the terminal in one write each (as far as curses' output
buffer holds them); a Page Down scrolls the rows the terminal shows, as a
Page Up does, and both show what they always showed."""
import os
import random
import re
import shlex
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
IDLE_SECONDS = 10
SETTLE = 0.6  # for the last write of a frame to land before it is counted


def full_text():
    """4095 bytes of lines that differ from each other."""
    rnd = random.Random(7)
    words = [b"GOLD", b"SILVER", b"GEM", b"SWORD", b"RING", b"POTION", b"SCROLL", b"WAND", b"SHIELD",
             b"HELM", b"CLOAK", b"BOOTS"]
    lines = []
    while sum(len(l) + 1 for l in lines) < 4200:
        lines.append(b" ".join(rnd.choice(words) for _ in range(rnd.randint(3, 9))))
    return b"\n".join(lines)[:4095]


def make_work():
    work = tempfile.mkdtemp(prefix="tw-quiet-")
    with open(os.path.join(work, "FULL.TRS"), "wb") as f:
        f.write(full_text().ljust(4096, b"\0"))
    return work


def open_full_text(s):
    s.keys("t")
    s.wait_text(14, 21, "(Q)UIT")
    s.keys("e")
    s.wait_text(22, 1, "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG")
    s.type("FULL")
    s.keys("Enter")
    s.wait_text(24, 1, harness.EDITOR_HELP_24)


def switches(pid):
    with open("/proc/%d/status" % pid) as f:
        fields = dict(l.split(":", 1) for l in f if ":" in l)
    return int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])


def wakeups_while_idle(pid):
    before = switches(pid)
    time.sleep(IDLE_SECONDS)
    return switches(pid) - before


def test_no_wakeups_while_waiting_at_the_menu_and_in_the_editor():
    work = make_work()
    try:
        with harness.Session(PROGRAM, cwd=work) as s:
            harness.to_main_menu(s)
            pid = s.program_pids()[0]
            time.sleep(SETTLE)
            at_menu = wakeups_while_idle(pid)
            open_full_text(s)
            time.sleep(SETTLE)
            in_editor = wakeups_while_idle(pid)
            print("     wake-ups in %d s: main menu %d, editor %d" % (IDLE_SECONDS, at_menu, in_editor))
            assert at_menu <= 1, "%d wake-ups in %d s at the main menu" % (at_menu, IDLE_SECONDS)
            assert in_editor <= 1, "%d wake-ups in %d s in the editor" % (in_editor, IDLE_SECONDS)
            # The wait still wakes at once for a key.
            s.keys("C-q")
            s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?", timeout=2)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def strace_works():
    if shutil.which("strace") is None:
        return False
    return subprocess.run(["strace", "-o", "/dev/null", "true"], capture_output=True).returncode == 0


class Writes:
    """The program run under strace, its writes to the terminal counted."""

    def __init__(self, work, term):
        self.trace = os.path.join(work, "trace")
        launcher = os.path.join(work, "traced.sh")
        # LeakSanitizer cannot run under a tracer: in a sanitizer build the
        # traced run leaves leak checking to the other tests.
        harness.write_program(launcher,
                              "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"; export ASAN_OPTIONS\n"
                              "exec strace -qq -e trace=write -s 0 -o %s %s"
                              % (shlex.quote(self.trace), shlex.quote(PROGRAM)))
        self.session = harness.Session(launcher, cwd=work, term=term)
        self.seen = 0

    def sizes(self):
        out = []
        with open(self.trace) as f:
            for line in f:
                m = re.match(r"write\(1, .*\)\s*= (\d+)", line)
                if m:
                    out.append(int(m.group(1)))
        return out

    def since_last(self):
        """(writes, bytes) since the last call."""
        time.sleep(SETTLE)
        w = self.sizes()
        new = w[self.seen:]
        self.seen = len(w)
        return len(new), sum(new)


def frames(term):
    work = make_work()
    try:
        w = Writes(work, term)
        s = w.session
        figures = {}
        try:
            s.wait_text(11, 34, "TALEWRIGHT #2")
            figures["start and title"] = w.since_last()
            s.keys("Space")
            s.wait_text(1, 37, "CREDITS")
            figures["credits"] = w.since_last()
            s.keys("Space")
            s.wait_text(8, 21, "(C)HARACTER GENERATION")
            figures["main menu"] = w.since_last()
            s.keys("u")
            s.wait_text(11, 21, "(U)SE VORNHALT:Y")
            figures["main menu switch"] = w.since_last()
            open_full_text(s)
            w.since_last()
            s.keys("NPage")  # the cursor to the lowest row
            w.since_last()
            screens = []
            for key, name in [("NPage", "page down"), ("PPage", None), ("PPage", "page up")]:
                s.keys(key)  # the first Page Up takes the cursor to the top row
                figure = w.since_last()
                if name:
                    figures[name] = figure
                    screens.append(s.screen())
            harness.leave_editor_unkept(s)
            harness.quit_from_submenu(s)
        finally:
            s.close()
        return figures, screens
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_a_frame_is_one_write_and_page_down_scrolls_as_page_up_does():
    if not strace_works():
        print("     skipped: strace cannot trace here")
        return
    results = {}
    for term in ["tmux-256color", "xterm-256color"]:
        figures, screens = frames(term)
        results[term] = screens
        print("     %s: %s" % (term, ", ".join("%s %d writes %d bytes" % (k, n, b)
                                              for k, (n, b) in figures.items())))
        # Start-up (taking the terminal, keypad mode) and the title, which
        # is more than curses' output buffer holds.
        assert figures["start and title"][0] <= 7, figures
        for name in ["credits", "main menu", "main menu switch", "page up"]:
            assert figures[name][0] == 1, "%s: %s" % (name, figures[name])
        # A page down that moves farther than curses scrolls by itself is
        # shown as two moves where scrolling is the cheaper.
        assert figures["page down"][0] <= 2, figures["page down"]
        if term == "xterm-256color":
            down, up = figures["page down"][1], figures["page up"][1]
            assert down <= up * 1.3, "page down %d bytes, page up %d bytes" % (down, up)
    # However the rows got there, the screens are the same.
    assert results["tmux-256color"] == results["xterm-256color"], "the screens differ"


if __name__ == "__main__":
    harness.run([test_no_wakeups_while_waiting_at_the_menu_and_in_the_editor,
                 test_a_frame_is_one_write_and_page_down_scrolls_as_page_up_does])
