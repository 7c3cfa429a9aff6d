/*
 * Writes a raster picture with its settings, polygons and crop path, and restores it on load.
 * Attributes of the element come first, child blocks follow in whatever order the file has them,
 * and the geometry is built last, because that step reads the picture and already needs the path,
 * border and tone settings. The small readers at the top turn text into values that the loops and
 * members can take. Where a list is stored with a count, the count serves only as an upper limit
 * for reading.
 */
#include "drawImgObj/GraphicsImgShape.h"
#include "records/MarkLimits.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

// The "img" element. Reading is lenient: a missing, malformed or non-finite value reads as 0 (or
// false, or empty); a broken transform, an oversized array or a marking value beyond its bound
// refuses the element.

namespace {

// Builds indexed names counted from 0: "x" and 3 give "x3".
QString numbered(const char *name, qsizetype i)
{
    return QLatin1String(name) + QString::number(i);
}

double real(const QXmlStreamAttributes &a, const char *name)
{
    return GraphicsBaseShape::xmlToReal(a, QLatin1String(name));
}

int integer(const QXmlStreamAttributes &a, const char *name)
{
    return GraphicsBaseShape::xmlToInt(a, QLatin1String(name));
}

// Text that is negative or not a number gives 0, as does a value too large for 32 bits.
uint unsignedValue(const QXmlStreamAttributes &a, const char *name)
{
    bool ok = false;
    const uint v = a.value(QLatin1String(name)).toUInt(&ok);
    return ok ? v : 0;
}

double coordinate(const QXmlStreamAttributes &a, const QString &name)
{
    const double v = GraphicsBaseShape::xmlToReal(a, name);
    // Written so that a NaN fails the comparison and becomes 0 along with values too far out on
    // either side.
    return std::fabs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
}

// Counts in a file never size anything: the elements present are read, at most this many.
int count(const QXmlStreamAttributes &a, const char *name)
{
    // A negative count becomes 0, so the loops that use it read nothing.
    return qMax(0, integer(a, name));
}

} // namespace

// Has to run directly after the start tag is written and before any child element, as the writer
// accepts attributes only there.
void GraphicsImgShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    writePlacementAttributes(xml);
    xml->writeAttribute(QStringLiteral("DPI"), xmlReal(m_param.dpi));
    xml->writeAttribute(QStringLiteral("SPEED"), xmlReal(m_param.speed));
    xml->writeAttribute(QStringLiteral("DDELAY"), xmlReal(m_param.ddelay));
    xml->writeAttribute(QStringLiteral("REPEAT"), xmlReal(m_param.repeat));
    xml->writeAttribute(QStringLiteral("POWER_MAX"), xmlReal(m_param.powerMax));
    xml->writeAttribute(QStringLiteral("POWER_MIN"), xmlReal(m_param.powerMin));
    xml->writeAttribute(QStringLiteral("BLUE_LIGHT"), QString::number(m_param.light));
    xml->writeAttribute(QStringLiteral("PLUSE"), xmlReal(m_param.pluse));
    xml->writeAttribute(QStringLiteral("MSPEED"), xmlReal(m_param.mspeed));
    xml->writeAttribute(QStringLiteral("FREQ"), xmlReal(m_param.freq));
    // The spellings BPARTION, PARTION_SIZE and BORER_TYPE belong to the file format:
    // readBaseAttributes looks them up in this form, and a name changed on one side only would
    // read back as 0.
    xml->writeAttribute(QStringLiteral("BPARTION"), xmlFlag(m_imgParam.bPartition));
    xml->writeAttribute(QStringLiteral("PARTION_SIZE"), xmlReal(m_imgParam.partitionSize));
    xml->writeAttribute(QStringLiteral("BLAMINATION"), xmlFlag(m_imgParam.bLamination));
    xml->writeAttribute(QStringLiteral("LAMINATION_SIZE"), QString::number(m_imgParam.laminationSize));
    xml->writeAttribute(QStringLiteral("BORDER"), xmlFlag(m_imgParam.bBorder));
    xml->writeAttribute(QStringLiteral("BORER_TYPE"), xmlFlag(m_imgParam.borderType));
    xml->writeAttribute(QStringLiteral("BORDER_SIZE"), xmlReal(m_imgParam.borderSize));
    xml->writeAttribute(QStringLiteral("STEP_DEEP"), QString::number(m_imgParam.stepDeep));
    xml->writeAttribute(QStringLiteral("STEP_ANGLE"), QString::number(m_imgParam.stepAngle));
    xml->writeAttribute(QStringLiteral("LAMINATION_TIMES"), QString::number(m_imgParam.laminationTimes));
}

