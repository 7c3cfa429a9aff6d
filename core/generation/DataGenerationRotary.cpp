#include "generation/DataGeneration.h"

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
    int steps = 0; // time steps after the start point
    double dt = 0;
};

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

QPointF along(double x, double y, double distanceUnits, quint8 rAxis, unsigned char direction)
{
    const double d = direction ? -distanceUnits : distanceUnits;
    return rAxis ? QPointF(x, y + d) : QPointF(x + d, y);
}

} // namespace

QList<quint64> DataGeneration::RotateAccInterpolation(double x, double y, double speed, unsigned char direction)
{
    using namespace DeviceWords;
    const gc_state &rs = gc_state::shared();
    QList<quint64> words;
    const double v0 = rs.rStartSpeed;
    const Ramp ramp = speed > v0 ? planRamp(v0, speed, rs.rAcc) : Ramp();
    const double unitsPerMm = 65535.0 / m_maxAreaMetric;
    if (ramp.steps >= 1) {
        words.append(speedWord(AxisSpeed, rs.speed_r));
        words.append(pointWord(Jump, x, y));
        for (int i = 1; i <= ramp.steps; ++i) {
            const double t = i * ramp.dt;
            const double v = v0 + rs.rAcc * t;
            const double s = (v0 * t + 0.5 * rs.rAcc * t * t) * unitsPerMm;
            const QPointF p = along(x, y, s, rs.rAxis, direction);
            words.append(speedWord(AxisSpeed, v));
            words.append(pointWord(Mark, p.x(), p.y()));
        }
    }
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
    for (int i = 1; i <= ramp.steps; ++i) {
        const double t = i * ramp.dt;
        const double v = speed - rs.rAcc * t;
        const double s = (speed * t - 0.5 * rs.rAcc * t * t) * unitsPerMm;
        const QPointF p = along(x, y, s, rs.rAxis, direction);
        words.append(speedWord(AxisSpeed, v));
        words.append(pointWord(Mark, p.x(), p.y()));
    }
    words.append(speedWord(AxisSpeed, rs.speed_r));
    words.append(pointWord(Jump, x, y));
    return words;
}
