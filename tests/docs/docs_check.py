#!/usr/bin/env python3
"""Keeps the docs in step with the tree.

Two things go stale without anyone noticing: a file is moved or renamed and the docs still name the old
path, and a class or field with one of the game's own (mostly Serbian) names is added and nobody says
what it means. This script checks both:

- every path that README.md or docs/*.md names (links, `backticked` paths, and paths in code blocks)
  exists in the tree, and every link to a heading of a doc finds that heading;
- every class or struct declared in src/game, every class in src/engine whose name is not plain
  English, and every behaviour field and game state field whose name is not plain English, has a row
  in docs/glossary.md (its name in backticks in the row's first cell).

"Plain English" means every word of the name (split at capitals, digits and underscores) is in the
system's British English word list (Debian's wbritish, installed by tools/setup.sh) or is one of
the code's own abbreviations below.

  docs_check.py [--root DIR]          check; exit 1 and name each missing entry
  docs_check.py --list [--root DIR]   print every class and field name found, with a mark for each
                                      name that is not plain English, and exit 0
"""

import argparse
import fnmatch
import os
import re
import sys
from pathlib import Path

WORD_LISTS = ["/usr/share/dict/british-english", "/usr/share/dict/words"]

# Abbreviations the code uses in plain English names: label prefixes (txt, btn, sld, img, canva) and
# common technical shorthands. A name made only of these and dictionary words needs no glossary row.
ABBREVIATIONS = {
    "txt", "btn", "sld", "img", "canva", "ui", "id", "ids", "ms", "fps", "hud", "ew", "sfx", "sf",
    "vol", "min", "max", "num", "pos", "dir", "rect", "rgb", "rgba", "utf", "json", "http", "url",
    "png", "ogg", "ogv", "sdl", "gl", "api", "std", "ptr", "mag", "len", "dt", "xy", "io", "ok",
    "todo", "param", "params", "config", "enum", "bool", "int", "float", "struct", "const", "str",
    "vec", "args", "arg", "tmp", "dst", "src", "db", "sql", "rng", "nrbf", "ms", "utc", "app",
    "prefs", "info", "stats", "init", "anim", "iter", "lerp", "bg", "fx", "sfx", "aabb", "bbox",
    "tts", "theora", "box2d", "rasteriser", "renderer", "writer", "reader", "prefab", "tex",
    # Engine words: what a game engine calls its parts.
    "collider", "colliders", "quat", "hsv", "polyline", "codec", "drawable", "remapper", "leaderboard",
    "callbacks", "affine", "color", "emitter", "trackball", "multiline", "checkbox", "tooltip",
}

# Roots a path in the docs may start from, and the folders it is tried against: the repository's top,
# src/ (engine/..., game/...) and src/game/ (battle/..., campaign/...), as the docs say.
TOP_ROOTS = ("src/", "tests/", "tools/", "bench/", "fuzz/", "docs/", ".ci/")
SRC_ROOTS = ("engine/", "game/", "platform/", "app/", "proof/", "online/", "server/")
GAME_ROOTS = ("battle/", "enemies/", "radar/", "campaign/", "menus/", "settings/", "daily/", "state/",
              "scenes/")
SOURCE_SUFFIXES = (".h", ".cpp", ".sh", ".py", ".md", ".txt", ".cmake", ".json", ".js", ".mjs",
                   ".html", ".css", ".png", ".svg", ".webmanifest", ".yml", ".ini", ".in")

CLASS_RE = re.compile(
    r"(?<![\w:])(?<!enum )(?<!enum  )\b(class|struct)\s+(?:alignas\([^)]*\)\s+)?(?:\[\[[^\]]*\]\]\s+)?"
    r"([A-Za-z_]\w*)\s*(?:final\s*)?(?::[^;{()]*)?\{")
ENUM_CLASS_RE = re.compile(r"\benum\s+(class|struct)\s+\w+")
# Behaviour fields as the dumps and reference remapping name them: the first argument of a visit or a
# field entry, a string literal.
FIELD_RES = [
    re.compile(r"\bvisit\s*\(\s*\"([A-Za-z_]\w*)\""),
    re.compile(r"\b(?:field|reference|ref)\s*\(\s*\"([A-Za-z_]\w*)\""),
]
STATE_MEMBER_RE = re.compile(r"^\s*(?:int|float|bool|double|std::string)\s+([A-Za-z_]\w*)\s*(?:=(?!=)[^;]*)?;",
                             re.M)


