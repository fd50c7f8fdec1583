#!/usr/bin/env python3
"""The bash completion offers exactly the words of the program's argument
declaration (`talewright --completion-words`): the commands, every
command's options, and the words the options and operands take."""
import os
import pathlib
import shlex
import shutil
import subprocess
import sys

SOURCE = pathlib.Path(os.environ.get("TALEWRIGHT_SOURCE_DIR", "."))
SCRIPT = SOURCE / "completion" / "talewright.bash"
if not SCRIPT.exists() or shutil.which("bash") is None:
    print("no completion file or no bash")
    sys.exit(77)
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_support import PROGRAM, failures, report  # noqa: E402

# The declaration's words: "context: word word ...".
declared = {}
for line in subprocess.run([PROGRAM, "--completion-words"], capture_output=True, text=True, check=True).stdout.splitlines():
    context, _, words = line.partition(":")
    declared[context] = set(words.split())


def offered(words):
    """COMPREPLY for the command line `words`, the last being completed."""
    script = f"""
source {shlex.quote(str(SCRIPT))} >/dev/null 2>&1
registered=$(complete -p talewright) || exit 3
function=$(sed -n 's/.*-F \\([^ ]*\\).*/\\1/p' <<<"$registered")
COMP_WORDS=({' '.join(shlex.quote(w) for w in words)})
COMP_CWORD={len(words) - 1}
COMP_LINE={shlex.quote(' '.join(words))}
COMP_POINT=${{#COMP_LINE}}
"$function" talewright {shlex.quote(words[-1])} {shlex.quote(words[-2])}
printf '%s\\n' "${{COMPREPLY[@]}}"
"""
    r = subprocess.run(["bash", "-c", script], capture_output=True, text=True)
    if r.returncode != 0:
        failures.append(f"{words}: the completion did not run: {r.stderr.strip()}")
    return {w for w in r.stdout.split("\n") if w}


def expect(words, wanted):
    got = offered(words)
    if got != wanted:
        failures.append(f"{' '.join(words)!r}: offers {sorted(got - wanted)} beyond and lacks {sorted(wanted - got)}")


expect(["talewright", ""], declared["commands"])
expect(["talewright", "-"], declared["options"])
for command in declared["commands"]:
    expect(["talewright", command, "-"], declared["options"] | declared[command])
    expect(["talewright", "--seed", "5", command, "--count", "2", "-"], declared["options"] | declared[command])
for option, words in declared.items():
    if option.startswith("--"):
        command = "character" if option in declared["character"] else "roll"
        expect(["talewright", command, option, ""], words)
expect(["talewright", "magic", ""], declared["CATEGORY"])
expect(["talewright", "hoard", ""], declared["LETTERS"])
expect(["talewright", "help", ""], declared["COMMAND"])
expect(["talewright", "help", "roll", ""], set())

report()
