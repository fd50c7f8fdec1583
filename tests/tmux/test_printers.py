"""Printers and the format program in a real terminal: nothing hangs. A
printer pipe nobody reads and a spooler that never reads give "PRINTER
ERROR!" within seconds, SIGTERM ends the program while it waits for one,
and the format program starts on a cleared screen."""
import os
import shlex
import shutil
import signal
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import harness  # noqa: E402

PROGRAM = os.path.abspath(sys.argv[1])


def to_print_question(s):
    harness.to_main_menu(s)
    harness.gems_in_editor(s, 2)
    s.keys("C-q")
    s.wait_text(22, 1, "DO YOU WANT TO KEEP THIS TREASURE(Y/N)?")
    s.keys("n")
    s.wait_text(22, 1, "PRINT THIS TREASURE(Y/N)?")


def printer_error_within(s, seconds):
    start = time.time()
    s.keys("y")
    s.wait_text(22, 1, "PRINTER ERROR!", timeout=seconds)
    s.wait_text(25, 76, "<CR>")
    return time.time() - start


def test_a_printer_pipe_nobody_reads_is_an_error_at_once():
    work = tempfile.mkdtemp(prefix="tw-prn-")
    try:
        fifo = os.path.join(work, "prn")
        os.mkfifo(fifo)
        with harness.Session(PROGRAM, cwd=work, env={"TALEWRIGHT_PRINTER": fifo}) as s:
            to_print_question(s)
            printer_error_within(s, 3)
            s.keys("Enter")
            s.wait_text(14, 21, "(Q)UIT")
            harness.quit_from_submenu(s)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def spooler_that_never_reads(work):
    bin_dir = os.path.join(work, "bin")
    os.mkdir(bin_dir)
    harness.write_program(os.path.join(bin_dir, "lp"), "exec sleep 600")
    return {"PATH": bin_dir + ":" + os.environ.get("PATH", "/usr/bin:/bin")}


def test_a_spooler_that_never_reads_is_an_error_within_seconds():
    work = tempfile.mkdtemp(prefix="tw-lp-")
    try:
        with harness.Session(PROGRAM, cwd=work, env=spooler_that_never_reads(work)) as s:
            to_print_question(s)
            printer_error_within(s, 15)
            s.keys("Enter")
            s.wait_text(14, 21, "(Q)UIT")
            harness.quit_from_submenu(s)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_sigterm_ends_the_program_while_it_waits_for_the_printer():
    work = tempfile.mkdtemp(prefix="tw-lp-")
    try:
        with harness.Session(PROGRAM, cwd=work, env=spooler_that_never_reads(work)) as s:
            to_print_question(s)
            pids = s.program_pids()
            s.keys("y")
            time.sleep(0.5)  # inside the printer's wait now
            for p in pids:
                os.kill(p, signal.SIGTERM)
            start = time.time()
            status = s.wait_exit(timeout=3)
            assert status == 128 + signal.SIGTERM, "exit status %d" % status
            assert time.time() - start < 2.5, "took %.1f s" % (time.time() - start)
    finally:
        shutil.rmtree(work, ignore_errors=True)


def test_the_format_program_starts_on_a_cleared_screen():
    work = tempfile.mkdtemp(prefix="tw-fmt-")
    try:
        harness.write_program(os.path.join(work, "FORMAT.COM"), 'echo "FORMAT RUNNING $1"; read answer')
        launcher = os.path.join(work, "start.sh")
        harness.write_program(launcher, "echo OLD SHELL LINE\nexec %s" % shlex.quote(PROGRAM))
        with harness.Session(launcher, cwd=work) as s:
            harness.to_main_menu(s)
            harness.walk_to_format_warning(s, work)
            s.keys("Enter")
            s.wait_anywhere("FORMAT RUNNING A:")
            screen = s.screen()
            assert not any("OLD SHELL LINE" in l for l in screen), s.dump()
            assert screen[0].startswith("FORMAT RUNNING A:"), s.dump()
            s.keys("Enter")
            s.wait_text(15, 21, "(Q)UIT TALEWRIGHT #2")
            s.keys("q")
            assert s.wait_exit() == 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    harness.run([test_a_printer_pipe_nobody_reads_is_an_error_at_once,
                 test_a_spooler_that_never_reads_is_an_error_within_seconds,
                 test_sigterm_ends_the_program_while_it_waits_for_the_printer,
                 test_the_format_program_starts_on_a_cleared_screen])
