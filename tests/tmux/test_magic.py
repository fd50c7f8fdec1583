"""Magic items in a real terminal: the category menu and its count prompt,
potions taken through the editor and saved as a .TRS file, and swords with
the supplement switched on."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])

CATEGORIES = [
    "(A) POTIONS", "(B) SCROLLS", "(C) RINGS", "(D) RODS/STAVES/WANDS",
    "(E) MISC. MAGIC", "(F) ARMOR/SHIELDS", "(G) SWORDS", "(H) MISC. WEAPONS",
]
POTION_LINE = re.compile(r"^(POTION|OIL|PHILTER|ELIXIR) OF [A-Z0-9 &(),'/+*-]+$")
SWORD_LINE = re.compile(r"^(LONGSWORD|BROADSWORD|SHORTSWORD|BASTARD SWORD|TWO-HANDED SWORD|FALCHION) [-+O]")
FILE_SIZE = 4096


def Scratch():
    return harness.Scratch("tw-magic-")


def session(scratch):
    return scratch.session(PROGRAM)


def wait_treasure_menu(s):
    s.wait_text(9, 21, "(M)AGIC ITEMS")
    s.wait_for(lambda: s.line(22) == "" and s.line(7) == "", "the treasure menu alone")


def open_categories(s):
    s.keys("m")
    for n, text in enumerate(CATEGORIES):
        s.wait_text(7 + n, 21, text)
    s.wait_text(22, 1, "ENTER SELECTION:")


def test_menu_and_count_prompt():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("t")
        wait_treasure_menu(s)
        open_categories(s)
        s.keys("i")  # no such category: the selection prompt stands
        s.keys("Escape")
        wait_treasure_menu(s)

        open_categories(s)
        s.keys("b")
        s.wait_text(22, 1, "HOW MANY SCROLLS (1-25)?")
        s.type("123")  # two characters at most
        s.wait_for(lambda: s.line(22) == "HOW MANY SCROLLS (1-25)?12", "two typed characters")
        s.keys("Escape")
        wait_treasure_menu(s)

        open_categories(s)
        s.keys("a")
        s.wait_text(22, 1, "HOW MANY POTIONS (1-100)?")
        s.type("101")
        s.keys("Enter")
        s.wait_for(lambda: s.line(22) == "HOW MANY POTIONS (1-100)?", "101 asked again")
        s.keys("Escape")
        wait_treasure_menu(s)
        harness.quit_from_submenu(s)


def test_potions_kept_and_saved():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("t")
        wait_treasure_menu(s)
        open_categories(s)
        s.keys("a")
        s.wait_text(22, 1, "HOW MANY POTIONS (1-100)?")
        s.type("5")
        s.keys("Enter")
        found = {}

        def five_potions():
            rows = [s.line(n) for n in range(1, 7)]
            if all(POTION_LINE.match(r) for r in rows[:5]) and rows[5] == "":
                found["rows"] = rows[:5]
                return True
            return False

        s.wait_for(five_potions, "five potions in the editor")
        harness.keep_treasure_as(s, "potions")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        saved = os.path.join(scratch.path, "POTIONS.TRS")
        with open(saved, "rb") as f:
            content = f.read()
        assert len(content) == FILE_SIZE, len(content)
        body = "".join(r + "\n" for r in found["rows"]).encode("ascii")
        assert content == body + b"\0" * (FILE_SIZE - len(body)), content[: len(body) + 8]
        s.keys("n")
        wait_treasure_menu(s)
        harness.quit_from_submenu(s)


def test_swords_with_the_supplement():
    with Scratch() as scratch, session(scratch) as s:
        harness.to_main_menu(s)
        s.keys("u")
        s.wait_text(11, 21, "(U)SE VORNHALT:Y")
        s.keys("t")
        wait_treasure_menu(s)
        open_categories(s)
        s.keys("g")
        s.wait_text(22, 1, "HOW MANY SWORDS (1-25)?")
        s.type("3")
        s.keys("Enter")

        def three_swords():
            # Each sword, with any intelligence, ends in an empty line.
            rows = [s.line(n) for n in range(1, 21)]
            text = "\n".join(rows).rstrip("\n")
            items = [i for i in text.split("\n\n") if i]
            return len(items) == 3 and all(SWORD_LINE.match(i) for i in items)

        s.wait_for(three_swords, "three swords, each followed by an empty line")
        s.keys("C-q")
        s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
        s.keys("n")
        s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")
        s.keys("n")
        wait_treasure_menu(s)
        harness.quit_from_submenu(s)


harness.run([test_menu_and_count_prompt, test_potions_kept_and_saved, test_swords_with_the_supplement])
