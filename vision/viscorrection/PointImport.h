#pragma once

#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>

// Measured points typed into plain text files by the operator (millimetres).
namespace PointImport {

// A real file holds a few lines; larger ones are refused before reading.
constexpr qint64 kMaxFileBytes = 4 << 20;

// Header line, then "number X Y" lines; point numbers 1..9, a later line replaces an earlier one.
QMap<int, QPointF> parseNinePoints(const QString &text);
// "name = X, Y" or "n X Y ..." lines, headers ("Pos.", or X and Y) skipped, in file order.
QList<QPointF> parseMultiPoints(const QString &text);
// The file's text, or a null string (with a log line) when it cannot be read or is too large.
QString readText(const QString &fileName);

} // namespace PointImport
