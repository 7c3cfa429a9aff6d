/*
 * Builds the mark words for contours and the settings words for outlines and fills. forEachContour
 * chains point pairs into polylines, and genContourData maps a polyline to device coordinates and
 * emits a jump followed by marks, with corner delays in mode 0 and rotary start and stop words in
 * the other modes. The two switch methods replace shape.param.power with an encoded value, which
 * genContourData then puts into its point words if it is given the same snapshot. Rotary motion is
 * held in the shared gc_state and so outlives a single call.
 */
#include "generation/DataGeneration.h"

#include "generation/DeviceWords.h"
#include "generation/GCode.h"
#include "generation/gc_state.h"
#include "services/CommonApi.h"

#include <QDebug>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Angle at b between the segments to a and c: 0 for a reversal, pi for a straight run; -1 when
// one of the segments has no length.
double cornerAngle(const QPointF &a, const QPointF &b, const QPointF &c)
{
    const QPointF u = a - b;
    const QPointF v = c - b;
    const double lu = std::hypot(u.x(), u.y());
    const double lv = std::hypot(v.x(), v.y());
    if (lu == 0 || lv == 0)
        return -1;
    // Rounding can push the quotient just past 1 or -1, where acos returns NaN; the clamp keeps
    // the angle between 0 and pi.
    const double cosine = qBound(-1.0, (u.x() * v.x() + u.y() * v.y()) / (lu * lv), 1.0);
    return std::acos(cosine);
}

// Relative equality of hatch coordinates (0 equals only 0).
bool sameCoordinate(double a, double b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

} // namespace

double DataGeneration::moveTime(const QPointF &a, const QPointF &b, double speed) const
{
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    // A move this short on both axes costs nothing, not even the fixed 10.12 added below; a longer
    // move at speed 0 still costs that share, 0.00001012.
    if (std::fabs(float(dx)) <= 1e-5f && std::fabs(float(dy)) <= 1e-5f)
        return 0;
    const double k = m_widthRatio * 65535.0 / CommonApi::max_area_size / 1000000.0;
    // A speed of 0 (a device that sent no jump speed) must not turn the estimate infinite.
    const double travel = speed * k > 0 ? std::sqrt(dx * dx + dy * dy) / (speed * k) : 0.0;
    return (travel + 10.12) / 1000000.0;
}

