/*
 * Turns fill requests into ScanLineHatcher settings, and rebuilds closed outlines from the corners
 * of axis-parallel rectangles. The hatch entry points differ only in their settings and in whether
 * the polygons are first inset through Clipper; the segments are appended to the caller's list.
 * For outlines, shared rectangle corners cancel, the survivors are paired along x and along y, and
 * a walk over those pairs yields polygons that become painter paths. The two halves share the
 * fuzzy comparison helpers at most, and m_indent is the one piece of state kept between calls.
 */
#include "fill/FillPolygonDry.h"

#include "fill/ScanLineHatcher.h"

#include <QDebug>
#include <QHash>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr double kClipperScale = 1000.0;
constexpr double kMinIndent = 0.005;
// Segments reaching beyond this are numeric debris, not geometry.
constexpr double kFarLimit = 6e8;

bool fuzzyEqual(double a, double b)
{
    // qFuzzyCompare is relative, so it would never match zero with a tiny value such as 1e-13. If
    // either side is exactly zero the difference is therefore tested absolutely.
    return (a == 0.0 || b == 0.0) ? qFuzzyIsNull(a - b) : qFuzzyCompare(a, b);
}

bool fuzzyEqual(const QPointF &a, const QPointF &b)
{
    return fuzzyEqual(a.x(), b.x()) && fuzzyEqual(a.y(), b.y());
}

// Inset of the even-odd region by indent, in Clipper's integer grid of 1/1000 scene unit.
// The input is normalised first so that separate parts inset alike whatever their orientation.
QList<QPolygonF> insetPolygons(const QList<QPolygonF> &polygons, double indent)
{
    ClipperLib::Paths paths;
    paths.reserve(polygons.size());
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        path.reserve(polygon.size());
        for (const QPointF &p : polygon) {
            const double x = p.x() * kClipperScale;
            const double y = p.y() * kClipperScale;
            // Written as a negated less-than so that NaN fails too; llround has no defined result
            // for such values. A single bad point gives up the whole set with an empty list.
            if (!(std::abs(x) < 1e15) || !(std::abs(y) < 1e15))
                return {};
            path.emplace_back(std::llround(x), std::llround(y));
        }
        paths.push_back(std::move(path));
    }

    ClipperLib::Paths inset;
    try {
        // Besides resolving overlaps, this gives outer contours and holes opposite orientations.
        // The negative offset below relies on that to shrink the outers and widen the holes.
        ClipperLib::SimplifyPolygons(paths, ClipperLib::pftEvenOdd);
        // The arc tolerance is in grid units: 0.25 lets rounded corners deviate by 0.00025 scene
        // unit. The miter limit has no effect with round joins.
        ClipperLib::ClipperOffset offset(2.0, 0.25);
        offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        // An indent of 0.1 becomes an offset of -100 grid units. Parts narrower than twice the
        // indent vanish.
        offset.Execute(inset, -indent * kClipperScale);
    } catch (const ClipperLib::clipperException &e) {
        qWarning() << "fill.cpp/FillPolygonDry.cpp insetPolygons:" << e.what();
        return {};
    }

    QList<QPolygonF> result;
    result.reserve(qsizetype(inset.size()));
    for (const ClipperLib::Path &path : inset) {
        if (path.empty())
            continue;
        QPolygonF polygon;
        polygon.reserve(qsizetype(path.size()) + 1);
        for (const ClipperLib::IntPoint &p : path)
            polygon << QPointF(p.X / kClipperScale, p.Y / kClipperScale);
        // Repeating the first point closes the returned outline. The hatcher is unaffected: the
        // extra edge has no height and is skipped.
        polygon << polygon.first();
        result << polygon;
    }
    return result;
}

