#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QString>

class QIODevice;

// Tool paths of G-code files taken in as drawings: the X and Y positions of the G0/G1 lines, not a
// G-code interpreter. Coordinates are millimetres, inches after G20 (until G21).
namespace GCodeReader {

constexpr double kSceneUnitsPerMm = 50.0;

QList<QPointF> readPoints(QIODevice &device);
// False in *opened when the file cannot be read; then the list is empty.
QList<QPointF> readFile(const QString &path, bool *opened = nullptr);
// The points joined by straight lines, in scene units; empty without points.
QPainterPath scenePath(const QList<QPointF> &millimetres);

} // namespace GCodeReader