void DataGeneration::genContourData(const QList<QPointF> &points, const ShapeSnapshot &shape, int axisSelect,
                                    unsigned int startDelay, QPointF &current, QPointF &previous, bool mirrorX,
                                    bool mirrorY, QList<quint64> &words, double &accTime,
                                    unsigned int &lastCorner)
{
    using namespace DeviceWords;
    gc_state &rs = gc_state::shared();
    const qsizetype n = points.size();
    const double power = shape.param.power;
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF p = devicePoint(points[i], shape.pos, mirrorX, mirrorY);
        // A non-finite point would be sent as the field edge: the job is refused instead.
        if (!std::isfinite(p.x()) || !std::isfinite(p.y())) {
            fail(tr("有一点映射到的设备坐标不是有限的数值，请检查场校正参数"));
            return;
        }
        current = p;
        // A repeated point adds neither words nor time. current has already taken it, while
        // previous stays at the last point emitted, from which the next distance and time are
        // measured.
        if (std::fabs(p.x() - previous.x()) <= 1e-12 && std::fabs(p.y() - previous.y()) <= 1e-12)
            continue;

        double angle = -1;
        const bool middle = i > 0 && i < n - 1;
        if (middle)
            angle = cornerAngle(points[i - 1], points[i], points[i + 1]);

        if (i == 0) {
            words.append(pointWord(Jump, p.x(), p.y(), power));
            words.append(delayWord(0, startDelay));
            accTime += moveTime(previous, p, m_jumpSpeed) + m_jumpDelay + m_openDelay;
        } else {
            accTime += moveTime(previous, p, m_printSpeed) + (i == n - 1 ? m_closeDelay : m_cornerDelay);
            words.append(pointWord(Mark, p.x(), p.y(), power));
            if (middle && m_mode == 0) {
                const unsigned int full = cornerCount(m_cornerDelay);
                unsigned int delay = full;
                // Up to a right angle the full delay holds, and also for an angle of -1. Beyond it
                // the delay shrinks evenly towards 0 for a straight run: with full at 100, an
                // angle of 2.3562 gives 100 * 0.7853926 / 1.5708 = 49.9995, cut to 49.
                if (angle > 1.5708) {
                    const double rest = 3.1415926 - angle;
                    delay = rest > 0.01 ? quint32(qint64(full * rest / 1.5708)) : 0;
                }
                // The word is sent only on a change, and lastCorner belongs to the caller, so the
                // setting can carry over from one contour to the next.
                if (delay != lastCorner) {
                    words.append(word(CornerDelay, delay));
                    lastCorner = delay;
                }
            } else if (middle) {
                // A corner is judged only when the mark moved along the selected axis, y for 1 and
                // x for 0; otherwise the flag keeps its earlier value. The limit of 2.6178 rad is
                // about 150 degrees.
                const double along = axisSelect == 1 ? p.y() - previous.y() : p.x() - previous.x();
                if ((axisSelect == 0 || axisSelect == 1) && along != 0)
                    rs.corner = qMax(angle, 0.0) < 2.6178;
            }
        }

        if (m_mode != 0) {
            if (i == n - 1) {
                // The last point has no next one to look ahead to, so a running axis is stopped
                // here and the motion is put back to rest for the next contour.
                if (rs.moving) {
                    words.append(RotateDecInterpolation(p.x(), p.y(), rs.subSpeed, rs.direction));
                    words.append(delayWord(0, startDelay));
                }
                rs.moving = 0;
                rs.direction = 0;
            } else {
                const QPointF q = devicePoint(points[i + 1], shape.pos, mirrorX, mirrorY);
                bool moving = true;
                quint8 direction = 1;
                // Direction is 0 towards growing coordinates and 1 towards falling ones, and equal
                // coordinates mean the axis rests. Any other axisSelect counts as moving in
                // direction 1.
                if (axisSelect == 0 || axisSelect == 1) {
                    const double a = axisSelect == 1 ? p.y() : p.x();
                    const double b = axisSelect == 1 ? q.y() : q.x();
                    if (b == a) {
                        moving = false;
                        direction = 0;
                    } else {
                        direction = b > a ? 0 : 1;
                    }
                }
                const bool sameRun = moving && direction == rs.direction;
                // The stop word must come before subSpeed is recomputed, since it ends the old run
                // at the old run's speed; the start word below carries the new one.
                if (rs.moving && (!sameRun || rs.corner)) {
                    words.append(RotateDecInterpolation(p.x(), p.y(), rs.subSpeed, rs.direction));
                    words.append(delayWord(0, startDelay));
                }
                rs.subSpeed = float(GCode::calSubSpeed(p.x(), p.y(), q.x(), q.y(), rs.speed_r, rs.rAxis));
                if (rs.subSpeed < rs.rStartSpeed)
                    rs.subSpeed = rs.rStartSpeed;
                qDebug("[%s]Acc sub-speed:%f>%f", "genContourData", double(rs.speed_r), double(rs.subSpeed));
                if ((moving && !rs.moving) || (moving && rs.moving && direction != rs.direction) || rs.corner)
                    words.append(RotateAccInterpolation(p.x(), p.y(), rs.subSpeed, direction));
                rs.moving = moving;
                rs.direction = direction;
            }
        }
        previous = p;
    }
}