void GraphicsImgShape::readBaseAttributes(QXmlStreamReader *xml)
{
    // Held as a copy, so the values stay available however the reader is used in between.
    const QXmlStreamAttributes a = xml->attributes();
    const double x = coordinate(a, QStringLiteral("x"));
    const double y = coordinate(a, QStringLiteral("y"));
    // The power is never stored: a loaded shape keeps the record's default.
    readMarkAttributes(xml, true);
    // Read as unsigned, so a negative number counts as false, as a missing one does.
    m_imgParam.bPartition = unsignedValue(a, "BPARTION") != 0;
    m_imgParam.partitionSize = real(a, "PARTION_SIZE");
    m_imgParam.bLamination = unsignedValue(a, "BLAMINATION") != 0;
    {
        // A value past the 32-bit range is no size at all.
        bool ok = false;
        const uint v = a.value(QLatin1String("LAMINATION_SIZE")).toUInt(&ok);
        // 3000000000 fits a uint but would turn negative as qint32, so it is stored as 0.
        m_imgParam.laminationSize = ok && v <= uint(INT_MAX) ? qint32(v) : 0;
    }
    m_imgParam.bBorder = integer(a, "BORDER") != 0;
    m_imgParam.borderType = integer(a, "BORER_TYPE") != 0;
    m_imgParam.borderSize = real(a, "BORDER_SIZE");
    // The Z step and the passes of each layer reach the board: a negative step or passes beyond
    // the bound refuse the element.
    m_imgParam.stepDeep = readLenientInt(xml, QStringLiteral("STEP_DEEP"), 0, std::numeric_limits<int>::max());
    // Signed with no lower bound, so a negative angle is kept, unlike the step and passes beside
    // it.
    m_imgParam.stepAngle = integer(a, "STEP_ANGLE");
    m_imgParam.laminationTimes =
        readLenientInt(xml, QStringLiteral("LAMINATION_TIMES"), 0, MarkLimits::kMaxLaminationTimes);
    setPos(x, y);
}

