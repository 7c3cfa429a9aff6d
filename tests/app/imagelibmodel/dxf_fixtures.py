#!/usr/bin/python3
"""Writes the DXF fixtures of the library thumbnail tests into the folder given as argument."""
import sys

import ezdxf

out = sys.argv[1]


def save(name, build):
    doc = ezdxf.new("R2010")
    build(doc.modelspace())
    doc.saveas(f"{out}/{name}")


save("line.dxf", lambda m: m.add_line((0, 0), (100, 100)))
save("circle.dxf", lambda m: m.add_circle((0, 0), 50))


def arcs(m):
    m.add_circle((0, 0), 50)                               # frames the drawing
    m.add_arc((0, 0), 25, start_angle=350, end_angle=10)   # through angle 0
    m.add_arc((0, 0), 40, start_angle=0, end_angle=90)     # upper right quarter


save("arcs.dxf", arcs)
save("bulges.dxf", lambda m: m.add_lwpolyline(
    [(0, 0, 0, 0, 1), (100, 0, 0, 0, 1), (100, 100, 0, 0, 1), (0, 100, 0, 0, 1)],
    format="xyseb", close=True))


def spline_fit(m):
    s = m.add_spline(fit_points=[(0, 0), (50, 100), (100, 0)])
    s.control_points = [(0, 100), (50, 0), (100, 100)]


save("spline_fit.dxf", spline_fit)
save("spline_control.dxf", lambda m: m.add_open_spline([(0, 100), (50, 0), (100, 100)], degree=2))
