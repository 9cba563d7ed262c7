#!/usr/bin/env python3
"""Include cycles between the folders of one layer, from the #include lines of its sources.

Usage: folder_cycles.py SRC_DIR LAYER [--top-level-above]

SRC_DIR is the folder the includes are written from (src/), LAYER a folder in it (engine, game).
Each folder directly under LAYER is one node; the files at LAYER's own top level are a node of their
own, or with --top-level-above are left out of the graph as the layer's top (the game's GameContext
names a part of each folder for the scenes it is handed to, and each folder takes it in).
Prints every cycle with the includes that make it, and exits 1 when there is one.
"""
import os
import re
import sys
from collections import defaultdict

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')


def folder_of(path_parts, layer):
    # layer/folder/file -> layer/folder; layer/file -> layer
    return "/".join(path_parts[:2]) if len(path_parts) > 2 else layer


def include_graph(src, layer):
    edges = defaultdict(lambda: defaultdict(list))
    for here, _, files in os.walk(os.path.join(src, layer)):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(here, name)
            rel = os.path.relpath(path, src)
            source = folder_of(rel.split("/"), layer)
            with open(path, encoding="utf-8", errors="replace") as text:
                for line in text:
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    target_parts = match.group(1).split("/")
                    if target_parts[0] != layer:
                        continue
                    target = folder_of(target_parts, layer)
                    if target != source:
                        edges[source][target].append(f"{rel} -> {match.group(1)}")
    return edges


def strongly_connected(edges):
    nodes = sorted(set(edges) | {t for s in edges for t in edges[s]})
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges[v]):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            group = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                group.append(w)
                if w == v:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    sys.setrecursionlimit(10000)
    for v in nodes:
        if v not in index:
            visit(v)
    return found


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    src, layer = argv[1], argv[2]
    edges = include_graph(src, layer)
    if "--top-level-above" in argv[3:]:
        edges.pop(layer, None)
        for targets in edges.values():
            targets.pop(layer, None)
    cycles = strongly_connected(edges)
    for group in cycles:
        print("include cycle between " + ", ".join(group) + ":")
        for source in group:
            for target in sorted(edges[source]):
                if target in group:
                    for line in edges[source][target]:
                        print("    " + line)
    return 1 if cycles else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
