#pragma once

#include "GravcoreExport.h"

#include <QPointF>
#include <QtGlobal>

// Raises the laser power with the distance from the field centre to make up for the energy a
// galvo head loses towards the edge of the field lens. Radii share the unit of the points.
class LaserFieldLensCompensator
{
public:
    // Power in percent for a point relative to the field centre; 0 beyond the effective radius.
    double calcCompensatedPower(const QPointF &point) const;
    // Fall-off factor f (1 at the centre); the power is centerPower / f.
    double compensationFactor(double radius) const;

    void setPowerConstraint(double center, double max);
    void setEffectiveRadius(double radius);
    void setCenterNoCompRadius(double radius);

    double centerPower = 50.0;
    double maxPower = 100.0;
    double effectiveRadius = 50.0;
    double centerNoCompRadius = 10.0;
    double gaussCoeff = 30.0;
    double quadCoeff = 0.6;
    double expCoeff = 0.02;
    int falloffModel = 0; // 0 Gaussian, 1 quadratic, 2 exponential, other: none
};

// One table row (point, radius, factor, power) on standard output, for tuning.
void calcAndPrint(const QPointF &point, const LaserFieldLensCompensator &compensator);
GRAVCORE_EXPORT double radTo360Deg(double radians);
GRAVCORE_EXPORT double square(double x);
// Oscillating-mirror steps over a segment, held to the signed 16-bit range.
GRAVCORE_EXPORT qint16 calOscMirrorSteps(const QPointF &from, const QPointF &to, double step);
GRAVCORE_EXPORT double calOscMirrorSpeed(float mmPerSecond);
