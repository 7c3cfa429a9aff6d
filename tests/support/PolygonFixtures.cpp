/*
 * Computes outlines as open vertex lists, the last vertex not repeating the first. The simple
 * shapes are built directly, and the ring, letter and grid are put together from them as lists in
 * which each outer contour is followed by its hole.
 */
#include "PolygonFixtures.h"

#include <cmath>

namespace PolygonFixtures {

QPolygonF rect(double x, double y, double w, double h)
{
    return QPolygonF({QPointF(x, y), QPointF(x, y + h), QPointF(x + w, y + h), QPointF(x + w, y)});
}

QPolygonF rectReversed(double x, double y, double w, double h)
{
    return QPolygonF({QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)});
}

QPolygonF ellipse(double cx, double cy, double rx, double ry, int n)
{
    QPolygonF polygon;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        polygon << QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return polygon;
}

QPolygonF star(double cx, double cy, double outer, double inner, int spikes)
{
    QPolygonF polygon;
    // Even vertices lie on outer, odd ones on inner; 5 spikes give 10 vertices 36 degrees apart.
    // The added angle keeps the first spike off the x axis.
    for (int i = 0; i < 2 * spikes; ++i) {
        const double a = M_PI * i / spikes + 0.1234;
        const double r = (i % 2) ? inner : outer;
        polygon << QPointF(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return polygon;
}

QPolygonF comb(double x, double y, double w, double h, int teeth)
{
    // Top bar of height h/4; teeth of width pitch/2 hang from it.
    const double pitch = w / teeth;
    QPolygonF polygon;
    polygon << QPointF(x, y);
    polygon << QPointF(x + w, y);
    // Teeth are walked right to left, four points each. With x = y = 0, w = 40, h = 20 and 4
    // teeth, i = 3 adds (40,5), (35,5), (35,20), (30,20). The first point uses x + w itself, so
    // rounding cannot tilt the right side.
    for (int i = teeth - 1; i >= 0; --i) {
        const double left = x + i * pitch;
        const double right = left + pitch / 2;
        polygon << QPointF(i == teeth - 1 ? x + w : right + pitch / 2, y + h / 4);
        polygon << QPointF(right, y + h / 4);
        polygon << QPointF(right, y + h);
        polygon << QPointF(left, y + h);
    }
    return polygon;
}

QList<QPolygonF> squareRing(double cx, double cy, double outer, double inner)
{
    return {rect(cx - outer / 2, cy - outer / 2, outer, outer),
            rectReversed(cx - inner / 2, cy - inner / 2, inner, inner)};
}

QList<QPolygonF> letterO(double cx, double cy, double w, double h, double stroke)
{
    // Both ellipses wind the same way, unlike squareRing(), so the hole is open under odd-even
    // filling but filled under the winding rule. stroke must stay below half of w and h.
    return {ellipse(cx, cy, w / 2, h / 2, 48), ellipse(cx, cy, w / 2 - stroke, h / 2 - stroke, 40)};
}

QList<QPolygonF> glyphGrid(int cols, int rows, double cell)
{
    QList<QPolygonF> polygons;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            polygons << letterO((c + 0.5) * cell, (r + 0.5) * cell, cell * 0.7, cell * 0.9, cell * 0.12);
    return polygons;
}

} // namespace PolygonFixtures
