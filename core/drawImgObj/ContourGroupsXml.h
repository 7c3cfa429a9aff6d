#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

// The "contourGroups" block shared by the colour-image and relief elements: groups of contours of
// points, written in order with their "index" attributes, read back by order alone.
namespace ContourGroupsXml {

using Groups = QList<QList<QList<QPointF>>>;

// The text raised on the reader for a point whose "x" or "y" is no number.
QString pointError();

void write(QXmlStreamWriter *xml, const Groups &groups);
// Reader on the start of "contourGroups", left on its end. Only the elements present are read;
// a non-finite or out-of-range coordinate reads as 0. False, with pointError() raised on the
// reader, for a point whose "x" or "y" is missing or not a number.
bool read(QXmlStreamReader *xml, Groups &groups);

} // namespace ContourGroupsXml
