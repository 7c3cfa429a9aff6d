#!/usr/bin/env python3
"""Draws the message and title-bar icons under resources/image (plain shapes, no fonts)."""
import os, sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from icondraw import circle, draw, frame, rect, seg  # noqa: E402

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
