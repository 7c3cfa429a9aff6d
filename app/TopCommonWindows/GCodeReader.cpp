/*
 * Turns the text of a G-code file into points and these into a drawable path. readFile opens the
 * file and passes it to readPoints, which yields millimetres; scenePath then scales them to scene
 * units.
 */
#include "TopCommonWindows/GCodeReader.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace GCodeReader {

QList<QPointF> readPoints(QIODevice &device)
{
    static const QRegularExpression word(QStringLiteral("[XY](-?\\d+(?:\\.\\d+)?)"));
    // G20 / G21 as whole words (G020 too), not the G2 / G1 arc and move words they start like.
    static const QRegularExpression inches(QStringLiteral("G0*20(?!\\d)"));
    static const QRegularExpression millimetres(QStringLiteral("G0*21(?!\\d)"));
    QList<QPointF> points;
    // Position and unit carry over from line to line: G1 X10 followed by G1 Y5 gives (10, 0) and
    // (10, 5).
    double x = 0.0;
    double y = 0.0;
    double unit = 1.0;
    QTextStream in(&device);
    QString line;
    while (in.readLineInto(&line)) {
        line = line.toUpper();
        // The unit is settled before the coordinates are read, so it covers its own line too: G20
        // G1 X2 gives x = 50.8.
        if (line.contains(inches))
            unit = 25.4;
        if (line.contains(millimetres))
            unit = 1.0;
        for (auto it = word.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double v = m.capturedView(1).toDouble() * unit;
            if (m.capturedView(0).front() == QLatin1Char('X'))
                x = v;
            else
                y = v;
        }
        // A line with neither still updates the position but adds no point.
        if (line.contains(QLatin1String("G0")) || line.contains(QLatin1String("G1")))
            points.append(QPointF(x, y));
    }
    return points;
}

QList<QPointF> readFile(const QString &path, bool *opened)
{
    QFile file(path);
    const bool ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    if (opened)
        *opened = ok;
    if (!ok)
        return {};
    return readPoints(file);
}

QPainterPath scenePath(const QList<QPointF> &millimetres)
{
    QPainterPath path;
    if (millimetres.isEmpty())
        return path;
    // A single point gives a path with a move and no line.
    path.moveTo(millimetres.front() * kSceneUnitsPerMm);
    for (qsizetype i = 1; i < millimetres.size(); ++i)
        path.lineTo(millimetres.at(i) * kSceneUnitsPerMm);
    return path;
}

} // namespace GCodeReader
