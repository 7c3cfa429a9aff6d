#pragma once

#include <QtGlobal>

// Rotary-axis state shared by the G-code unit (which loads the axis parameters) and the job
// generator (which keeps its ramp flags here between polylines). One generation at a time.
struct gc_state
{
    quint8 rAxis = 0;        // 1: the axis speed refers to device Y, 0: to device X
    double rDiameter = 0;
    float rStartSpeed = 0;   // mm/s
    float rDefSpeed = 0;     // mm/s
    float rMaxSpeed = 0;     // mm/s
    float rAcc = 0;          // mm/s^2
    double gc_rDelay = 0;    // microseconds
    float speed_r = 0;       // axis speed of the current shape, mm/s

    quint8 moving = 0;
    quint8 direction = 0;
    float subSpeed = 0;
    quint8 corner = 0;

    static gc_state &shared();
};
