"""The installed layout: the launcher, the tree `cmake --install` makes, and
the Debian package CPack makes of it."""
import os
import pathlib
import subprocess
import tempfile
import unittest

SOURCE = pathlib.Path(os.environ["LUSAFLEX_SOURCE_DIR"])
BUILD = pathlib.Path(os.environ["LUSAFLEX_BINARY_DIR"])
APPDIR = "lib/lusaflex"
ICON_SIZES = [16, 32, 48, 64, 128, 256]

# Always installed: the help files, the icon and the desktop integration.
FIXED = [f"{APPDIR}/ZEV.ico", f"{APPDIR}/lsfhelp.htm", f"{APPDIR}/lsfhelp.txt",
         "share/applications/org.lusaflex.Lusaflex.desktop",
         "share/metainfo/org.lusaflex.Lusaflex.metainfo.xml",
         "share/icons/hicolor/scalable/apps/lusaflex.svg",
         "share/man/man1/lusaflex.1.gz", "share/man/man1/lusaflex-dict.1.gz",
         "share/doc/lusaflex/copyright", "share/doc/lusaflex/changelog.gz"] + [
         f"share/icons/hicolor/{size}x{size}/apps/lusaflex.png" for size in ICON_SIZES]


def built_parts():
    """Programs and dictionary files this build makes (written at configure time)."""
    text = (BUILD / "docs" / "built-parts.txt").read_text()
    return [line for line in text.splitlines() if line]


def expected_files():
    # The dictionary's third file exists only when some key belongs to several
    # verbs; it is installed when the build's stage holds it.
    stage = pathlib.Path(os.environ.get("LUSAFLEX_STAGE_DIR", BUILD / "stage"))
    others = [f"{APPDIR}/ploutros"] if (stage / "ploutros").exists() else []
    return sorted(FIXED + built_parts() + others)


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options)


class Launcher(unittest.TestCase):
    def test_execs_the_program_in_its_directory_with_the_arguments_intact(self):
        template = (SOURCE / "docs" / "launcher.sh.in").read_text()
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            prefix = root / "pre fix"
            (prefix / "bin").mkdir(parents=True)
            (prefix / APPDIR).mkdir(parents=True)
            launcher = prefix / "bin" / "probe"
            launcher.write_text(template.replace("@LUSAFLEX_LAUNCHED@", "probe"))
            program = prefix / APPDIR / "probe"
            program.write_text('#!/bin/sh\necho "$0"\nfor a in "$@"; do echo "[$a]"; done\n')
            for path in (launcher, program):
                path.chmod(0o755)
            # Reached through a symbolic link elsewhere, as from /usr/local/bin.
            (root / "elsewhere").mkdir()
            (root / "elsewhere" / "probe").symlink_to(launcher)
            for start in (launcher, root / "elsewhere" / "probe"):
                with self.subTest(start=str(start)):
                    out = run([str(start), "a b", "", "*"], cwd="/").stdout.splitlines()
                    self.assertEqual(pathlib.Path(out[0]).resolve(), program.resolve())
                    self.assertEqual(out[1:], ["[a b]", "[]", "[*]"])


class InstalledTree(unittest.TestCase):
    def test_install_puts_every_part_under_the_prefix(self):
        with tempfile.TemporaryDirectory() as prefix:
            run(["cmake", "--install", str(BUILD), "--prefix", prefix])
            root = pathlib.Path(prefix)
            files = sorted(str(p.relative_to(root)) for p in root.rglob("*") if not p.is_dir())
            self.assertEqual(files, expected_files())
            for name in ("bin/lusaflex", "bin/lusaflex-dict", f"{APPDIR}/lusaflex",
                         f"{APPDIR}/lusaflex-dict"):
                if (root / name).exists():
                    with self.subTest(executable=name):
                        self.assertTrue(os.access(root / name, os.X_OK))


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        run(["cpack", "-G", "DEB", "--config", str(BUILD / "CPackConfig.cmake"), "-B", cls.folder.name],
            cwd=BUILD)
        debs = list(pathlib.Path(cls.folder.name).glob("*.deb"))
        assert len(debs) == 1, debs
        cls.deb = str(debs[0])

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_lists_the_whole_layout_under_usr(self):
        listing = run(["dpkg-deb", "-c", self.deb]).stdout.splitlines()
        entries = {line.split()[-1].removeprefix("./"): line.split()[0] for line in listing}
        files = sorted(name.removeprefix("usr/") for name, mode in entries.items()
                       if not mode.startswith("d"))
        self.assertEqual(files, expected_files())
        for name in built_parts():
            if name.startswith("bin/") or name.endswith(("/lusaflex", "/lusaflex-dict")):
                with self.subTest(executable=name):
                    self.assertEqual(entries[f"usr/{name}"], "-rwxr-xr-x")

    def test_lintian_finds_no_error_and_no_warning(self):
        # What a user or a distribution would be told about the package. A
        # build without the desktop program (the sanitizer build) makes a
        # package nobody ships, whose launcher names a missing program.
        if f"{APPDIR}/lusaflex" not in built_parts():
            self.skipTest("this build makes no desktop program")
        result = subprocess.run(["lintian", "--fail-on", "error,warning", "--display-level", ">=warning",
                                 self.deb], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_control_fields(self):
        fields = {name: run(["dpkg-deb", "-f", self.deb, name]).stdout.strip()
                  for name in ("Package", "Section", "Maintainer", "Description", "Depends")}
        self.assertEqual(fields["Package"], "lusaflex")
        self.assertEqual(fields["Section"], "text")
        self.assertRegex(fields["Maintainer"], r"^Equipe Lusaflex <[^@>]+@lusaflex\.org>$")
        self.assertTrue(fields["Description"].startswith("Dicionário de conjugação de verbos"))
        if "bin/lusaflex" in built_parts():
            self.assertIn("libqt6", fields["Depends"], "the program's Qt 6 libraries")


if __name__ == "__main__":
    unittest.main()