// Pairs points that share one coordinate: sorted along the other, 1st with 2nd, 3rd with 4th...
// primary(p) is the shared coordinate, secondary(p) the one to sort along.
template<typename Primary, typename Secondary>
QVector<int> pairPartners(const QList<QPointF> &points, Primary primary, Secondary secondary)
{
    QVector<int> order(points.size());
    std::iota(order.begin(), order.end(), 0);
    // Compares exactly, because a fuzzy comparison is not a valid sort order. It only brings
    // nearly equal keys next to each other.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const double pa = primary(points[a]), pb = primary(points[b]);
        return pa != pb ? pa < pb : secondary(points[a]) < secondary(points[b]);
    });
    QVector<int> partner(points.size(), -1);
    qsizetype begin = 0;
    while (begin < order.size()) {
        qsizetype end = begin + 1;
        const double key = primary(points[order[begin]]);
        // Each point is compared with the group's first key, not its neighbour, so a run of tiny
        // steps cannot drift into one group.
        while (end < order.size() && fuzzyEqual(primary(points[order[end]]), key))
            ++end;
        // Needed again because keys that differ by rounding were ordered by that noise above: x =
        // 5 with y = 9 would come before x = 5.000000000001 with y = 2.
        std::sort(order.begin() + begin, order.begin() + end,
                  [&](int a, int b) { return secondary(points[a]) < secondary(points[b]); });
        // In an odd group the last point keeps -1: of y = 0, 3, 7 the first two are paired and 7
        // is left alone. Partners are always mutual.
        for (qsizetype i = begin; i + 1 < end; i += 2) {
            partner[order[i]] = order[i + 1];
            partner[order[i + 1]] = order[i];
        }
        begin = end;
    }
    return partner;
}

// Walks the corners of a rectilinear outline into closed polygons, alternating horizontal and
// vertical edges. A corner without both partners ends an open chain, which is dropped.
QList<QPolygonF> joinCorners(const QList<QPointF> &vertices)
{
    const QVector<int> vertical =
        pairPartners(vertices, [](const QPointF &p) { return p.x(); }, [](const QPointF &p) { return p.y(); });
    const QVector<int> horizontal =
        pairPartners(vertices, [](const QPointF &p) { return p.y(); }, [](const QPointF &p) { return p.x(); });

    QList<QPolygonF> polygons;
    QVector<bool> visited(vertices.size(), false);
    for (int start = 0; start < vertices.size(); ++start) {
        if (visited[start])
            continue;
        visited[start] = true;
        QPolygonF polygon;
        polygon << vertices[start];
        int current = start;
        bool alongX = true;
        bool closed = false;
        // Corners (0,0), (4,0), (4,3), (0,3) are walked 0, 1, 2, 3, and the vertical partner of 3
        // is the start, which closes the polygon. Each step marks a new corner, so the bound is
        // only a backstop.
        for (qsizetype steps = 0; steps <= vertices.size(); ++steps) {
            const int next = alongX ? horizontal[current] : vertical[current];
            if (next < 0)
                break;
            if (next == start) {
                closed = true;
                break;
            }
            if (visited[next])
                break;
            visited[next] = true;
            polygon << vertices[next];
            current = next;
            alongX = !alongX;
        }
        // Coinciding points can close a loop of two corners; such loops have no area and are left
        // out. The start is not repeated at the end, so callers close the subpath.
        if (closed && polygon.size() >= 4)
            polygons << polygon;
    }
    return polygons;
}

} // namespace

FillPolygonDry::FillPolygonDry() = default;

FillPolygonDry::FillPolygonDry(double indent) : m_indent(indent) {}

bool FillPolygonDry::listScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points,
                                           QList<QPolygonF> &offsetOutlines, float spacing,
                                           int angle, int pattern, bool outline)
{
    // Below the threshold offsetOutlines stays as the caller passed it. If the inset leaves
    // nothing, hatch gets an empty list, adds no points and returns true.
    if (m_indent >= kMinIndent) {
        offsetOutlines.clear();
        polygons = insetPolygons(polygons, m_indent);
        offsetOutlines = polygons;
    }
    ScanLineHatcher::Settings settings;
    settings.spacing = spacing;
    settings.angle = angle;
    settings.pattern = pattern;
    // The small offset keeps the first line off the lowest point. With spacing 0.5 and outline
    // set, it lies 0.501 above it.
    settings.firstOffset = 0.001 + (outline ? double(spacing) : 0.0);
    settings.keepMinLength = true;
    settings.farLimit = kFarLimit;
    return ScanLineHatcher::hatch(polygons, settings, points);
}

