"""The HTML-to-text converter on small pages: each case is a body fragment and
the text lines it must give (without the byte-order mark and CR LF)."""
import os
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(os.environ["LUSAFLEX_SOURCE_DIR"]) / "docs" / "tools"))
import htm2txt  # noqa: E402


def page(body):
    return ("<!DOCTYPE html><html lang=\"pt-BR\"><head><meta charset=\"utf-8\">"
            "<title>t</title><style>p { color: red; }</style></head><body>" + body + "</body></html>")


def lines_of(body):
    text = htm2txt.convert(page(body))
    assert text.startswith("\ufeff") and text.endswith("\r\n")
    return text[1:-2].split("\r\n")


LONG = " ".join(["palavra"] * 20)  # 159 characters

CASES = [
    ("paragraphs are wrapped at 78 and separated by one blank line",
     f"<p>{LONG}</p><p>fim</p>",
     [" ".join(["palavra"] * 9), " ".join(["palavra"] * 9), "palavra palavra", "", "fim"]),
    ("main sections are numbered, upper-cased and ruled; the rule counts characters",
     "<main><section><h2 id=a>Ação</h2><p>x</p></section><section><h2 id=b>Fim</h2></section></main>",
     ["1. AÇÃO", "=======", "", "x", "", "2. FIM", "======"]),
    ("a heading outside main is not numbered",
     "<nav><h2>Sumário</h2><ol><li><a href=\"#a\">Um</a></li><li>Dois</li></ol></nav>",
     ["SUMÁRIO", "-------", "", "  1. Um", "  2. Dois"]),
    ("list items hang under their bullet",
     f"<ul><li>{LONG}</li></ul>",
     ["  * " + " ".join(["palavra"] * 9), "    " + " ".join(["palavra"] * 9), "    palavra palavra"]),
    ("a definition is indented under its term, a nested list under the definition",
     "<dl><dt>Termo</dt><dd>Texto:<ul><li>item</li></ul></dd><dt>Outro</dt><dd>Mais.</dd></dl>",
     ["Termo", "    Texto:", "      * item", "", "Outro", "    Mais."]),
    ("preformatted lines keep their blanks and are indented",
     "<pre>a  b\n\n<span class=\"mood\">X</span></pre>",
     ["    a  b", "", "    X"]),
    ("inline markup and character references become plain text",
     "<p>Tecle <kbd>CTRL</kbd>+<kbd>C</kbd> &amp; <em>pronto</em>.</p>",
     ["Tecle CTRL+C & pronto."]),
    ("a no-break space keeps its words together and prints as a blank",
     "<p>" + "x" * 76 + " a&nbsp;b</p>",
     ["x" * 76, "a b"]),
]


class Convert(unittest.TestCase):
    def test_cases(self):
        for name, body, expected in CASES:
            with self.subTest(name):
                self.assertEqual(lines_of(body), expected)

    def test_refuses_what_it_cannot_render(self):
        cases = [
            ("<table><tr><td>x</td></tr></table>", "line 1: element <table> is not supported"),
            ("<p>a</div>", "</div> closes <p>"),
            ("<pre>" + "x" * 80 + "</pre>", "text line 1 is 84 characters long"),
        ]
        for body, message in cases:
            with self.subTest(body=body):
                with self.assertRaises(SystemExit) as raised:
                    htm2txt.convert(page(body))
                self.assertIn(message, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
