"""Hoards by treasure-type letter in a real terminal: a malformed answer
asked again, the hoard of A,H,V in the editor, kept and saved as a .TRS
file; and a hoard that comes out empty, reported and never offered."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
FILE_SIZE = 4096
PROMPT = "ENTER TREASURE LETTERS(S):"
EMPTY = "NO TREASURE GENERATED"
COIN_LINE = re.compile(r"^([0-9]+) ([CSEGP])P$")
TOTAL_LINE = re.compile(r"^([0-9]+) (GEMS|JEWELRY) - TOTAL VALUE ([0-9]+) GP$")


def Scratch():
    return harness.Scratch("tw-hoard-")


def session(scratch):
    return scratch.session(PROGRAM)


def ask_hoard(s, letters):
    """T at the treasure menu and `letters`; True when the editor opens on a
    hoard, False when the hoard came out empty."""
    s.keys("t")
    s.wait_text(22, 1, PROMPT)
    s.type(letters)
    s.keys("Enter")
    outcome = {}

    def settled():
        if s.line(24) == harness.EDITOR_HELP_24:
            outcome["editor"] = True
        elif s.line(22) == EMPTY:
            outcome["editor"] = False
        return bool(outcome)

    s.wait_for(settled, "the editor or %r" % EMPTY)
    return outcome["editor"]


def check_hoard_text(text):
    """Coins in CSEGP order, then the gem and jewellery totals, each total
    after an empty line; what follows is the magic items'."""
    lines = text.split("\n")
    i = 0
    letters = []
    while i < len(lines) and COIN_LINE.match(lines[i]):
        letters.append(COIN_LINE.match(lines[i]).group(2))
        i += 1
    assert letters == sorted(letters, key="CSEGP".index) and len(set(letters)) == len(letters), lines[:i]
    kinds = []
    while i + 1 < len(lines) and lines[i] == "" and TOTAL_LINE.match(lines[i + 1]):
        kinds.append(TOTAL_LINE.match(lines[i + 1]).group(2))
        i += 2
    assert kinds in ([], ["GEMS"], ["JEWELRY"], ["GEMS", "JEWELRY"]), kinds
    assert "GEMS - TOTAL VALUE" not in "\n".join(lines[i:]), "one gem total only"
    assert i < len(lines) and lines[i] == "", "an empty line after the coins and totals: %r" % lines[: i + 1]


def test_hoard_kept_and_saved():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("t")
        s.wait_text(14, 21, "(Q)UIT")

        # A space after the comma: asked again with an empty entry.
        s.keys("t")
        s.wait_text(22, 1, PROMPT)
        s.type("a, h")
        s.keys("Enter")
        s.wait_for(lambda: s.line(22) == PROMPT and s.line(23) == "", "the letters asked again")
        s.keys("Escape")
        s.wait_text(14, 21, "(Q)UIT")

        # A, H and V together come out empty about once in three thousand.
        for _ in range(5):
            if ask_hoard(s, "a,h,v"):
                break
            s.keys("Enter")
            s.wait_text(14, 21, "(Q)UIT")
        else:
            raise harness.Failure("five empty hoards of A,H,V")
        rows = [s.line(n) for n in range(1, 21)]

        harness.keep_treasure_as(s, "hoard")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        s.keys("n")
        s.wait_text(14, 21, "(Q)UIT")

        saved = os.path.join(scratch.path, "HOARD.TRS")
        assert os.path.exists(saved), os.listdir(scratch.path)
        with open(saved, "rb") as f:
            content = f.read()
        assert len(content) == FILE_SIZE, len(content)
        end = content.index(b"\0")
        assert content[end:] == b"\0" * (FILE_SIZE - end)
        assert b"\xfe" not in content[:end], "a paragraph end left in the text"
        text = content[:end].decode("cp437")
        check_hoard_text(text)
        # The editor showed the text as saved: its first rows, up to the
        # first line too long for one row.
        for row, line in zip(rows, text.split("\n")):
            if len(line) >= 79:
                break
            assert row == line, (row, line)
        harness.quit_from_submenu(s)


def test_empty_hoard():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("t")
        s.wait_text(14, 21, "(Q)UIT")
        # O has only 25% copper and 20% silver: empty six times in ten.
        for _ in range(40):
            if not ask_hoard(s, "o"):
                break
            harness.leave_editor_unkept(s)
        else:
            raise harness.Failure("forty hoards of O, none empty")
        s.wait_text(25, 76, "<CR>")
        assert all(s.line(n) == "" for n in range(1, 21)), s.dump()
        s.keys("Enter")
        s.wait_text(14, 21, "(Q)UIT")
        s.wait_for(lambda: s.line(22) == "", "the menu without the message")
        assert sorted(os.listdir(scratch.path)) == ["printer.out"], os.listdir(scratch.path)
        with open(scratch.printer, "rb") as f:
            assert f.read() == b"", "nothing printed"
        harness.quit_from_submenu(s)


harness.run([test_hoard_kept_and_saved, test_empty_hoard])
