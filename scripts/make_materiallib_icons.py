#!/usr/bin/env python3
"""Draws the two leaf icons of the material library under resources/image/MaterialLib:
a pentagon outline (line marking) and the same pentagon hatched (fill)."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icondraw import png  # noqa: E402

POLY = [(0.5 + 0.42 * math.sin(2 * math.pi * i / 5), 0.54 - 0.42 * math.cos(2 * math.pi * i / 5)) for i in range(5)]

def inside(u, v):
    c = False
    for i in range(5):
        (x1, y1), (x2, y2) = POLY[i], POLY[(i + 1) % 5]
        if (y1 > v) != (y2 > v) and u < (x2 - x1) * (v - y1) / (y2 - y1) + x1:
            c = not c
    return c

def edge_dist(u, v):
    best = 9
    for i in range(5):
        (x1, y1), (x2, y2) = POLY[i], POLY[(i + 1) % 5]
        dx, dy = x2 - x1, y2 - y1
        t = max(0, min(1, ((u - x1) * dx + (v - y1) * dy) / (dx * dx + dy * dy)))
        best = min(best, math.hypot(u - x1 - t * dx, v - y1 - t * dy))
    return best

def icon(path, hatch, size=32):
    px = []
    for y in range(size):
        for x in range(size):
            a = 0
            for sy in range(4):
                for sx in range(4):
                    u, v = (x + (sx + .5) / 4) / size, (y + (sy + .5) / 4) / size
                    if edge_dist(u, v) < 0.045 or (hatch and inside(u, v) and ((u + v) * 8) % 1 < 0.35):
                        a += 1
            px.append((0x15, 0x8c, 0xc5, round(255 * a / 16)))
    png(path, size, size, px)

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'image', 'MaterialLib')
icon(os.path.join(root, 'polygon.png'), False)
icon(os.path.join(root, 'Fill-polygon.png'), True)
