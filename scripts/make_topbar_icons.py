#!/usr/bin/env python3
"""Draws the icons of the bars above the canvas under resources/image (plain shapes, no fonts).
Buttons that follow the selection also get a grey "_d" variant for their disabled look."""
import math, os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icondraw import circle, draw, frame, rect, seg  # noqa: E402

ring = lambda cx, cy, r, t: (lambda u, v: (r - t) ** 2 <= (u - cx) ** 2 + (v - cy) ** 2 <= r * r)
def poly(*pts, t=.045):
    parts = [seg(*pts[i], *pts[i + 1], t) for i in range(len(pts) - 1)]
    return lambda u, v: any(p(u, v) for p in parts)
def dashed(x0, y0, x1, y1, t=.05):
    f = frame(x0, y0, x1, y1, t)
    return lambda u, v: f(u, v) and (int((u + v) * 10) % 2 == 0)
def hatch(x0, y0, x1, y1, step=.12, t=.03):
    return lambda u, v: rect(x0, y0, x1, y1)(u, v) and ((u + v) % step) < t * 1.6
def arc(cx, cy, r, a0, a1, t=.05):
    def f(u, v):
        d = math.hypot(u - cx, v - cy)
        a = math.degrees(math.atan2(cy - v, u - cx)) % 360
        inside = (a0 <= a <= a1) if a0 <= a1 else (a >= a0 or a <= a1)
        return abs(d - r) <= t / 2 and inside
    return f
def arrowhead(x, y, dx, dy, s=.14):
    # filled triangle pointing along (dx, dy) with its tip at (x, y)
    n = math.hypot(dx, dy); dx, dy = dx / n, dy / n
    bx, by = x - dx * s, y - dy * s
    px, py = -dy * s * .7, dx * s * .7
    tri = [(x, y), (bx + px, by + py), (bx - px, by - py)]
    def f(u, v):
        s1 = (tri[1][0] - tri[0][0]) * (v - tri[0][1]) - (tri[1][1] - tri[0][1]) * (u - tri[0][0])
        s2 = (tri[2][0] - tri[1][0]) * (v - tri[1][1]) - (tri[2][1] - tri[1][1]) * (u - tri[1][0])
        s3 = (tri[0][0] - tri[2][0]) * (v - tri[2][1]) - (tri[0][1] - tri[2][1]) * (u - tri[2][0])
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return f

INK, GREY, BLUE, W = (51, 51, 51), (176, 176, 176), (21, 140, 197), (255, 255, 255)
root = sys.argv[1] if len(sys.argv) > 1 else 'resources/image'
menu, align = f'{root}/Menu', f'{root}/Alligement'

def icon(name, shapes, disabled=False, size=32):
    """shapes: function(ink, accent) -> layers; also draws name_d in grey when disabled is set."""
    draw(f'{menu}/{name}.png', size, shapes(INK, BLUE))
    if disabled:
        draw(f'{menu}/{name}_d.png', size, shapes(GREY, GREY))

icon('top_ico1', lambda k, a: [(k, poly((.25, .12), (.6, .12), (.78, .3), (.78, .88), (.25, .88), (.25, .12))),
                               (a, seg(.52, .56, .52, .78, .05)), (a, seg(.41, .67, .63, .67, .05))])
icon('top_ico2', lambda k, a: [(k, poly((.12, .8), (.12, .22), (.36, .22), (.44, .3), (.8, .3), (.8, .42))),
                               (a, poly((.12, .8), (.25, .45), (.9, .45), (.78, .8), (.12, .8)))])
icon('top_ico3', lambda k, a: [(k, poly((.15, .15), (.72, .15), (.85, .28), (.85, .85), (.15, .85), (.15, .15))),
                               (a, frame(.3, .15, .66, .38, .05)), (k, frame(.28, .55, .72, .85, .05))])
icon('ico_20', lambda k, a: [(k, poly((.12, .15), (.62, .15), (.72, .25), (.72, .5))), (k, poly((.12, .15), (.12, .82), (.45, .82))),
                             (a, seg(.5, .85, .88, .47, .05)), (a, arrowhead(.9, .45, 1, -1, .16))])
undo = lambda k, a: [(k, arc(.52, .55, .28, 300, 150, .07)), (a, arrowhead(.16, .42, -.4, .9, .2))]
icon('top_ico5', undo, True)
icon('top_ico6', lambda k, a: [(k, arc(.48, .55, .28, 30, 240, .07)), (a, arrowhead(.84, .42, .4, .9, .2))], True)
icon('top_ico7', lambda k, a: [(k, frame(.14, .14, .6, .66)), (a, frame(.38, .36, .86, .88))])
icon('top_ico8', lambda k, a: [(k, poly((.36, .2), (.2, .2), (.2, .88), (.8, .88), (.8, .2), (.64, .2))),
                               (a, frame(.36, .1, .64, .28, .05)), (k, seg(.34, .5, .66, .5, .04)), (k, seg(.34, .66, .66, .66, .04))])
