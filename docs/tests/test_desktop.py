"""The desktop entry and the AppStream file: valid for the validators, and
pointing at each other, at the launcher and at the icon the package installs."""
import configparser
import os
import pathlib
import subprocess
import unittest
import xml.etree.ElementTree as ET

DESKTOP_DIR = pathlib.Path(os.environ["LUSAFLEX_SOURCE_DIR"]) / "docs" / "desktop"
APP_ID = "org.lusaflex.Lusaflex"
ENTRY = DESKTOP_DIR / f"{APP_ID}.desktop"
METAINFO = DESKTOP_DIR / f"{APP_ID}.metainfo.xml"


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


class Validators(unittest.TestCase):
    def test_desktop_file_validate(self):
        result = run("desktop-file-validate", str(ENTRY))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        # Hints are advice; warnings and errors are not allowed.
        self.assertNotRegex(result.stdout, r": (warning|error):")

    def test_appstream_validate(self):
        result = run("appstreamcli", "validate", "--no-net", "--strict", "--explain", str(METAINFO))
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_metainfo_is_well_formed(self):
        result = run("xmllint", "--noout", str(METAINFO))
        self.assertEqual(result.returncode, 0, result.stderr)


class Consistency(unittest.TestCase):
    def setUp(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(ENTRY, encoding="utf-8")
        self.entry = parser["Desktop Entry"]
        self.component = ET.parse(METAINFO).getroot()

    def test_entry_names_launcher_and_icon(self):
        self.assertEqual(self.entry["Name"], "Lusaflex")
        self.assertEqual(self.entry["Exec"].split()[0], "lusaflex")
        self.assertEqual(self.entry["Icon"], "lusaflex")
        self.assertEqual(self.entry["Terminal"], "false")
        for category in ("Office", "Dictionary", "Education"):
            self.assertIn(category, self.entry["Categories"].split(";"))

    def test_menu_action_opens_the_programs_menu(self):
        # Where no notification area holds the icon, the launcher's action is
        # the way to the icon's menu.
        self.assertEqual(self.entry["Actions"], "menu;")
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(ENTRY, encoding="utf-8")
        self.assertEqual(parser["Desktop Action menu"]["Exec"], "lusaflex --menu")

    def test_metainfo_matches_entry(self):
        self.assertEqual(self.component.findtext("id"), APP_ID)
        self.assertEqual(self.component.findtext("launchable"), ENTRY.name)
        self.assertEqual(self.component.findtext("name"), self.entry["Name"])
        self.assertEqual(self.component.findtext("icon"), self.entry["Icon"])
        self.assertEqual(self.component.findtext("provides/binary"), self.entry["Exec"].split()[0])
        self.assertEqual(self.component.findtext("summary"), self.entry["Comment"])


if __name__ == "__main__":
    unittest.main()
