/*
 * Turns SVG path data and polyline point lists into QPainterPath objects. parseSvgPathData first
 * splits the text into letters and numbers, then walks the tokens command by command, keeping the
 * current point, the start of the subpath and the last control point, since relative, closing and
 * smooth commands depend on them. Arcs go through arcTo, which replaces them with cubic curves.
 * Coordinates stay in the units of the text; transforms and scaling are left to the caller.
 */
#include "TopCommonWindows/DrawToolBar.h"

#include <QLocale>
#include <QtMath>
#include <QRegularExpression>

#include <cmath>

// Readers of the path data that the document converters write; pure functions of their text.

namespace {

// The elliptical arc from `from` to `to` as cubic curves, by the endpoint parameters of SVG path
// data: radii too small for the two ends are scaled up, a zero radius draws a straight line and
// equal ends draw nothing.
void arcTo(QPainterPath &path, const QPointF &from, double rx, double ry, double rotation, bool large, bool sweep,
           const QPointF &to)
{
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    if (rx == 0 || ry == 0) {
        path.lineTo(to);
        return;
    }
    const double phi = qDegreesToRadians(std::fmod(rotation, 360.0));
    const double cp = std::cos(phi), sp = std::sin(phi);
    // Half the chord, turned into the axes of the ellipse, so the rest of the calculation can
    // ignore the rotation until the centre is turned back.
    const double hx = (from.x() - to.x()) / 2, hy = (from.y() - to.y()) / 2;
    const double x1 = cp * hx + sp * hy, y1 = -sp * hx + cp * hy;
    // Above 1 the ellipse is too small to touch both ends. For ends 20 apart and radii of 5,
    // lambda is 100 / 25 = 4, so the radii double to 10 and the arc becomes a half circle.
    const double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
    if (lambda > 1) {
        rx *= std::sqrt(lambda);
        ry *= std::sqrt(lambda);
    }
    const double rx2 = rx * rx, ry2 = ry * ry;
    const double den = rx2 * y1 * y1 + ry2 * x1 * x1;
    // After scaling up, the difference is zero in theory and may come out slightly negative by
    // rounding; the max keeps the root real. Two ellipses pass through both ends, and the sign
    // picks the centre that fits the two flags.
    const double root = std::sqrt(std::max(0.0, (rx2 * ry2 - den) / den)) * (large == sweep ? -1 : 1);
    const double cxp = root * rx * y1 / ry, cyp = -root * ry * x1 / rx;
    const double cx = cp * cxp - sp * cyp + (from.x() + to.x()) / 2;
    const double cy = sp * cxp + cp * cyp + (from.y() + to.y()) / 2;
    // Signed angle from u to v, between -pi and pi.
    const auto angle = [](double ux, double uy, double vx, double vy) {
        return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
    };
    const double ux = (x1 - cxp) / rx, uy = (y1 - cyp) / ry;
    const double start = angle(1, 0, ux, uy);
    // The flag fixes the direction, so a span with the wrong sign goes the other way round: with
    // sweep set, -90 degrees becomes 270.
    double span = angle(ux, uy, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
    if (!sweep && span > 0)
        span -= 2 * M_PI;
    else if (sweep && span < 0)
        span += 2 * M_PI;
    // Extreme numbers can push the squares out of the range of double. A straight line then keeps
    // the path connected and free of infinite coordinates.
    if (!std::isfinite(span) || !std::isfinite(cx) || !std::isfinite(cy)) {
        path.lineTo(to);
        return;
    }
    // At most a quarter turn per curve.
    const int pieces = std::max(1, int(std::ceil(std::abs(span) / (M_PI / 2) - 1e-9)));
    const double step = span / pieces;
    // Length of the control arms relative to the tangent, about 0.5523 for a quarter turn. It is
    // negative for a negative step, which turns the arms the right way for that direction.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    const auto point = [&](double a) {
        return QPointF(cx + rx * std::cos(a) * cp - ry * std::sin(a) * sp, cy + rx * std::cos(a) * sp + ry * std::sin(a) * cp);
    };
    const auto tangent = [&](double a) {
        return QPointF(-rx * std::sin(a) * cp - ry * std::cos(a) * sp, -rx * std::sin(a) * sp + ry * std::cos(a) * cp);
    };
    for (int i = 0; i < pieces; ++i) {
        const double a1 = start + i * step;
        const double a2 = a1 + step;
        // The last piece ends on the given point itself and not on a computed one, so no rounding
        // gap opens before the next segment.
        const QPointF end = i + 1 == pieces ? to : point(a2);
        path.cubicTo(point(a1) + k * tangent(a1), point(a2) - k * tangent(a2), end);
    }
}

} // namespace

