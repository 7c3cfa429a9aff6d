#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

class QXmlStreamReader;
class QXmlStreamWriter;

class QXmlStreamAttributes;

// Parts shared by the colour-image and relief elements.
namespace ImageElementXml {

using Groups = QList<QList<QList<QPointF>>>;

// A contour as its element holds it: its points, or its points packed and their count. What a
// reader past the open's budget keeps, to be written back as it was read.
struct StoredContour
{
    QList<QPointF> points;
    QByteArray packed;
    qsizetype count = 0;
};
using StoredGroups = QList<QList<StoredContour>>;

// The text raised on the reader for a point whose "x" or "y" is no number.
QString pointError();

// "x" and "y", each 0 when missing, malformed, not finite or beyond the coordinate bound.
QPointF readPosition(const QXmlStreamAttributes &a);

// "contourGroups": groups of contours of points, written in order with their "index"
// attributes, read back by order alone. With `packLong`, a contour of more than kPackFrom
// points is written as one "contour" element whose text holds all its points, packed (a 3D
// shape's layers hold millions of points: as one element each they made projects of hundreds
// of megabytes that took long to read).
constexpr qsizetype kPackFrom = 256;
// A writer's device that has long contours packed later, off the writing thread: write leaves the
// text of each packed contour empty and hands the device a value copy of its points where the
// text belongs (the end of what the device holds then).
class PackingLater
{
public:
    virtual void packLater(const QList<QPointF> &points) = 0;

protected:
    ~PackingLater() = default;
};
void write(QXmlStreamWriter *xml, const Groups &groups, bool packLong = false);
// Reader on the start of "contourGroups", left on its end. Only the elements present are read;
// a non-finite or out-of-range coordinate reads as 0. False, with pointError() raised on the
// reader, for a point whose "x" or "y" is missing or not a number, or a packed contour that
// does not unpack to the points it announces. The points are charged to the open's budget
// before they are unpacked: past it, groups stays empty and held (when given) keeps the contours
// as stored.
bool read(QXmlStreamReader *xml, Groups &groups, StoredGroups *held = nullptr);
// "contourGroups" of contours as read.
void write(QXmlStreamWriter *xml, const StoredGroups &groups);

// The points of a packed contour: coordinates in thousandths of a scene unit, each point as the
// zigzag varint differences of x and y from the point before, compressed. Empty for no points.
QByteArray packPoints(const QList<QPointF> &points);
// False when the data does not hold exactly `count` points.
bool unpackPoints(const QByteArray &packed, qsizetype count, QList<QPointF> *points);
// The text of a packed contour's element: packPoints in base64.
QByteArray packedText(const QList<QPointF> &points);

} // namespace ImageElementXml
