#!/usr/bin/env python3
"""Draws Trul.ico: a test sheet with timing marks and a green alignment tick, at 32x32 and 16x16, 32-bit colour.

    trul/app/tools/make-icon.py trul/app/Trul.ico
"""
import struct
import sys


def draw(size):
    """Pixels of one image, rows top to bottom, as (r, g, b, a)."""
    s = size / 32.0
    px = [[(0, 0, 0, 0) for _ in range(size)] for _ in range(size)]

    def rect(x0, y0, x1, y1, colour):
        for y in range(int(y0 * s), max(int(y0 * s) + 1, int(y1 * s))):
            for x in range(int(x0 * s), max(int(x0 * s) + 1, int(x1 * s))):
                if 0 <= x < size and 0 <= y < size:
                    px[y][x] = colour

    navy = (24, 44, 92, 255)
    paper = (250, 250, 246, 255)
    ink = (40, 40, 40, 255)
    grey = (150, 160, 175, 255)
    green = (30, 150, 60, 255)
    rect(4, 1, 28, 31, navy)           # sheet outline
    rect(5, 2, 27, 30, paper)          # sheet
    for row in range(4, 29, 4):         # timing marks along the guide edge
        rect(6, row, 9, row + 2, ink)
    for row in range(6, 27, 5):         # printed lines
        rect(11, row, 25, row + 1, grey)
    # alignment tick
    tick = [(14, 20), (15, 21), (16, 22), (17, 23), (18, 22), (19, 21), (20, 20), (21, 19), (22, 18), (23, 17),
            (24, 16), (25, 15)]
    for x, y in tick:
        rect(x, y - 1, x + 2, y + 2, green)
    return px


def bitmap(size):
    px = draw(size)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, size * size * 4, 0, 0, 0, 0)
    xor = b''.join(bytes((b, g, r, a)) for row in reversed(px) for (r, g, b, a) in row)
    stride = ((size + 31) // 32) * 4
    mask = bytearray()
    for row in reversed(px):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bits
    return header + xor + bytes(mask)


def main(path):
    sizes = [32, 16]
    images = [bitmap(n) for n in sizes]
    out = struct.pack('<HHH', 0, 1, len(sizes))
    offset = 6 + 16 * len(sizes)
    for n, data in zip(sizes, images):
        out += struct.pack('<BBBBHHII', n, n, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(images)
    with open(path, 'wb') as f:
        f.write(out)


if __name__ == '__main__':
    main(sys.argv[1] if len(sys.argv) > 1 else 'Trul.ico')