void FillPolygonDry::listScanLineGetPointsQR(QList<QPolygonF> polygons, QList<QPointF> &out,
                                             float spacing, int angle, int manner, bool outline)
{
    ScanLineHatcher::Settings settings;
    settings.spacing = spacing;
    settings.angle = angle;
    settings.pattern = manner;
    settings.firstOffset = 0.001 + (outline ? double(spacing) : 0.0);
    settings.keepMinLength = true;
    settings.farLimit = kFarLimit;
    // The result is dropped: when the hatch is refused, out is simply unchanged.
    ScanLineHatcher::hatch(polygons, settings, out);
}

void FillPolygonDry::ImageScanLineGetPoints(QList<QPolygonF> polygons, QList<QPointF> &points,
                                            float spacing, int angle, int unused, int bidirectional)
{
    Q_UNUSED(unused);
    ScanLineHatcher::Settings settings;
    settings.spacing = spacing;
    settings.angle = angle;
    settings.pattern = bidirectional != 0 ? 1 : 0;
    settings.firstOffset = 0.001;
    // For a height of 1 and spacing 0.25 the lines lie at 0.001, 0.251, 0.501 and 0.751 above the
    // lowest point, measured after turning by the angle.
    settings.lastOffset = 0.001;
    // Segments exactly as long as the minimum are dropped here, whereas the other two hatches keep
    // them.
    settings.keepMinLength = false;
    ScanLineHatcher::hatch(polygons, settings, points);
}

void FillPolygonDry::mergeMorePolygon(QList<QList<QPointF>> rectangles, QPainterPath &out)
{
    // Corners shared by an even number of rectangles are interior: they cancel in pairs.
    // Buckets of 1/1024 unit find fuzzy-equal corners without comparing every pair.
    auto bucket = [](double v) { return qint64(std::floor(v * 1024.0)); };
    QHash<QPair<qint64, qint64>, QList<int>> buckets;
    QList<QPointF> corners;
    QVector<bool> removed;
    for (const QList<QPointF> &rectangle : rectangles) {
        for (const QPointF &p : rectangle) {
            // Must precede bucketing, since converting a non-finite value to qint64 is undefined.
            if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                continue;
            const qint64 bx = bucket(p.x()), by = bucket(p.y());
            int match = -1;
            // Equal corners can straddle a bucket border: 1.0 falls in bucket 1024, a value just
            // under it in 1023. Hence the neighbouring buckets are searched too.
            for (qint64 dx = -1; dx <= 1 && match < 0; ++dx)
                for (qint64 dy = -1; dy <= 1 && match < 0; ++dy) {
                    const auto it = buckets.constFind({bx + dx, by + dy});
                    if (it == buckets.constEnd())
                        continue;
                    for (int index : *it)
                        if (!removed[index] && fuzzyEqual(corners[index], p)) {
                            match = index;
                            break;
                        }
                }
            if (match >= 0) {
                // The entry is only flagged, so indices held in the buckets stay valid. A third
                // occurrence finds no live match and is added anew. Unit squares side by side lose
                // both shared corners, leaving the four of a 2 by 1 rectangle.
                removed[match] = true;
            } else {
                buckets[{bx, by}].append(int(corners.size()));
                corners << p;
                removed << false;
            }
        }
    }
    QList<QPointF> vertices;
    vertices.reserve(corners.size());
    for (qsizetype i = 0; i < corners.size(); ++i)
        if (!removed[i])
            vertices << corners[i];
    mergeMorePolygon(vertices, out);
}

void FillPolygonDry::mergeMorePolygon(QList<QPointF> vertices, QPainterPath &out)
{
    for (const QPolygonF &polygon : joinCorners(vertices)) {
        out.addPolygon(polygon);
        out.closeSubpath();
    }
}

void FillPolygonDry::mergeMorePolygon(QList<QPointF> vertices, QList<QPainterPath> &paths,
                                      bool ascending)
{
    for (const QPolygonF &polygon : joinCorners(vertices)) {
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        paths << path;
    }
    // Sorts the whole list, including paths that were there before the call. Equal tops keep their
    // order; ascending puts the smallest y first.
    std::stable_sort(paths.begin(), paths.end(), [ascending](const QPainterPath &a, const QPainterPath &b) {
        const double ta = a.boundingRect().top(), tb = b.boundingRect().top();
        return ascending ? ta < tb : ta > tb;
    });
}
