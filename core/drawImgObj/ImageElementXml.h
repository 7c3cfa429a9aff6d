#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

class QXmlStreamAttributes;

// Parts shared by the colour-image and relief elements.
namespace ImageElementXml {

using Groups = QList<QList<QList<QPointF>>>;

// The text raised on the reader for a point whose "x" or "y" is no number.
QString pointError();

// "x" and "y", each 0 when missing, malformed, not finite or beyond the coordinate bound.
QPointF readPosition(const QXmlStreamAttributes &a);

// "contourGroups": groups of contours of points, written in order with their "index"
// attributes, read back by order alone.
void write(QXmlStreamWriter *xml, const Groups &groups);
// Reader on the start of "contourGroups", left on its end. Only the elements present are read;
// a non-finite or out-of-range coordinate reads as 0. False, with pointError() raised on the
// reader, for a point whose "x" or "y" is missing or not a number.
bool read(QXmlStreamReader *xml, Groups &groups);

} // namespace ImageElementXml