def load_words():
    for name in WORD_LISTS:
        path = Path(name)
        if path.is_file():
            words = set()
            for line in path.read_text(encoding="utf-8", errors="replace").splitlines():
                line = line.strip().lower()
                if line and "'" not in line:
                    words.add(line)
            return words
    return None


def split_words(name):
    """FooBarBaz2 -> foo bar baz; HTTPServer -> http server; sldSFVolume -> sld sf volume."""
    parts = []
    for chunk in re.split(r"[_\d]+", name):
        parts += re.findall(r"[A-Z]+(?=[A-Z][a-z])|[A-Z]?[a-z]+|[A-Z]+", chunk)
    return [p.lower() for p in parts if p]


def is_plain_english(name, words):
    for word in split_words(name):
        if len(word) <= 1 or word in ABBREVIATIONS or word in words:
            continue
        # Plurals and verb forms the word list leaves out ("movers", "rearmed").
        if any(word.endswith(s) and word[: -len(s)] in words for s in ("s", "es", "ed", "er", "ing")):
            continue
        return False
    return True


def strip_comments(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    return re.sub(r"\"(?:\\.|[^\"\\\n])*\"", "\"\"", text)


def classes_in(folder):
    """(name, file) of every class or struct defined (not only declared) under folder."""
    found = {}
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = strip_comments(path.read_text(encoding="utf-8", errors="replace"))
        enum_spans = [m.span() for m in ENUM_CLASS_RE.finditer(text)]
        for match in CLASS_RE.finditer(text):
            if any(start <= match.start() < end for start, end in enum_spans):
                continue
            found.setdefault(match.group(2), path)
    return found


def fields_in(folder):
    found = {}
    for path in sorted(folder.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        for pattern in FIELD_RES:
            for match in pattern.finditer(text):
                found.setdefault(match.group(1), path)
    return found


def state_fields(root):
    path = root / "src/game/state/GameState.h"
    text = strip_comments(path.read_text(encoding="utf-8"))
    return {name: path for name in STATE_MEMBER_RE.findall(text)}


def glossary_names(glossary):
    """Every backticked name in the first cell of a table row."""
    names = set()
    for line in glossary.read_text(encoding="utf-8").splitlines():
        if not line.startswith("|"):
            continue
        cells = line.split("|")
        if len(cells) < 3:
            continue
        names.update(re.findall(r"`([^`]+)`", cells[1]))
    return names


def doc_files(root):
    files = [root / "README.md"]
    files += sorted((root / "docs").glob("*.md"))
    return [f for f in files if f.is_file()]


def path_candidates(text):
    """(line number, path) of everything in a doc that reads as a path in this tree."""
    out = []
    in_block = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            in_block = not in_block
            continue
        tokens = []
        # Links: [text](target), anchors and addresses left out.
        for target in re.findall(r"\]\(([^)\s]+)\)", line):
            target = target.split("#", 1)[0]
            if target and "://" not in target:
                tokens.append(target)
        spans = re.findall(r"`([^`]+)`", line) if not in_block else [line]
        for span in spans:
            for token in re.split(r"[\s,;()\"'=]+", span):
                tokens.append(token)
        if not in_block:
            # Paths from the top written without backticks, in prose.
            tokens += re.findall(r"(?<![\w./~-])((?:src|tests|tools|bench|fuzz|docs)/[\w./*-]+)", line)
        for token in tokens:
            token = token.strip().rstrip(".:,")
            if is_tree_path(token, in_block):
                out.append((number, token))
    return out


def is_tree_path(token, in_block):
    if not token or "/" not in token or "://" in token or token.startswith(("/", "~", "$")):
        return False
    if any(c in token for c in "<>{}[]$%@"):
        return False
    if token.startswith(("build/", "./")) or "node_modules" in token:
        return False
    if token.startswith(TOP_ROOTS):
        return True
    if in_block:
        return False
    if token.startswith("../") or token.endswith(".md"):
        return True
    if token.startswith(SRC_ROOTS + GAME_ROOTS):
        last = token.rstrip("/").rsplit("/", 1)[-1]
        # `engine/platform/`, `battle/Fire.h`, `platform/sdl/SdlRenderer` (a class named by its files).
        return token.endswith("/") or "." in last or "*" in last or re.fullmatch(r"[A-Z]\w*", last) is not None
    return False


def resolves(token, doc, root):
    bases = [root, root / "src", root / "src/game", doc.parent]
    for base in bases:
        candidate = base / token
        if any(ch in token for ch in "*?"):
            parent = candidate.parent
            if parent.is_dir() and any(fnmatch.fnmatch(p.name, candidate.name) for p in parent.iterdir()):
                return True
            continue
        if candidate.exists():
            return True
        # A class named by its files without a suffix: `platform/sdl/SdlInputTranslator`.
        if "." not in candidate.name and any(candidate.with_name(candidate.name + s).exists()
                                             for s in (".h", ".cpp")):
            return True
    return False


def heading_anchors(doc):
    """The anchors GitHub gives a page's headings: lower case, punctuation dropped, spaces as hyphens."""
    anchors = set()
    in_block = False
    for line in doc.read_text(encoding="utf-8").splitlines():
        if line.lstrip().startswith("```"):
            in_block = not in_block
        elif not in_block and line.startswith("#"):
            title = line.lstrip("#").strip().lower()
            anchors.add(re.sub(r"[^\w\- ]", "", title).replace(" ", "-"))
    return anchors


def check_anchors(root):
    """Links to a heading of another doc (`web.md#the-browser-test`) that no longer has it."""
    problems = []
    for doc in doc_files(root):
        for number, line in enumerate(doc.read_text(encoding="utf-8").splitlines(), 1):
            for target, anchor in re.findall(r"\]\(([^)#\s]*\.md|)#([^)\s]+)\)", line):
                page = (doc.parent / target) if target else doc
                if "://" in target or not page.is_file():
                    continue
                if anchor not in heading_anchors(page):
                    problems.append(f"{doc.relative_to(root)}:{number}: links to '{target}#{anchor}', a heading "
                                    f"{page.relative_to(root)} no longer has")
    return problems


def check_paths(root):
    problems = []
    for doc in doc_files(root):
        for number, token in path_candidates(doc.read_text(encoding="utf-8")):
            if not resolves(token, doc, root):
                problems.append(f"{doc.relative_to(root)}:{number}: names '{token}', which is not in the tree "
                                f"(tried from the top, src/, src/game/ and the doc's folder)")
    return problems


def check_glossary(root, words):
    glossary = root / "docs/glossary.md"
    names = glossary_names(glossary)
    problems = []

    def missing(kind, name, path):
        problems.append(f"docs/glossary.md: no row for {kind} `{name}` ({path.relative_to(root)})")

    for name, path in sorted(classes_in(root / "src/game").items()):
        if name not in names:
            missing("the class", name, path)
    for name, path in sorted(classes_in(root / "src/engine").items()):
        if name not in names and not is_plain_english(name, words):
            missing("the engine class (not plain English)", name, path)
    for name, path in sorted(fields_in(root / "src/game").items()):
        if name not in names and not is_plain_english(name, words):
            missing("the behaviour field (not plain English)", name, path)
    for name, path in sorted(state_fields(root).items()):
        if name not in names and not is_plain_english(name, words):
            missing("the game state field (not plain English)", name, path)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=Path(__file__).resolve().parents[2], type=Path)
    parser.add_argument("--list", action="store_true")
    args = parser.parse_args()
    root = args.root.resolve()

    words = load_words()
    if words is None:
        print("docs_check: no English word list (" + ", ".join(WORD_LISTS) + "); install wbritish "
              "(tools/setup.sh)", file=sys.stderr)
        return 2

    if args.list:
        for label, found in (("class src/game", classes_in(root / "src/game")),
                             ("class src/engine", classes_in(root / "src/engine")),
                             ("field", fields_in(root / "src/game")), ("state", state_fields(root))):
            for name, path in sorted(found.items()):
                mark = " " if is_plain_english(name, words) else "*"
                print(f"{mark} {label:17} {name:32} {path.relative_to(root)}")
        return 0

    game_classes = classes_in(root / "src/game")
    fields = fields_in(root / "src/game")
    # A pattern that stopped matching (the code changed how it declares classes or fields) must not
    # pass as "nothing missing".
    if len(game_classes) < 50 or len(fields) < 50 or len(state_fields(root)) < 20:
        print(f"docs_check: found only {len(game_classes)} classes in src/game, {len(fields)} behaviour "
              f"fields and {len(state_fields(root))} state fields: the patterns in {Path(__file__).name} "
              "no longer match how the code declares them", file=sys.stderr)
        return 1

    problems = check_paths(root) + check_anchors(root) + check_glossary(root, words)
    for problem in problems:
        print(problem)
    if problems:
        print(f"docs_check: {len(problems)} problems", file=sys.stderr)
        return 1
    print(f"docs_check: every path and heading link in the docs is in the tree; the glossary names all {len(game_classes)} "
          f"classes of src/game and every field that is not plain English")
    return 0


if __name__ == "__main__":
    sys.exit(main())