bool GraphicsImgShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("img"));
    writeBaseAttributes(xml);
    saveTransAttributes(xml);

    writeChildBlocks(xml, [&] {
        // These attributes must all be written before the data element opens, since the first
        // child closes the start tag they belong to.
        xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
        xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
        xml->writeAttribute(QStringLiteral("bReversal"), xmlFlag(m_imgParam.bReversal));
        xml->writeAttribute(QStringLiteral("brightness"), QString::number(m_imgParam.brightness));
        xml->writeAttribute(QStringLiteral("constrast"), xmlReal(m_imgParam.constrast));
        // The cast to uint is undone by the qint32 cast in readParam, so even a negative bound
        // survives: -1 is written as 4294967295 and comes back as -1.
        xml->writeAttribute(QStringLiteral("grayMin"), QString::number(uint(m_imgParam.grayMin)));
        xml->writeAttribute(QStringLiteral("grayMax"), QString::number(uint(m_imgParam.grayMax)));
        xml->writeAttribute(QStringLiteral("imgMode"), QString::number(m_imgParam.imgMode));
        xml->writeAttribute(QStringLiteral("bKeepTransparency"), xmlFlag(m_imgParam.bKeepTransparency));
        xml->writeAttribute(QStringLiteral("imgPath"), m_imgPath);
        xml->writeStartElement(QStringLiteral("data"));
        // readParam reads no more polygons than this number, so it has to match the list written
        // next.
        xml->writeAttribute(QStringLiteral("len"), QString::number(m_polygons.size()));
        writePolygonTables(xml, m_polygons);
        xml->writeEndElement();
    });

    xml->writeStartElement(QStringLiteral("cropPainterPath"));
    // Curves are flattened into line segments here, so a curved crop path reopens as a polygon
    // with many points.
    const QList<QPolygonF> subPaths = m_cropPath.toSubpathPolygons(QTransform());
    xml->writeAttribute(QStringLiteral("subPaths"), QString::number(subPaths.size()));
    for (const QPolygonF &poly : subPaths) {
        xml->writeStartElement(QStringLiteral("SubPath"));
        // As with subPaths above, readCropPath stops taking points at this count.
        xml->writeAttribute(QStringLiteral("pointCount"), QString::number(poly.size()));
        for (const QPointF &pt : poly) {
            xml->writeStartElement(QStringLiteral("Point"));
            xml->writeAttribute(QStringLiteral("x"), xmlReal(pt.x()));
            xml->writeAttribute(QStringLiteral("y"), xmlReal(pt.y()));
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();

    xml->writeEndElement();
    return true;
}

// Takes the picture settings and polygons but does not open the picture: setFilePTextParam does
// that once the whole element is read. The attributes must be fetched before the loop moves the
// reader on to the children.
void GraphicsImgShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    // A negative size becomes 0.
    m_width = qMax(0.0, coordinate(a, QStringLiteral("width")));
    m_height = qMax(0.0, coordinate(a, QStringLiteral("height")));
    m_imgParam.bReversal = integer(a, "bReversal") != 0;
    m_imgParam.brightness = integer(a, "brightness");
    m_imgParam.constrast = real(a, "constrast");
    m_imgParam.grayMin = qint32(unsignedValue(a, "grayMin"));
    m_imgParam.grayMax = qint32(unsignedValue(a, "grayMax"));
    m_imgParam.imgMode = integer(a, "imgMode");
    const QStringView keep = a.value(QLatin1String("bKeepTransparency"));
    // An absent or empty flag means keep the transparency, unlike the other flags, where absence
    // means false; only an explicit 0 turns it off.
    m_imgParam.bKeepTransparency = keep.isEmpty() || integer(a, "bKeepTransparency") != 0;
    m_imgPath = a.value(QLatin1String("imgPath")).toString();

    // Emptied so that polygons from this element do not join those already in the shape.
    m_polygons.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("data")) {
            xml->skipCurrentElement();
            continue;
        }
        const int len = count(xml->attributes(), "len");
        int i = 0;
        while (xml->readNextStartElement()) {
            // A polygon is taken only if its name matches its position: data0 first, data1 second.
            // Each child advances i, matching or not, so with a foreign element between them data1
            // stands at position 2 and is passed over.
            if (i < len && xml->name() == numbered("data", i)) {
                const QXmlStreamAttributes pa = xml->attributes();
                const int points = count(pa, "len");
                QPolygonF poly;
                for (int j = 0; j < points; ++j) {
                    const QString xn = numbered("x", j), yn = numbered("y", j);
                    // Ends the loop at the real end of the data: a stated len of a million with
                    // three points present stops at j = 3. If only one of the pair is missing, the
                    // point is kept with 0 for that coordinate.
                    if (!pa.hasAttribute(xn) && !pa.hasAttribute(yn))
                        break; // only the points present
                    poly.append(QPointF(coordinate(pa, xn), coordinate(pa, yn)));
                }
                // A polygon without points is added too, so later ones keep their index.
                m_polygons.append(poly);
            }
            ++i;
            // Needed after a match as well, to move past the element's end tag before looking for
            // its next sibling.
            xml->skipCurrentElement();
        }
    }
}

