#!/usr/bin/env python3
"""Checks one dump for what a thumb and an eye need, over every widget and label it lists.

usage: thumb_sizes.py DENSITY NAME DUMP.json [TIGHT ...]

Every shown control that is not under a modal panel has a touch area of at least 48 dp a side, and
its drawing keeps 8 dp from every other such control's, except the pairs named TIGHT ("a|b"), where
the screen has no room for it; every shown, non-empty text (labels, button captions, field texts) is
at least 12 dp high and has a contrast of at least 4.5:1 in every colour scheme. Prints one line per
fault and exits 1 when there is any.
"""
import json
import sys

MIN_TOUCH_DP = 48
MIN_GAP_DP = 8
MIN_TEXT_DP = 12
MIN_CONTRAST = 4.5
SCHEMES = ("PHOSPHOR GREEN", "HIGH CONTRAST", "BLUE AND ORANGE")


def gap(a, b):
    """Distance between two rectangles (left, bottom, right, top); 0 when they touch or overlap."""
    dx = max(a[0] - b[2], b[0] - a[2], 0)
    dy = max(a[1] - b[3], b[1] - a[3], 0)
    return max(dx, dy) if min(dx, dy) == 0 else (dx * dx + dy * dy) ** 0.5


def main():
    density = float(sys.argv[1])
    name = sys.argv[2]
    with open(sys.argv[3], encoding="utf-8") as f:
        dump = json.load(f)
    tight = {frozenset(pair.split("|")) for pair in sys.argv[4:]}
    faults = []
    where = f"{name} ({dump['scene']})"
    # Shown and not held under a prompt: what the player can touch and must read now.
    live = [w for w in dump["widgets"] if w["shown"] and not w["covered"]]
    for w in live:
        t = w["touch"]
        width, height = (t[2] - t[0]) / density, (t[3] - t[1]) / density
        if width < MIN_TOUCH_DP - 0.01 or height < MIN_TOUCH_DP - 0.01:
            faults.append(f"{where}: {w['object']} touch area {width:.1f}x{height:.1f} dp")
    for i, a in enumerate(live):
        for b in live[i + 1:]:
            if frozenset((a["object"], b["object"])) in tight:
                continue
            d = gap(a["rect"], b["rect"]) / density
            if d < MIN_GAP_DP - 0.01:
                faults.append(f"{where}: {a['object']} and {b['object']} {d:.1f} dp apart")
    texts = [(w["object"], w) for w in live if "textSize" in w and w.get("text", "x") != ""]
    texts += [(l["object"], l) for l in dump["labels"] if l["shown"] and not l["covered"] and l["text"].strip()]
    for obj, t in texts:
        size = t["textSize"] / density
        if size < MIN_TEXT_DP - 0.01:
            faults.append(f"{where}: {obj} text {size:.1f} dp high")
        for scheme, ratio in zip(SCHEMES, t["contrast"]):
            if ratio < MIN_CONTRAST:
                faults.append(f"{where}: {obj} contrast {ratio}:1 in {scheme}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
