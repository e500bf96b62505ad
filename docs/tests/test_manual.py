"""The user's manual: its two files' formats, that they say the same, that the
HTML is a valid page standing on its own, and that it names the program's
texts as the program shows them."""
import os
import pathlib
import re
import subprocess
import sys
import unittest

from manual_text import read_html, text_sections, collapse

SOURCE = pathlib.Path(os.environ["LUSAFLEX_SOURCE_DIR"])
STAGE = pathlib.Path(os.environ["LUSAFLEX_STAGE_DIR"])
DOCS = SOURCE / "docs"
HTM = DOCS / "lsfhelp.htm"
TXT = DOCS / "lsfhelp.txt"

# Texts of the program the manual quotes, so the reader finds them on screen.
# Each must appear in both manuals and in the program's own sources.
PROGRAM_TEXTS = [
    "Pesquisa", "Clique e arraste", "Minimiza", "Menu", "LUSAFLEX ATIVADO!",
    "Instruções de uso", "Cria atalho na tela principal do windows",
    "Cria atalho na área de trabalho",
    "Show", "Ajuda - formato HTM", "Ajuda - formato TXT", "Teclas de Atalho", "Encerra",
    "Ativa tecla de atalho para captura de palavras", "Atalho= CTRL+BOTÃO DIREITO DO MOUSE",
    "Certas configurações e anti-virus não permitem atalho.", "[SIM]-ativa  [NÃO]-desativa",
    "Palavra não encontrada!", "Verifique grafia, plurais ou derivações.",
    "Dicionário danificado!", "Verbo conjugado: ", "Também forma de: ",
    "INDICATIVO", "SUBJUNTIVO", "IMPERATIVO", "FORMAS NOMINAIS", "Pret. Mais Q Perfeito",
]
PROGRAM_DIRS = ["engine", "ui", "capture"]


def program_sources():
    for folder in PROGRAM_DIRS:
        for path in sorted((SOURCE / folder).rglob("*")):
            if path.suffix in {".cpp", ".h"} and "tests" not in path.parts and "fuzz" not in path.parts:
                yield path.read_text(encoding="utf-8", errors="replace")


class TextManualFormat(unittest.TestCase):
    """What Notepad and every editor need: BOM, CR LF, UTF-8, 78 columns."""

    def check(self, path):
        data = path.read_bytes()
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), f"{path}: no UTF-8 byte-order mark")
        text = data[3:].decode("utf-8")  # raises on a malformed sequence
        self.assertNotIn("\ufeff", text, f"{path}: a second byte-order mark")
        self.assertTrue(text.endswith("\r\n"), f"{path}: last line without CR LF")
        lines = text.split("\r\n")[:-1]
        for number, line in enumerate(lines, 1):
            with self.subTest(line=number):
                self.assertNotIn("\r", line, f"{path}:{number}: lone CR")
                self.assertNotIn("\n", line, f"{path}:{number}: LF without CR")
                self.assertNotIn("\t", line, f"{path}:{number}: tab")
                self.assertLessEqual(len(line), 78, f"{path}:{number}: {len(line)} characters")
                self.assertEqual(line, line.rstrip(), f"{path}:{number}: trailing blanks")

    def test_source_and_staged_files(self):
        for path in (TXT, STAGE / "lsfhelp.txt"):
            with self.subTest(path=str(path)):
                self.check(path)

    def test_stage_holds_the_current_manuals(self):
        for name in ("lsfhelp.htm", "lsfhelp.txt"):
            with self.subTest(name=name):
                self.assertEqual((STAGE / name).read_bytes(), (DOCS / name).read_bytes())


class ManualsInStep(unittest.TestCase):
    def test_text_is_what_the_html_gives(self):
        generated = subprocess.run(
            [sys.executable, str(DOCS / "tools" / "htm2txt.py"), str(HTM), "-"],
            check=True, capture_output=True).stdout
        if generated != TXT.read_bytes():
            import difflib
            diff = difflib.unified_diff(
                TXT.read_bytes().decode("utf-8-sig").splitlines(),
                generated.decode("utf-8-sig").splitlines(),
                "docs/lsfhelp.txt", "htm2txt.py docs/lsfhelp.htm", lineterm="")
            self.fail("docs/lsfhelp.txt is out of step with docs/lsfhelp.htm; regenerate it with\n"
                      "  python3 docs/tools/htm2txt.py docs/lsfhelp.htm docs/lsfhelp.txt\n"
                      + "\n".join(list(diff)[:60]))

    def test_same_sections_in_same_order(self):
        html_titles = [f"{n}. {title.upper()}"
                       for n, (_, title) in enumerate(read_html(HTM).main_headings, 1)]
        text = TXT.read_bytes().decode("utf-8-sig")
        self.assertEqual(text_sections(text), html_titles)
        self.assertGreater(len(html_titles), 0)


class HtmlPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.facts = read_html(HTM)

    def test_tidy_finds_nothing(self):
        result = subprocess.run(["tidy", "-e", "-q", "--gnu-emacs", "yes", str(HTM)],
                                capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr.strip(), "")

    def test_tidy_accessibility_checks(self):
        # Highest level of tidy's accessibility checks; its reminder that a
        # style sheet needs testing by eye is the only remark allowed.
        result = subprocess.run(["tidy", "-e", "-q", "-access", "3", str(HTM)],
                                capture_output=True, text=True)
        remarks = [line for line in result.stderr.splitlines()
                   if line.strip() and "[6.1.1.2]" not in line]
        self.assertEqual(remarks, [])

    def test_self_contained(self):
        forbidden = {"script", "link", "img", "iframe", "object", "embed", "audio", "video", "base"}
        for tag, attrs in self.facts.tags:
            with self.subTest(tag=tag, attrs=attrs):
                self.assertNotIn(tag, forbidden)
                self.assertNotIn("src", attrs)
                self.assertFalse(any(name.startswith("on") for name in attrs), "event handler")
                if "href" in attrs:
                    self.assertTrue(attrs["href"].startswith("#"), "link leaves the page")
                    self.assertIn(attrs["href"][1:], self.facts.ids, "link to a missing anchor")
        html = HTM.read_text(encoding="utf-8")
        self.assertNotIn("url(", html)
        self.assertNotIn("@import", html)

    def test_language_encoding_and_width(self):
        tags = dict((tag, attrs) for tag, attrs in reversed(self.facts.tags))
        self.assertEqual(tags["html"].get("lang"), "pt-BR")
        metas = [attrs for tag, attrs in self.facts.tags if tag == "meta"]
        self.assertIn({"charset": "utf-8"}, metas)
        self.assertTrue(any(m.get("name") == "viewport" and "width=device-width" in m.get("content", "")
                            for m in metas))
        self.assertEqual(len(self.facts.ids), len(set(self.facts.ids)), "duplicate id")

    def test_table_of_contents_lists_every_section(self):
        self.assertEqual(self.facts.toc_targets,
                         [f"#{anchor}" for anchor, _ in self.facts.main_headings])
        self.assertTrue(all(anchor for anchor, _ in self.facts.main_headings), "section without id")


class ProgramTexts(unittest.TestCase):
    def test_quoted_texts_are_the_programs(self):
        html = read_html(HTM).plain_text()
        text = collapse(TXT.read_bytes().decode("utf-8-sig"))
        sources = "\n".join(program_sources())
        for quoted in PROGRAM_TEXTS:
            with self.subTest(text=quoted):
                self.assertTrue(collapse(quoted) in html, "missing from lsfhelp.htm")
                self.assertTrue(collapse(quoted) in text, "missing from lsfhelp.txt")
                self.assertTrue(quoted in sources,
                                f"not found in {', '.join(PROGRAM_DIRS)}: the program does not show it (any more?)")


class WindowsPackages(unittest.TestCase):
    """The manual and the README name the Windows packages by the names the
    Windows build gives them, and how to remove an installed one."""

    def test_package_names_are_the_builds(self):
        script = (SOURCE / "scripts" / "windows.sh").read_text(encoding="utf-8")
        built = set(re.findall(r"Lusaflex-windows[-a-z]*\.(?:msi|zip)", script))
        self.assertEqual(built, {"Lusaflex-windows.zip", "Lusaflex-windows.msi",
                                 "Lusaflex-windows-user.msi"})
        readme = (SOURCE / "README.md").read_text(encoding="utf-8")
        html = read_html(HTM).plain_text()
        text = collapse(TXT.read_bytes().decode("utf-8-sig"))
        for name in sorted(built) + ["msiexec /x Lusaflex-windows.msi /qn"]:
            with self.subTest(name=name):
                self.assertIn(name, html, "missing from lsfhelp.htm")
                self.assertIn(name, text, "missing from lsfhelp.txt")
                self.assertIn(name, readme, "missing from README.md")


if __name__ == "__main__":
    unittest.main()