// Replaces the crop path with the sub-paths in the file, at most as many as subPaths states: with
// a count of 2 and three SubPath elements, the third is skipped. Other elements are skipped
// without being counted.
void GraphicsImgShape::readCropPath(QXmlStreamReader *xml)
{
    m_cropPath = QPainterPath();
    const int subPaths = count(xml->attributes(), "subPaths");
    int read = 0;
    while (xml->readNextStartElement()) {
        if (read >= subPaths || xml->name() != QLatin1String("SubPath")) {
            if (xml->name() == QLatin1String("SubPath"))
                ++read;
            xml->skipCurrentElement();
            continue;
        }
        ++read;
        const int points = count(xml->attributes(), "pointCount");
        QPolygonF poly;
        int seen = 0;
        // Runs to the end tag of the SubPath even after enough points were read, so the outer loop
        // continues with the next sibling.
        while (xml->readNextStartElement()) {
            if (seen < points && xml->name() == QLatin1String("Point")) {
                const QXmlStreamAttributes pa = xml->attributes();
                poly.append(QPointF(coordinate(pa, QStringLiteral("x")), coordinate(pa, QStringLiteral("y"))));
                ++seen;
            }
            xml->skipCurrentElement();
        }
        // Each polygon starts a sub-path of its own; one without points adds nothing.
        if (!poly.isEmpty())
            m_cropPath.addPolygon(poly);
    }
}

// Reads everything into members first and touches the picture only in buildLoadedGeometry. A
// refused transform or a failed build returns false, with the members read until then left in
// place.
bool GraphicsImgShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    if (!loadTransAttributes(xml))
        return false;
    // The blocks may come in any order, and unknown ones are skipped whole. If a block appears
    // twice, the later values of its attributes replace the earlier ones.
    while (xml->readNextStartElement()) {
        const QStringView name = xml->name();
        if (name == QLatin1String("property")) {
            const QXmlStreamAttributes a = xml->attributes();
            auto angle = [&](const char *n) {
                const double v = real(a, n);
                // An angle that is NaN or beyond the bound counts as no rotation or shear.
                return std::fabs(v) <= kMaxFileAngle ? v : 0.0;
            };
            m_rotate = angle("m_rotate");
            m_shear = angle("m_shear");
            m_bVmirror = integer(a, "m_bVmirror") != 0;
            m_bHmirror = integer(a, "m_bHmirror") != 0;
            m_bPrint = integer(a, "m_bPrint") != 0;
            m_bInterval = integer(a, "m_bInterval") != 0;
            m_iInterval = integer(a, "m_iInterval");
            const QString layer = a.value(QLatin1String("m_indexlayer")).toString();
            // Layer numbers start at 1 here, so a missing layer or "0" becomes "1".
            m_indexlayer = (layer.isEmpty() || layer == QLatin1String("0")) ? QStringLiteral("1") : layer;
            m_dx = coordinate(a, QStringLiteral("m_dx"));
            m_dy = coordinate(a, QStringLiteral("m_dy"));
            xml->skipCurrentElement();
        } else if (name == QLatin1String("fill")) {
            readFillBlock(xml, FillForm::Full);
        } else if (name == QLatin1String("array")) {
            readArrayBlock(xml);
        } else if (name == QLatin1String("param")) {
            readParam(xml);
        } else if (name == QLatin1String("cropPainterPath")) {
            readCropPath(xml);
        } else {
            xml->skipCurrentElement();
        }
    }
    // Kept aside because the size members are overwritten while the geometry is built:
    // takeImageSize sets them from the picture's pixels. With a saved 300 x 200 and a readable
    // picture of 640 x 480, the picture's size is what it stores.
    const double savedW = m_width, savedH = m_height;
    if (!buildLoadedGeometry([this] { setFilePTextParam(); }))
        return false;
    if (m_image.isNull()) {
        // The picture was not in the project: the shape keeps the size it was saved with.
        m_width = savedW;
        m_height = savedH;
    }
    updatehandles();
    return true;
}
