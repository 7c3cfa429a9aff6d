/*
 * Writes and reads the contourGroups element, holding a contour either as point elements or as one
 * packed text. Packing rounds coordinates to whole steps, stores the differences from the point
 * before as variable-length integers, then compresses them and encodes them in base64; unpacking
 * reverses this and checks sizes on the way. Reading has two passes: the whole element is taken in
 * as stored, and packed contours are expanded only afterwards. If the caller supplies held, the
 * points are charged to the load budget in between, and a refused charge hands back the stored
 * form, which can be written again without unpacking.
 */
#include "drawImgObj/ImageElementXml.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/LoadBudget.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace ImageElementXml {

QString pointError()
{
    return QCoreApplication::translate("ImageElementXml", "点坐标解析错误");
}

QPointF readPosition(const QXmlStreamAttributes &a)
{
    const auto coordinate = [&a](const char *name) {
        const double v = GraphicsBaseShape::xmlToReal(a, QLatin1String(name));
        // NaN and infinity fail this comparison too, so they become 0 without a test of their own.
        return std::fabs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
    };
    return QPointF(coordinate("x"), coordinate("y"));
}

namespace {

constexpr double kPackQuantum = 1000.0; // steps per scene unit
// A packed contour must not unpack to much more than a file of point elements would hold:
// a few bytes of a damaged or hostile file must not claim gigabytes.
constexpr qsizetype kMostExpansion = 64;
// This is 268,435,456 points. The cap also keeps 20 * count in unpackPoints, about 5.4 billion,
// far inside a 64-bit qsizetype.
constexpr qsizetype kMostPackedPoints = qsizetype(1) << 28;

// Zigzag moves the sign into the lowest bit, so small differences of either sign stay short: 0,
// -1, 1, -2 become 0, 1, 2, 3. Seven bits then go into each byte, lowest first, with the top bit
// set while more follow: 300 becomes 600 and is written as the bytes D8 04.
void appendPackVarint(QByteArray &out, qint64 value)
{
    quint64 z = (quint64(value) << 1) ^ quint64(value >> 63);
    while (z >= 0x80) {
        out.append(char(quint8(z) | 0x80));
        z >>= 7;
    }
    out.append(char(quint8(z)));
}

// Moves at past one number and sets value only on success. It fails when the data ends inside a
// number, or when a tenth byte still announces another, since ten groups of seven bits already
// cover 64.
bool takePackVarint(const char *&at, const char *end, qint64 *value)
{
    quint64 z = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at == end)
            return false;
        const quint8 b = quint8(*at++);
        z |= quint64(b & 0x7f) << shift;
        if (!(b & 0x80)) {
            *value = qint64(z >> 1) ^ -qint64(z & 1);
            return true;
        }
    }
    return false;
}

qint64 packSteps(double v)
{
    // A value out of range is clamped to the bound here, whereas the readers turn it into 0. Only
    // NaN and infinity become 0 when packing.
    const double bounded = std::isfinite(v) ? std::clamp(v, -GraphicsItem::kMaxFileCoordinate, GraphicsItem::kMaxFileCoordinate) : 0.0;
    return qint64(std::llround(bounded * kPackQuantum));
}

} // namespace

QByteArray packPoints(const QList<QPointF> &points)
{
    if (points.isEmpty())
        return {};
    QByteArray raw;
    raw.reserve(points.size() * 4);
    // Differences are taken between rounded steps, not between the doubles, so rounding errors do
    // not add up along the contour. The points (1, 2) and (1.5, 2) give 1000, 2000, 500, 0.
    qint64 x = 0, y = 0;
    for (const QPointF &p : points) {
        const qint64 px = packSteps(p.x()), py = packSteps(p.y());
        appendPackVarint(raw, px - x);
        appendPackVarint(raw, py - y);
        x = px;
        y = py;
    }
    return qCompress(raw, 6);
}

