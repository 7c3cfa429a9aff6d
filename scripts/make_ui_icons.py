#!/usr/bin/env python3
"""Draws the message and title-bar icons under resources/image (plain shapes, no fonts)."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icondraw import circle, draw, frame, gif, raster, rect, seg  # noqa: E402
import math  # noqa: E402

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

# Panel buttons: the property panel's fold (up while its pages show) and unfold (down while folded),
# grey and, under the mouse, blue; the relief pages' pager and account button; the layer list's moves.
grey = (96, 96, 96)
def chevrons(up):
    a, b = (.62, .38) if up else (.38, .62)
    return [s for y in (0, .22) for s in (seg(.25, a - .11 + y, .5, b - .11 + y, .06), seg(.5, b - .11 + y, .75, a - .11 + y, .06))]
for name, up in (('Menu/ExpandDownward', True), ('HideBtn', False)):
    folder, base = os.path.split(name)
    for prefix, col in (('', grey), ('hover_', blue)):
        draw(os.path.join(root, folder, f'{prefix}{base}.png'), 32, [(col, s) for s in chevrons(up)])
draw(f'{root}/PreviousPage.png', 32, [(grey, seg(.62, .22, .36, .5, .06)), (grey, seg(.36, .5, .62, .78, .06))])
draw(f'{root}/NextPage.png', 32, [(grey, seg(.38, .22, .64, .5, .06)), (grey, seg(.64, .5, .38, .78, .06))])
draw(f'{root}/user.png', 32, [(grey, circle(.5, .33, .17)),
                              (grey, lambda u, v: v >= .58 and v <= .9 and (u - .5) ** 2 + (v - .9) ** 2 <= .32 ** 2)])
def arrow(up):
    tip, base = (.15, .5) if up else (.85, .5)
    return [(blue, lambda u, v, t=tip: abs(u - .5) <= .3 * abs(v - t) / .35 and min(t, .5) <= v <= max(t, .5)),
            (blue, rect(.42, .45, .58, .86) if up else rect(.42, .14, .58, .55))]
draw(f'{root}/MaterialLib/upward.png', 32, arrow(True))
draw(f'{root}/MaterialLib/downward.png', 32, arrow(False))

# The numbering of the nine calibration points, row by row from the top left, with digits drawn as
# strokes of a seven-segment figure.
SEGMENTS = {1: 'bc', 2: 'abged', 3: 'abgcd', 4: 'fgbc', 5: 'afgcd', 6: 'afgedc', 7: 'abc', 8: 'abcdefg', 9: 'abcdfg'}
def digit(n, x, y, w=.045, h=.08, t=.008):
    ends = {'a': ((0, 0), (1, 0)), 'b': ((1, 0), (1, .5)), 'c': ((1, .5), (1, 1)), 'd': ((0, 1), (1, 1)),
            'e': ((0, .5), (0, 1)), 'f': ((0, 0), (0, .5)), 'g': ((0, .5), (1, .5))}
    return [seg(x + w * p[0], y + h * p[1], x + w * q[0], y + h * q[1], t) for p, q in (ends[s] for s in SEGMENTS[n])]
nine = [((255, 255, 255), rect(0, 0, 1, 1)), (blue, frame(.2, .2, .8, .8, .008))]
for i in range(9):
    cx, cy = .2 + .3 * (i % 3), .2 + .3 * (i // 3)
    nine.append((blue, circle(cx, cy, .03)))
    nine += [((0, 0, 0), s) for s in digit(i + 1, cx + .04, cy + .03)]
draw(os.path.join(os.path.dirname(root), 'image/icon_sources/NinePoints.png'), 300, nine)

# The waiting spinner: twelve spokes, the brightest one going round.
res = os.path.dirname(root)
frames = []
for f in range(12):
    layers = []
    for k in range(12):
        a = 2 * math.pi * k / 12
        shade = 1 + ((k - f) % 12) * 6 // 12  # palette 1 (bright) .. 6 (faint)
        layers.append((shade, seg(.5 + .22 * math.cos(a), .5 + .22 * math.sin(a),
                                  .5 + .4 * math.cos(a), .5 + .4 * math.sin(a), .05)))
    px = raster(48, [((s, 0, 0), inside) for s, inside in layers])
    frames.append([p[0] if p[3] >= 128 else 0 for p in px])
palette = [(255, 255, 255)] + [(int(21 + (230 - 21) * i / 6), int(140 + (230 - 140) * i / 6), int(197 + (230 - 197) * i / 6)) for i in range(6)]
gif(f'{res}/res/image/loading.gif', 48, frames, palette)
