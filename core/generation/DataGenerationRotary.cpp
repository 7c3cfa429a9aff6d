/*
 * Builds the words that bring the rotary axis up to speed before a move and slow it down
 * afterwards. Both public methods plan a ramp from the speeds and acceleration in gc_state, check
 * that its far end fits the coordinates, and then emit a speed word and a Mark point for each time
 * step. If it does not fit, they record a refusal and return an empty list.
 */
#include "generation/DataGeneration.h"

#include "DecimalInput.h"
#include "generation/DeviceWords.h"
#include "generation/gc_state.h"

#include <cmath>

namespace {

// Constant-acceleration ramp: the axis speed changes linearly between rStartSpeed and the target
// at rAcc, cut into equal time steps of about 1 ms (at most 200 steps); each step's point lies
// the distance covered so far further along the rotary axis, in the given direction.
constexpr double kRampStepSeconds = 0.001;
constexpr int kMaxRampSteps = 200;

struct Ramp
{
    // 0 means there is no ramp to run, and the callers then emit just their fixed words.
    int steps = 0; // time steps after the start point
    double dt = 0;
};

// From 10 to 110 mm/s at 1000 mm/s² takes 0.1 s, which gives 100 steps of 1 ms. At 400 mm/s² it
// takes 0.25 s, so the count is held to 200 and dt grows to 1.25 ms. The negated tests also reject
// NaN.
Ramp planRamp(double fromSpeed, double toSpeed, double acc)
{
    Ramp r;
    const double dv = std::fabs(toSpeed - fromSpeed);
    if (!(acc > 0) || !(dv > 0) || !std::isfinite(dv))
        return r;
    const double total = dv / acc;
    r.steps = int(qBound(1.0, std::ceil(total / kRampStepSeconds), double(kMaxRampSteps)));
    r.dt = total / r.steps;
    return r;
}

// A nonzero rAxis moves along Y, otherwise X; a nonzero direction moves towards lower coordinates.
QPointF along(double x, double y, double distanceUnits, quint8 rAxis, unsigned char direction)
{
    const double d = direction ? -distanceUnits : distanceUnits;
    return rAxis ? QPointF(x, y + d) : QPointF(x + d, y);
}

// A ramp's far end, at distanceUnits along the axis, still within the board's 23-bit coordinates:
// past them the ramp points would wrap to the other side of the field.
bool rampFits(double x, double y, double distanceUnits, quint8 rAxis, unsigned char direction)
{
    const QPointF end = along(x, y, distanceUnits, rAxis, direction);
    const double c = rAxis ? end.y() : end.x();
    // The half unit on each side allows for the rounding in coordinateField: -0.4 still encodes as
    // 0, while -1 would become 0x7FFFFF.
    return c >= -0.5 && c < double(DeviceWords::kFieldMask) + 0.5;
}

} // namespace

QString DataGeneration::rampRefusal(double distanceMm) const
{
    const QString key = QStringLiteral("$M%1").arg(m_mode + 2) + QLatin1String("10");
    return tr("电机加速度（%1）为 %2 mm/s²，加减速距离 %3 mm 超出板卡坐标范围，无法加工")
        .arg(key, DecimalInput::fromPlain(QString::number(gc_state::shared().rAcc, 'g', 6)),
             DecimalInput::fromPlain(QString::number(distanceMm, 'g', 6)));
}

QList<quint64> DataGeneration::RotateAccInterpolation(double x, double y, double speed, unsigned char direction)
{
    using namespace DeviceWords;
    const gc_state &rs = gc_state::shared();
    QList<quint64> words;
    const double v0 = rs.rStartSpeed;
    // A target at or below the start speed needs no ramp.
    const Ramp ramp = speed > v0 ? planRamp(v0, speed, rs.rAcc) : Ramp();
    const double unitsPerMm = 65535.0 / m_maxAreaMetric;
    if (ramp.steps >= 1) {
        const double total = ramp.steps * ramp.dt;
        // With a start speed of 10, a target of 110 and 1000 mm/s², this is 1 + 5 = 6 mm. It is
        // checked before any word is appended, so a refusal returns nothing partial.
        const double distance = v0 * total + 0.5 * rs.rAcc * total * total;
        if (!rampFits(x, y, distance * unitsPerMm, rs.rAxis, direction)) {
            fail(rampRefusal(distance));
            return words;
        }
        words.append(speedWord(AxisSpeed, rs.speed_r));
        words.append(pointWord(Jump, x, y));
        for (int i = 1; i <= ramp.steps; ++i) {
            const double t = i * ramp.dt;
            const double v = v0 + rs.rAcc * t;
            const double s = (v0 * t + 0.5 * rs.rAcc * t * t) * unitsPerMm;
            const QPointF p = along(x, y, s, rs.rAxis, direction);
            // The speed word goes before its point and holds the speed reached at the end of that
            // step. The points carry power 0.
            words.append(speedWord(AxisSpeed, v));
            words.append(pointWord(Mark, p.x(), p.y()));
        }
    }
    // Outside the ramp block, so speed_r is in force afterwards even when no ramp was needed.
    words.append(speedWord(AxisSpeed, rs.speed_r));
    return words;
}

QList<quint64> DataGeneration::RotateDecInterpolation(double x, double y, double speed, unsigned char direction)
{
    using namespace DeviceWords;
    const gc_state &rs = gc_state::shared();
    QList<quint64> words;
    const double v0 = rs.rStartSpeed;
    const Ramp ramp = speed > v0 ? planRamp(speed, v0, rs.rAcc) : Ramp();
    const double unitsPerMm = 65535.0 / m_maxAreaMetric;
    if (ramp.steps >= 1) {
        const double total = ramp.steps * ramp.dt;
        // The same 6 mm as the matching acceleration: 110 * 0.1 - 5.
        const double distance = speed * total - 0.5 * rs.rAcc * total * total;
        if (!rampFits(x, y, distance * unitsPerMm, rs.rAxis, direction)) {
            fail(rampRefusal(distance));
            return words;
        }
    }
    for (int i = 1; i <= ramp.steps; ++i) {
        const double t = i * ramp.dt;
        const double v = speed - rs.rAcc * t;
        const double s = (speed * t - 0.5 * rs.rAcc * t * t) * unitsPerMm;
        const QPointF p = along(x, y, s, rs.rAxis, direction);
        words.append(speedWord(AxisSpeed, v));
        words.append(pointWord(Mark, p.x(), p.y()));
    }
    words.append(speedWord(AxisSpeed, rs.speed_r));
    // Jumps back to the point where slowing down began, undoing the distance the ramp added.
    words.append(pointWord(Jump, x, y));
    return words;
}
