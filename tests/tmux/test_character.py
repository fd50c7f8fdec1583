"""The character menu and its generation wizard in a real terminal: a whole
fighter from the class menu to the name prompt and on, with Escape walking
back through the steps on the way; a paladin whose race and alignment are
forced; and the menu's delete and edit of a character that is not there."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

MENU = [
    (9, "(S)INGLE-CLASSED CHARACTER"), (10, "(M)ULTI-CLASSED CHARACTER"), (11, "(D)ELETE A CHARACTER"),
    (12, "(E)DIT A CHARACTER"), (13, "(Q)UIT"),
]
CLASSES = ["CLERIC", "DRUID", "FIGHTER", "PALADIN", "RANGER", "MAGIC-USER", "ILLUSIONIST", "THIEF",
           "ASSASSIN", "MONK"]
RACES = ["DWARF", "ELF", "GNOME", "HALF-ELF", "HALFLING", "HALF-ORC", "HUMAN"]
ALIGNMENTS = ["LAWFUL GOOD", "NEUTRAL GOOD", "CHAOTIC GOOD", "LAWFUL NEUTRAL", "NEUTRAL", "CHAOTIC NEUTRAL",
              "LAWFUL EVIL", "NEUTRAL EVIL", "CHAOTIC EVIL"]
ABILITIES = ["STRENGTH    :", "INTELLIGENCE:", "WISDOM      :", "DEXTERITY   :", "CONSTITUTION:", "CHARISMA    :"]
RULE = "\u2550" * 80


def Scratch():
    return harness.Scratch("tw-character-")


def session(scratch):
    return scratch.session(PROGRAM)


def wait_menu(s):
    for line, text in MENU:
        s.wait_text(line, 21, text)
    s.wait_for(lambda: s.line(21) == "" and s.line(22) == "", "the character menu without a status area")


def to_character_menu(s):
    harness.to_main_menu(s)
    s.keys("c")
    wait_menu(s)


def wait_selection(s):
    s.wait_text(22, 1, "ENTER SELECTION:")
    s.wait_text(21, 1, RULE)


def wait_class_menu(s):
    for i, name in enumerate(CLASSES):
        s.wait_text(6 + i, 21, "(%s) %s" % (chr(ord("A") + i), name))
    s.wait_for(lambda: s.line(16) == "", "ten classes only")
    wait_selection(s)


def wait_race_menu_all(s):
    for i, name in enumerate(RACES):
        s.wait_text(7 + i, 21, "(%s) %s" % (chr(ord("A") + i), name))
    wait_selection(s)


def wait_sex_menu(s):
    s.wait_text(10, 21, "(A) MALE")
    s.wait_text(11, 21, "(B) FEMALE")
    wait_selection(s)


def wait_assignment(s):
    s.wait_text(22, 1, "ENTER STRENGTH (A=ACCEPT, M=MANUAL):")
    s.wait_text(1, 21, "STATS:")
    for q, name in enumerate(ABILITIES):
        s.wait_text(8 + q, 21, name)
    return s.line(1)


def accept_roll(s):
    s.type("a")
    s.keys("Enter")


def wait_alignment_menu(s):
    for i, name in enumerate(ALIGNMENTS):
        s.wait_text(6 + i, 21, "(%s) %s" % (chr(ord("A") + i), name))
    wait_selection(s)


def leave_after_name(s):
    """After the name: the sheet in the editor once it exists, then back to
    the menu; until then straight back to the menu."""
    def settled():
        return s.line(13).startswith(" " * 20 + "(Q)UIT") or s.line(24) == harness.EDITOR_HELP_24.rstrip()
    s.wait_for(settled, "the editor or the character menu")
    if s.line(24) == harness.EDITOR_HELP_24.rstrip():
        s.keys("C-q")
        s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS CHARACTER(Y/N)?")
        s.keys("n")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        s.keys("n")
    wait_menu(s)


def test_fighter_forward_and_back():
    with Scratch() as scratch, session(scratch) as s:
        to_character_menu(s)
        s.keys("x")  # ignored
        s.keys("s")
        wait_class_menu(s)
        s.keys("c")  # FIGHTER
        wait_race_menu_all(s)
        s.keys("Escape")
        wait_class_menu(s)
        s.keys("c")
        wait_race_menu_all(s)
        s.keys("g")  # HUMAN
        wait_sex_menu(s)
        s.keys("Escape")  # back to the race menu
        wait_race_menu_all(s)
        s.keys("g")
        wait_sex_menu(s)
        s.keys("a")
        wait_assignment(s)
        s.keys("Escape")  # back to the sex menu
        wait_sex_menu(s)
        s.keys("a")
        wait_assignment(s)
        accept_roll(s)
        s.wait_text(22, 1, "ENTER LEVEL FOR FIGHTER (1-20)?")
        s.keys("Escape")  # a fresh roll
        wait_assignment(s)
        accept_roll(s)
        s.wait_text(22, 1, "ENTER LEVEL FOR FIGHTER (1-20)?")
        s.type("21")
        s.keys("Enter")  # refused: asked again with an empty entry
        s.wait_for(lambda: s.line(22) == "ENTER LEVEL FOR FIGHTER (1-20)?", "the level asked again")
        s.type("5")
        s.keys("Enter")
        wait_alignment_menu(s)
        s.keys("Escape")  # back to the level prompt
        s.wait_text(22, 1, "ENTER LEVEL FOR FIGHTER (1-20)?")
        s.type("5")
        s.keys("Enter")
        wait_alignment_menu(s)
        s.keys("d")
        s.wait_text(22, 1, "ENTER CHARACTER NAME:")
        s.keys("Escape")  # back to the alignment menu
        wait_alignment_menu(s)
        s.keys("a")
        s.wait_text(22, 1, "ENTER CHARACTER NAME:")
        s.keys("Enter")  # an empty name is asked again
        s.wait_for(lambda: s.line(22) == "ENTER CHARACTER NAME:", "the name asked again")
        s.type("conan")
        s.wait_text(22, 1, "ENTER CHARACTER NAME:conan")
        s.keys("Enter")
        leave_after_name(s)
        harness.quit_from_submenu(s)


def test_paladin_forced_race_and_alignment():
    with Scratch() as scratch, session(scratch) as s:
        to_character_menu(s)
        s.keys("s")
        wait_class_menu(s)
        s.keys("d")  # PALADIN: human without a race menu
        wait_sex_menu(s)
        s.keys("Escape")
        wait_class_menu(s)
        s.keys("d")
        wait_sex_menu(s)
        s.keys("b")
        wait_assignment(s)
        accept_roll(s)
        s.wait_text(22, 1, "ENTER LEVEL FOR PALADIN (1-20)?")
        s.type("1")
        s.keys("Enter")
        s.wait_text(22, 1, "ENTER CHARACTER NAME:")  # LAWFUL GOOD without a menu
        s.keys("Escape")  # passes the forced alignment
        s.wait_text(22, 1, "ENTER LEVEL FOR PALADIN (1-20)?")
        s.keys("Escape")
        wait_assignment(s)
        s.keys("Escape")
        wait_sex_menu(s)
        s.keys("Escape")
        wait_class_menu(s)
        s.keys("Escape")
        wait_menu(s)
        harness.quit_from_submenu(s)


def test_delete_and_edit_missing():
    with Scratch() as scratch, session(scratch) as s:
        to_character_menu(s)
        s.keys("d")
        s.wait_text(22, 1, "ENTER NAME OF CHARACTER TO DELETE, OR (C)ATALOG")
        s.type("nobody")
        s.keys("Enter")
        s.wait_text(22, 1, "CHARACTER DOESN'T EXIST!")
        s.keys("Enter")
        wait_menu(s)
        s.keys("e")
        s.wait_text(22, 1, "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG")
        s.type("nobody")
        s.keys("Enter")
        s.wait_text(22, 1, "DOS ERROR! CANNOT EDIT CHARACTER.")
        s.keys("Enter")
        wait_menu(s)
        harness.quit_from_submenu(s)


harness.run([test_fighter_forward_and_back, test_paladin_forced_race_and_alignment, test_delete_and_edit_missing])
