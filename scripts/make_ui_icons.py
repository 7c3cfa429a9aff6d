#!/usr/bin/env python3
"""Draws the message and title-bar icons under resources/image (plain shapes, no fonts)."""
import math, os, struct, sys, zlib

def png(path, w, h, px):
    raw = b''.join(b'\0' + bytes(c for p in px[y*w:(y+1)*w] for c in p) for y in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))

def draw(path, size, layers, height=None):
    """layers: list of (rgb, inside(x, y) -> bool) in unit coordinates of the width; 4x4 supersampling."""
    height = height or size
    px = []
    for y in range(height):
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(4):
                for sx in range(4):
                    u, v = (x + (sx + .5) / 4) / size, (y + (sy + .5) / 4) / size
                    col = None
                    for rgb, inside in layers:
                        if inside(u, v):
                            col = rgb
                    if col:
                        acc[0] += col[0]; acc[1] += col[1]; acc[2] += col[2]; acc[3] += 1
            a = acc[3]
            px.append((int(acc[0] / a), int(acc[1] / a), int(acc[2] / a), int(255 * a / 16)) if a else (0, 0, 0, 0))
    png(path, size, height, px)

circle = lambda cx, cy, r: (lambda u, v: (u - cx) ** 2 + (v - cy) ** 2 <= r * r)
def seg(x0, y0, x1, y1, t):
    def f(u, v):
        dx, dy = x1 - x0, y1 - y0
        k = max(0, min(1, ((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy)))
        return math.hypot(u - x0 - k * dx, v - y0 - k * dy) <= t
    return f
rect = lambda x0, y0, x1, y1: (lambda u, v: x0 <= u <= x1 and y0 <= v <= y1)
def frame(x0, y0, x1, y1, t):
    return lambda u, v: rect(x0, y0, x1, y1)(u, v) and not rect(x0 + t, y0 + t, x1 - t, y1 - t)(u, v)

W = (255, 255, 255)
root = sys.argv[1] if len(sys.argv) > 1 else 'resources/image'
msg = os.path.join(os.path.dirname(root), 'Message')
draw(f'{msg}/成功.png', 64, [((46, 170, 90), circle(.5, .5, .47)), (W, seg(.28, .52, .44, .68, .05)), (W, seg(.44, .68, .73, .36, .05))])
draw(f'{msg}/失败.png', 64, [((214, 64, 60), circle(.5, .5, .47)), (W, seg(.32, .32, .68, .68, .05)), (W, seg(.68, .32, .32, .68, .05))])
draw(f'{msg}/警告.png', 64, [((240, 160, 40), circle(.5, .5, .47)), (W, seg(.5, .24, .5, .58, .055)), (W, circle(.5, .74, .06))])
draw(f'{msg}/提示.png', 64, [((21, 140, 197), circle(.5, .5, .47)), (W, circle(.5, .27, .06)), (W, seg(.5, .42, .5, .76, .055))])

title = f'{root}/Title'
for prefix, col in (('w_', (60, 60, 60)), ('', W)):
    cap = lambda n: n if prefix else n[0].upper() + n[1:] if n == 'close' else n
    draw(f'{title}/{prefix}minimization.png', 32, [(col, rect(.2, .47, .8, .55))])
    draw(f'{title}/{prefix}maximization.png', 32, [(col, frame(.2, .2, .8, .8, .07))])
    draw(f'{title}/{prefix}recoveryWidget.png', 32, [(col, frame(.34, .2, .8, .66, .07)), ((0, 0, 0) if False else col, frame(.2, .34, .66, .8, .07))])
    draw(f'{title}/{prefix}{"close" if prefix else "Close"}.png', 32, [(col, seg(.22, .22, .78, .78, .045)), (col, seg(.78, .22, .22, .78, .045))])
blue = (21, 140, 197)
draw(f'{title}/titleIcon.png', 48, [(blue, circle(.5, .5, .48)), (W, seg(.3, .3, .5, .72, .06)), (W, seg(.5, .72, .7, .3, .06))])
# Logo, wide so that it fits the bar's 24-pixel button: a blue mark and its beam.
draw(f'{title}/LeftTopLogo.png', 100, [(blue, circle(.11, .12, .1)), (W, seg(.07, .08, .11, .17, .014)), (W, seg(.11, .17, .15, .08, .014)),
                                       ((4, 93, 132), seg(.25, .12, .95, .12, .012)), (blue, seg(.25, .07, .7, .07, .01)),
                                       (blue, seg(.25, .17, .85, .17, .01))], height=24)
