#!/usr/bin/env python3
"""Draws the material test window's icons under resources/image: the preset buttons (save, delete,
import, export) and the laser buttons (preview, border, start, pause, stop) in the accent blue under
Materials/, and the two switch images of its check boxes."""
import math, os, sys

BLUE = (0x15, 0x8c, 0xc5)
RED = (0xe0, 0x4b, 0x4b)
GREY = (0xc8, 0xc8, 0xc8)
WHITE = (255, 255, 255)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icondraw import png  # noqa: E402

def seg(u, v, a, b):
    (x1, y1), (x2, y2) = a, b
    dx, dy = x2 - x1, y2 - y1
    t = max(0, min(1, ((u - x1) * dx + (v - y1) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(u - x1 - t * dx, v - y1 - t * dy)

def tri(u, v, a, b, c):
    def s(p, q):
        return (u - q[0]) * (p[1] - q[1]) - (p[0] - q[0]) * (v - q[1])
    d1, d2, d3 = s(a, b), s(b, c), s(c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))

def lines(pts, width):
    return lambda u, v: any(seg(u, v, pts[i], pts[i + 1]) < width for i in range(len(pts) - 1))

def rect(x0, y0, x1, y1):
    return lambda u, v: x0 <= u <= x1 and y0 <= v <= y1

def union(*fs):
    return lambda u, v: any(f(u, v) for f in fs)

def minus(f, g):
    return lambda u, v: f(u, v) and not g(u, v)

def draw(path, shape, colour, size=24, ss=4):
    px = []
    for y in range(size):
        for x in range(size):
            hits = sum(shape((x + (i + .5) / ss) / size, (y + (j + .5) / ss) / size)
                       for i in range(ss) for j in range(ss))
            px.append(colour + (round(255 * hits / ss / ss),))
    png(path, size, size, px)

W = 0.07
ICONS = {
    'save-blue': union(lines([(.2, .15), (.7, .15), (.85, .3), (.85, .85), (.15, .85), (.15, .15), (.2, .15)], W / 1.4),
                       rect(.3, .18, .65, .38), minus(rect(.3, .55, .7, .85), rect(.36, .61, .64, .8))),
    'delete-delete': union(lines([(.15, .25), (.85, .25)], W / 1.4), lines([(.4, .25), (.42, .12), (.58, .12), (.6, .25)], W / 2),
                           lines([(.22, .3), (.28, .88), (.72, .88), (.78, .3)], W / 1.4),
                           lines([(.42, .4), (.42, .75)], W / 2), lines([(.58, .4), (.58, .75)], W / 2)),
    'Import': union(lines([(.5, .1), (.5, .6)], W / 1.3), lines([(.3, .42), (.5, .62), (.7, .42)], W / 1.3),
                    lines([(.15, .6), (.15, .88), (.85, .88), (.85, .6)], W / 1.4)),
    'export': union(lines([(.5, .62), (.5, .12)], W / 1.3), lines([(.3, .32), (.5, .12), (.7, .32)], W / 1.3),
                    lines([(.15, .6), (.15, .88), (.85, .88), (.85, .6)], W / 1.4)),
    'preview-blue': union(lambda u, v: abs(math.hypot((u - .5) / .42, (v - .5) / .25) - 1) < .12,
                          lambda u, v: math.hypot(u - .5, v - .5) < .12),
    'border-blue': lambda u, v: (abs(u - .5) < .38 and abs(v - .5) < .38 and (abs(u - .5) > .31 or abs(v - .5) > .31)
                                 and int(((u + v) * 8)) % 2 == 0),
    'start-blue': lambda u, v: tri(u, v, (.25, .15), (.85, .5), (.25, .85)),
    'pause-blue': union(rect(.25, .15, .42, .85), rect(.58, .15, .75, .85)),
    'stop-blue': rect(.2, .2, .8, .8),
}

def switch(path, on):
    w, h, ss = 36, 18, 4
    px = []
    for y in range(h):
        for x in range(w):
            track = knob = 0
            for i in range(ss):
                for j in range(ss):
                    u, v = x + (i + .5) / ss, y + (j + .5) / ss
                    cx = min(max(u, 9), 27)
                    if math.hypot(u - cx, v - 9) < 8.5:
                        track += 1
                    kx = 27 if on else 9
                    if math.hypot(u - kx, v - 9) < 6.5:
                        knob += 1
            a = track / ss / ss
            k = knob / ss / ss
            base = BLUE if on else GREY
            c = tuple(round(base[n] * (1 - k) + WHITE[n] * k) for n in range(3))
            px.append(c + (round(255 * a),))
    png(path, w, h, px)

if __name__ == '__main__':
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'resources', 'image')
    for name, shape in ICONS.items():
        draw(os.path.join(root, 'Materials', name + '.png'), shape, RED if name == 'delete-delete' else BLUE)
    switch(os.path.join(root, 'switch_off.png'), False)
    switch(os.path.join(root, 'switch_on.png'), True)
