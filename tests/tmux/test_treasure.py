"""The treasure menu in a real terminal: the menu and its prompts, a brief
total, and a detailed gem result taken through the editor, saved as a .TRS
file, printed into a file and loaded back with EDIT."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

MENU = [
    (8, "(T)REASURE GENERATOR"), (9, "(M)AGIC ITEMS"), (10, "(G)EMSTONES"), (11, "(J)EWELRY"),
    (12, "(D)ELETE TREASURE"), (13, "(E)DIT TREASURE"), (14, "(Q)UIT"),
]
RULE = "\u2550" * 80
SIZES = "VERY SMALL|SMALL|MEDIUM|LARGE|VERY LARGE|HUGE"
GEM_LINE = re.compile(r"^(%s) ([A-Z ]+) - ([0-9]+) GP$" % SIZES)
FILE_SIZE = 4096


def Scratch():
    return harness.Scratch("tw-treasure-")


def session(scratch):
    return scratch.session(PROGRAM)


def to_treasure_menu(s):
    harness.to_main_menu(s)
    s.keys("t")
    wait_menu(s)


def wait_menu(s):
    for line, text in MENU:
        s.wait_text(line, 21, text)
    s.wait_for(lambda: s.line(21) == "" and s.line(22) == "", "the menu without a status area")


def test_prompts_and_escape():
    with Scratch() as scratch, session(scratch) as s:
        to_treasure_menu(s)
        s.keys("x")  # ignored: the menu stays, no prompt appears
        s.keys("g")
        s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
        s.wait_text(21, 1, RULE)
        s.keys("Escape")
        wait_menu(s)

        s.keys("j")
        s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
        s.keys("d")
        s.wait_text(22, 1, "HOW MANY JEWELRY (1-100)?")
        s.type("0")
        s.keys("Enter")
        # Refused: the prompt stands again with an empty entry.
        s.wait_for(lambda: s.line(22) == "HOW MANY JEWELRY (1-100)?", "the count asked again")
        s.type("12")
        s.keys("Escape")
        wait_menu(s)
        harness.quit_from_submenu(s)


def test_brief_total():
    with Scratch() as scratch, session(scratch) as s:
        to_treasure_menu(s)
        s.keys("g")
        s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
        s.keys("b")
        s.wait_text(22, 1, "HOW MANY GEMS (1-1000)?")
        s.type("25")
        s.keys("Enter")
        s.wait_text(25, 76, "<CR>")
        line = s.line(22)
        m = re.match(r"^25 GEMS - TOTAL VALUE ([0-9]+) GP$", line)
        assert m, "brief total line: %r" % line
        assert 25 <= int(m.group(1)) <= 25 * 2000000, line
        s.keys("Enter")
        wait_menu(s)
        assert os.listdir(scratch.path) == ["printer.out"], "a brief total is never saved"
        harness.quit_from_submenu(s)


def gem_rows(s):
    """The editor's first four text rows once they show two gems, a blank and the total."""
    found = {}

    def shown():
        rows = [s.line(n) for n in range(1, 5)]
        if not (GEM_LINE.match(rows[0]) and GEM_LINE.match(rows[1]) and rows[2] == ""):
            return False
        if not rows[3].startswith("2 GEMS - TOTAL VALUE "):
            return False
        found["rows"] = rows
        return True

    s.wait_for(shown, "two gem lines, an empty line and the total in the editor")
    return found["rows"]


def test_detailed_save_print_edit():
    # Needs the editor, saving, printing and EDIT of the full program.
    with Scratch() as scratch, session(scratch) as s:
        to_treasure_menu(s)
        s.keys("g")
        s.wait_text(22, 1, "D)ETAILED OR B)RIEF?")
        s.keys("d")
        s.wait_text(22, 1, "HOW MANY GEMS (1-100)?")
        s.type("2")
        s.keys("Enter")

        rows = gem_rows(s)
        values = [int(GEM_LINE.match(r).group(3)) for r in rows[:2]]
        assert rows[3] == "2 GEMS - TOTAL VALUE %d GP" % sum(values), rows
        s.wait_for(lambda: all(s.line(n) == "" for n in range(5, 21)), "nothing below the total")
        text = "\n".join(rows)

        harness.to_save_prompt(s)
        s.wait_for(lambda: s.line(23) == "", "an empty name offered")
        s.type("hoard")
        s.keys("Enter")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")

        saved = os.path.join(scratch.path, "HOARD.TRS")
        assert os.path.exists(saved), os.listdir(scratch.path)
        with open(saved, "rb") as f:
            content = f.read()
        assert len(content) == FILE_SIZE, len(content)
        body = text.encode("ascii")
        assert content == body + b"\0" * (FILE_SIZE - len(body)), content[: len(body) + 8]

        s.keys("y")
        expected = (b"\r\n" + b"".join(r.encode("ascii") + b"\r\n" for r in rows)
                    + b"\r\n" + b"\r\n\r\n")

        def printed():
            with open(scratch.printer, "rb") as f:
                return f.read() == expected

        s.wait_for(printed, "the printed bytes")
        wait_menu(s)

        s.keys("e")
        s.wait_text(22, 1, "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG")
        s.type("hoard")
        s.keys("Enter")
        assert gem_rows(s) == rows
        s.keys("C-q")
        s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
        s.keys("n")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        s.keys("n")
        wait_menu(s)
        harness.quit_from_submenu(s)


harness.run([test_prompts_and_escape, test_brief_total, test_detailed_save_print_edit])
