#!/usr/bin/env python3
"""Draws the start-up splash background 5.png (456 x 251): a dark blue field with a tyre seen from the side,
a pressure gauge arc and a light band near the bottom where the status line sits. Standard library only.

    python3 make_splash.py 5.png
"""
import math
import struct
import sys
import zlib

W, H = 456, 251


def mix(a, b, t):
    return tuple(int(round(x + (y - x) * t)) for x, y in zip(a, b))


def smooth(edge0, edge1, x):
    t = max(0.0, min(1.0, (x - edge0) / (edge1 - edge0)))
    return t * t * (3 - 2 * t)


def pixel(x, y):
    top, bottom = (18, 42, 82), (6, 16, 36)
    c = mix(top, bottom, y / (H - 1))
    # Soft light from the upper right.
    glow = math.exp(-(((x - 360) / 180.0) ** 2 + ((y - 40) / 120.0) ** 2))
    c = mix(c, (48, 104, 170), 0.55 * glow)

    # Tyre: dark rubber ring with tread blocks, a silver rim and a hub.
    cx, cy = 118, 112
    r = math.hypot(x - cx, y - cy)
    a = math.atan2(y - cy, x - cx)
    if r < 86:
        tread = 0.5 + 0.5 * math.cos(a * 36)
        rubber = mix((22, 24, 28), (40, 43, 48), tread if r > 74 else 0.3)
        c = mix(c, rubber, smooth(86, 84.5, r))
    if r < 62:
        rim = mix((150, 160, 172), (214, 222, 230), 0.5 + 0.5 * math.sin(a - 0.8))
        c = mix(c, rim, smooth(62, 60.5, r))
        spoke = abs(math.sin(a * 2.5))
        if 16 < r < 56 and spoke > 0.82:
            c = mix(c, (60, 66, 76), smooth(0.82, 0.9, spoke))
    if r < 16:
        c = mix(c, (90, 100, 112), smooth(16, 14.5, r))
    if r < 6:
        c = mix(c, (220, 228, 236), smooth(6, 5, r))

    # Gauge arc around the tyre, green to amber.
    if 94 < r < 100 and -2.6 < a < 0.4:
        t = (a + 2.6) / 3.0
        arc = mix((60, 200, 120), (250, 180, 50), t)
        edge = min(smooth(94, 95.5, r), smooth(100, 98.5, r))
        c = mix(c, arc, edge)

    # Three bars on the right, like a signal reading.
    for i, height in enumerate((38, 62, 86)):
        bx = 262 + i * 26
        if bx <= x < bx + 16 and 150 - height <= y < 150:
            c = mix(c, (80, 170, 235), 0.85)

    # Status band behind the (hidden) tip line at y 190..210.
    band = smooth(182, 190, y) * smooth(218, 210, y)
    c = mix(c, (10, 28, 58), 0.7 * band)
    if 189 <= y <= 190 or 210 <= y <= 211:
        c = mix(c, (70, 130, 200), 0.6 * smooth(20, 60, x) * smooth(436, 396, x))
    return c


def main(path):
    raw = bytearray()
    for y in range(H):
        raw.append(0)
        for x in range(W):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "5.png")