icon('top_ico9', lambda k, a: [(k, seg(.16, .24, .84, .24, .05)), (k, frame(.4, .12, .6, .24, .045)),
                               (k, poly((.24, .3), (.3, .88), (.7, .88), (.76, .3))), (a, seg(.42, .42, .42, .76, .04)),
                               (a, seg(.58, .42, .58, .76, .04))])
icon('top_ico10', lambda k, a: [(k, frame(.12, .12, .88, .88, .05)), (a, circle(.5, .5, .12)),
                                (k, seg(.5, .2, .5, .34, .04)), (k, seg(.5, .66, .5, .8, .04)),
                                (k, seg(.2, .5, .34, .5, .04)), (k, seg(.66, .5, .8, .5, .04))])
icon('top_ico11', lambda k, a: [(k, dashed(.08, .08, .92, .92)), (a, frame(.2, .2, .5, .5)), (a, circle(.66, .66, .16))], True)
icon('top_ico12', lambda k, a: [(a, frame(.1, .1, .42, .42)), (a, circle(.7, .7, .18)), (k, seg(.55, .2, .85, .2, .04)),
                                (k, seg(.2, .58, .2, .88, .04))], True)
icon('top_ico13', lambda k, a: [(k, frame(.12, .12, .62, .62)), (a, frame(.38, .38, .88, .88)),
                                (a, rect(.38, .38, .62, .62))], True)
icon('top_ico4', lambda k, a: [(k, frame(.08, .08, .5, .5)), (a, frame(.5, .5, .92, .92)), (k, seg(.58, .2, .8, .42, .04)),
                               (k, arrowhead(.84, .46, 1, 1, .14))], True)
icon('Align', lambda k, a: [(k, seg(.14, .1, .14, .9, .05)), (a, rect(.22, .2, .8, .4)), (a, rect(.22, .55, .6, .75))])
icon('vCenterDistribution', lambda k, a: [(k, seg(.1, .16, .9, .16, .04)), (k, seg(.1, .84, .9, .84, .04)),
                                          (a, rect(.3, .28, .7, .42)), (a, rect(.2, .58, .8, .72))])
icon('hCenterDistribution', lambda k, a: [(k, seg(.16, .1, .16, .9, .04)), (k, seg(.84, .1, .84, .9, .04)),
                                          (a, rect(.28, .3, .42, .7)), (a, rect(.58, .2, .72, .8))])
icon('vSpacingDistribution', lambda k, a: [(a, rect(.25, .1, .75, .26)), (a, rect(.25, .42, .75, .58)), (a, rect(.25, .74, .75, .9)),
                                           (k, seg(.1, .34, .9, .34, .025)), (k, seg(.1, .66, .9, .66, .025))])
icon('hSpacingDistribution', lambda k, a: [(a, rect(.1, .25, .26, .75)), (a, rect(.42, .25, .58, .75)), (a, rect(.74, .25, .9, .75)),
                                           (k, seg(.34, .1, .34, .9, .025)), (k, seg(.66, .1, .66, .9, .025))])
icon('Mirror', lambda k, a: [(k, seg(.5, .08, .5, .92, .03)), (a, poly((.42, .2), (.42, .8), (.1, .8), (.42, .2))),
                             (k, poly((.58, .2), (.58, .8), (.9, .8), (.58, .2)))])
icon('HMirror', lambda k, a: [(k, seg(.5, .08, .5, .92, .03)), (a, poly((.42, .2), (.42, .8), (.1, .8), (.42, .2))),
                              (k, poly((.58, .2), (.58, .8), (.9, .8), (.58, .2)))])
icon('VMirror', lambda k, a: [(k, seg(.08, .5, .92, .5, .03)), (a, poly((.2, .42), (.8, .42), (.8, .1), (.2, .42))),
                              (k, poly((.2, .58), (.8, .58), (.8, .9), (.2, .58)))])
icon('ManuaUpdate', lambda k, a: [(k, arc(.5, .5, .32, 20, 160, .07)), (k, arrowhead(.2, .42, -.3, 1, .16)),
                                  (a, arc(.5, .5, .32, 200, 340, .07)), (a, arrowhead(.8, .58, .3, -1, .16))])
icon('cropImg', lambda k, a: [(k, poly((.26, .08), (.26, .74), (.92, .74))), (k, poly((.08, .26), (.74, .26), (.74, .92))),
                              (a, rect(.34, .34, .66, .66))])
