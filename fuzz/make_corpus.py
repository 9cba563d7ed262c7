#!/usr/bin/env python3
"""Writes small save streams, valid and broken, as seeds for the save reader's fuzzer.

The streams are put together here from the record layout, not by the game's writer, so a seed also
stands for what another tool may have written. Run it again after changing the layout:

    python3 fuzz/make_corpus.py fuzz/corpus/save_reader
"""
import os
import struct
import sys

MEMBERS = [
    ("missiles", 0, 11), ("points", 0, 11), ("level", 0, 8), ("money", 0, 11),
    ("RadarUpdate", 0, 11), ("RocketUpdate", 0, 11), ("LevelMoney", 0, 11), ("RearmUpdate", 0, 11),
    ("TDRate", 0, 11), ("GameOver", 0, 1), ("PlayerName", 1, 0), ("BrojRestarta", 0, 8),
]
LIBRARY = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"


def length_prefixed(text):
    data = text.encode("utf-8") if isinstance(text, str) else text
    n, prefix = len(data), bytearray()
    while n >= 0x80:
        prefix.append((n & 0x7F) | 0x80)
        n >>= 7
    prefix.append(n)
    return bytes(prefix) + data


def i32(v):
    return struct.pack("<i", v)


def f32(v):
    return struct.pack("<f", v)


def stream(name="Player", members=MEMBERS, class_name="PlayerData", level=1, game_over=False,
           values=None, tail=b""):
    out = b"\x00" + i32(1) + i32(-1) + i32(1) + i32(0)
    out += b"\x0c" + i32(2) + length_prefixed(LIBRARY)
    out += b"\x05" + i32(1) + length_prefixed(class_name) + i32(len(members))
    out += b"".join(length_prefixed(m[0]) for m in members)
    out += bytes(m[1] for m in members)
    out += bytes(m[2] for m in members if m[1] == 0)
    out += i32(2)
    if values is None:
        values = (f32(60) + f32(1234.5) + i32(level) + f32(25000) + f32(0.032) + f32(0) + f32(300)
                  + f32(0.5) + f32(150) + (b"\x01" if game_over else b"\x00")
                  + b"\x06" + i32(3) + length_prefixed(name) + i32(2))
    return out + values + b"\x0b" + tail


def main(folder):
    os.makedirs(folder, exist_ok=True)
    good = stream()
    eleven = [m for m in MEMBERS if m[0] != "BrojRestarta"]
    thirteen = MEMBERS + [("Extra", 0, 8)]
    level_single = [("level", 0, 11) if m[0] == "level" else m for m in MEMBERS]
    seeds = {
        "valid_player": good,
        "valid_game_over": stream(game_over=True, level=33),
        "valid_utf8_name": stream(name="\u0110or\u0111e"),
        "valid_empty_name": stream(name=""),
        "valid_long_name": stream(name="n" * 200),
        "valid_old_tail": stream(name="Ivo", tail=b"an\x02\x00\x00\x00\x0b"),
        "refused_cut_header": good[:9],
        "refused_cut_class": good[:120],
        "refused_cut_values": good[:len(good) - 20],
        "refused_no_end": good[:-1],
        "refused_other_class": stream(class_name="Settings"),
        "refused_eleven_members": stream(members=eleven),
        "refused_thirteen_members": stream(members=thirteen),
        "refused_level_single": stream(members=level_single),
        "refused_overlong_prefix": good.replace(b"\x06\x03\x00\x00\x00\x06Player",
                                                b"\x06\x03\x00\x00\x00\x86\x00Player"),
        "refused_prefix_overflow": good.replace(b"\x06\x03\x00\x00\x00\x06Player",
                                                b"\x06\x03\x00\x00\x00\xff\xff\xff\xff\x0fPlayer"),
        "refused_name_past_end": good.replace(b"\x06\x03\x00\x00\x00\x06Player", b"\x06\x03\x00\x00\x00\x7fPlayer"),
        "refused_header_id": good[:5] + i32(0) + good[9:],
        "refused_level_too_low": stream(level=-2147483648),
        "refused_level_too_high": stream(level=1000001),
        "valid_lowest_level": stream(level=-1000000),
    }
    for name, data in seeds.items():
        with open(os.path.join(folder, name + ".dat"), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus", "save_reader"))
