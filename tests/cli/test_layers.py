#!/usr/bin/env python3
"""The layer check names an include that points up and lets one that points
down pass (the ctest "layers" runs it on the tree itself)."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHECK = ROOT / "scripts" / "check_layers.py"


def run_on(files):
    with tempfile.TemporaryDirectory() as top:
        for name, text in files.items():
            path = pathlib.Path(top) / "src" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return subprocess.run([sys.executable, str(CHECK), top], capture_output=True, text=True)


class LayerCheck(unittest.TestCase):
    def test_includes_that_point_up_are_named(self):
        cases = [
            ("treasure/gems.cpp", '#include "run/session.h"\n', "treasure may not include run"),
            ("draws/draws.h", '#include "console/console.h"\n', "draws may not include console"),
            ("batch/batch.cpp", '#include "editor/editor.h"\n', "batch may not include editor"),
            ("batch/batch.cpp", '#include "dialogs/treasure_menu.h"\n', "batch may not include dialogs"),
            ("render/sheet.cpp", '#include "console/console.h"\n', "render may not include console"),
            ("character/sheet.cpp", "#include <ncursesw/curses.h>\n", "the rules may not include <ncursesw/curses.h>"),
            ("dice/dice.cpp", "#include <unistd.h>\n", "the rules may not include <unistd.h>"),
            ("nowhere/x.cpp", "", "folder nowhere has no place"),
        ]
        for name, text, message in cases:
            with self.subTest(name=name, text=text):
                result = run_on({name: text})
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stdout)

    def test_includes_that_point_down_pass(self):
        result = run_on({
            "dialogs/x.cpp": '#include "render/sheet.h"\n#include "run/session.h"\n#include "treasure/gems.h"\n',
            "batch/x.cpp": '#include "render/json_values.h"\n#include "files/save_folder.h"\n',
            "render/x.cpp": '#include "treasure/records.h"\n#include "text/writer.h"\n',
            "app/main.cpp": '#include "batch/batch.h"\n',
        })
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    # The program's path that every command-line test is given is not used.
    unittest.main(argv=sys.argv[:1])
