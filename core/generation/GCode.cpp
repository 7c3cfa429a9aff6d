/*
 * Writes G-code lines as Latin-1 bytes and loads the rotary-axis values into the shared gc_state.
 * The text functions keep no state, so the order is up to the caller: head, a rapid move, laserOn,
 * feeds, tail. Pass the same light to head, laserOn and tail, since sources 0 and 1 get M4 in the
 * head and the others M3 from laserOn.
 */
#include "generation/GCode.h"

#include "generation/gc_state.h"
#include "services/CommonApi.h"

#include <QString>

#include <cmath>

void GCode::setRotateMode(unsigned char unused, int mode, double diameter, double speed)
{
    Q_UNUSED(unused);
    setRotateMode(CommonApi::GlobaDevParam, mode, diameter, speed);
}

void GCode::setRotateMode(const QMap<QString, QVariant> &params, int mode, double diameter, double speed)
{
    if (mode < 1 || mode > 3)
        return;
    const QString group = QStringLiteral("$M%1").arg(mode + 2);
    // Mode 1 with n = 7 gives "$M307": the group digit is mode + 2, and n is padded to two digits.
    auto key = [&](int n) { return group + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };

    auto devParam = [&](const QString &k) { return params.value(k).toDouble(); };
    gc_state &s = gc_state::shared();
    const uint flags = params.value(key(1)).toUInt();
    // Bit 1 picks the axis; a missing key reads 0 and so selects axis 1.
    s.rAxis = (flags & 0x2) ? 0 : 1;
    s.rDiameter = diameter;
    s.rStartSpeed = float(devParam(key(7)));
    s.rDefSpeed = float(devParam(key(8)));
    s.rMaxSpeed = float(devParam(key(9)));
    s.rAcc = float(devParam(key(10)));
    s.gc_rDelay = devParam(key(16));
    // Depends on the two speeds loaded above. With a maximum of 50, a request of 80 becomes 50,
    // while 0 or less takes the default as it stands.
    s.speed_r = speed <= 0 ? s.rDefSpeed : float(qMin(speed, double(s.rMaxSpeed)));
}

double GCode::calSubSpeed(double x0, double y0, double x1, double y1, double speed, unsigned flag)
{
    const double scale = double(CommonApi::max_area_size) / 65535.0;
    const double dx = (x1 - x0) * scale;
    const double dy = (y1 - y0) * scale;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0)
        return 0;
    // The sign of the move is dropped. For dx 3, dy 4 and speed 100 this gives 80 on Y and 60 on
    // X.
    return (flag ? std::fabs(dy) : std::fabs(dx)) * speed / length;
}

QByteArray GCode::head(int light)
{
    QByteArray out;
    if (light == 0 || light == 1)
        out += QByteArrayLiteral("M106 S0 L") + QByteArray::number(light) + '\n';
    out += "G00 G17 G40 G21 G54\nG90\n";
    if (light == 0 || light == 1)
        out += "M4\nM8\n";
    return out;
}

// Sources other than 0 and 1 switch the laser on after the first rapid move.
QByteArray GCode::laserOn(int light)
{
    return (light == 0 || light == 1) ? QByteArray() : QByteArrayLiteral("M3\n");
}

QByteArray GCode::rapid(double x, double y)
{
    return QString::asprintf("G0 X%0.3fY%0.3f\n", x, y).toLatin1();
}

QByteArray GCode::feedWithLaser(double x, double y, int power, int speed, int frequency, int pulse)
{
    // 50 percent, 10 mm/s and 20 kHz come out as S500, F600 and Q20000.
    return QString::asprintf("G1 X%0.3fY%0.3fS%dF%dQ%dP%d\n", x, y, power * 10, speed * 60,
                             frequency * 1000, pulse)
        .toLatin1();
}

QByteArray GCode::feedWithPowerSpeed(double x, double y, int power, int speed)
{
    return QString::asprintf("G1 X%0.3fY%0.3fS%dF%d\n", x, y, power * 10, speed * 60).toLatin1();
}

QByteArray GCode::feed(double x, double y)
{
    return QString::asprintf("G1 X%0.3fY%0.3f\n", x, y).toLatin1();
}

QByteArray GCode::dwell(unsigned int milliseconds)
{
    return QString::asprintf("G4 P%u\n", milliseconds).toLatin1();
}

QByteArray GCode::tail(int light)
{
    if (light == 0 || light == 1)
        return QByteArrayLiteral("M9\nG1 S0\nM5\nG90\nM2\n");
    return QByteArrayLiteral("M5\nG0\nG90\nM2\n");
}
