#!/usr/bin/env python3
"""Draws the web app's icons (a radar scope: rings, cross and a sweep with its afterglow) as PNG files
into the given folder, so that the site needs no image files kept in the repository. The picture keeps
inside the middle 80%, the part a phone's icon mask always shows."""
import math
import struct
import sys
import zlib


def png(size):
    glass = (3, 26, 11)
    phosphor = (64, 255, 136)
    centre = (size - 1) / 2
    radius = size * 0.38
    ring = max(1.0, size / 96)
    sweep = math.radians(50)
    rows = []
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            dx, dy = x - centre, centre - y
            r = math.hypot(dx, dy)
            light = 0.0
            if r <= radius:
                for k in (1, 2, 3):
                    if abs(r - radius * k / 3) < ring:
                        light = max(light, 0.8)
                if abs(dx) < ring / 2 or abs(dy) < ring / 2:
                    light = max(light, 0.45)
                behind = (sweep - math.atan2(dy, dx)) % (2 * math.pi)
                if behind < math.radians(70):
                    light = max(light, 0.7 * (1 - behind / math.radians(70)))
                if behind < math.radians(1.5):
                    light = 1.0
            row += bytes(round(g + (p - g) * light) for g, p in zip(glass, phosphor))
        rows.append(bytes(row))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
            + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1]
    for size in (192, 512):
        with open(f"{folder}/icon-{size}.png", "wb") as out:
            out.write(png(size))


if __name__ == "__main__":
    main()
