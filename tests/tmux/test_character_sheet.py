"""A character from the main menu's C to its sheet in a real terminal: the
wizard's screens with typed scores, the sheet in the editor, kept as a .CHR
file, printed into a file, and loaded back with E at the character menu; then
every class and combination under the supplement the same way, with the
rolled scores accepted."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
FILE_SIZE = 4096


def Scratch():
    return harness.Scratch("tw-character-")


def session(scratch):
    return scratch.session(PROGRAM)


def generate_fighter(s):
    """A human male fighter of level 3 with typed scores, named TESTER."""
    harness.generate_typed_fighter(s, "g", 3, "tester")


def wait_sheet(s):
    s.wait_text(1, 1, "NAME:TESTER")
    expected = ["", "CLASS:FIGHTER", "RACE:HUMAN", "SEX:MALE", "LEVEL:3"]
    s.wait_for(lambda: [s.line(n) for n in range(2, 7)] == expected, "the sheet's first block")
    s.wait_for(lambda: s.line(8).startswith("ALIGNMENT:LAWFUL GOOD"), "the alignment line")
    s.wait_for(lambda: s.line(11).startswith("STR [ 15  ] TO HIT:"), "the STR line")
    s.wait_for(lambda: s.line(15).startswith("CON [ 14  ] HITS:"), "the CON line")


def test_generate_keep_print_edit():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("c")
        harness.wait_character_menu(s)
        generate_fighter(s)
        wait_sheet(s)

        harness.to_save_prompt(s, "CHARACTER")
        s.wait_text(23, 1, "TESTER")  # the character's name is offered
        s.keys("Enter")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")

        saved = os.path.join(scratch.path, "TESTER.CHR")
        assert os.path.exists(saved), os.listdir(scratch.path)
        with open(saved, "rb") as f:
            content = f.read()
        assert len(content) == FILE_SIZE, len(content)
        text = content.rstrip(b"\0")
        assert text.startswith(b"NAME:TESTER\n\nCLASS:FIGHTER\nRACE:HUMAN\nSEX:MALE\nLEVEL:3\nHIT POINTS:"), text[:80]
        assert b"\n\nSAVING THROWS:\n PARALYZE, POISON OR DEATH MAGIC:" in text, text
        assert b"\n\nMONEY:\n PLATINUM:" in text, text
        assert b"\0" not in text and b"\r" not in text

        s.keys("y")

        def printed():
            with open(scratch.printer, "rb") as f:
                data = f.read()
            return data.startswith(b"\r\nNAME:TESTER\r\n\r\nCLASS:FIGHTER\r\n") and data.endswith(b"\r\n\r\n\r\n\r\n")

        s.wait_for(printed, "the printed sheet")
        harness.wait_character_menu(s)

        s.keys("e")
        s.wait_text(22, 1, "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG")
        s.type("tester")
        s.keys("Enter")
        wait_sheet(s)
        s.keys("C-q")
        s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS CHARACTER(Y/N)?")
        s.keys("n")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        s.keys("n")
        harness.wait_character_menu(s)
        harness.quit_from_submenu(s)


SINGLE = ["CLERIC", "DRUID", "FIGHTER", "PALADIN", "RANGER", "MAGIC-USER", "ILLUSIONIST", "THIEF", "ASSASSIN",
          "MONK", "CAVALIER", "BARBARIAN"]
COMBINATIONS = ["CLERIC/FIGHTER", "CLERIC/FIGHTER/MAGIC-USER", "CLERIC/RANGER", "CLERIC/MAGIC-USER",
                "CLERIC/THIEF", "CLERIC/ASSASSIN", "FIGHTER/MAGIC-USER", "FIGHTER/ILLUSIONIST", "FIGHTER/THIEF",
                "FIGHTER/ASSASSIN", "FIGHTER/MAGIC-USER/THIEF", "MAGIC-USER/THIEF", "ILLUSIONIST/THIEF"]


def first_offered(s):
    """The letter of the first menu entry at column 21, or None."""
    for line in s.screen()[:20]:
        entry = line[20:24]
        if len(entry) == 4 and entry[0] == "(" and entry[2] == ")" and entry[1].isupper():
            return entry[1].lower()
    return None


def through_the_wizard(s, name):
    """From the class menu's choice on: the first race, subrace and alignment
    offered, the rolled scores accepted, level 1 in every class, then `name`."""
    answered = None
    while True:
        screen = s.screen()
        prompt = screen[21].rstrip() if len(screen) > 21 else ""
        if prompt == answered:
            time.sleep(0.05)
            continue
        if prompt.startswith("ENTER CHARACTER NAME:"):
            s.type(name)
            s.keys("Enter")
            return
        if prompt.startswith("ENTER STRENGTH (A=ACCEPT"):
            s.type("a")
            s.keys("Enter")
        elif prompt.startswith("ENTER LEVEL FOR "):
            s.type("1")
            s.keys("Enter")
        elif prompt == "ENTER SELECTION:" and first_offered(s):
            before = s.screen()
            s.keys(first_offered(s))
            s.wait_for(lambda: s.screen() != before, "the next step after a menu")
            continue
        else:
            time.sleep(0.05)
            continue
        answered = prompt


def test_every_class_and_combination():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("u")  # the supplement admits the cavalier and the barbarian
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")
        s.keys("c")
        harness.wait_character_menu(s)
        cases = [("s", i, n) for i, n in enumerate(SINGLE)] + [("m", i, n) for i, n in enumerate(COMBINATIONS)]
        for number, (menu, index, class_name) in enumerate(cases):
            name = "HERO%d" % number
            s.keys(menu)
            s.wait_anywhere("(%s) %s" % (chr(ord("A") + index), class_name))
            s.keys(chr(ord("a") + index))
            through_the_wizard(s, name.lower())

            s.wait_text(1, 1, "NAME:" + name)
            s.wait_for(lambda: s.line(3) in ("CLASS:" + class_name, "CLASS:" + class_name + " (NPC)"),
                       "the class line of " + class_name)
            levels = "/".join("1" for _ in class_name.split("/"))
            s.wait_text(6, 1, "LEVEL:" + levels)
            harness.to_save_prompt(s, "CHARACTER")
            s.wait_text(23, 1, name)
            s.keys("Enter")
            s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
            s.keys("y")
            harness.wait_character_menu(s)

            with open(os.path.join(scratch.path, name + ".CHR"), "rb") as f:
                content = f.read()
            assert len(content) == FILE_SIZE, (name, len(content))
            text = content.rstrip(b"\0")
            assert b"\n\nMONEY:\n PLATINUM:" in text, (class_name, text)
            with open(scratch.printer, "rb") as f:
                printed = f.read()
            assert printed.count(b"NAME:") == number + 1, (class_name, printed.count(b"NAME:"))

            s.keys("e")
            s.wait_text(22, 1, "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG")
            s.type(name)
            s.keys("Enter")
            s.wait_text(1, 1, "NAME:" + name)
            s.wait_text(6, 1, "LEVEL:" + levels)
            s.keys("C-q")
            s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS CHARACTER(Y/N)?")
            s.keys("n")
            s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
            s.keys("n")
            harness.wait_character_menu(s)
        harness.quit_from_submenu(s)


harness.run([test_generate_keep_print_edit, test_every_class_and_combination])
