#!/usr/bin/env python3
"""Outside text in the built program's messages, byte by byte: every message
that shows an argument, a path or the terminal's name shows each control
character (a byte below 0x20, DEL, a C1 byte 0x80-0x9F, or U+0080-U+009F
written in UTF-8) and each byte that is not part of valid UTF-8 as '?', and
printable UTF-8 as it is, so that the message sends the terminal nothing it
would act on."""
import os
import subprocess
import sys
import tempfile

PROGRAM = os.fsencode(os.path.abspath(sys.argv[1]))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import check, failures, report  # noqa: E402
MARKER = b"qqq"


# The value as given, and as a message must show it.
HOSTILE = [
    (b"\x9b2J", b"?2J"),                            # CSI, the 8-bit way
    (b"\x1b[2J", b"?[2J"),                          # CSI after Escape
    (b"\x1b]0;title\x07", b"?]0;title?"),           # a window title, ended by BEL
    (b"\x9d0;title\x9c", b"?0;title?"),             # the same with C1 OSC and ST
    (b"a\x7fb", b"a?b"),                            # DEL
    (b"\x85\x90\x9f", b"???"),                      # NEL, DCS and APC as bytes
    (b"\xc2\x9b2J", b"?2J"),                        # CSI written in UTF-8
    (b"\xc2\x80\xc2\x85\xc2\x9f", b"???"),          # the first, NEL and the last C1 in UTF-8
    (b"a\tb\nc\rd\x08e", b"a?b?c?d?e"),             # line controls and Backspace
    (b"caf\xc3\xa9", b"caf\xc3\xa9"),               # printable UTF-8 stays
    (b"\xc2\xa0\xc2\xa2", b"\xc2\xa0\xc2\xa2"),     # U+00A0, U+00A2: just past the C1 controls
    (b"\xe2\x82\xac\xf0\x9f\x90\x89", b"\xe2\x82\xac\xf0\x9f\x90\x89"),  # three and four bytes
    (b"\xff\xfe", b"??"),                           # bytes that begin nothing
    (b"\x80x", b"?x"),                              # a continuation byte alone
    (b"\xc3(", b"?("),                              # a sequence broken off
    (b"x\xe2\x82", b"x??"),                         # a sequence cut short at the end
    (b"\xc0\xaf\xe0\x80\x80", b"?????"),            # overlong forms
    (b"\xed\xa0\x80", b"???"),                      # a surrogate
    (b"\xf4\x90\x80\x80", b"????"),                 # beyond U+10FFFF
    (b"\xf8\x88\x80\x80\x80", b"?????"),            # a five-byte form
]

# Where a message shows the value: the arguments with MARKER for it, or
# None for the terminal's name (TERM, for the program without arguments).
SITES = [
    ("a command", [MARKER]),
    ("a list of treasure types", [b"hoard", MARKER]),
    ("a dice expression", [b"roll", MARKER]),
    ("a number", [b"gems", MARKER]),
    ("a category", [b"magic", MARKER]),
    ("an option's value", [b"character", b"--class", MARKER]),
    ("a name", [b"character", b"--name", MARKER + b"/"]),
    ("an option", [b"hoard", b"A", b"--" + MARKER]),
    ("a folder to save in", [b"hoard", b"A", b"--seed", b"1", b"--save", b"/proc/" + MARKER]),
    ("the terminal's name", None),
]


def run(site_args, value, cwd):
    env = {k: v for k, v in os.environb.items() if k != b"TERM"}
    if site_args is None:
        env[b"TERM"] = value
        args = [PROGRAM]
    else:
        args = [PROGRAM] + [a.replace(MARKER, value) for a in site_args]
    return subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True, env=env, cwd=cwd)


with tempfile.TemporaryDirectory() as cwd:
    for site, site_args in SITES:
        template = run(site_args, MARKER, cwd)
        check(f"{site}: the message names the value", template.stderr.count(MARKER) == 1, repr(template.stderr))
        check(f"{site}: the message", template.stderr.startswith(b"talewright: "), repr(template.stderr))
        for value, shown in HOSTILE:
            r = run(site_args, value, cwd)
            expected = template.stderr.replace(MARKER, shown)
            check(f"{site}, {value!r}: status", r.returncode == template.returncode,
                  f"{r.returncode}, not {template.returncode}")
            check(f"{site}, {value!r}: standard error", r.stderr == expected, f"{r.stderr!r}, not {expected!r}")

report()
