#pragma once

#include <QtGlobal>

// Marking parameters of one pen (layer) or one shape.
struct MARK_PARAM
{
    double speed = 1000;
    double powerMin = 60;
    double powerMax = 100;
    double repeat = 1;
    double ddelay = 120;
    double dpi = 300;
    double power = 50;
    qint32 light = 1;
    double freq = 30;
    double pluse = 200;
    double mspeed = 20;
};
