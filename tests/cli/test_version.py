#!/usr/bin/env python3
"""One version: --version (in the GNU form), the man page's header, the
first entry of NEWS and of the package's changelog carry the version set once
in CMakeLists.txt's project(); NEWS and the changelog list the versions
newest first, each once."""
import os
import re
import subprocess
import sys

PROGRAM = sys.argv[1]
SOURCE = os.environ.get("TALEWRIGHT_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
failures = []


def check(what, condition, detail=""):
    if not condition:
        failures.append(f"{what}: {detail}")


cmake = open(os.path.join(SOURCE, "CMakeLists.txt")).read()
found = re.search(r"project\(\s*talewright\s+VERSION\s+([0-9][0-9.]*)", cmake)
if not found:
    print("CMakeLists.txt sets no project(talewright VERSION ...)")
    sys.exit(1)
version = found.group(1)

r = subprocess.run([PROGRAM, "--version"], capture_output=True, text=True)
lines = r.stdout.split("\n")
check("--version status", r.returncode == 0, str(r.returncode))
check("--version writes nothing on stderr", r.stderr == "", repr(r.stderr))
check("--version first line", lines[0] == f"talewright (TALEWRIGHT #2) {version}", repr(lines[0]))
check("--version licence line", len(lines) > 1 and lines[1].startswith("License MIT"), repr(r.stdout))

# .TH TITLE SECTION DATE SOURCE MANUAL, the source naming the version.
page = open(os.path.join(SOURCE, "talewright.1")).read()
header = next((line for line in page.splitlines() if line.startswith(".TH ")), "")
fields = re.findall(r'"[^"]*"|\S+', header)
check("man page header", len(fields) >= 5 and fields[4] == f'"TALEWRIGHT #2 {version}"', repr(header))

# NEWS: "1.3.0 (date)" lines, newest first.
def as_numbers(v):
    return tuple(int(part) for part in v.split("."))


news = open(os.path.join(SOURCE, "NEWS")).read()
news_versions = re.findall(r"^([0-9]+\.[0-9]+\.[0-9]+) \([0-9]{4}-[0-9]{2}-[0-9]{2}\)$", news, re.M)
check("NEWS starts with this version", news_versions[:1] == [version], repr(news_versions))
check("NEWS newest first, each once", news_versions == sorted(set(news_versions), key=as_numbers, reverse=True),
      repr(news_versions))
# The changelog: "talewright (1.3.0) unstable; ..." entries, the same versions.
changelog = open(os.path.join(SOURCE, "packaging", "changelog.in")).read()
log_versions = re.findall(r"^talewright \(([0-9.]+)\) ", changelog, re.M)
check("the changelog starts with this version", log_versions[:1] == [version], repr(log_versions))
check("the changelog and NEWS name the same versions", log_versions == news_versions,
      repr((log_versions, news_versions)))
entries = changelog.count("\n -- ")
check("every changelog entry is signed", entries == len(log_versions), f"{entries} signatures")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("ok")
