"""The editor in a real terminal: the help lines, the cursor keys as the
terminal sends them (including the other sequences of xterm, tmux/screen,
rxvt and the Linux console), typing, and Ctrl-Q reaching the program."""
import os
import shutil
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

HELP_22 = "   (\u2191) CURSOR UP    (PAGE UP)      (\u2190) CURSOR LEFT   (HOME)    (DEL) DELETE"
HELP_23 = "   (\u2193) CURSOR DOWN  (PAGE DOWN)    (\u2192) CURSOR RIGHT  (END)"


def open_editor_on_gems(s):
    """Three detailed gems: the editor opens on them."""
    harness.to_main_menu(s)
    harness.gems_in_editor(s, 3)


def cursor_at(s, column, line):
    s.wait_for(lambda: s.cursor()[:2] == (column, line), "cursor at column %d, line %d (now %s)"
               % (column, line, s.cursor()))


def test_help_lines_and_cursor_keys():
    work = tempfile.mkdtemp(prefix="tw-editor-")
    try:
        with harness.Session(PROGRAM, cwd=work) as s:
            open_editor_on_gems(s)
            s.wait_text(22, 1, HELP_22)
            s.wait_text(23, 1, HELP_23)
            s.wait_text(21, 1, "\u2550" * 80)
            cursor_at(s, 1, 1)
            assert s.cursor()[2], "the cursor is shown while editing"
            first = s.line(1)

            # End and Home, as every terminal family sends them.
            for end, home in [(None, None), ("\x1b[4~", "\x1b[1~"), ("\x1b[8~", "\x1b[7~"),
                              ("\x1b[F", "\x1b[H"), ("\x1bOF", "\x1bOH")]:
                if end is None:
                    s.keys("End")
                else:
                    s.type(end)
                cursor_at(s, len(first) + 1, 1)
                if home is None:
                    s.keys("Home")
                else:
                    s.type(home)
                cursor_at(s, 1, 1)

            for down, up in [("Down", "Up"), ("\x1b[B", "\x1b[A"), ("\x1bOB", "\x1bOA")]:
                if down.startswith("\x1b"):
                    s.type(down)
                else:
                    s.keys(down)
                cursor_at(s, 1, 2)
                if up.startswith("\x1b"):
                    s.type(up)
                else:
                    s.keys(up)
                cursor_at(s, 1, 1)

            s.keys("Right", "Right")
            cursor_at(s, 3, 1)
            s.type("\x1b[D")
            cursor_at(s, 2, 1)
            s.keys("NPage")
            cursor_at(s, 1, 6)  # the lowest row: the end row after 3 gems, an empty line and the total
            s.type("\x1b[5~")
            cursor_at(s, 1, 1)

            # Typing, Delete and Backspace change the row in place.
            s.type("ZZ")
            s.wait_text(1, 1, "ZZ" + first[:10])
            s.keys("DC")
            s.wait_text(1, 1, "ZZ" + first[1:11])
            s.keys("BSpace")
            s.wait_text(1, 1, "Z" + first[1:11])
            s.type("\x1b[3~")
            s.wait_text(1, 1, "Z" + first[2:12])

            # An Escape alone is ignored by the editor; Ctrl-Q leaves it.
            s.keys("Escape")
            s.keys("C-q")
            s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
            assert not s.cursor()[2], "the cursor is hidden again"
            s.wait_text(1, 1, "Z" + first[2:12])
            s.keys("n")
            s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
            s.keys("n")
            s.wait_text(14, 21, "(Q)UIT")
            harness.quit_from_submenu(s)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_linux_console_keys():
    """TERM=linux: bright colours by bold, and the console's own sequences."""
    work = tempfile.mkdtemp(prefix="tw-editor-")
    try:
        with harness.Session(PROGRAM, cwd=work, term="linux") as s:
            open_editor_on_gems(s)
            cursor_at(s, 1, 1)
            s.type("\x1b[4~")
            s.wait_for(lambda: s.cursor()[0] > 10, "End to move the cursor")
            s.type("\x1b[1~")
            cursor_at(s, 1, 1)
            s.keys("C-q")
            s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_typing_goes_on_below_a_last_line_that_comes_apart():
    """An empty result, a line, eighteen Enters and a short line of words
    with a run of spaces; on the end row below it a text that makes that
    line come apart into four rows, Enter, and more text: the more text is
    kept at the end, after the line feed typed."""
    words = "AB" + " " * 12 + "CDEFGHIJ"
    typed = "K" * 66 + " LMNOP"
    work = tempfile.mkdtemp(prefix="tw-editor-")
    try:
        with open(os.path.join(work, "EMPTY.TRS"), "wb") as f:
            f.write(bytes(4096))
        with harness.Session(PROGRAM, cwd=work) as s:
            harness.to_main_menu(s)
            s.keys("t")
            s.wait_text(14, 21, "(Q)UIT")
            s.keys("e")
            s.wait_text(22, 1, "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG")
            s.type("EMPTY")
            s.keys("Enter")
            s.wait_text(24, 1, harness.EDITOR_HELP_24)
            cursor_at(s, 1, 1)
            s.type("TOP" + "\r" * 18 + words)
            s.keys("End", "End")
            s.type(typed + "\r")
            s.wait_text(18, 1, "CDEFGHIJ" + "K" * 66)
            s.wait_text(19, 1, "LMNOP")
            cursor_at(s, 1, 20)
            s.type("ZZZ")
            s.wait_text(20, 1, "ZZZ")
            cursor_at(s, 4, 20)
            harness.to_save_prompt(s)
            s.wait_text(23, 1, "EMPTY")  # the name it was loaded under, offered again
            s.keys(*["BSpace"] * 5)
            s.type("AFTER")
            s.keys("Enter")
            s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
            s.keys("n")
            s.wait_text(14, 21, "(Q)UIT")
            harness.quit_from_submenu(s)
        with open(os.path.join(work, "AFTER.TRS"), "rb") as f:
            saved = f.read()
        text = ("TOP" + "\n" * 18 + words + typed + "\nZZZ").encode()
        assert saved == text.ljust(4096, b"\0"), saved.rstrip(b"\0")[-120:]
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    harness.run([test_help_lines_and_cursor_keys, test_linux_console_keys,
                 test_typing_goes_on_below_a_last_line_that_comes_apart])
