#!/usr/bin/env python3
"""Checks one dump for what a thumb and an eye need, over every widget and label it lists.

usage: thumb_sizes.py [--screen WxH] DENSITY NAME DUMP.json [TIGHT ...]

Every shown control that is not under a modal panel has a touch area of at least 48 dp a side, and
its drawing keeps 8 dp from every other such control's, except the pairs named TIGHT ("a|b"), where
the screen has no room for it; every shown, non-empty text (labels, button captions, field texts) is
at least 12 dp high and has a contrast of at least 4.5:1 in every colour scheme.

Texts fit where they are drawn (each one's `textRect`, measured with the game's font, never narrower
than drawn): a button's caption stays 4 dp inside its sides and within its top and bottom, a field's
text within the field; a label's text lies inside the screen (given by --screen), across its own box,
and over no other label's text; it keeps 4 dp from every control it is not the caption of, and its box
runs into none (the box is the room its text has as it changes). A label whose box lies inside a
control's is drawn on it; a label named "cap_" + a control's name is that control's caption and may
stand next to it. A label drawn in the world (`world`, the floating kill label) is measured where its
words are drawn this frame, and only while they are.
Prints one line per fault and exits 1 when there is any.
"""
import json
import sys

MIN_TOUCH_DP = 48
MIN_GAP_DP = 8
MIN_TEXT_DP = 12
MIN_CONTRAST = 4.5
CAPTION_PAD_DP = 4
TEXT_CLEARANCE_DP = 4
# Half a pixel of rounding in the layout's and the measure's sums.
SLACK_PX = 0.5
SCHEMES = ("PHOSPHOR GREEN", "HIGH CONTRAST", "BLUE AND ORANGE")


def gap(a, b):
    """Distance between two rectangles (left, bottom, right, top); 0 when they touch or overlap."""
    dx = max(a[0] - b[2], b[0] - a[2], 0)
    dy = max(a[1] - b[3], b[1] - a[3], 0)
    return max(dx, dy) if min(dx, dy) == 0 else (dx * dx + dy * dy) ** 0.5


def inside(inner, outer, dx=0.0, dy=0.0):
    """Whether `inner` lies within `outer` shrunk by dx at the sides and dy at top and bottom."""
    return (inner[0] >= outer[0] + dx - SLACK_PX and inner[2] <= outer[2] - dx + SLACK_PX
            and inner[1] >= outer[1] + dy - SLACK_PX and inner[3] <= outer[3] - dy + SLACK_PX)


def text_faults(where, density, screen, live, labels):
    """Texts that run past their button, field or the screen, or into another text or a control."""
    faults = []
    for w in live:
        if "textRect" not in w:
            continue
        pad = CAPTION_PAD_DP * density if w["kind"] == "button" else 0
        if not inside(w["textRect"], w["rect"], pad, 0):
            faults.append(f"{where}: {w['object']}'s text {fmt(w['textRect'])} runs past its "
                          f"{w['kind']} {fmt(w['rect'])}")
    controls = [w for w in live if w["kind"] in ("button", "slider", "input")]
    clearance = TEXT_CLEARANCE_DP * density
    for i, a in enumerate(labels):
        t = a["textRect"]
        if screen and not inside(t, (0, 0, screen[0], screen[1])):
            faults.append(f"{where}: {a['object']}'s text {fmt(t)} runs off the screen")
        for b in labels[i + 1:]:
            if overlap(t, b["textRect"]):
                faults.append(f"{where}: {a['object']}'s text runs into {b['object']}'s")
        # Across only: a caption's line may stand a little taller than its box where 12 dp lifts it.
        if not inside((t[0], 0, t[2], 0), (a["rect"][0], 0, a["rect"][2], 0)):
            faults.append(f"{where}: {a['object']}'s text {fmt(t)} runs out of its box {fmt(a['rect'])}")
        for c in controls:
            if inside(a["rect"], c["rect"]):
                continue
            own = a["object"] == "cap_" + c["object"]
            d = gap(t, c["rect"])
            if d < (0 if own else clearance) - SLACK_PX:
                faults.append(f"{where}: {a['object']}'s text is {d / density:.1f} dp from {c['object']}")
            elif not own and overlap(a["rect"], c["rect"]):
                faults.append(f"{where}: {a['object']}'s box {fmt(a['rect'])} runs into {c['object']}")
    return faults


def overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > SLACK_PX and min(a[3], b[3]) - max(a[1], b[1]) > SLACK_PX


def fmt(r):
    return "[" + ", ".join(f"{v:.0f}" for v in r) + "]"


def main():
    args = sys.argv[1:]
    screen = None
    if args[:1] == ["--screen"]:
        screen = tuple(float(v) for v in args[1].split("x"))
        args = args[2:]
    density = float(args[0])
    name = args[1]
    with open(args[2], encoding="utf-8") as f:
        dump = json.load(f)
    tight = {frozenset(pair.split("|")) for pair in args[3:]}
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
    # A world label whose words are drawn nowhere this frame (risen past the top) shows nothing to read.
    readable = [l for l in dump["labels"] if l["shown"] and not l["covered"] and l["text"].strip()
                and (not l.get("world") or "textRect" in l)]
    texts += [(l["object"], l) for l in readable]
    for obj, t in texts:
        size = t["textSize"] / density
        if size < MIN_TEXT_DP - 0.01:
            faults.append(f"{where}: {obj} text {size:.1f} dp high")
        for scheme, ratio in zip(SCHEMES, t["contrast"]):
            if ratio < MIN_CONTRAST:
                faults.append(f"{where}: {obj} contrast {ratio}:1 in {scheme}")
    faults += text_faults(where, density, screen, live, [l for l in readable if "textRect" in l])
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
