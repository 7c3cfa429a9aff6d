#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

// G-code text for the board's test patterns, and the rotary-axis set-up shared with job generation.
class GCode
{
public:
    // Loads the rotary-axis state of mode 1, 2 or 3 ("$M3xx", "$M4xx", "$M5xx"); other modes
    // leave it unchanged. Without params: the library's current device values (GUI thread).
    static void setRotateMode(unsigned char unused, int mode, double diameter, double speed);
    static void setRotateMode(const QMap<QString, QVariant> &params, int mode, double diameter, double speed);
    // Share of speed on one axis for a move in device units: Y when flag is set, else X.
    static double calSubSpeed(double x0, double y0, double x1, double y1, double speed, unsigned flag);

    // Program head for light source 0 or 1 ("M106 S0 L<n>"), none for other sources.
    static QByteArray head(int light);
    static QByteArray laserOn(int light);
    static QByteArray rapid(double x, double y);
    // First feed of a pass: power in percent, speed mm/s, frequency kHz, pulse width.
    static QByteArray feedWithLaser(double x, double y, int power, int speed, int frequency, int pulse);
    static QByteArray feedWithPowerSpeed(double x, double y, int power, int speed);
    static QByteArray feed(double x, double y);
    static QByteArray dwell(unsigned int milliseconds);
    static QByteArray tail(int light);
};
