/*
 * Turns a distance from the field centre into a fall-off factor and divides the centre power by
 * it; some angle and mirror helpers follow. calcCompensatedPower and calcAndPrint both go through
 * compensationFactor, which reads the public fields. The setters keep centerPower within maxPower
 * and the uncompensated radius within effectiveRadius, but a direct write to a field skips that.
 */
#include "generation/LaserFieldLensCompensator.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <iostream>

namespace {
constexpr double kEps = 1e-6;
}

double LaserFieldLensCompensator::compensationFactor(double r) const
{
    if (r <= centerNoCompRadius + kEps)
        return 1.0;
    const double span = effectiveRadius - centerNoCompRadius;
    // Runs from 0 at the rim of the uncompensated zone to 1 at the effective radius and stays 1
    // beyond it.
    const double t = std::min(span > kEps ? (r - centerNoCompRadius) / span : 0.0, 1.0);
    double o = 1.0;
    switch (falloffModel) {
    case 0: o = std::exp(-gaussCoeff / 10.0 * t * t); break;
    case 1: o = 1.0 - quadCoeff * t * t; break;
    case 2: o = std::exp(-100.0 * expCoeff * t); break;
    default: break;
    }
    const double w = o < kEps ? 0.999999 : 1.0 - std::min(o, 1.0);
    // A maximum power of 0 forces the centre power to 0 as well: no compensation to apply.
    const double ratio = maxPower > 0 ? centerPower / maxPower : 1.0;
    // As w nears 1, h nears centerPower / maxPower, so the power nears maxPower. With the default
    // fields at radius 50, o is about 0.05 and h about 0.525, giving about 95.3 percent.
    const double h = 1.0 - w * (1.0 - ratio);
    // The floor keeps the caller's division away from zero.
    return h < kEps ? kEps : std::min(h, 1.0);
}

double LaserFieldLensCompensator::calcCompensatedPower(const QPointF &p) const
{
    const double r = std::sqrt(p.x() * p.x() + p.y() * p.y());
    if (r > effectiveRadius + kEps)
        return 0.0;
    return std::clamp(centerPower / compensationFactor(r), 0.0, 100.0);
}

void LaserFieldLensCompensator::setPowerConstraint(double c, double m)
{
    centerPower = std::clamp(c, 0.0, 100.0);
    // Must follow the line above, as the new centre power is the lower bound: centre 70 with
    // maximum 60 stores 70 for both.
    maxPower = std::clamp(m, centerPower, 100.0);
    if (c < 0 || c > 100 || m > 100 || m < centerPower - kEps) {
        std::cout << "[提示] 功率约束已自动校准：中心功率[" << centerPower << "%]，最大功率[" << maxPower << "%]！"
                  << std::endl;
    }
}

void LaserFieldLensCompensator::setEffectiveRadius(double r)
{
    if (r <= kEps) {
        std::cerr << "[警告] 有效半径非法（" << r << "mm），已设为默认50mm！" << std::endl;
        r = 50.0;
    }
    effectiveRadius = r;
    if (centerNoCompRadius > effectiveRadius + kEps) {
        centerNoCompRadius = effectiveRadius;
        std::cerr << "[提示] 有效半径小于中心无补偿半径，自动将无补偿半径设为" << effectiveRadius << "mm！" << std::endl;
    }
}

void LaserFieldLensCompensator::setCenterNoCompRadius(double r)
{
    // Limited by the effective radius of this moment, so set that one first: 80 asked at 50 stores
    // 50, and a later increase does not bring 80 back.
    const double stored = r < 0 ? 0.0 : std::min(r, effectiveRadius);
    if (r < 0 || r > effectiveRadius + kEps) {
        std::cerr << "[警告] 中心无补偿半径非法（" << r << "mm），需≥0且≤" << effectiveRadius << "mm，已钳位到["
                  << stored << "mm]！" << std::endl;
    }
    centerNoCompRadius = stored;
}

void calcAndPrint(const QPointF &p, const LaserFieldLensCompensator &c)
{
    const double r = std::sqrt(p.x() * p.x() + p.y() * p.y());
    const double f = c.compensationFactor(r);
    const double power = c.calcCompensatedPower(p);
    std::cout << std::setw(18) << "(" << p.x() << "," << p.y() << ")" << std::fixed << std::setprecision(2)
              << std::setw(18) << r << std::setprecision(4) << std::setw(18) << f << std::setprecision(2)
              << std::setw(18) << power << std::defaultfloat << std::setprecision(6) << std::endl;
}

double radTo360Deg(double a)
{
    const double d = std::fmod(a * 57.29577951308232, 360.0);
    // fmod keeps the sign of the angle: -90 degrees becomes 270.
    return d < 0 ? d + 360.0 : d;
}

double square(double x)
{
    return x * x;
}

qint16 calOscMirrorSteps(const QPointF &from, const QPointF &to, double step)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    // A move of 3 by 4 at step 0.25 gives 5 / 0.25 / 10 = 2.
    const double steps = std::trunc(length / step / 10.0);
    // A step of 0 makes the quotient infinite or NaN, which has no 16-bit value.
    if (!std::isfinite(steps))
        return 0;
    // The board takes a signed 16-bit count: a longer move is held at the largest count, not wrapped.
    const double held = qBound(-32768.0, steps, 32767.0);
    if (held != steps)
        qWarning() << "generation.cpp/LaserFieldLensCompensator.cpp calOscMirrorSteps:" << steps
                   << "steps exceed the 16-bit count, held at" << held;
    return qint16(held);
}

double calOscMirrorSpeed(float v)
{
    return double(v) * 0.0005957727272727272 * 10485760;
}
