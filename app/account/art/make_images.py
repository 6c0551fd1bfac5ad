#!/usr/bin/env python3
"""Draws the images of the account-window skin into a folder. Standard library only.

    python3 make_images.py FOLDER

headbg.png        head bar and status bar (border image, 4-pixel frame): a blue vertical gradient with a light
                  top line and a darker bottom line
add_bottom.png    the combo box's drop-down arrow: a small grey-blue triangle pointing down
toolbar_normal.png, toolbar_hover.png, toolbar_pushed.png
                  tool-bar button faces (border images): clear, a soft light face, a darker pressed face
"""
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
    data += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def headbg(x, y):
    w, h = 32, 38
    if y == 0:
        return (120, 146, 190, 255)
    if y == h - 1:
        return (52, 66, 92, 255)
    return mix((98, 122, 164), (70, 88, 122), (y - 1) / (h - 3)) + (255,)


def arrow(x, y):
    # 15 x 15, a triangle 7 wide and 4 high around the centre.
    top, cx = 6, 7
    row = y - top
    if 0 <= row < 4 and abs(x - cx) <= 3 - row:
        return (102, 116, 129, 255)
    return (0, 0, 0, 0)


def face(fill, border, alpha):
    def pixel(x, y):
        w = h = 24
        edge = x in (0, w - 1) or y in (0, h - 1)
        corner = (x in (0, w - 1)) and (y in (0, h - 1))
        if corner:
            return (0, 0, 0, 0)
        if edge:
            return border + (min(255, alpha + 60),)
        return mix(fill, (255, 255, 255), 0.25 * (1 - y / (h - 1))) + (alpha,)
    return pixel


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "headbg.png"), 32, 38, headbg)
    write_png(os.path.join(folder, "add_bottom.png"), 15, 15, arrow)
    write_png(os.path.join(folder, "toolbar_normal.png"), 24, 24, lambda x, y: (0, 0, 0, 0))
    write_png(os.path.join(folder, "toolbar_hover.png"), 24, 24, face((112, 146, 190), (150, 176, 214), 150))
    write_png(os.path.join(folder, "toolbar_pushed.png"), 24, 24, face((44, 62, 96), (30, 44, 70), 200))


if __name__ == "__main__":
    main()
