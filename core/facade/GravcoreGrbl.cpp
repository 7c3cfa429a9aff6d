#include "Gravcore.h"

#include "facade/GravcorePrivate.h"
#include "generation/GCode.h"
#include "services/DeviceLogin.h"

#include <QPointF>
#include <QtMath>

namespace {

// Field size of the test patterns: "$130" as a whole number, 110 when that gives 0.
int fieldOf(const QMap<QString, QVariant> &params)
{
    const int f = int(params.value(QStringLiteral("$130")).toDouble());
    return f == 0 ? 110 : f;
}

struct Laser
{
    int light, power, speed, frequency, pulse;
};

QByteArray arg(double v)
{
    return QString::number(v).toLatin1();
}

// One circle through 36 points (the first repeated at the end), its first cut carrying the laser
// words: all of them for the 9-circle pattern, power and speed only for the 81-circle one.
QByteArray circle(const QPointF &c, double r, const Laser &l, bool fullWords)
{
    QByteArray out;
    for (int i = 0; i <= 36; ++i) {
        const double a = qDegreesToRadians(i * 10.0);
        const QByteArray x = arg(c.x() + r * qCos(a));
        const QByteArray y = arg(c.y() + r * qSin(a));
        if (i == 0) {
            out += "G0 X" + x + "Y" + y + "\n";
        } else if (i == 1) {
            out += "G1 X" + x + "Y" + y + "S" + QByteArray::number(l.power * 10) + "F"
                   + QByteArray::number(l.speed * 60);
            if (fullWords)
                out += "Q" + QByteArray::number(l.frequency * 1000) + "P" + QByteArray::number(l.pulse);
            out += "\n";
        } else {
            out += "G1 X" + x + "Y" + y + "\n";
        }
    }
    return out;
}

// Strokes of the built-in test word "TEST" on a 4 x 5 cell per letter, one unit between letters;
// drawn y-down like the field.
QList<QPolygonF> testWordStrokes()
{
    const QList<QList<QPolygonF>> letters = {
        {QPolygonF(QList<QPointF>{{0, 0}, {4, 0}}), QPolygonF(QList<QPointF>{{2, 0}, {2, 5}})},
        {QPolygonF(QList<QPointF>{{4, 0}, {0, 0}, {0, 5}, {4, 5}}), QPolygonF(QList<QPointF>{{0, 2.5}, {3, 2.5}})},
        {QPolygonF(QList<QPointF>{{4, 0}, {0, 0}, {0, 2.5}, {4, 2.5}, {4, 5}, {0, 5}})},
        {QPolygonF(QList<QPointF>{{0, 0}, {4, 0}}), QPolygonF(QList<QPointF>{{2, 0}, {2, 5}})},
    };
    QList<QPolygonF> strokes;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        for (const QPolygonF &s : letters.at(i))
            strokes.append(s.translated(i * 5.0, 0));
    }
    return strokes;
}

} // namespace

QByteArray Gravcore::genGRBLRect(int light, int side, int power, int speed, int frequency, int pulse) const
{
    const int f = fieldOf(d->devParam);
    const double s = qMin(side, f);
    const double o = (f - s) / 2.0;
    const QPointF corners[] = {{o + s, o}, {o + s, o + s}, {o, o + s}, {o, o}};
    QByteArray out = GCode::head(light);
    out += GCode::rapid(o, o);
    out += GCode::laserOn(light);
    const int passes = light == 2 ? 10 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        out += GCode::feedWithLaser(corners[0].x(), corners[0].y(), power, speed, frequency, pulse);
        for (int i = 1; i < 4; ++i)
            out += GCode::feed(corners[i].x(), corners[i].y());
    }
    out += GCode::tail(light);
    return out;
}

QByteArray Gravcore::genGRBLCircle9(int light, int radius, int power, int speed, int frequency, int pulse) const
{
    const int f = fieldOf(d->devParam);
    const Laser l{light, power, speed, frequency, pulse};
    const double at[] = {0.2, 0.5, 0.8};
    QByteArray out = GCode::head(light);
    for (double row : at) {
        for (double col : at)
            out += circle(QPointF(col * f, row * f), radius, l, true);
    }
    out += GCode::tail(light);
    return out;
}

QByteArray Gravcore::genGRBLCircle81(int light, int radius, int power, int speed, int frequency, int pulse) const
{
    const int f = fieldOf(d->devParam);
    const Laser l{light, power, speed, frequency, pulse};
    QByteArray out = GCode::head(light);
    for (int row = 1; row <= 9; ++row) {
        for (int col = 1; col <= 9; ++col)
            out += circle(QPointF(col * f / 10.0, row * f / 10.0), radius, l, false);
    }
    out += GCode::tail(light);
    return out;
}

QByteArray Gravcore::genGRBLText(int light, int size, int power, int speed, int frequency, int pulse) const
{
    Q_UNUSED(size);
    const int f = fieldOf(d->devParam);
    const QList<QPolygonF> strokes = testWordStrokes();
    QRectF box;
    for (const QPolygonF &s : strokes)
        box |= s.boundingRect();
    // Stretched onto a 50 mm x 15 mm block centred in the field.
    QTransform t;
    t.translate(f / 2.0 - 25, f / 2.0 - 7.5);
    t.scale(50 / box.width(), 15 / box.height());
    t.translate(-box.left(), -box.top());

    QByteArray out = GCode::head(light);
    bool first = true;
    for (const QPolygonF &stroke : strokes) {
        const QPolygonF p = t.map(stroke);
        out += GCode::rapid(p.first().x(), p.first().y());
        if (first)
            out += GCode::laserOn(light);
        for (qsizetype i = 1; i < p.size(); ++i) {
            out += first ? GCode::feedWithLaser(p.at(i).x(), p.at(i).y(), power, speed, frequency, pulse)
                         : GCode::feed(p.at(i).x(), p.at(i).y());
            first = false;
        }
    }
    out += GCode::tail(light);
    return out;
}

QByteArray Gravcore::genGRBLDot(int light, int size, int power, int speed, unsigned int time, int frequency,
                                int pulse) const
{
    Q_UNUSED(size);
    const double c = fieldOf(d->devParam) / 2.0;
    QByteArray out = GCode::head(light);
    out += GCode::rapid(c + 1, c + 1);
    out += GCode::laserOn(light);
    out += GCode::feedWithLaser(c, c, power, speed, frequency, pulse);
    out += GCode::dwell(time);
    out += GCode::tail(light);
    return out;
}

QByteArray Gravcore::grblLogin(const QString &identity) const
{
    if (identity.isEmpty())
        return QByteArray();
    return "$LI=" + DeviceLogin::token(identity, DeviceLogin::handshakeKey()) + "\n";
}
