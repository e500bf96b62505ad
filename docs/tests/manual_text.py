"""Reads the two manuals the way the tests need them: the HTML as a tree of
sections and links, the text file as lines."""
import re
from html.parser import HTMLParser


class HtmlFacts(HTMLParser):
    """Collects what the checks ask of the HTML manual."""

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags = []            # (tag, attrs) in document order
        self.ids = []
        self.toc_targets = []     # href targets of the table of contents
        self.main_headings = []   # (id, title) of each h2 inside <main>
        self.text = []
        self._stack = []
        self._heading = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.append((tag, attrs))
        if "id" in attrs:
            self.ids.append(attrs["id"])
        if tag == "a" and "nav" in self._stack and "href" in attrs:
            self.toc_targets.append(attrs["href"])
        if tag == "h2" and "main" in self._stack:
            self._heading = [attrs.get("id"), ""]
        if tag not in {"meta", "link", "br", "img", "hr", "input"}:
            self._stack.append(tag)

    def handle_endtag(self, tag):
        if tag in self._stack:
            while self._stack.pop() != tag:
                pass
        if tag == "h2" and self._heading is not None:
            self.main_headings.append((self._heading[0], collapse(self._heading[1])))
            self._heading = None

    def handle_data(self, data):
        if self._heading is not None:
            self._heading[1] += data
        if not {"style", "title", "head"} & set(self._stack):
            self.text.append(data)

    def plain_text(self):
        return collapse("".join(self.text).replace("\u00a0", " "))


def collapse(text):
    return re.sub(r"[ \t\r\n]+", " ", text).strip()


def read_html(path):
    facts = HtmlFacts()
    with open(path, encoding="utf-8") as source:
        facts.feed(source.read())
    facts.close()
    return facts


def text_sections(text):
    """Numbered main sections of the text manual: "N. TITLE" over a rule of "="."""
    lines = text.splitlines()
    return [line for line, rule in zip(lines, lines[1:])
            if re.match(r"^\d+\. ", line) and rule == "=" * len(line)]
