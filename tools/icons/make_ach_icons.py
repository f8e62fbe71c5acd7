#!/usr/bin/env python3
"""Draws the achievements' icons into assets/textures/ach/ with nothing but the
standard library: a round badge per feat with a small pictogram, as
<name>.png (the panel's icon, 64 px) and <name>_big.png (the picture a tapped
slot shows, 192 px), plus locked.png for a slot not yet earned. The output is
byte-for-byte the same on every run."""

import math
import pathlib
import struct
import sys
import zlib

SMALL, BIG = 64, 192
SAMPLES = 3  # per axis, for smooth edges

WHITE = (245, 245, 240)
DARK = (30, 30, 38)
RED = (220, 50, 45)
YELLOW = (240, 200, 60)
GREEN = (110, 190, 80)
BLUE = (80, 150, 230)
BROWN = (150, 100, 60)
GREY = (150, 150, 160)
PINK = (235, 110, 150)
ORANGE = (245, 140, 40)


# --- shapes: each is a test of a point (x, y) in the unit square, y down -------------

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry, degrees=0):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

    def inside(x, y):
        dx, dy = x - cx, y - cy
        u, v = dx * c + dy * s, -dx * s + dy * c
        return (u / rx) ** 2 + (v / ry) ** 2 <= 1
    return inside


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def line(x0, y0, x1, y1, w):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy

    def inside(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
        px, py = x0 + t * dx, y0 + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= (w / 2) ** 2
    return inside


def polygon(*points):
    def inside(x, y):
        hit = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                hit = not hit
        return hit
    return inside


def minus(shape, cut):
    return lambda x, y: shape(x, y) and not cut(x, y)


# --- the pictograms: lists of (shape, colour), painted in order ---------------------------

def heart(cx, cy, s):
    return [circle(cx - s * 0.5, cy - s * 0.2, s * 0.55), circle(cx + s * 0.5, cy - s * 0.2, s * 0.55),
            polygon((cx - s * 1.02, cy - s * 0.05), (cx + s * 1.02, cy - s * 0.05), (cx, cy + s * 1.1))]


def broken_heart():
    crack = polygon((0.5, 0.3), (0.46, 0.42), (0.54, 0.52), (0.47, 0.62), (0.52, 0.76),
                    (0.56, 0.76), (0.51, 0.62), (0.58, 0.52), (0.50, 0.42), (0.54, 0.3))
    return [(minus(part, crack), RED) for part in heart(0.5, 0.48, 0.2)]


PICTURES = {
    "statue": [(rect(0.3, 0.68, 0.7, 0.78), GREY), (rect(0.42, 0.42, 0.58, 0.68), WHITE),
               (circle(0.5, 0.33, 0.08), WHITE), (line(0.42, 0.46, 0.32, 0.36, 0.05), WHITE)],
    "wall": [(rect(0.22 + 0.19 * (i % 3) + (0.09 if (i // 3) % 2 else 0), 0.3 + 0.11 * (i // 3),
                   0.39 + 0.19 * (i % 3) + (0.09 if (i // 3) % 2 else 0), 0.39 + 0.11 * (i // 3)), BROWN)
             for i in range(12)] + [(line(0.45, 0.28, 0.55, 0.5, 0.035), DARK), (line(0.55, 0.5, 0.48, 0.74, 0.035), DARK)],
    "brush": [(line(0.68, 0.26, 0.48, 0.5, 0.07), BROWN), (polygon((0.44, 0.46), (0.54, 0.56), (0.36, 0.74),
                                                                 (0.26, 0.64)), WHITE),
              (ellipse(0.3, 0.74, 0.07, 0.04, -45), BLUE), (circle(0.66, 0.72, 0.04), BLUE)],
    "lifter": [(rect(0.32, 0.26, 0.68, 0.76), GREY), (rect(0.36, 0.3, 0.64, 0.72), DARK),
               (polygon((0.5, 0.34), (0.6, 0.47), (0.4, 0.47)), YELLOW),
               (polygon((0.5, 0.68), (0.6, 0.55), (0.4, 0.55)), YELLOW)],
    "alcostop": [(rect(0.42, 0.4, 0.58, 0.76), GREEN), (rect(0.47, 0.24, 0.53, 0.42), GREEN),
                 (line(0.28, 0.28, 0.72, 0.74, 0.07), RED), (line(0.72, 0.28, 0.28, 0.74, 0.07), RED)],
    "dogs": [(ellipse(0.31, 0.48, 0.08, 0.16, 20), BROWN), (ellipse(0.69, 0.48, 0.08, 0.16, -20), BROWN),
             (circle(0.5, 0.5, 0.18), (200, 150, 90)), (ellipse(0.5, 0.62, 0.1, 0.07), WHITE),
             (circle(0.5, 0.58, 0.035), DARK), (circle(0.43, 0.46, 0.025), DARK), (circle(0.57, 0.46, 0.025), DARK)],
    "washers": [(ring(0.5, 0.42, 0.17, 0.04), GREY), (line(0.33, 0.42, 0.67, 0.42, 0.035), GREY),
                (line(0.5, 0.25, 0.5, 0.59, 0.035), GREY),
                (polygon((0.5, 0.58), (0.58, 0.7), (0.42, 0.7)), BLUE), (circle(0.5, 0.72, 0.08), BLUE)],
    "badguys": [(ellipse(0.5, 0.7, 0.24, 0.07), YELLOW), (polygon((0.5, 0.28), (0.6, 0.46), (0.4, 0.46)), YELLOW),
                (circle(0.5, 0.49, 0.1), YELLOW)],
    "cat": [(polygon((0.3, 0.26), (0.44, 0.38), (0.32, 0.46)), GREY), (polygon((0.7, 0.26), (0.56, 0.38), (0.68, 0.46)), GREY),
            (circle(0.5, 0.52, 0.2), GREY), (ellipse(0.42, 0.48, 0.03, 0.05), GREEN), (ellipse(0.58, 0.48, 0.03, 0.05), GREEN),
            (polygon((0.47, 0.57), (0.53, 0.57), (0.5, 0.61)), PINK),
            (line(0.3, 0.58, 0.44, 0.6, 0.015), WHITE), (line(0.7, 0.58, 0.56, 0.6, 0.015), WHITE)],
    "brokenHeart": broken_heart(),
    "zombie": [(circle(0.5, 0.5, 0.22), GREEN), (circle(0.42, 0.45, 0.045), DARK), (circle(0.58, 0.47, 0.035), RED),
               (line(0.38, 0.6, 0.62, 0.6, 0.025), DARK)] +
              [(line(0.41 + 0.06 * i, 0.57, 0.41 + 0.06 * i, 0.63, 0.02), DARK) for i in range(4)],
    "weed": [(ellipse(0.5 + 0.15 * math.sin(math.radians(a)), 0.5 - 0.15 * math.cos(math.radians(a)),
                      0.055, 0.17, a), GREEN) for a in (-75, -38, 0, 38, 75)] + [(line(0.5, 0.5, 0.5, 0.78, 0.03), GREEN)],
    "detective": [(ring(0.44, 0.44, 0.16, 0.05), WHITE), (circle(0.44, 0.44, 0.11), (120, 170, 210)),
                  (line(0.56, 0.56, 0.72, 0.72, 0.07), BROWN)],
    "alien": [(ellipse(0.5, 0.48, 0.18, 0.24), GREEN), (ellipse(0.42, 0.46, 0.06, 0.09, 30), DARK),
              (ellipse(0.58, 0.46, 0.06, 0.09, -30), DARK), (line(0.46, 0.62, 0.54, 0.62, 0.02), DARK)],
    "mirror": [(ellipse(0.5, 0.5, 0.2, 0.27), YELLOW), (ellipse(0.5, 0.5, 0.16, 0.23), (170, 210, 235)),
               (line(0.42, 0.4, 0.5, 0.32, 0.03), WHITE), (line(0.44, 0.5, 0.58, 0.36, 0.02), WHITE)],
    "boom": [(rect(0.45, 0.48, 0.55, 0.76), GREY), (ellipse(0.5, 0.77, 0.2, 0.04), ORANGE),
             (ellipse(0.5, 0.38, 0.24, 0.14), ORANGE), (ellipse(0.5, 0.36, 0.16, 0.09), YELLOW)],
}

# Each badge's own colour, so the panel reads at a glance.
BADGES = {
    "statue": (90, 90, 110), "wall": (120, 70, 50), "brush": (60, 90, 150), "lifter": (70, 70, 80),
    "alcostop": (60, 100, 70), "dogs": (150, 110, 60), "washers": (50, 90, 140), "badguys": (120, 110, 40),
    "cat": (80, 70, 110), "brokenHeart": (130, 40, 70), "zombie": (60, 90, 50), "weed": (40, 100, 50),
    "detective": (80, 70, 60), "alien": (40, 60, 100), "mirror": (100, 80, 120), "boom": (150, 60, 30),
}


def badge(colour, picture):
    return [(circle(0.5, 0.5, 0.47), DARK), (circle(0.5, 0.5, 0.43), colour)] + picture


LOCKED = [(circle(0.5, 0.5, 0.47), (50, 50, 55)), (circle(0.5, 0.5, 0.43), (80, 80, 88)),
          (rect(0.36, 0.48, 0.64, 0.72), GREY), (ring(0.5, 0.46, 0.12, 0.04), GREY),
          (circle(0.5, 0.58, 0.035), (60, 60, 66))]


# --- rendering -----------------------------------------------------------------------------

def render(layers, size):
    rows = []
    n = SAMPLES * SAMPLES
    for py in range(size):
        row = bytearray([0])  # filter: none
        for px in range(size):
            r = g = b = a = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x, y = (px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size
                    colour = None
                    for shape, c in layers:
                        if shape(x, y):
                            colour = c
                    if colour:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            if a:
                row += bytes((r // a, g // a, b // a, 255 * a // n))
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return png(size, size, b"".join(rows))


def png(width, height, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else \
        pathlib.Path(__file__).resolve().parents[2] / "assets" / "textures" / "ach"
    out.mkdir(parents=True, exist_ok=True)
    for name, picture in PICTURES.items():
        layers = badge(BADGES[name], picture)
        (out / f"{name}.png").write_bytes(render(layers, SMALL))
        (out / f"{name}_big.png").write_bytes(render(layers, BIG))
    (out / "locked.png").write_bytes(render(LOCKED, SMALL))
    total = sum(p.stat().st_size for p in out.glob("*.png"))
    print(f"icons: {len(PICTURES)} achievements, {total // 1024} KiB in {out}")


if __name__ == "__main__":
    main()
