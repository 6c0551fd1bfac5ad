#!/usr/bin/env python3
"""Draws the main window's pictures from simple shapes. Standard library only.

    python3 make_images.py <folder>

Page-button icons (48 x 48, white on transparent): a.png (upload arrow into a tray: software to update),
b.png (box with a tick: installed software), d.png (car: vehicle look-up), e.png (gear: settings), f.png
(printer: records and printing). Skin pieces: headbg.png (blue bar for nine-slice use, 4-pixel borders),
add_bottom.png (the drop-down arrow), toolbar_normal.png, toolbar_hover.png and toolbar_pushed.png (the
tool-bar button faces).
"""
import math
import os
import struct
import sys
import zlib

SAMPLES = 4  # per axis, for edge smoothing


def write_png(path, width, height, rows):
    """rows: list of rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def render(width, height, inside):
    """Coverage picture: inside(x, y) -> True where the shape is; returns alpha 0..255 per pixel."""
    rows = []
    for py in range(height):
        row = []
        for px in range(width):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if inside(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES):
                        hits += 1
            row.append(int(round(255 * hits / (SAMPLES * SAMPLES))))
        rows.append(row)
    return rows


def icon(path, inside, colour=(255, 255, 255)):
    alpha = render(48, 48, inside)
    write_png(path, 48, 48, [[colour + (a,) for a in row] for row in alpha])


# Shape helpers, in pixel coordinates of a 48 x 48 icon.
def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rounded(x0, y0, x1, y1, r):
    def inside(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return inside


def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r0, r1):
    return lambda x, y: r0 * r0 <= (x - cx) ** 2 + (y - cy) ** 2 <= r1 * r1


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def thick_line(x0, y0, x1, y1, w):
    def inside(x, y):
        dx, dy = x1 - x0, y1 - y0
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
        return (x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2 <= (w / 2) ** 2
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


def update_icon():
    arrow = union(polygon([(24, 5), (36, 18), (28, 18), (28, 31), (20, 31), (20, 18), (12, 18)]))
    tray = minus(rounded(6, 26, 42, 43, 3), rect(10, 26, 38, 38))
    return union(arrow, tray)


def installed_icon():
    box = minus(rounded(7, 9, 41, 43, 4), rounded(11, 13, 37, 39, 2))
    tick = union(thick_line(15, 26, 22, 33, 5), thick_line(22, 33, 35, 18, 5))
    return union(box, tick)


def car_icon():
    body = rounded(4, 22, 44, 35, 4)
    cabin = polygon([(12, 23), (17, 12), (32, 12), (38, 23)])
    windows = union(polygon([(16, 22), (19, 15), (23.5, 15), (23.5, 22)]),
                    polygon([(25.5, 22), (25.5, 15), (30.5, 15), (34, 22)]))
    wheels = union(circle(14, 36, 6), circle(34, 36, 6))
    hubs = union(circle(14, 36, 2.2), circle(34, 36, 2.2))
    return minus(union(body, cabin, wheels), windows, hubs,
                 ring(14, 36, 6, 7.6), ring(34, 36, 6, 7.6))


def gear_icon():
    def teeth(x, y):
        a = math.atan2(y - 24, x - 24)
        r = math.hypot(x - 24, y - 24)
        tooth = math.cos(8 * a) > 0.2
        return r <= (19 if tooth else 15)
    return minus(teeth, circle(24, 24, 6.5))


def printer_icon():
    paper_in = minus(rect(14, 5, 34, 17), rect(17, 8, 31, 17))
    body = minus(rounded(5, 16, 43, 35, 4), rect(13, 28, 35, 35))
    paper_out = minus(rect(13, 28, 35, 44), rect(16, 31, 32, 41))
    lines = union(rect(18, 34, 30, 35.5), rect(18, 37.5, 27, 39))
    led = circle(37, 22, 1.8)
    return minus(union(paper_in, body, paper_out, lines), led)


def blend(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def head_background(path):
    # 32 x 32; the 4-pixel frame stays fixed when the picture is stretched as a nine-slice.
    w = h = 32
    top, bottom = (62, 118, 186), (34, 82, 146)
    edge_light, edge_dark = (104, 152, 210), (24, 60, 112)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            c = blend(top, bottom, y / (h - 1))
            if y < 4:
                c = blend(edge_light, c, y / 4)
            elif y >= h - 4:
                c = blend(c, edge_dark, (y - (h - 5)) / 4)
            if x < 4 or x >= w - 4:
                c = blend(c, edge_dark, 0.25)
            row.append(c + (255,))
        rows.append(row)
    write_png(path, w, h, rows)


def drop_arrow(path):
    alpha = render(12, 12, polygon([(2, 4), (10, 4), (6, 9)]))
    write_png(path, 12, 12, [[(102, 116, 129, a) for a in row] for row in alpha])


def toolbar_face(path, fill, border, fill_alpha, border_alpha):
    # 64 x 64, rounded, for stretching over a page button.
    w = h = 64
    outer = rounded(1, 1, 63, 63, 6)
    inner = rounded(2.5, 2.5, 61.5, 61.5, 5)
    a_outer = render(w, h, outer)
    a_inner = render(w, h, inner)
    rows = []
    for y in range(h):
        row = []
        for x in range(w):
            o, i = a_outer[y][x] / 255, a_inner[y][x] / 255
            shade = blend(fill, (255, 255, 255), 0.18 * (1 - y / (h - 1)))
            rim = o - i
            alpha = i * fill_alpha + rim * border_alpha
            colour = blend(shade, border, rim / max(o, 1e-6)) if o > 0 else fill
            row.append(colour + (int(round(255 * min(1.0, alpha))),))
        rows.append(row)
    write_png(path, w, h, rows)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    os.makedirs(folder, exist_ok=True)
    out = lambda name: os.path.join(folder, name)
    icon(out("a.png"), update_icon())
    icon(out("b.png"), installed_icon())
    icon(out("d.png"), car_icon())
    icon(out("e.png"), gear_icon())
    icon(out("f.png"), printer_icon())
    head_background(out("headbg.png"))
    drop_arrow(out("add_bottom.png"))
    toolbar_face(out("toolbar_normal.png"), (36, 110, 174), (70, 140, 200), 0.0, 0.0)
    toolbar_face(out("toolbar_hover.png"), (64, 140, 205), (120, 180, 230), 0.55, 0.8)
    toolbar_face(out("toolbar_pushed.png"), (12, 62, 120), (150, 200, 240), 0.85, 1.0)


if __name__ == "__main__":
    main()
