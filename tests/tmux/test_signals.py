"""Signals in a real terminal: the terminal always comes back and the exit
status tells the truth; a file-size limit fails a save with its message
instead of killing the program."""
import os
import shlex
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


def modes_restored(stty):
    words = stty.replace(";", " ").split()
    return "echo" in words and "icanon" in words and "-echo" not in words and "-icanon" not in words


def signal_program(s, sig):
    targets = s.program_pids()
    assert targets, "program not found"
    for p in targets:
        os.kill(p, sig)


def test_stop_signals_end_with_128_and_the_signal():
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        with harness.Session(PROGRAM) as s:
            harness.to_main_menu(s)
            signal_program(s, sig)
            status = s.wait_exit()
            assert status == 128 + sig, "%s: exit status %d" % (sig.name, status)
            assert modes_restored(s.stty()), "%s: %s" % (sig.name, s.stty())


def test_every_signal_that_ends_the_program_gives_the_terminal_back():
    work = tempfile.mkdtemp(prefix="tw-signals-")  # where a core dump would land
    try:
        for sig in (signal.SIGQUIT, signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM, signal.SIGVTALRM,
                    signal.SIGPROF, signal.SIGXCPU, signal.SIGSYS, signal.SIGTRAP):
            with harness.Session(PROGRAM, cwd=work) as s:
                harness.to_main_menu(s)
                signal_program(s, sig)
                status = s.wait_exit()
                assert status == 128 + sig, "%s: exit status %d" % (sig.name, status)
                assert modes_restored(s.stty()), "%s left the terminal raw: %s" % (sig.name, s.stty())
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_a_file_size_limit_fails_the_save_with_its_message():
    work = tempfile.mkdtemp(prefix="tw-xfsz-")
    try:
        # The user's limit of two blocks, set the way a shell sets it; the
        # program's own dispositions do the rest.
        launcher = os.path.join(work, "limited.sh")
        harness.write_program(launcher, "ulimit -f 2\nexec %s" % shlex.quote(PROGRAM))
        results = os.path.join(work, "results")
        os.mkdir(results)
        with harness.Session(launcher, cwd=results) as s:
            harness.to_main_menu(s)
            harness.gems_in_editor(s, 3)
            harness.keep_treasure_as(s, "HOARD")
            s.wait_text(22, 1, "DOS ERROR! TREASURE NOT SAVED.")
            s.wait_text(25, 76, "<CR>")
            assert os.listdir(results) == [], os.listdir(results)
            s.keys("Enter")
            # Back in the editor with the result intact.
            s.wait_text(24, 1, harness.EDITOR_HELP_24)
            harness.leave_editor_unkept(s)
            harness.quit_from_submenu(s)
            assert modes_restored(s.stty()), s.stty()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    harness.run([test_stop_signals_end_with_128_and_the_signal,
                 test_every_signal_that_ends_the_program_gives_the_terminal_back,
                 test_a_file_size_limit_fails_the_save_with_its_message])
