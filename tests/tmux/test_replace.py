"""Saving over another result's file in a real terminal: a dwarf kept as
BORIN, then a human named Borin offered BORIN at SAVE CHARACTER AS, is asked
about before BORIN.CHR is replaced; No asks for the name again and keeps the
dwarf, Yes replaces it. The result's own file, saved again or loaded with E,
is saved over without a question."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])
QUESTION = "BORIN.CHR EXISTS. REPLACE IT(Y/N)?"


def generate_borin(s, race_key, race):
    """From the character menu: a fighter of level 1 of the race on
    `race_key`, typed scores, named Borin; waits for the sheet."""
    harness.generate_typed_fighter(s, race_key, 1, "Borin")
    s.wait_text(1, 1, "NAME:BORIN")
    s.wait_text(4, 1, "RACE:" + race)


def to_save_as(s):
    """At SAVE CHARACTER AS, with BORIN offered."""
    harness.to_save_prompt(s, "CHARACTER")
    s.wait_text(23, 1, "BORIN")


def race_in(path):
    with open(path, "rb") as f:
        data = f.read()
    assert len(data) == 4096, len(data)
    for line in data.split(b"\n"):
        if line.startswith(b"RACE:"):
            return line[5:].decode()
    raise AssertionError("no race line in %r" % data[:80])


def test_another_results_file_is_asked_about():
    with harness.Scratch("tw-replace-") as scratch, scratch.session(PROGRAM) as s:
        borin = os.path.join(scratch.path, "BORIN.CHR")
        harness.to_main_menu(s)
        s.keys("c")
        harness.wait_character_menu(s)

        # The dwarf: a new name, saved without a question; saved again in
        # the same flow (Escape at PRINT, back to KEEP), still none.
        generate_borin(s, "a", "DWARF")
        to_save_as(s)
        s.keys("Enter")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        assert race_in(borin) == "DWARF"
        s.keys("Escape")
        s.wait_text(24, 1, harness.EDITOR_HELP_24)
        to_save_as(s)
        s.keys("Enter")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        s.keys("n")
        harness.wait_character_menu(s)

        # The human named Borin: BORIN.CHR is the dwarf's.
        generate_borin(s, "g", "HUMAN")
        to_save_as(s)
        s.keys("Enter")
        s.wait_text(22, 1, QUESTION)
        assert race_in(borin) == "DWARF"
        s.keys("n")
        s.wait_text(22, 1, "SAVE CHARACTER AS:")
        s.wait_text(23, 1, "BORIN")
        assert race_in(borin) == "DWARF"
        s.keys("Enter")
        s.wait_text(22, 1, QUESTION)
        s.keys("Escape")
        s.wait_text(22, 1, "SAVE CHARACTER AS:")
        s.keys("Enter")
        s.wait_text(22, 1, QUESTION)
        s.keys("y")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        assert race_in(borin) == "HUMAN"
        s.keys("n")
        harness.wait_character_menu(s)

        # Loaded with E, the human's own file takes its changes without a
        # question.
        s.keys("e")
        s.wait_text(22, 1, "ENTER NAME OF CHARACTER TO EDIT, OR (C)ATALOG")
        s.type("borin")
        s.keys("Enter")
        s.wait_text(1, 1, "NAME:BORIN")
        s.type("X")
        to_save_as(s)
        s.keys("Enter")
        s.wait_text(22, 1, "PRINT THIS CHARACTER(Y/N)?")
        with open(borin, "rb") as f:
            assert f.read().startswith(b"XNAME:BORIN")
        assert sorted(os.listdir(scratch.path)) == ["BORIN.CHR", "printer.out"], os.listdir(scratch.path)
        s.keys("n")
        harness.wait_character_menu(s)
        harness.quit_from_submenu(s)


if __name__ == "__main__":
    harness.run([test_another_results_file_is_asked_about])