QPainterPath DrawToolBar::parseSvgPathData(const QString &d)
{
    QStringList tokens;
    QString number;
    auto endNumber = [&] {
        if (!number.isEmpty())
            tokens.append(number);
        number.clear();
    };
    // Each letter is a token of its own and also ends the number before it, so "M10,20L30,40"
    // splits into M, 10, 20, L, 30, 40.
    for (const QChar ch : d) {
        if (ch.isLetter()) {
            endNumber();
            tokens.append(QString(ch));
        } else if (ch.isSpace() || ch == QLatin1Char(',') || ch == QLatin1Char(';') || ch == QChar(0x85)
                   || ch == QChar(0xA0)) {
            endNumber();
        } else {
            number.append(ch);
        }
    }
    endNumber();

    QPainterPath path;
    // Numbers ahead of any letter are read as a move: "10 20 30 40" moves to (10, 20) and draws to
    // (30, 40).
    QChar command = QLatin1Char('M');
    QPointF current;
    QPointF start;
    // The control point that S or T mirrors: the last one of the previous curve, when it was of
    // the same degree.
    enum class Smooth { None, Cubic, Quad };
    Smooth previous = Smooth::None;
    QPointF control;
    qsizetype i = 0;
    // The C locale fixes the decimal point, whatever language the system uses.
    const QLocale c = QLocale::c();
    auto toNumber = [&](const QString &t, double *v) {
        bool ok = false;
        *v = c.toDouble(t, &ok);
        return ok && std::isfinite(*v);
    };
    while (i < tokens.size()) {
        double probe = 0;
        if (tokens.at(i).front().isLetter()) {
            command = tokens.at(i).front();
            ++i;
        } else if (!toNumber(tokens.at(i), &probe)) {
            ++i; // neither letter nor number: skipped so the walk always advances
            continue;
        }
        QList<double> nums;
        double v = 0;
        // Takes all numbers up to the next letter; the cases below cut them into groups and drop
        // an incomplete last one.
        while (i < tokens.size() && toNumber(tokens.at(i), &v)) {
            nums.append(v);
            ++i;
        }
        const bool relative = command.isLower();
        const QChar upper = command.toUpper();
        if (upper.unicode() > 0xFF)
            continue;
        // Reads the pair at k and k + 1, so the caller must have checked that both exist. A
        // relative command adds base.
        auto at = [&](qsizetype k, const QPointF &base) {
            return QPointF(nums.at(k), nums.at(k + 1)) + (relative ? base : QPointF());
        };
        // Reflects the last control point through the current point: control (10, 0) and current
        // (20, 10) give (30, 20). Without a preceding curve of the same kind it is the current
        // point. Must be called before current is moved on.
        const auto mirrored = [&](Smooth kind) { return previous == kind ? 2 * current - control : current; };
        const Smooth before = previous;
        // Cleared for every command; the curve cases put the old value back from before. A line
        // between two curves therefore breaks the smooth join.
        previous = Smooth::None;
        switch (upper.toLatin1()) {
        case 'M':
            // Pairs after the first are lines, and relative ones count from the point before: "m
            // 10 10 5 0" moves to (10, 10) and draws to (15, 10).
            for (qsizetype g = 0; g + 2 <= nums.size(); g += 2) {
                const QPointF p = at(g, current);
                if (g == 0) {
                    path.moveTo(p);
                    start = p;
                } else {
                    path.lineTo(p);
                }
                current = p;
            }
            break;
        case 'L':
            for (qsizetype g = 0; g + 2 <= nums.size(); g += 2) {
                current = at(g, current);
                path.lineTo(current);
            }
            break;
        case 'H':
            if (!nums.isEmpty()) {
                current.setX(nums.front() + (relative ? current.x() : 0));
                path.lineTo(current);
            }
            break;
        case 'V':
            if (!nums.isEmpty()) {
                current.setY(nums.front() + (relative ? current.y() : 0));
                path.lineTo(current);
            }
            break;
        case 'C':
        case 'S': {
            const bool smooth = upper == QLatin1Char('S');
            const qsizetype group = smooth ? 4 : 6;
            previous = before;
            for (qsizetype g = 0; g + group <= nums.size(); g += group) {
                // All points of a relative curve count from where the curve starts, so that point
                // is kept while current changes.
                const QPointF base = current;
                const QPointF first = smooth ? mirrored(Smooth::Cubic) : at(g, base);
                // Counted from the end of the group, so one expression serves both forms: the
                // second control point is at offset 2 for C and at 0 for S.
                control = at(g + group - 4, base);
                current = at(g + group - 2, base);
                path.cubicTo(first, control, current);
                previous = Smooth::Cubic;
            }
            break;
        }
        case 'Q':
        case 'T': {
            const bool smooth = upper == QLatin1Char('T');
            const qsizetype group = smooth ? 2 : 4;
            previous = before;
            for (qsizetype g = 0; g + group <= nums.size(); g += group) {
                const QPointF base = current;
                // T gives just its end point. Each mirrored control is stored, so a chain of T
                // commands reflects it again and again.
                control = smooth ? mirrored(Smooth::Quad) : at(g, base);
                current = at(g + group - 2, base);
                path.quadTo(control, current);
                previous = Smooth::Quad;
            }
            break;
        }
        case 'A':
            // Seven numbers per arc: two radii, rotation, two flags and the end point. Only the
            // end point can be relative.
            for (qsizetype g = 0; g + 7 <= nums.size(); g += 7) {
                const QPointF end = at(g + 5, current);
                arcTo(path, current, nums.at(g), nums.at(g + 1), nums.at(g + 2), nums.at(g + 3) != 0, nums.at(g + 4) != 0,
                      end);
                current = end;
            }
            break;
        case 'Z':
            path.closeSubpath();
            // Closing returns to the start of the subpath, and a relative command that follows
            // counts from there.
            current = start;
            break;
        default:
            break;
        }
    }
    return path;
}

// Draws an open line through the x,y pairs: "0,0 10,0 10,5" gives one move and two lines. Fewer
// than two numbers give an empty path, and an odd last number is dropped.
QPainterPath DrawToolBar::parsePolylinePoints(const QString &points)
{
    static const QRegularExpression split(QStringLiteral("[,\\s]+"));
    const QStringList parts = points.split(split, Qt::SkipEmptyParts);
    QPainterPath path;
    if (parts.size() < 2)
        return path;
    path.moveTo(parts.at(0).toDouble(), parts.at(1).toDouble());
    for (qsizetype i = 2; i + 1 < parts.size(); i += 2)
        path.lineTo(parts.at(i).toDouble(), parts.at(i + 1).toDouble());
    return path;
}