// Chains segments, stored as points 2k and 2k+1, while each starts where the one before ended.
// (0,0)-(1,0), (1,0)-(1,1), (5,5)-(6,5) gives a contour of three points with index 0 and one of
// two points with index 4. An odd point at the end is ignored. The list handed to onContour is
// reused, so a reference to it must not be kept.
void DataGeneration::forEachContour(const QList<QPointF> &points,
                                    const std::function<bool(const QList<QPointF> &, int)> &onContour)
{
    QList<QPointF> building;
    int startIndex = 0;
    for (qsizetype k = 0; 2 * k + 1 < points.size(); ++k) {
        const QPointF &s = points[2 * k];
        const bool joins = !building.isEmpty() && sameCoordinate(s.x(), building.last().x())
                           && sameCoordinate(s.y(), building.last().y());
        if (!joins) {
            // A false from the callback ends the walk at once, leaving later segments unvisited.
            if (!building.isEmpty() && !onContour(building, startIndex))
                return;
            building.clear(); // keeps its room
            building.append(s);
            startIndex = int(2 * k);
        }
        building.append(points[2 * k + 1]);
    }
    if (!building.isEmpty())
        onContour(building, startIndex);
}

QList<DataGeneration::FillContourInfo> DataGeneration::fillToContour(const QList<QPointF> &points,
                                                                     const ShapeSnapshot *shape)
{
    Q_UNUSED(shape);
    QList<FillContourInfo> out;
    out.reserve(points.size() / 2);
    forEachContour(points, [&out](const QList<QPointF> &contour, int startIndex) {
        out.append({contour, startIndex});
        return true;
    });
    return out;
}

// Picks the name at the first limit greater than index. Limits 10 and 20 with names A and B give A
// for 9, B for 10 and the fallback for 20.
QString DataGeneration::getCustomLayer(const QList<int> &limits, const QList<QString> &names, int index,
                                       const QString &fallback)
{
    // Ascending limits (label map keys, one per array copy): bisection keeps large arrays linear.
    const qsizetype i = std::upper_bound(limits.cbegin(), limits.cend(), index) - limits.cbegin();
    return i < limits.size() && i < names.size() ? names[i] : fallback;
}

void DataGeneration::switchNormalPrintParam(QString &layer, QList<quint64> &words, ShapeSnapshot &shape,
                                            int fibre, int mopa, int uv)
{
    using namespace DeviceWords;
    Q_UNUSED(fibre);
    Q_UNUSED(uv);
    layer = shape.layer;
    words.append(periodWord(shape.param.freq));
    words.append(speedWord(MarkSpeed, shape.param.speed));
    if (mopa && shape.param.light != 0) {
        words.append(word(PulseWidth, quint64(qMax(0.0, shape.param.pluse))));
        words.append(kWait10ms);
    }
    // Overwrites the power in the caller's snapshot, so from here on shape.param.power is the
    // encoded value.
    shape.param.power = encodePower(device(), shape.param.freq, shape.param.light, int(shape.param.powerMin),
                                    shape.param.power);
}

void DataGeneration::switchFillPrintParam(QString layer, QList<quint64> &words, ShapeSnapshot &shape, int fibre,
                                          int mopa, int uv)
{
    using namespace DeviceWords;
    Q_UNUSED(fibre);
    Q_UNUSED(uv);
    bool ok = false;
    const int code = layer.toInt(&ok);
    int entry = 0;
    // Code 100010 selects fill entry 1 and 100011 entry 2; any other text, numeric or not, takes
    // entry 0.
    if (ok && code == 100010)
        entry = 1;
    else if (ok && code == 100011)
        entry = 2;
    // Leaves before any word is appended, so the words and the snapshot's power stay as they were.
    if (entry >= shape.fills.size()) {
        qWarning() << "generation.cpp/DataGenerationContour.cpp switchFillPrintParam: shape has no fill entry"
                   << entry;
        return;
    }
    const fillParam &f = shape.fills[entry];
    words.append(periodWord(f.freq));
    words.append(speedWord(MarkSpeed, f.speed));
    if (mopa && shape.param.light != 0) {
        words.append(word(PulseWidth, quint64(qMax(0.0, f.pulse))));
        words.append(kWait10ms);
    }
    shape.param.power = encodePower(device(), f.freq, shape.param.light, int(f.power), shape.param.power);
}
