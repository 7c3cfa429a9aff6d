#pragma once

#include <QByteArray>
#include <QString>

class ComNetwork;
class Gravcore;
class PowerMapping;
class QGraphicsItem;

// The quick figures of the field correction page: a square frame, a fixed text and a held dot as
// G-code programs of the facade, and a circle handed to the mark panel as a shape. Inputs are the
// page's texts; unusable ones take their defaults.
namespace TestPatterns {

enum Figure { Rectangle, Text, Dot };

struct Inputs
{
    QString power = QStringLiteral("50");
    QString speed = QStringLiteral("1000");
    QString size = QStringLiteral("80");
    QString frequency = QStringLiteral("30");
    QString pulse = QStringLiteral("200");
    QString time = QStringLiteral("1000");
    int tab = 0;  // light tab shown: 0 fibre, 1 blue light, 2 guide light
};

// Source argument of the facade and power table (1 red, other blue) of a light tab.
int sourceOf(int tab);
int powerTableOf(int tab);

// Power as an integer clamped to 1..100 (below 2 gives 1; a decimal text counts as unusable).
int clampedPower(const QString &text);
// A whole number above 0 (a typed decimal rounded), else the fallback.
int positiveOr(const QString &text, int fallback);
// Light-out time in ms: a whole number, 0 or more (a typed decimal rounded), else 10000.
unsigned exposureTime(const QString &text);
// The clamped power through the light's table; without a table the power itself.
int mappedPower(const PowerMapping *tables, int table, const QString &powerText);

// Why the figure may not go: each typed value past a job's bound for its field (speed, frequency,
// pulse width, the dot's time), naming field and range; empty when it may. An unusable text takes
// its default and is not refused.
QString refusal(Figure figure, const Inputs &in);
// The program of a figure; check refusal() first: a value past its bound is not held here.
QByteArray program(Figure figure, const Inputs &in, const Gravcore &core, const PowerMapping *tables);
// A circle of `size` mm as a shape not on the canvas, with the speed and mapped power (blue table);
// null for a size of 0 or less.
QGraphicsItem *circle(const Inputs &in, Gravcore &core, const PowerMapping *tables);

// One write on the command channel; false with the reason when the link is down.
bool send(ComNetwork *link, const QByteArray &program, QString *error = nullptr);

} // namespace TestPatterns
