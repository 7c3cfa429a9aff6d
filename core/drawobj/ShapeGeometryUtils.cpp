/*
 * Does plane geometry for shapes: tests points for lying on one line, finds the transform that
 * carries one frame onto another, reorders paired points, samples a Bezier curve and splits a
 * painter path into polygons. The frame overload of transformFromLine picks one edge from each
 * frame and hands both to the four-point overload, or settles for a plain shift.
 * optimizationPoints uses checkStraightLine to decide which pairs belong together and rewrites
 * m_listPoints, while the other functions work on their arguments alone.
 */
#include "drawobj/ShapeGeometryUtils.h"

#include "drawobj/GraphicsBaseShape.h"

#include <QtMath>
#include <optional>

bool checkStraightLine(const QList<QPointF> &points)
{
    if (points.size() < 3)
        return true;
    const QPointF p0 = points.at(0);
    const QPointF p1 = points.at(1);
    for (qsizetype i = 2; i < points.size(); ++i) {
        const QPointF &p = points.at(i);
        // Twice the signed area of the triangle p0, p1, p, so the limit is on area, not distance:
        // with p0 and p1 100 apart, a point 0.001 off the line gives 0.1 and fails.
        const double cross = (p.y() - p0.y()) * (p1.x() - p0.x()) - (p.x() - p0.x()) * (p1.y() - p0.y());
        if (float(qAbs(cross)) > 0.00001f)
            return false;
    }
    return true;
}

namespace {
struct Edge
{
    QPointF start;
    QPointF end;
};

double angleOf(const QPointF &v)
{
    return qAtan2(v.y(), v.x());
}

// Longest edge of a four-point frame; a tie keeps the earlier edge.
std::optional<Edge> keyEdge(const QPolygonF &poly)
{
    if (poly.size() != 4)
        return std::nullopt;
    double best = -1;
    int bestIndex = -1;
    for (int i = 0; i < 4; ++i) {
        const QPointF d = poly.at((i + 1) % 4) - poly.at(i);
        const double len2 = d.x() * d.x() + d.y() * d.y();
        if (len2 > best) {
            best = len2;
            bestIndex = i;
        }
    }
    // best is a squared length, so a frame whose longest edge is under 1e-6 has no key edge.
    if (best < 1e-12)
        return std::nullopt;
    return Edge{poly.at(bestIndex), poly.at((bestIndex + 1) % 4)};
}
}

QTransform GraphicsBaseShape::transformFromLine(const QPointF &a1, const QPointF &a2, const QPointF &b1,
                                                const QPointF &b2)
{
    const QPointF a = a1 - a2;
    const QPointF b = b1 - b2;
    const double la = qSqrt(a.x() * a.x() + a.y() * a.y());
    const double lb = qSqrt(b.x() * b.x() + b.y() * b.y());
    // A source line of no length keeps its size, which avoids dividing by zero.
    const double s = la == 0 ? 1.0 : lb / la;
    QTransform t;
    // QTransform applies the last call first: a1 moves to the origin, scaling and turning happen
    // there, then the result moves to b1. Carrying (0,0)-(2,0) onto (5,5)-(5,9) gives scale 2 and
    // a quarter turn, so (2,0) lands on (5,9).
    t.translate(b1.x(), b1.y());
    t.rotateRadians(angleOf(b) - angleOf(a));
    t.scale(s, s);
    t.translate(-a1.x(), -a1.y());
    return t;
}

QTransform GraphicsBaseShape::transformFromLine(const QPolygonF &from, const QPolygonF &to)
{
    if (from.isEmpty() || to.isEmpty())
        return QTransform();
    const std::optional<Edge> ef = keyEdge(from);
    const std::optional<Edge> et = keyEdge(to);
    // With no usable edge in the target there is no direction or length to match, so only the
    // position is carried over.
    if (!et) {
        const QPointF d = to.at(0) - (ef ? ef->start : from.at(0));
        return QTransform::fromTranslate(d.x(), d.y());
    }
    if (!ef) {
        const QPointF d = et->start - from.at(0);
        return QTransform::fromTranslate(d.x(), d.y());
    }
    return transformFromLine(ef->start, ef->end, et->start, et->end);
}

