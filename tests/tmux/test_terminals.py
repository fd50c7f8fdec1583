"""The program under the terminal types it will meet, in a UTF-8 and in a
non-UTF-8 locale: the title box, the status rule, the editor's help line
arrows and reverse video are drawn as that terminal draws them; Home, End,
Page Up, Page Down, Delete, the arrows and Ctrl-Q arrive as that terminal
sends them; and shrinking the terminal below 80x25 and back repaints the
screen exactly, at a menu and in the editor.

Each terminal and locale is one run of the program; the runs go side by side.
"""
import os
import subprocess
import sys
import threading
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

TERMS = ["xterm-256color", "xterm", "tmux-256color", "screen", "linux", "vt100"]
LOCALES = ["C.UTF-8", "C"]

# Known faults of other work, by (TERM, locale or None for both, check):
# the check still runs and its failure is reported, but does not fail the
# run; once it passes it is reported as fixed so the entry can go.
EXPECTED_FAILURES = {}

# What a terminal sends for a key when its terminfo entry names nothing
# (vt100 has no Home, End, Page or Delete keys): the xterm sequences, which
# is what the emulators that claim to be a VT100 send.
XTERM_KEYS = {"khome": "\x1bOH", "kend": "\x1bOF", "kpp": "\x1b[5~", "knp": "\x1b[6~", "kdch1": "\x1b[3~",
              "kcuu1": "\x1bOA", "kcud1": "\x1bOB", "kcuf1": "\x1bOC", "kcub1": "\x1bOD"}

# ncurses' own stand-ins for line-drawing glyphs a terminal's acsc lacks.
ACS_FALLBACK = {"l": "+", "k": "+", "m": "+", "j": "+", "q": "-", "x": "|",
                "-": "^", ".": "v", ",": "<", "+": ">"}

# The glyphs the program draws, by their DEC line-drawing letter (what a
# non-UTF-8 terminal is sent) and their Unicode form (what a UTF-8 one gets).
DOUBLE = {"l": "\u2554", "k": "\u2557", "m": "\u255a", "j": "\u255d", "q": "\u2550", "x": "\u2551",
          "-": "\u2191", ".": "\u2193", ",": "\u2190", "+": "\u2192"}

HELP_22 = "   (-) CURSOR UP    (PAGE UP)      (,) CURSOR LEFT   (HOME)    (DEL) DELETE"
HELP_23 = "   (.) CURSOR DOWN  (PAGE DOWN)    (+) CURSOR RIGHT  (END)"


def terminfo(term, capability):
    result = subprocess.run(["tput", "-T", term, capability], capture_output=True)
    return result.stdout.decode("latin-1") if result.returncode == 0 else ""


class Cell:
    def __init__(self, ch, acs, fg, bg, reverse):
        self.ch, self.acs = ch, acs
        if reverse:
            fg, bg = bg, fg
        self.fg, self.bg = fg, bg

    def reversed_video(self):
        return self.fg in ("bg", 0) and self.bg in ("fg", 7, 15)

    def normal_video(self):
        return self.fg in ("fg", 7, 15) and self.bg in ("bg", 0)


def cells(capture):
    """The pane as rows of cells, from `capture-pane -p -e`: each cell's
    character, whether it was drawn in the line-drawing set, and its colours
    with reverse video applied ("fg"/"bg" for the terminal's defaults)."""
    rows, row = [], []
    fg, bg, reverse, acs = "fg", "bg", False, False
    i = 0
    while i < len(capture):
        c = capture[i]
        if c == "\x1b" and capture[i + 1:i + 2] == "[":
            j = i + 2
            while j < len(capture) and not capture[j].isalpha():
                j += 1
            if capture[j] == "m":
                params = [int(p) if p else 0 for p in capture[i + 2:j].split(";")]
                k = 0
                while k < len(params):
                    p = params[k]
                    if p == 0:
                        fg, bg, reverse = "fg", "bg", False
                    elif p == 7:
                        reverse = True
                    elif p == 27:
                        reverse = False
                    elif 30 <= p <= 37:
                        fg = p - 30
                    elif 90 <= p <= 97:
                        fg = p - 90 + 8
                    elif p == 39:
                        fg = "fg"
                    elif 40 <= p <= 47:
                        bg = p - 40
                    elif 100 <= p <= 107:
                        bg = p - 100 + 8
                    elif p == 49:
                        bg = "bg"
                    elif p in (38, 48) and k + 2 < len(params) and params[k + 1] == 5:
                        if p == 38:
                            fg = params[k + 2]
                        else:
                            bg = params[k + 2]
                        k += 2
                    k += 1
            i = j + 1
            continue
        if c == "\x0e":
            acs = True
        elif c == "\x0f":
            acs = False
        elif c == "\n":
            rows.append(row)
            row = []
        else:
            row.append(Cell(c, acs, fg, bg, reverse))
        i += 1
    rows.append(row)
    return rows