// After a failure points may still hold the part read so far, so the result has to be checked
// before the list is used.
bool unpackPoints(const QByteArray &packed, qsizetype count, QList<QPointF> *points)
{
    points->clear();
    if (count == 0)
        return packed.isEmpty();
    if (count < 0 || count > kMostPackedPoints || packed.size() < 4)
        return false;
    // qCompress puts the unpacked size first, big-endian.
    const qsizetype announced = (qsizetype(quint8(packed[0])) << 24) | (qsizetype(quint8(packed[1])) << 16)
        | (qsizetype(quint8(packed[2])) << 8) | qsizetype(quint8(packed[3]));
    // A point is two numbers of one to ten bytes each, so 1000 points need 2000 to 20000 raw
    // bytes. The last test ties the announced size to the compressed one: 100 packed bytes may
    // announce at most 10496. All this happens before qUncompress is asked to make the output.
    if (announced < 2 * count || announced > 20 * count || announced > kMostExpansion * packed.size() + 4096)
        return false;
    const QByteArray raw = qUncompress(packed);
    if (raw.size() != announced)
        return false;
    points->reserve(count);
    const char *at = raw.constData();
    const char *const end = at + raw.size();
    qint64 x = 0, y = 0;
    for (qsizetype i = 0; i < count; ++i) {
        qint64 dx = 0, dy = 0;
        if (!takePackVarint(at, end, &dx) || !takePackVarint(at, end, &dy))
            return false;
        x += dx;
        y += dy;
        const double fx = double(x) / kPackQuantum, fy = double(y) / kPackQuantum;
        if (!(std::fabs(fx) <= GraphicsItem::kMaxFileCoordinate) || !(std::fabs(fy) <= GraphicsItem::kMaxFileCoordinate))
            return false;
        points->append(QPointF(fx, fy));
    }
    // Bytes left over mean that the count and the data disagree, which is a failure as well.
    return at == end;
}

