#pragma once

#include <QString>

// Hatch-fill parameters of one fill entry. Fields 2 to 6 have no record default: every creator sets
// them (see newShapeDefault for the values of a new shape).
struct fillParam
{
    bool enableFill = false;
    bool enableOutline;
    qint32 type;
    float dist;
    double angle;
    double indent;
    qint32 index = 0;
    bool enbaleindentOutline = false;
    bool useCustom = false;
    double speed = 1000;
    double power = 30;
    double freq = 40;
    double pulse = 200;
    QString fillLayer = QStringLiteral("1");

    // The entry a new shape starts with.
    static fillParam newShapeDefault()
    {
        fillParam p;
        p.enableOutline = true;
        p.type = 0;
        p.dist = 2.0f;
        p.angle = 90;
        p.indent = 0;
        return p;
    }
};