def visible(capture):
    """What the eye sees of a pane: each of the 80x25 cells' glyph and
    background, and its foreground where it shows a glyph. A blank drawn in
    white on black and one left in the terminal's defaults, which the program
    sets to white on black, look alike; whether the terminal sends colours
    for such blanks is no concern of the picture."""
    picture = []
    for row in cells(capture)[:25]:
        line = []
        for cell in row[:80] + [Cell(" ", False, "fg", "bg", False)] * (80 - len(row)):
            bg = 0 if cell.bg == "bg" else cell.bg
            fg = 7 if cell.fg == "fg" else cell.fg
            line.append((cell.ch, cell.acs, bg, fg if cell.ch != " " else None))
        picture.append(line)
    return picture


class Run:
    """One terminal type in one locale."""

    def __init__(self, term, locale):
        self.term, self.locale = term, locale
        self.utf8 = "UTF-8" in locale
        self.acsc = terminfo(term, "acsc")
        self.results = []  # (check, failure message or None)

    def key(self, capability):
        return terminfo(self.term, capability) or XTERM_KEYS[capability]

    def glyph_ok(self, cell, letter):
        """Is `cell` the program's glyph for DEC line-drawing `letter`?"""
        if self.utf8:
            return cell.ch == DOUBLE[letter] and not cell.acs
        if letter in self.acsc[0::2]:
            return cell.ch == letter and cell.acs
        return cell.ch == ACS_FALLBACK[letter] and not cell.acs

    def expect_glyphs(self, grid, line, column, letters, what):
        row = grid[line - 1]
        for offset, letter in enumerate(letters):
            c = column + offset
            if letter == " ":
                continue
            if c - 1 >= len(row) or not self.glyph_ok(row[c - 1], letter):
                shown = row[c - 1].ch if c - 1 < len(row) else "nothing"
                raise harness.Failure("%s: column %d, line %d shows %r (line-drawing set: %s), wanted the glyph for %r"
                                      % (what, c, line, shown, c - 1 < len(row) and row[c - 1].acs, letter))

    def check(self, name, body):
        try:
            body()
            self.results.append((name, None))
        except Exception as e:  # every check reports, the rest go on where they can
            self.results.append((name, str(e)))
            return False
        return True

    def go(self):
        try:
            with harness.Scratch("tw-terminals-") as scratch:
                with session_lock:
                    time.sleep(0.003)  # the harness names its tmux socket by the millisecond
                    s = harness.Session(PROGRAM, cwd=scratch.path, term=self.term,
                                        env={"LANG": self.locale, "LC_ALL": self.locale,
                                             "TALEWRIGHT_PRINTER": scratch.printer})
                with s:
                    self.drive(s)
        except Exception as e:
            self.results.append(("run", str(e)))

    def drive(self, s):
        s.wait_text(11, 34, "TALEWRIGHT #2")

        def title_box():
            grid = cells(s.screen_with_colours())
            self.expect_glyphs(grid, 9, 27, "l" + "q" * 25 + "k", "title box top")
            self.expect_glyphs(grid, 19, 27, "m" + "q" * 25 + "j", "title box bottom")
            for line in range(10, 19):
                self.expect_glyphs(grid, line, 27, "x" + " " * 25 + "x", "title box side")
        self.check("title box", title_box)

        harness.to_main_menu(s)
        self.check("resize at the menu", lambda: self.resize_repaints(s, lambda: s.wait_text(8, 21, "(C)HARACTER")))

        s.keys("t")
        s.wait_text(14, 21, "(Q)UIT")
        s.keys("g")
        s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
        s.keys("d")
        s.wait_text(22, 1, "HOW MANY GEMS (1-100)?")
        s.type("3")
        s.wait_text(22, 23, "3")

        def reverse_video():
            grid = cells(s.screen_with_colours())
            typed, prompt = grid[21][22], grid[21][0]
            if not typed.reversed_video():
                raise harness.Failure("the typed 3 is not in reverse video (fg %s, bg %s)" % (typed.fg, typed.bg))
            if not prompt.normal_video():
                raise harness.Failure("the prompt is not in normal video (fg %s, bg %s)" % (prompt.fg, prompt.bg))
        self.check("reverse video", reverse_video)
        s.keys("Enter")
        s.wait_text(24, 1, harness.EDITOR_HELP_24)

        def status_rule_and_arrows():
            grid = cells(s.screen_with_colours())
            self.expect_glyphs(grid, 21, 1, "q" * 80, "status rule")
            for line, help_line in ((22, HELP_22), (23, HELP_23)):
                for column, ch in enumerate(help_line, 1):
                    if ch in "-,.+":
                        self.expect_glyphs(grid, line, column, ch, "help line arrow")
                    elif grid[line - 1][column - 1].ch != ch:
                        raise harness.Failure("help line %d reads %r" % (line, s.line(line)))
        self.check("status rule and help arrows", status_rule_and_arrows)

        first = s.line(1)

        def cursor_at(column, line, after):
            s.wait_for(lambda: s.cursor()[:2] == (column, line),
                       "cursor at column %d, line %d after %s (now %s)" % (column, line, after, s.cursor()[:2]),
                       timeout=3)

        def back_to_start():
            # Ctrl-Q, then Escape at the first question: the editor starts
            # afresh with the cursor on the first character.
            s.keys("C-q")
            s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?", timeout=3)
            s.keys("Escape")
            s.wait_text(24, 1, harness.EDITOR_HELP_24)
            cursor_at(1, 1, "Ctrl-Q and Escape")

        if not self.check("Ctrl-Q", back_to_start):
            return

        def press(name, setup, column, line):
            def body():
                back_to_start()
                for key, at in setup:
                    s.type(self.key(key))
                    cursor_at(at[0], at[1], key)
                s.type(self.key(name))
                cursor_at(column, line, name)
            return body

        # Each key from the start of the text, after keys that put the
        # cursor where the key has something to do.
        moves = [("kend", [], len(first) + 1, 1), ("khome", [("kcuf1", (2, 1)), ("kcuf1", (3, 1))], 1, 1),
                 ("kcud1", [], 1, 2), ("kcuu1", [("kcud1", (1, 2))], 1, 1),
                 ("kcuf1", [], 2, 1), ("kcub1", [("kcuf1", (2, 1))], 1, 1),
                 ("knp", [], 1, 6), ("kpp", [("knp", (1, 6))], 1, 1)]
        for name, setup, column, line in moves:
            self.check("key " + name, press(name, setup, column, line))

        def delete():
            back_to_start()
            s.type(self.key("kdch1"))
            s.wait_for(lambda: s.line(1) == first[1:], "Delete to remove the first character", timeout=3)
        self.check("key kdch1", delete)

        back_to_start()
        s.type(self.key("kcud1") + self.key("kcuf1") + self.key("kcuf1"))
        cursor_at(3, 2, "Down Right Right")
        self.check("resize in the editor", lambda: self.resize_repaints(s, lambda: s.wait_text(24, 1, harness.EDITOR_HELP_24)))

        s.keys("C-q")
        s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
        s.keys("n")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        s.keys("n")
        harness.quit_from_submenu(s)

    def resize_repaints(self, s, settled):
        before, cursor = visible(s.screen_with_colours()), s.cursor()
        # Smaller both ways, then short of one column, then of one line.
        for width, height in ((60, 20), (79, 25), (80, 24)):
            s._tmux("resize-window", "-x", str(width), "-y", str(height))
            s.wait_anywhere("ENLARGE THE WINDOW, OR PRESS CTRL-C TO LEAVE.")
            s._tmux("resize-window", "-x", "80", "-y", "25")
            settled()
            s.wait_for(lambda: visible(s.screen_with_colours()) == before and s.cursor() == cursor,
                       "the screen repainted as it was after %dx%d" % (width, height), timeout=3)


session_lock = threading.Lock()


def main():
    runs = [Run(term, locale) for term in TERMS for locale in LOCALES]
    with ThreadPoolExecutor(max_workers=6) as pool:
        list(pool.map(lambda r: r.go(), runs))
    failed = 0
    for r in runs:
        for name, failure in r.results:
            expected = EXPECTED_FAILURES.get((r.term, r.locale, name)) or EXPECTED_FAILURES.get((r.term, None, name))
            label = "%s %s: %s" % (r.term, r.locale, name)
            if failure is None and expected:
                print("FIXED %s (expected to fail: %s)" % (label, expected))
            elif failure is None:
                print("ok    %s" % label)
            elif expected:
                print("XFAIL %s (%s): %s" % (label, expected, failure.splitlines()[0]))
            else:
                failed += 1
                print("FAIL  %s: %s" % (label, failure))
    print("%d checks failed" % failed)
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
