#pragma once

#include <QList>
#include <QPolygonF>

// Outline polygons in scene units for hatch and outline tests and benchmarks.
namespace PolygonFixtures {

// Axis-parallel rectangle, counter-clockwise on screen, not closed.
QPolygonF rect(double x, double y, double w, double h);
// The same rectangle wound the other way.
QPolygonF rectReversed(double x, double y, double w, double h);
// Regular n-gon approximating an ellipse.
QPolygonF ellipse(double cx, double cy, double rx, double ry, int n);
// Star with `spikes` spikes (2 * spikes vertices).
QPolygonF star(double cx, double cy, double outer, double inner, int spikes);
// Comb: a bar along the top with `teeth` teeth hanging down (concave).
QPolygonF comb(double x, double y, double w, double h, int teeth);

// Square with a square hole: two polygons.
QList<QPolygonF> squareRing(double cx, double cy, double outer, double inner);
// Letter O: two ellipses.
QList<QPolygonF> letterO(double cx, double cy, double w, double h, double stroke);
// cols x rows glyph-like letters O of the given cell size.
QList<QPolygonF> glyphGrid(int cols, int rows, double cell);

} // namespace PolygonFixtures
