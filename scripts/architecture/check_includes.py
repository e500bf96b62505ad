#!/usr/bin/env python3
"""Checks every C++ file of the project against the include rules in
rules.txt (which folder may include which, no system header in the core, no
Windows name outside its back end) and names each offence as
FILE:LINE: what, and the rule it breaks. Exit status 1 when there is one."""
import os
import pathlib
import re
import subprocess
import sys

HERE = pathlib.Path(__file__).resolve().parent
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


class RulesError(Exception):
    pass


class Rules:
    def __init__(self, text, origin):
        self.groups = {}  # name -> [patterns]
        self.parts = {}  # name -> [files]
        self.core = []
        self.rooms = {}  # room -> [may]
        self.files = {}  # file -> [may]
        self.names = []
        self.windows_rooms = []
        for number, raw in enumerate(text.splitlines(), 1):
            words = raw.split("#", 1)[0].split()
            if not words:
                continue
            kind, args = words[0], words[1:]
            where = f"{origin}:{number}"
            if kind in ("group", "part", "room", "file") and len(args) < 2:
                raise RulesError(f"{where}: '{kind}' needs a name and what it holds")
            if kind == "group":
                self.groups.setdefault(args[0], []).extend(args[1:])
            elif kind == "part":
                self.parts.setdefault(args[0], []).extend(args[1:])
            elif kind == "core":
                self.core.extend(args)
            elif kind == "room":
                self.rooms.setdefault(args[0], []).extend(args[1:])
            elif kind == "file":
                self.files.setdefault(args[0], []).extend(args[1:])
            elif kind == "names":
                self.names.extend(args)
            elif kind == "windows-rooms":
                self.windows_rooms.extend(args)
            else:
                raise RulesError(f"{where}: unknown definition '{kind}'")
        known = set(self.groups) | set(self.parts) | set(self.rooms)
        for owner, may in list(self.rooms.items()) + list(self.files.items()):
            for word in may:
                if word not in known:
                    raise RulesError(f"{origin}: {owner} may include '{word}', "
                                     "which is no room, group or part")

    def room_of(self, path):
        """The longest room naming path, or None."""
        best = None
        for room in self.rooms:
            if path.startswith(room + "/") and (best is None or len(room) > len(best)):
                best = room
        return best

    def group_of(self, header):
        for name, patterns in self.groups.items():
            for pattern in patterns:
                if header == pattern or (pattern.endswith("*")
                                         and header.startswith(pattern[:-1])):
                    return name
        return None

    def may(self, path):
        room = self.room_of(path)
        allowed = list(self.rooms.get(room, [])) + list(self.files.get(path, []))
        return room, allowed


def strip_comments_and_strings(text):
    """The code of a C++ file with comments, string and character literals
    blanked (line breaks kept, so line numbers hold)."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j))
            i = j
        elif c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = text.find(")" + m.group(1) + '"', i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append('""' + "\n" * text.count("\n", i, j))
            i = j
        elif c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def names_pattern(names):
    parts = [re.escape(name[:-1]) + r"\w*" if name.endswith("*") else re.escape(name) + r"\b"
             for name in names]
    return re.compile(r"\b(" + "|".join(parts) + ")")


def check(root, files, rules):
    tracked = set(files)
    by_name = {}
    for f in files:
        by_name.setdefault(pathlib.PurePosixPath(f).name, []).append(f)
    windows_names = names_pattern(rules.names) if rules.names else None
    offences = []

    def resolve(path, header):
        here = pathlib.PurePosixPath(path).parent
        for candidate in (str(here / header), header):
            if candidate in tracked:
                return candidate
        if "/" in header:
            return None
        # A bare name found through an include directory: the one nearest.
        def shared(candidate):
            return len(os.path.commonpath([path, candidate]))
        candidates = sorted(by_name.get(header, []), key=shared, reverse=True)
        if len(candidates) == 1 or (candidates and shared(candidates[0]) > shared(candidates[1])):
            return candidates[0]
        return None

    for path in files:
        room, allowed = rules.may(path)
        if room is None:
            offences.append(f"{path}: in no room of the rules; give its folder a 'room' line")
            continue
        allowed_text = ", ".join(allowed) or "nothing but its own room"
        text = (root / path).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quote, header = m.groups()
            where = f"{path}:{number}"
            target = resolve(path, header) if quote == '"' else None
            if quote == '"' and target is None:
                offences.append(f'{where}: "{header}" is no file of the project')
                continue
            if target is not None:
                target_room = rules.room_of(target)
                if target_room == room:
                    continue
                part = next((p for p, members in rules.parts.items() if target in members), None)
                if target_room in allowed or (part is not None and part in allowed):
                    continue
                offences.append(f'{where}: "{header}" ({target_room}) — {room} may include: '
                                f"{allowed_text}")
                continue
            group = rules.group_of(header)
            if group is None:
                offences.append(f"{where}: <{header}> belongs to no group of system headers; "
                                "name it in a 'group' line")
            elif group in allowed:
                continue
            elif room in rules.core and group != "std":
                offences.append(f"{where}: <{header}> ({group}) — the core ({room}) includes no "
                                "system header")
            else:
                offences.append(f"{where}: <{header}> ({group}) — {room} may include: "
                                f"{allowed_text}")
        if windows_names and not any(path == r or path.startswith(r + "/")
                                     for r in rules.windows_rooms):
            code = strip_comments_and_strings(text)
            for number, line in enumerate(code.splitlines(), 1):
                if line.lstrip().startswith("#include"):
                    continue
                for m in windows_names.finditer(line):
                    offences.append(f"{path}:{number}: {m.group(1)} — a Windows name outside "
                                    f"{', '.join(rules.windows_rooms)}")
    return offences


def main(argv):
    root = pathlib.Path(argv[1]).resolve() if len(argv) > 1 else HERE.parent.parent
    rules_path = HERE / "rules.txt"
    shown = "scripts/architecture/rules.txt"
    try:
        rules = Rules(rules_path.read_text(encoding="utf-8"), shown)
    except RulesError as e:
        print(f"architecture: {e}")
        return 2
    # New files count before they are committed.
    files = subprocess.run(["git", "-C", str(root), "ls-files", "--cached", "--others",
                            "--exclude-standard", "--deduplicate", "*.cpp", "*.h"],
                           check=True, capture_output=True, text=True).stdout.split()
    files = [f for f in files if (root / f).exists()]
    offences = check(root, files, rules)
    for offence in offences:
        print(offence)
    if offences:
        print(f"architecture: {len(offences)} offences against {shown}")
        return 1
    print(f"architecture: {len(files)} files keep the include rules")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
