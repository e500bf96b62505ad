#!/usr/bin/env python3
"""Counts the words of Brazilian Portuguese prose that Debian packages ship and
writes dictgen/data/frequency.txt (word, count; most frequent first).

The counts rank the verbs that share a form (the common verb wins) and find
frequent words that only a spurious verb of the word list turns into verb
forms. Sources, all Brazilian Portuguese text of the packages named:
  debian-handbook (pt-BR), debian-reference-pt-br, manpages-pt-br,
  fortunes-br, libreoffice-help-pt-br, gnome-user-docs (pt_BR),
  wesnoth-1.16-data and freeciv-data (pt_BR message catalogues: stories,
  dialogue, encyclopaedia), and the pt_BR catalogues under
  /usr/share/locale of the build machine.
usage: count_words.py ROOT... > frequency.txt
Each ROOT is a directory where those packages are installed or unpacked
(dpkg-deb -x); "/" for an ordinary system.

With --portugal it counts European Portuguese text instead and writes
dictgen/data/portugal.txt: the pt (not pt_BR) catalogues under /usr/share/locale
(the build machine's, and freeciv-data's), gnome-user-docs (pt) and the
headwords of the FreeDict dictionaries dict-freedict-por-eng and -por-deu and
the translations of -eng-por, -deu-por, -fra-por, -ita-por and -spa-por. Much of it is written before the
2009 adoption of the agreement in Portugal, which is what the file is for:
only words that may be a Portugal spelling of a verb form are kept (a c or p
before c, ç or t; the perfect's -ámos), each seen once or more.
usage: count_words.py --portugal ROOT... > portugal.txt
"""
import collections
import gettext
import glob
import gzip
import html
import os
import re
import sys

WORD = re.compile(r"[a-zà-öø-ÿ]+(?:-[a-zà-öø-ÿ]+)*", re.I)
MIN_COUNT = 2


def html_text(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    text = re.sub(r"(?is)<(script|style|pre|code|tt)[^>]*>.*?</\1>", " ", text)
    return html.unescape(re.sub(r"<[^>]+>", " ", text))


def mallard_text(path):
    text = open(path, encoding="utf-8", errors="replace").read()
    text = re.sub(r"(?is)<(code|cmd|screen|key|gui|app|link|sys|input|output)[^>]*>.*?</\1>",
                  " ", text)
    return html.unescape(re.sub(r"<[^>]+>", " ", text))


def man_text(path):
    lines = []
    for line in gzip.open(path).read().decode("utf-8", "replace").splitlines():
        if line.startswith(('.\\"', "'\\\"")):
            continue
        line = re.sub(r"^\.[A-Za-z]+\s*", "", line)
        lines.append(re.sub(r"\\f[BIRP]|\\\(..|\\[-&e]", " ", line))
    return "\n".join(lines)


def catalogue_text(path):
    with open(path, "rb") as fp:
        catalogue = gettext.GNUTranslations(fp)
    texts = []
    for key, value in catalogue._catalog.items():
        if key == "" or (isinstance(key, tuple) and key[0] == ""):
            continue  # the header
        texts.append(re.sub(r"%[a-z0-9.$]*|\{[^}]*\}|\$[a-z_]+|<[^>]+>|&[a-z]+;", " ", value))
    return "\n".join(texts)


def plain_text(path):
    return open(path, encoding="utf-8", errors="replace").read()


SOURCES = [
    (html_text, "usr/share/doc/debian-handbook/html/pt-BR/*.html"),
    (html_text, "usr/share/debian-reference/*.pt-br.html"),
    (man_text, "usr/share/man/pt_BR/**/*.gz"),
    (plain_text, "usr/share/games/fortunes/brasil"),
    (html_text, "usr/share/libreoffice/help/pt-BR/**/*.html"),
    (mallard_text, "usr/share/help/pt_BR/**/*.page"),
    (catalogue_text, "usr/share/games/wesnoth/*/translations/pt_BR/**/*.mo"),
    (catalogue_text, "usr/share/locale/pt_BR/LC_MESSAGES/*.mo"),
]


def headwords_text(path):
    """The headwords of a dictd index: the Portuguese side of a por-* dictionary."""
    return "\n".join(line.split("\t")[0] for line in open(path, encoding="utf-8", errors="replace"))


B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def b64_number(text):
    number = 0
    for digit in text:
        number = number * 64 + B64.index(digit)
    return number


def definitions_text(path):
    """The translation line under each headword of a dictd dictionary: the
    Portuguese side of a *-por dictionary (the notes below it are in the
    other language)."""
    data = gzip.open(path[: -len(".index")] + ".dict.dz").read()
    texts = []
    for line in open(path, encoding="utf-8", errors="replace"):
        fields = line.rstrip("\n").split("\t")
        if len(fields) < 3 or fields[0].startswith("00database"):
            continue
        start, length = b64_number(fields[1]), b64_number(fields[2])
        entry = data[start:start + length].decode("utf-8", "replace")
        lines = entry.split("\n")
        texts.append(lines[1] if len(lines) > 1 else "")
    return "\n".join(texts)


PORTUGAL_SOURCES = [
    (catalogue_text, "usr/share/locale/pt/LC_MESSAGES/*.mo"),
    (mallard_text, "usr/share/help/pt/**/*.page"),
    (headwords_text, "usr/share/dictd/freedict-por-*.index"),
    (definitions_text, "usr/share/dictd/freedict-*-por.index"),
]
PORTUGAL_SPELLING = re.compile(r"[cp][cçt]|ámos$")


def main(roots):
    portugal = roots[:1] == ["--portugal"]
    roots = roots[1:] if portugal else roots
    sources, least = (PORTUGAL_SOURCES, 1) if portugal else (SOURCES, MIN_COUNT)
    counts = collections.Counter()
    seen = set()
    for root in roots or ["/"]:
        for reader, pattern in sources:
            for path in sorted(glob.glob(os.path.join(root, pattern), recursive=True)):
                real = os.path.realpath(path)
                if real in seen:
                    continue
                seen.add(real)
                counts.update(w.lower() for w in WORD.findall(reader(path)))
    total = sum(counts.values())
    if portugal:
        counts = collections.Counter(
            {w: n for w, n in counts.items() if PORTUGAL_SPELLING.search(w)})
        print(f"# {total} palavras de {len(seen)} arquivos de português europeu; só as que podem"
              " ser grafia de Portugal (c ou p antes de c, ç, t; -ámos)."
              " Refazer: dictgen/tools/count_words.py --portugal")
    else:
        print(f"# {total} palavras de {len(seen)} arquivos; só as que aparecem {least} vezes ou"
              " mais. Refazer: dictgen/tools/count_words.py")
    for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
        if count >= least:
            print(f"{word} {count}")


if __name__ == "__main__":
    main(sys.argv[1:])
