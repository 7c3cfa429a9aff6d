/*
 * Turns an outline into nested rings by moving it onto Clipper's integer grid, simplifying it once
 * and offsetting that result for each further ring. The rings gather in one painter path, which is
 * then split into polygons and sorted. Unusable input and a Clipper exception both give an empty
 * list, never a partial one.
 */
#include "fill/ContourRings.h"

#include <QDebug>
#include <QPainterPath>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>

namespace {
// Ring coordinates pass through 32-bit integers on the way back.
constexpr double kGridLimit = 1.0e9;
}

bool ContourRings::usable(const QList<QPolygonF> &outline, float spacing)
{
    // The comparisons here and below are negated so that NaN, which fails every comparison, is
    // refused too.
    if (!(spacing > 0) || !std::isfinite(spacing))
        return false;
    for (const QPolygonF &polygon : outline)
        for (const QPointF &p : polygon)
            if (!(std::abs(p.x()) < kGridLimit) || !(std::abs(p.y()) < kGridLimit))
                return false;
    return true;
}

QList<QPolygonF> ContourRings::build(const QList<QPolygonF> &outline, float spacing, int maxRings)
{
    if (!usable(outline, spacing))
        return {};

    ClipperLib::Paths simplified;
    simplified.reserve(outline.size());
    for (const QPolygonF &polygon : outline) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        // The conversion drops the fraction towards zero: 10.9 becomes 10 and -10.9 becomes -10.
        for (const QPointF &p : polygon)
            path.emplace_back(ClipperLib::cInt(p.x()), ClipperLib::cInt(p.y()));
        simplified.push_back(std::move(path));
    }

    QPainterPath rings;
    try {
        ClipperLib::SimplifyPolygons(simplified, ClipperLib::pftEvenOdd);
        for (int r = 0; r < maxRings; ++r) {
            ClipperLib::Paths ring;
            if (r == 0) {
                ring = simplified;
            } else {
                // Each ring offsets the outline itself, so grid rounding does not add up.
                const float delta = float(r) * -spacing;
                // A negative delta shrinks the outline: ring 3 at spacing 2.5 uses -7.5. Round
                // joins are approximated to within 0.25 units; the miter limit of 2.0 has no
                // effect on them.
                ClipperLib::ClipperOffset offset(2.0, 0.25);
                offset.AddPaths(simplified, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
                offset.Execute(ring, double(delta));
            }
            // Once an inward offset leaves nothing, a deeper one would too.
            if (ring.empty())
                break;
            for (const ClipperLib::Path &path : ring) {
                QPolygonF polygon;
                polygon.reserve(qsizetype(path.size()));
                for (const ClipperLib::IntPoint &p : path)
                    polygon << QPointF(qint32(p.X), qint32(p.Y));
                rings.addPolygon(polygon);
                rings.closeSubpath();
            }
        }
    } catch (const ClipperLib::clipperException &e) {
        qWarning() << "fill.cpp/ContourRings.cpp ContourRings::build:" << e.what();
        return {};
    }

    QList<QPolygonF> result = rings.toSubpathPolygons(QTransform());
    // The stable sort keeps rings of equal width in the order they were made, outer before inner.
    std::stable_sort(result.begin(), result.end(), [](const QPolygonF &a, const QPolygonF &b) {
        return a.boundingRect().width() > b.boundingRect().width();
    });
    return result;
}