namespace {

void writePoints(QXmlStreamWriter *xml, const QList<QPointF> &contour)
{
    for (qsizetype p = 0; p < contour.size(); ++p) {
        xml->writeStartElement(QStringLiteral("point"));
        xml->writeAttribute(QStringLiteral("index"), QString::number(p));
        xml->writeAttribute(QStringLiteral("x"), GraphicsBaseShape::xmlReal(contour.at(p).x()));
        xml->writeAttribute(QStringLiteral("y"), GraphicsBaseShape::xmlReal(contour.at(p).y()));
        xml->writeEndElement();
    }
}

void writePacked(QXmlStreamWriter *xml, qsizetype count, const QByteArray &packed)
{
    xml->writeAttribute(QStringLiteral("count"), QString::number(count));
    xml->writeAttribute(QStringLiteral("packed"), QStringLiteral("qz1"));
    xml->writeCharacters(QString::fromLatin1(packed.toBase64()));
}

// The groups of contours, each written by contour(c) inside its own element.
template<typename Group, typename Contour>
void writeGroups(QXmlStreamWriter *xml, const QList<Group> &groups, const Contour &contour)
{
    xml->writeStartElement(QStringLiteral("contourGroups"));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        xml->writeStartElement(QStringLiteral("contourGroup"));
        xml->writeAttribute(QStringLiteral("index"), QString::number(g));
        const Group &group = groups.at(g);
        for (qsizetype c = 0; c < group.size(); ++c) {
            xml->writeStartElement(QStringLiteral("contour"));
            xml->writeAttribute(QStringLiteral("index"), QString::number(c));
            // The start tag is still open at this point, so the callback can add the count and
            // packed attributes. Nothing else may be written into the element before it runs.
            contour(group.at(c));
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

} // namespace

QByteArray packedText(const QList<QPointF> &points)
{
    return packPoints(points).toBase64();
}

void write(QXmlStreamWriter *xml, const Groups &groups, bool packLong)
{
    // Null when the device does not pack later; long contours are then packed right here.
    PackingLater *later = packLong ? dynamic_cast<PackingLater *>(xml->device()) : nullptr;
    writeGroups(xml, groups, [xml, packLong, later](const QList<QPointF> &contour) {
        // A contour of 256 points is still written as point elements; one of 257 is packed.
        if (!packLong || contour.size() <= kPackFrom) {
            writePoints(xml, contour);
        } else if (later) {
            xml->writeAttribute(QStringLiteral("count"), QString::number(contour.size()));
            xml->writeAttribute(QStringLiteral("packed"), QStringLiteral("qz1"));
            xml->writeCharacters(QString()); // closes the start tag: the text goes next
            later->packLater(contour);
        } else {
            writePacked(xml, contour.size(), packPoints(contour));
        }
    });
}

void write(QXmlStreamWriter *xml, const StoredGroups &groups)
{
    writeGroups(xml, groups, [xml](const StoredContour &contour) {
        // Packed bytes go out again as they came in, without being unpacked. An empty packed marks
        // a contour kept as points.
        if (contour.packed.isEmpty())
            writePoints(xml, contour.points);
        else
            writePacked(xml, contour.count, contour.packed);
    });
}

namespace {

// A missing or unreadable attribute is a failure that leaves value alone, while a number that is
// not finite or out of range succeeds as 0.
bool coordinate(const QXmlStreamAttributes &a, const char *name, double *value)
{
    bool ok = false;
    const double v = a.value(QLatin1String(name)).toDouble(&ok);
    if (!ok)
        return false;
    *value = std::isfinite(v) && std::fabs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
    return true;
}

} // namespace

// True does not always mean that groups is filled: a caller that passes held must look there too,
// since past the budget the contours are only in held. Without held the budget is not asked and
// everything is unpacked.
bool read(QXmlStreamReader *xml, Groups &groups, StoredGroups *held)
{
    groups.clear();
    // The contours as stored first: what they unpack to is charged before it is made.
    StoredGroups stored;
    qint64 points = 0;
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("contourGroup")) {
            xml->skipCurrentElement();
            continue;
        }
        QList<StoredContour> group;
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("contour")) {
                xml->skipCurrentElement();
                continue;
            }
            StoredContour contour;
            // Copied now, because readElementText moves the reader on and the element's attributes
            // are gone after it.
            const QXmlStreamAttributes contourAttributes = xml->attributes();
            if (contourAttributes.hasAttribute(QLatin1String("packed"))) {
                bool counted = false;
                contour.count = contourAttributes.value(QLatin1String("count")).toLongLong(&counted);
                const bool known = contourAttributes.value(QLatin1String("packed")) == QLatin1String("qz1");
                const QByteArray text = xml->readElementText(QXmlStreamReader::SkipChildElements).toLatin1();
                const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
                // An empty text with a positive count has to be refused here: an empty packed is
                // later taken to mean a contour of point elements, and the announced points would
                // vanish silently.
                if (!known || !counted || !decoded || contour.count < 0 || contour.count > kMostPackedPoints
                    || (contour.count > 0 && decoded.decoded.isEmpty())) {
                    xml->raiseError(pointError());
                    return false;
                }
                contour.packed = *decoded;
                points += contour.count;
                group.append(contour);
                // readElementText has already consumed the contour's end, so nothing is left to
                // skip.
                continue;
            }
            while (xml->readNextStartElement()) {
                if (xml->name() == QLatin1String("point")) {
                    const QXmlStreamAttributes a = xml->attributes();
                    double x = 0, y = 0;
                    if (!coordinate(a, "x", &x) || !coordinate(a, "y", &y)) {
                        xml->raiseError(pointError());
                        return false;
                    }
                    contour.points.append(QPointF(x, y));
                }
                // Steps past the end of a point just read, and past an unknown element with all it
                // contains.
                xml->skipCurrentElement();
            }
            points += contour.points.size();
            group.append(contour);
        }
        stored.append(group);
    }
    // readNextStartElement returns false both at an end tag and on an error, so a truncated file
    // leaves the loops quietly and shows up only here.
    if (xml->hasError())
        return false;
    if (held) {
        held->clear();
        // The charge uses the announced counts. Packed data kept in held has been checked as
        // base64 but not unpacked, so a wrong count inside it is not noticed on this path.
        if (LoadBudget *budget = LoadBudget::current(); budget && !budget->take(LoadBudget::Outlines, points, false)) {
            *held = std::move(stored);
            return true;
        }
    }
    groups.reserve(stored.size());
    for (QList<StoredContour> &group : stored) {
        QList<QList<QPointF>> contours;
        contours.reserve(group.size());
        for (StoredContour &contour : group) {
            // Contours read from point elements keep count 0, and so does an empty packed contour;
            // both just hand over their points. Count 0 with data goes on to unpackPoints, which
            // refuses it.
            if (contour.packed.isEmpty() && contour.count == 0) {
                contours.append(std::move(contour.points));
                continue;
            }
            QList<QPointF> unpacked;
            if (!unpackPoints(contour.packed, contour.count, &unpacked)) {
                // The caller gets no half-filled result when a later contour turns out to be bad.
                groups.clear();
                xml->raiseError(pointError());
                return false;
            }
            // Releases the packed bytes contour by contour, so that both forms of a large shape
            // are not held until the end.
            contour.packed = QByteArray();
            contours.append(std::move(unpacked));
        }
        groups.append(std::move(contours));
    }
    return true;
}

} // namespace ImageElementXml
