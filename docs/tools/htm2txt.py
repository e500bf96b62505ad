#!/usr/bin/env python3
"""Writes the plain-text manual from the HTML one, so the two never drift apart.

The text file is what Notepad and every other editor opens cleanly: UTF-8 with
a byte-order mark, CR LF line ends, at most 78 characters a line.

Usage: htm2txt.py lsfhelp.htm lsfhelp.txt   (or "-" as output for stdout)
Only the handful of elements the manual uses are understood; any other element
in the body is an error, so a new construct cannot silently vanish from the text.
"""
import re
import sys
import textwrap
from html.parser import HTMLParser

WIDTH = 78
VOID = {"meta", "link", "br", "hr", "img", "input"}
SKIPPED = {"head"}
INLINE = {"a", "span", "kbd", "code", "em", "strong", "q", "abbr"}
BLOCK = {"html", "body", "header", "nav", "main", "section", "figure", "h1", "h2", "h3",
         "p", "ul", "ol", "li", "dl", "dt", "dd", "pre", "figcaption"}


class Node:
    def __init__(self, tag, attrs, line):
        self.tag, self.attrs, self.line, self.children = tag, dict(attrs), line, []


class TreeBuilder(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.root = Node("#root", {}, 0)
        self.stack = [self.root]

    def handle_starttag(self, tag, attrs):
        in_head = any(node.tag in SKIPPED for node in self.stack)
        if not in_head and tag not in VOID | SKIPPED | INLINE | BLOCK:
            raise SystemExit(f"htm2txt: line {self.getpos()[0]}: element <{tag}> is not supported")
        node = Node(tag, attrs, self.getpos()[0])
        self.stack[-1].children.append(node)
        if tag not in VOID:
            self.stack.append(node)

    def handle_endtag(self, tag):
        if tag in VOID:
            return
        if self.stack[-1].tag != tag:
            raise SystemExit(f"htm2txt: line {self.getpos()[0]}: </{tag}> closes <{self.stack[-1].tag}>")
        self.stack.pop()

    def handle_data(self, data):
        self.stack[-1].children.append(data)


def text_of(node):
    """The inline text of a node, whitespace as written (collapsed later)."""
    if isinstance(node, str):
        return node
    return "".join(text_of(child) for child in node.children)


def collapse(text):
    # Only ASCII white space: a no-break space keeps its words on one line.
    return re.sub(r"[ \t\r\n]+", " ", text).strip(" ")


def wrap(text, first, rest):
    lines = textwrap.wrap(collapse(text), WIDTH, initial_indent=first, subsequent_indent=rest,
                          break_long_words=False, break_on_hyphens=False)
    return [line.replace("\u00a0", " ") for line in lines] or [first.rstrip()]


def underlined(title, mark):
    return [title, mark * len(title)]


class Writer:
    def __init__(self):
        self.section = 0

    def blocks(self, node, indent):
        """Renders a container's children as a list of blocks (lists of lines)."""
        out, pending = [], []

        def flush():
            if collapse("".join(pending)):
                out.append(wrap("".join(pending), indent, indent))
            pending.clear()

        for child in node.children:
            if isinstance(child, str) or child.tag in INLINE:
                pending.append(text_of(child))
                continue
            flush()
            out.extend(self.block(child, indent, node))
        flush()
        return out

    def block(self, node, indent, parent):
        tag = node.tag
        if tag in SKIPPED:
            return []
        if tag in {"html", "body", "header", "nav", "main", "section", "figure", "dd"}:
            if tag == "dd":
                return [join_tight(self.blocks(node, indent + "    "))]
            return self.blocks(node, indent)
        if tag == "h1":
            return [underlined(collapse(text_of(node)).upper(), "=")]
        if tag == "h2":
            title = collapse(text_of(node))
            if self.inside_main(node):
                self.section += 1
                return [underlined(f"{self.section}. {title.upper()}", "=")]
            return [underlined(title.upper(), "-")]
        if tag == "h3":
            return [underlined(collapse(text_of(node)), "-")]
        if tag in {"p", "figcaption"}:
            return [wrap(text_of(node), indent, indent)]
        if tag in {"ul", "ol"}:
            lines = []
            items = [child for child in node.children if not isinstance(child, str)]
            for number, item in enumerate(items, 1):
                bullet = f"{number}. " if tag == "ol" else "* "
                lines.extend(self.item(item, indent + "  ", bullet))
            return [lines]
        if tag == "dl":
            out, current = [], []
            for child in node.children:
                if isinstance(child, str):
                    continue
                if child.tag == "dt" and current:
                    out.append(current)
                    current = []
                if child.tag == "dt":
                    current.extend(wrap(text_of(child), indent, indent))
                else:
                    current.extend(self.block(child, indent, node)[0])
            if current:
                out.append(current)
            return out
        if tag == "pre":
            body = text_of(node).strip("\n").split("\n")
            return [[indent + "    " + line if line else "" for line in body]]
        raise SystemExit(f"htm2txt: line {node.line}: <{tag}> cannot stand inside <{parent.tag}>")

    def item(self, node, indent, bullet):
        pad = " " * len(bullet)
        blocks = self.blocks(node, indent + pad)
        lines = join_tight(blocks)
        if lines:
            lines[0] = indent + bullet + lines[0][len(indent + pad):]
        return lines

    def inside_main(self, node):
        return node in self.main_headings

    def render(self, root):
        self.main_headings = set()
        for main in find_all(root, "main"):
            self.main_headings.update(find_all(main, "h2"))
        return join_loose(self.blocks(root, ""))


def find_all(node, tag):
    found = []
    for child in node.children:
        if isinstance(child, Node):
            if child.tag == tag:
                found.append(child)
            found.extend(find_all(child, tag))
    return found


def join_tight(blocks):
    return [line for block in blocks for line in block]


def join_loose(blocks):
    lines = []
    for block in blocks:
        if lines:
            lines.append("")
        lines.extend(block)
    return lines


def convert(html):
    builder = TreeBuilder()
    builder.feed(html)
    builder.close()
    lines = [line.rstrip() for line in Writer().render(builder.root)]
    for number, line in enumerate(lines, 1):
        if len(line) > WIDTH:
            raise SystemExit(f"htm2txt: text line {number} is {len(line)} characters long: {line}")
    return "\ufeff" + "\r\n".join(lines) + "\r\n"


def main(argv):
    if len(argv) != 3:
        raise SystemExit(__doc__)
    with open(argv[1], encoding="utf-8") as source:
        text = convert(source.read())
    data = text.encode("utf-8")
    if argv[2] == "-":
        sys.stdout.buffer.write(data)
    else:
        with open(argv[2], "wb") as target:
            target.write(data)


if __name__ == "__main__":
    main(sys.argv)
