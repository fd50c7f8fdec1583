"""Files in a real terminal: what the user protected stays protected, a long
start directory keeps the (D) dialog in its place, and a start directory
that is gone is said plainly."""
import os
import shlex
import shutil
import stat
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


def test_a_read_only_result_file_is_not_saved_over():
    work = tempfile.mkdtemp(prefix="tw-ro-")
    try:
        hoard = os.path.join(work, "HOARD.TRS")
        with open(hoard, "wb") as f:
            f.write(b"OLD".ljust(4096, b"\0"))
        os.chmod(hoard, 0o444)
        with harness.Session(PROGRAM, cwd=work) as s:
            harness.to_main_menu(s)
            harness.gems_in_editor(s, 2)
            harness.keep_treasure_as(s, "HOARD")
            # Another result's file: asked about first, and even then not
            # replaced.
            s.wait_text(22, 1, "HOARD.TRS EXISTS. REPLACE IT(Y/N)?")
            s.keys("y")
            s.wait_text(22, 1, "DOS ERROR! TREASURE NOT SAVED.")
            s.keys("Enter")
            s.wait_text(24, 1, harness.EDITOR_HELP_24)
            harness.leave_editor_unkept(s)
            # DELETE from the treasure menu cannot remove it either.
            s.keys("d")
            s.wait_text(22, 1, "ENTER NAME OF TREASURE TO DELETE, OR (C)ATALOG")
            s.type("HOARD")
            s.keys("Enter")
            s.wait_text(22, 1, "TREASURE DOESN'T EXIST!")
            s.keys("Enter")
            s.wait_text(14, 21, "(Q)UIT")
            harness.quit_from_submenu(s)
        with open(hoard, "rb") as f:
            assert f.read() == b"OLD".ljust(4096, b"\0")
        assert stat.S_IMODE(os.stat(hoard).st_mode) == 0o444
        assert os.listdir(work) == ["HOARD.TRS"], os.listdir(work)
    finally:
        os.chmod(os.path.join(work, "HOARD.TRS"), 0o644)
        shutil.rmtree(work, ignore_errors=True)


def test_hidden_names_locked_directories_and_odd_host_names():
    work = tempfile.mkdtemp(prefix="tw-names-")
    try:
        os.mkdir(os.path.join(work, "LOCKED"), 0o000)
        with open(os.path.join(work, "NL\nX.TRS"), "wb") as f:
            f.write(b"ODD".ljust(4096, b"\0"))
        with harness.Session(PROGRAM, cwd=work) as s:
            harness.to_main_menu(s)
            # (D) refuses a directory it may not enter.
            s.keys("d")
            s.wait_text(24, 1, "NEW DIRECTORY:")
            s.type("LOCKED")
            s.keys("Enter")
            s.wait_text(22, 1, "DIRECTORY DOESN'T EXIST!")
            s.keys("Enter")
            s.wait_for(lambda: s.line(22) == "", "the main menu again")
            # A name the catalogue would hide is not saved.
            harness.gems_in_editor(s, 2)
            harness.keep_treasure_as(s, "..")
            s.wait_text(22, 1, "DOS ERROR! TREASURE NOT SAVED.")
            s.keys("Enter")
            s.wait_text(24, 1, harness.EDITOR_HELP_24)
            harness.leave_editor_unkept(s)
            # A line feed in a host name shows as one mark in its slot.
            s.keys("e")
            s.wait_text(22, 1, "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG")
            s.type("C")
            s.keys("Enter")
            s.wait_text(1, 1, "NL?X.TRS")
            assert s.line(2) == "", s.dump()
            s.wait_text(22, 1, "ENTER NAME OF TREASURE TO EDIT, OR (C)ATALOG")
            s.keys("Escape")
            s.wait_for(lambda: s.line(22) == "", "the treasure menu again")
            harness.quit_from_submenu(s)
        assert sorted(os.listdir(work)) == ["LOCKED", "NL\nX.TRS"], os.listdir(work)
    finally:
        os.chmod(os.path.join(work, "LOCKED"), 0o755)
        shutil.rmtree(work, ignore_errors=True)


def test_a_long_start_directory_does_not_scroll_the_dialog():
    work = tempfile.mkdtemp(prefix="tw-long-")
    try:
        deep = os.path.join(work, "a" * 60, "b" * 40, "THE-END")
        os.makedirs(deep)
        with harness.Session(PROGRAM, cwd=deep) as s:
            harness.to_main_menu(s)
            s.keys("d")
            s.wait_text(24, 1, "NEW DIRECTORY:")
            s.wait_text(21, 1, "\u2550" * 80)
            s.wait_text(22, 1, "OLD DIRECTORY:")
            shown = s.line(23)
            assert shown.startswith("...") and shown.endswith("/THE-END") and len(shown) == 79, s.dump()
            s.keys("Escape")
            s.wait_for(lambda: s.line(22) == "", "the dialog left by Escape")
            s.keys("q")
            assert s.wait_exit() == 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_a_start_directory_that_is_gone_is_said_plainly():
    work = tempfile.mkdtemp(prefix="tw-gone-")
    try:
        launcher = os.path.join(work, "start.sh")
        harness.write_program(launcher, "mkdir gone && cd gone && rmdir ../gone && exec %s" % shlex.quote(PROGRAM))
        with harness.Session(launcher, cwd=work) as s:
            status = s.wait_exit()
            assert status == 1, "exit status %d" % status
            s.wait_anywhere("talewright: the current directory cannot be found")
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    harness.run([test_a_read_only_result_file_is_not_saved_over,
                 test_hidden_names_locked_directories_and_odd_host_names,
                 test_a_long_start_directory_does_not_scroll_the_dialog,
                 test_a_start_directory_that_is_gone_is_said_plainly])