icon('top_ico14', lambda k, a: [(k, frame(.15, .15, .85, .85, .05)), (a, circle(.5, .5, .1))])
icon('top_ico15', lambda k, a: [(k, ring(.44, .44, .3, .06)), (k, seg(.66, .66, .88, .88, .06)),
                                (a, seg(.44, .3, .44, .58, .04)), (a, seg(.3, .44, .58, .44, .04))])
icon('top_ico16', lambda k, a: [(k, ring(.44, .44, .3, .06)), (k, seg(.66, .66, .88, .88, .06)), (a, seg(.3, .44, .58, .44, .04))])
# Top property bar: fill, array, outline.
icon('top_ico17', lambda k, a: [(k, frame(.14, .14, .86, .86, .05)), (a, hatch(.2, .2, .8, .8))])
icon('top_ico18', lambda k, a: [(a, frame(.1, .1, .42, .42)), (a, frame(.58, .1, .9, .42)), (k, frame(.1, .58, .42, .9)),
                                (k, frame(.58, .58, .9, .9))])
icon('top_ico19', lambda k, a: [(a, dashed(.08, .08, .92, .92)), (k, frame(.26, .26, .74, .74, .06))])

# Alignment menu: ico1 left, ico5 horizontal centre, ico3 right, ico4 top, ico2 vertical centre, ico6 bottom.
def aligned(name, bar, b1, b2):
    draw(f'{align}/{name}.png', 32, [(INK, bar), (BLUE, b1), (BLUE, b2)])
aligned('ico1', seg(.12, .08, .12, .92, .04), rect(.18, .2, .82, .4), rect(.18, .58, .58, .78))
aligned('ico5', seg(.5, .08, .5, .92, .03), rect(.18, .2, .82, .4), rect(.3, .58, .7, .78))
aligned('ico3', seg(.88, .08, .88, .92, .04), rect(.18, .2, .82, .4), rect(.42, .58, .82, .78))
aligned('ico4', seg(.08, .12, .92, .12, .04), rect(.2, .18, .4, .82), rect(.58, .18, .78, .58))
aligned('ico2', seg(.08, .5, .92, .5, .03), rect(.2, .18, .4, .82), rect(.58, .3, .78, .7))
aligned('ico6', seg(.08, .88, .92, .88, .04), rect(.2, .18, .4, .82), rect(.58, .42, .78, .82))

# Zoom control, check mark and spin-box arrows.
draw(f'{root}/CircleMinus.png', 28, [(INK, seg(.3, .5, .7, .5, .05))])
draw(f'{root}/CirclePluse.png', 28, [(INK, seg(.3, .5, .7, .5, .05)), (INK, seg(.5, .3, .5, .7, .05))])
draw(f'{root}/BackCenter.png', 36, [(INK, ring(.5, .5, .34, .08)), (BLUE, circle(.5, .5, .12)),
                                    (INK, seg(.5, .04, .5, .2, .05)), (INK, seg(.5, .8, .5, .96, .05)),
                                    (INK, seg(.04, .5, .2, .5, .05)), (INK, seg(.8, .5, .96, .5, .05))])
draw(f'{root}/Click.png', 16, [(BLUE, rect(0, 0, 1, 1)), (W, poly((.2, .5), (.42, .72), (.8, .28), t=.08))])
for name, col in (('black', INK), ('gray', GREY)):
    draw(f'{root}/upArrow_{name}.png', 16, [(col, poly((.25, .62), (.5, .37), (.75, .62), t=.07))], 12)
    draw(f'{root}/downArrow_{name}.png', 16, [(col, poly((.25, .12), (.5, .37), (.75, .12), t=.07))], 12)

# Spin-box buttons of the rotation field (vector, so they stay sharp at any scale).
for name, plus in (('ArrowAdd2', True), ('ArrowDel2', False)):
    bar = '<path d="M8 14h12" stroke="#333" stroke-width="2.2" stroke-linecap="round"/>'
    if plus:
        bar += '<path d="M14 8v12" stroke="#333" stroke-width="2.2" stroke-linecap="round"/>'
    with open(f'{root}/{name}.svg', 'w') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="28" height="28" viewBox="0 0 28 28">'
                '<circle cx="14" cy="14" r="11" fill="#f2f2f2" stroke="#c0c0c0"/>' + bar + '</svg>\n')

# Ratio lock of the position bar: a closed and an open chain link.
def link(closed):
    layers = [(INK, frame(.1, .3, .5, .7, .07)), (INK, frame(.5, .3, .9, .7, .07))]
    if not closed:
        layers = [(INK, frame(.06, .3, .42, .7, .07)), (INK, frame(.58, .3, .94, .7, .07))]
    else:
        layers.append((BLUE, seg(.3, .5, .7, .5, .06)))
    return layers
draw(f'{root}/ico_link.png', 24, link(True))
draw(f'{root}/ico_unlink.png', 24, link(False))
