"""The include check on a small tree of its own: each kind of offence is
named with its file and line, and what the rules allow passes."""
import pathlib
import tempfile
import unittest

from check_includes import Rules, RulesError, check, strip_comments_and_strings

RULES = """
group std    string vector
group posix  unistd.h sys/*
group win32  windows.h
group qt     Q*
part contract ui/events.h
core engine ui
room engine          std
room ui              engine platform std
room platform        std
room platform/qt     platform contract std qt posix
room platform/win32  platform contract std win32
room tools           engine std posix
file engine/file_posix.cpp  posix
names HWND WM_*
windows-rooms platform/win32
"""

TREE = {
    "engine/a.h": '#include <string>\n',
    "engine/file_posix.cpp": '#include <unistd.h>\n#include "engine/a.h"\n',
    "engine/b.cpp": '#include "a.h"\n#include <sys/stat.h>\n#include "ui/events.h"\n',
    "ui/events.h": '#include "engine/a.h"\n',
    "ui/program.h": '#include <QWidget>\n// HWND in a comment is prose\n',
    "platform/iface.h": '#include <vector>\nconst char* s = "WM_CLASS";\n',
    "platform/qt/w.cpp": '#include "ui/events.h"\n#include "ui/program.h"\n#include <QWidget>\n',
    "platform/win32/w.cpp": '#include <windows.h>\nHWND h;\n',
    "tools/t.cpp": '#include "platform/iface.h"\n#include <gtest/gtest.h>\n'
                   '#include "missing.h"\nint f(WM_CLOSE);\n',
    "lost/x.cpp": "\n",
}


class CheckIncludes(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        for path, text in TREE.items():
            (self.root / path).parent.mkdir(parents=True, exist_ok=True)
            (self.root / path).write_text(text)

    def tearDown(self):
        self.dir.cleanup()

    def test_each_offence_is_named_where_it_is(self):
        offences = check(self.root, sorted(TREE), Rules(RULES, "rules"))
        self.assertEqual(offences, [
            "engine/b.cpp:2: <sys/stat.h> (posix) — the core (engine) includes no system header",
            'engine/b.cpp:3: "ui/events.h" (ui) — engine may include: std',
            "lost/x.cpp: in no room of the rules; give its folder a 'room' line",
            "platform/qt/w.cpp:2: \"ui/program.h\" (ui) — platform/qt may include: "
            "platform, contract, std, qt, posix",
            'tools/t.cpp:1: "platform/iface.h" (platform) — tools may include: engine, std, posix',
            "tools/t.cpp:2: <gtest/gtest.h> belongs to no group of system headers; "
            "name it in a 'group' line",
            'tools/t.cpp:3: "missing.h" is no file of the project',
            "tools/t.cpp:4: WM_CLOSE — a Windows name outside platform/win32",
            "ui/program.h:1: <QWidget> (qt) — the core (ui) includes no system header",
        ])

    def test_rules_naming_nothing_known_are_refused(self):
        with self.assertRaisesRegex(RulesError, "tools may include 'qtt'"):
            Rules("room tools qtt\n", "rules")
        with self.assertRaisesRegex(RulesError, "rules:1: unknown definition 'rom'"):
            Rules("rom tools std\n", "rules")

    def test_comments_and_literals_hold_no_code(self):
        code = strip_comments_and_strings('a /* WM_X\n */ b // HWND\nc "HWND" \'x\' R"(HWND)"\n')
        self.assertEqual(code.count("\n"), 3)
        self.assertNotIn("HWND", code)
        self.assertNotIn("WM_X", code)


if __name__ == "__main__":
    unittest.main()
