/*
 * Saves a colour picture shape as XML and rebuilds it from there. In both directions the element's
 * own attributes come first and its child blocks second, because the stream gives access to
 * attributes only at the start tag. Regions change container type on the way, through toLists when
 * saving and toVectors when reading. Geometry is built last, once size, path, regions and colour
 * numbers are known, and a failure at any stage makes loadFromXml return false with the members
 * read so far left as they are.
 */
#include "drawImgObj/ImageElementXml.h"
#include "drawImgObj/GraphicsColorImgShape.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

// The "ColorImg" element: marking parameters, transform, properties, array, fill, and the colour
// regions with their colour numbers, so that a project reopens without extracting them again.

namespace {

// Keeps the nesting of group, contour and point and the order at each level, since the colour
// numbers refer to regions by index. toVectors does the reverse under the same rule.
ImageElementXml::Groups toLists(const GraphicsColorImgShape::Groups &groups)
{
    ImageElementXml::Groups out;
    out.reserve(qsizetype(groups.size()));
    for (const auto &group : groups) {
        QList<QList<QPointF>> g;
        g.reserve(qsizetype(group.size()));
        for (const auto &contour : group)
            g.append(QList<QPointF>(contour.begin(), contour.end()));
        out.append(g);
    }
    return out;
}

GraphicsColorImgShape::Groups toVectors(const ImageElementXml::Groups &groups)
{
    GraphicsColorImgShape::Groups out;
    out.reserve(size_t(groups.size()));
    for (const auto &group : groups) {
        ExtractOutlineFromColor::Group g;
        g.reserve(size_t(group.size()));
        for (const auto &contour : group)
            g.emplace_back(contour.begin(), contour.end());
        out.push_back(std::move(g));
    }
    return out;
}

double size(const QXmlStreamAttributes &a, const char *name)
{
    const double v = GraphicsBaseShape::xmlToReal(a, QLatin1String(name));
    // A NaN fails both comparisons, so it ends as 0 just like a negative or oversized value.
    return v >= 0 && v <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
}

} // namespace

void GraphicsColorImgShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
}

void GraphicsColorImgShape::readBaseAttributes(QXmlStreamReader *xml)
{
    readMarkAttributes(xml, true);
    setPos(ImageElementXml::readPosition(xml->attributes()));
    bool ok = false;
    const double blend = xml->attributes().value(QLatin1String("blend")).toDouble(&ok);
    // A missing attribute fails to parse and text such as "inf" parses but is not finite; both
    // fall back to 4.0, the value a new shape starts with.
    setColorBlend(ok && std::isfinite(blend) ? blend : 4.0);
}

bool GraphicsColorImgShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ColorImg"));
    writeBaseAttributes(xml);
    // Seventeen significant digits bring back exactly the same double.
    xml->writeAttribute(QStringLiteral("blend"), QString::number(colorBlend(), 'g', 17));
    saveTransAttributes(xml);

    writeChildBlocks(xml, [&] {
        xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
        xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
        xml->writeAttribute(QStringLiteral("imgPath"), m_imgPath);
        // Held regions take precedence over contourGroups(), so what a load set aside goes back
        // into the file.
        if (m_heldContours.isEmpty())
            ImageElementXml::write(xml, toLists(contourGroups()));
        else
            ImageElementXml::write(xml, m_heldContours);
        xml->writeStartElement(QStringLiteral("colorNumbers"));
        for (int n : colorNumbers()) {
            xml->writeStartElement(QStringLiteral("colorNum"));
            xml->writeAttribute(QStringLiteral("value"), QString::number(n));
            xml->writeEndElement();
        }
        xml->writeEndElement();
    });
    xml->writeEndElement();
    return true;
}

bool GraphicsColorImgShape::readParam(QXmlStreamReader *xml)
{
    const QXmlStreamAttributes a = xml->attributes();
    m_width = size(a, "width");
    m_height = size(a, "height");
    m_imgPath = a.value(QLatin1String("imgPath")).toString();
    // Each branch has to consume its child up to the end tag; otherwise the next
    // readNextStartElement would step into that child or end the loop early.
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("contourGroups")) {
            ImageElementXml::Groups groups;
            if (!ImageElementXml::read(xml, groups, &m_heldContours)) {
                refuseLoad(ImageElementXml::pointError());
                return false;
            }
            m_pastBudget = !m_heldContours.isEmpty();
            setContourGroups(toVectors(groups));
        } else if (xml->name() == QLatin1String("colorNumbers")) {
            QList<int> numbers;
            while (xml->readNextStartElement()) {
                if (xml->name() == QLatin1String("colorNum")) {
                    bool ok = false;
                    const int v = xml->attributes().value(QLatin1String("value")).toInt(&ok);
                    // One unreadable number refuses the whole element instead of becoming a
                    // default: dropping or replacing it would shift or falsify the indexes after
                    // it.
                    if (!ok) {
                        const QString error = QCoreApplication::translate("GraphicsColorImgShape", "colorNum 数值解析错误");
                        xml->raiseError(error);
                        refuseLoad(error);
                        return false;
                    }
                    numbers.append(v);
                }
                xml->skipCurrentElement();
            }
            setColorNumbers(numbers);
        } else {
            xml->skipCurrentElement();
        }
    }
    return true;
}

bool GraphicsColorImgShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    if (!loadTransAttributes(xml))
        return false;
    if (!readChildBlocks(xml, [&] { return readParam(xml); }))
        return false;
    // Copied before the geometry is built, so the fallback below does not depend on what happens
    // to m_width and m_height in between.
    const double savedW = m_width, savedH = m_height;
    if (!buildLoadedGeometry([this, savedW, savedH] {
            setFilePTextParam();
            if (m_image.isNull() && savedW > 0 && savedH > 0) {
                // The picture was not in the project: the outline keeps the size it was saved with.
                QPainterPath outline;
                // Centred on the item's origin: a saved size of 200 x 100 gives a rectangle from
                // (-100, -50) to (100, 50).
                outline.addRect(-savedW / 2, -savedH / 2, savedW, savedH);
                createItem(outline);
                refreshItem();
            }
        }))
        return false;
    updatehandles();
    return true;
}
