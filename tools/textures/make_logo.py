#!/usr/bin/env python3
"""Writes assets/textures/logo.png, the game's logo for the splash: a crescent
moon over the building's roof line and the word HUSH in block letters, on a
transparent ground. Byte-repeatable: plain zlib, no image library."""

import pathlib
import struct
import sys
import zlib

W, H = 512, 256
SAMPLES = 3
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "textures" / "logo.png"

MOON = (245, 215, 110)
LETTERS = (230, 232, 255)
ROOF = (90, 100, 150)


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def letter(ch, left, top, w=70, h=100, t=18):
    right, bottom = left + w, top + h
    mid = top + h / 2
    if ch == "H":
        return union(rect(left, top, left + t, bottom), rect(right - t, top, right, bottom),
                     rect(left, mid - t / 2, right, mid + t / 2))
    if ch == "U":
        return union(rect(left, top, left + t, bottom), rect(right - t, top, right, bottom),
                     rect(left, bottom - t, right, bottom))
    if ch == "S":
        return union(rect(left, top, right, top + t), rect(left, top, left + t, mid),
                     rect(left, mid - t / 2, right, mid + t / 2), rect(right - t, mid, right, bottom),
                     rect(left, bottom - t, right, bottom))
    raise ValueError(ch)


def moon(x, y):
    inside = (x - 256) ** 2 + (y - 62) ** 2 <= 44 ** 2
    bite = (x - 276) ** 2 + (y - 50) ** 2 <= 38 ** 2
    return inside and not bite


def roof(x, y):
    # A row of flat roofs and chimneys under the moon.
    return (rect(96, 112, 416, 120)(x, y) or rect(140, 100, 152, 112)(x, y) or rect(360, 96, 372, 112)(x, y))


WORD = union(*(letter(ch, 96 + i * 86, 136) for i, ch in enumerate("HUSH")))
LAYERS = [(MOON, moon), (ROOF, roof), (LETTERS, WORD)]


def pixel(px, py):
    r = g = b = a = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x, y = px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES
            for colour, shape in LAYERS:
                if shape(x, y):
                    r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
                    break
    n = SAMPLES * SAMPLES
    if a == 0:
        return (0, 0, 0, 0)
    return (r // a, g // a, b // a, 255 * a // n)


def png(rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(W)] for y in range(H)]
    OUT.parent.mkdir(parents=True, exist_ok=True)
    OUT.write_bytes(png(rows))
    print(f"wrote {OUT.relative_to(OUT.parents[2])}", file=sys.stderr)


if __name__ == "__main__":
    main()