void GraphicsBaseShape::optimizationPoints()
{
    if (m_listPoints.size() <= 3)
        return;
    const QList<QPointF> &pts = m_listPoints;
    QList<QPointF> result;
    // Pairs on one line with a run's first pair gather in that run, and every second run is stored
    // back to front. Pairs a b, c d, e f on three different lines come out as a b, d c, e f.
    QList<QPointF> run{pts.at(0), pts.at(1)};
    QList<QPointF> window{pts.at(0), pts.at(1), QPointF(), QPointF()};
    int closedRuns = 0;
    for (qsizetype k = 2; k + 1 < pts.size(); k += 2) {
        window[2] = pts.at(k);
        window[3] = pts.at(k + 1);
        if (!checkStraightLine(window)) {
            result.append(run);
            if (closedRuns % 2 == 0)
                run = {pts.at(k + 1), pts.at(k)};
            else
                run = {pts.at(k), pts.at(k + 1)};
            window[0] = pts.at(k);
            window[1] = pts.at(k + 1);
            ++closedRuns;
        } else if (closedRuns % 2 == 1) {
            run.prepend(pts.at(k));
            run.prepend(pts.at(k + 1));
        } else {
            run.append(pts.at(k));
            run.append(pts.at(k + 1));
        }
    }
    result.append(run);
    m_listPoints = result;
}

void GraphicsBaseShape::createNBezierCurve(const QList<QPointF> &points, QList<QPointF> &output, double step)
{
    if (points.isEmpty())
        return;
    output.clear();
    if (step <= 0)
        return;
    const qsizetype n = points.size();
    QList<double> w(n);
    // t stays below 1, so the curve's end is not added: step 0.25 samples 0, 0.25, 0.5 and 0.75.
    for (double t = 0; t < 1; t += step) {
        w.fill(0.0);
        w[0] = 1.0;
        // Each pass raises the degree by one, in place, with carry holding the share passed to the
        // next weight. For three points at t = 0.5 the weights go 1, then 0.5 0.5, then 0.25 0.5
        // 0.25.
        for (qsizetype i = 1; i < n; ++i) {
            double carry = 0;
            for (qsizetype j = 0; j <= i; ++j) {
                const double cur = w[j];
                w[j] = (1 - t) * cur + carry;
                carry = t * cur;
            }
        }
        QPointF p;
        for (qsizetype j = 0; j < n; ++j)
            p += w[j] * points.at(j);
        output.append(p);
    }
}

QList<QPolygonF> subpathPolygons(const QPainterPath &path, const QTransform &matrix)
{
    QList<QPolygonF> out;
    const int n = path.elementCount();
    int subpaths = 0;
    for (int i = 0; i < n; ++i)
        subpaths += path.elementAt(i).isMoveTo();
    out.reserve(subpaths);
    for (int start = 0; start < n;) {
        int end = start + 1;
        bool curved = false;
        while (end < n && !path.elementAt(end).isMoveTo()) {
            curved = curved || path.elementAt(end).isCurveTo();
            ++end;
        }
        if (end - start > 1 && curved) {
            // Curves are flattened by Qt, one subpath at a time.
            QPainterPath sub;
            sub.moveTo(path.elementAt(start));
            for (int i = start + 1; i < end; ++i) {
                const QPainterPath::Element &e = path.elementAt(i);
                if (e.isCurveTo() && i + 2 < end) {
                    sub.cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
                    // A cubic takes three elements, two of them skipped here and one by the loop.
                    i += 2;
                } else {
                    sub.lineTo(e);
                }
            }
            for (QPolygonF poly : sub.toSubpathPolygons(matrix)) {
                poly.squeeze();
                out.append(std::move(poly));
            }
        } else if (end - start > 1) {
            QPolygonF poly(end - start);
            for (int i = start; i < end; ++i)
                poly[i - start] = matrix.map(QPointF(path.elementAt(i)));
            out.append(std::move(poly));
        }
        start = end;
    }
    return out;
}
