#!/usr/bin/env python3
"""Writes assets/textures/matrix.png: columns of green glyph-like dashes on
black, brightest at the head of each trail, for the matrix room's walls.
Byte-repeatable: a fixed seed and plain zlib, no image library."""

import pathlib
import random
import struct
import sys
import zlib

SIZE = 128
CELL = 8  # one glyph cell

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "textures" / "matrix.png"


def pixels():
    rng = random.Random(1999)
    img = [[(0, 0, 0)] * SIZE for _ in range(SIZE)]
    for col in range(SIZE // CELL):
        head = rng.randrange(SIZE // CELL)
        length = rng.randrange(5, 14)
        for k in range(length):
            row = (head - k) % (SIZE // CELL)
            bright = 255 if k == 0 else max(40, 220 - k * 16)
            glyph = rng.getrandbits(CELL * CELL)
            for y in range(1, CELL - 1):
                for x in range(1, CELL - 1):
                    if glyph >> (y * CELL + x) & 1:
                        g = bright
                        img[row * CELL + y][col * CELL + x] = (g // 4 if k else 200, g, g // 4 if k else 200)
    return img


def png(img):
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else OUT  # another path: to compare with the committed one
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_bytes(png(pixels()))
