/*
 * Saves a 3D shape as an XML element and restores it from one. Saving writes the attributes while
 * the start tag is open, then a child block with the size and the layers; loading takes the same
 * parts in that order, because the stream reader only moves forward. Loading first fills in the
 * stored values and only then generates the derived geometry from them, so a failed read returns
 * false before that geometry is built.
 */
#include "draw3DObj/Graphics3DShape.h"
#include "drawImgObj/ImageElementXml.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

// The "model3D" element: the input layers and five of the six 3D parameters. Layers of more than
// a few hundred points are stored packed, one element each; smaller ones point by point. The
// processed layers are rebuilt on reading; the spacing list and the time estimate are not stored.

void Graphics3DShape::writeBaseAttributes(QXmlStreamWriter *xml)
{
    // QXmlStreamWriter takes attributes only straight after a start element, so all of these must
    // be written before the first child block.
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
    xml->writeAttribute(QStringLiteral("refractive"), xmlReal(m_3DParam.refractive));
    xml->writeAttribute(QStringLiteral("scale3D"), xmlReal(m_3DParam.scale3D));
    xml->writeAttribute(QStringLiteral("slice_space"), xmlReal(m_3DParam.slice_space));
    xml->writeAttribute(QStringLiteral("step_deep"), QString::number(m_3DParam.step_deep));
    xml->writeAttribute(QStringLiteral("zheight"), xmlReal(m_3DParam.zheight));
}

void Graphics3DShape::readBaseAttributes(QXmlStreamReader *xml)
{
    readMarkAttributes(xml, true);
    // The reader's attributes belong to the element it stands on: they have to be fetched before
    // anything moves it on to the children.
    const QXmlStreamAttributes a = xml->attributes();
    // Lenient: a missing, malformed or non-finite value reads as 0.
    m_3DParam.refractive = xmlToReal(a, QStringLiteral("refractive"));
    m_3DParam.scale3D = xmlToReal(a, QStringLiteral("scale3D"));
    m_3DParam.slice_space = xmlToReal(a, QStringLiteral("slice_space"));
    m_3DParam.step_deep = xmlToInt(a, QStringLiteral("step_deep"));
    m_3DParam.zheight = xmlToReal(a, QStringLiteral("zheight"));
    setPos(ImageElementXml::readPosition(xml->attributes()));
}

bool Graphics3DShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("model3D"));
    writeBaseAttributes(xml);
    saveTransAttributes(xml);

    writeChildBlocks(xml, [&] {
        xml->writeAttribute(QStringLiteral("width"), xmlReal(m_width));
        xml->writeAttribute(QStringLiteral("height"), xmlReal(m_height));
        // Contours held back by a load take precedence: while there are any, they are what is
        // saved, and m_contourGroups is not written.
        if (m_heldContours.isEmpty())
            ImageElementXml::write(xml, m_contourGroups, true);
        else
            ImageElementXml::write(xml, m_heldContours);
    });
    xml->writeEndElement();
    return true;
}

bool Graphics3DShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    if (!loadTransAttributes(xml))
        return false;
    const bool read = readChildBlocks(xml, [&] {
        const QXmlStreamAttributes a = xml->attributes();
        // Negative sizes and sizes above kMaxFileCoordinate become 0 instead of failing the load,
        // so width="-5" gives 0.
        const auto size = [&a](const char *n) {
            const double v = xmlToReal(a, QLatin1String(n));
            return v >= 0 && v <= kMaxFileCoordinate ? v : 0.0;
        };
        m_width = size("width");
        m_height = size("height");
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("contourGroups")) {
                // Skipping moves the reader to the end of the unknown element; otherwise the loop
                // would go on to its children instead of its next sibling.
                xml->skipCurrentElement();
                continue;
            }
            if (!ImageElementXml::read(xml, m_contourGroups, &m_heldContours)) {
                refuseLoad(ImageElementXml::pointError());
                return false;
            }
            m_pastBudget = !m_heldContours.isEmpty();
        }
        return true;
    });
    if (!read)
        return false;
    // The parameters and layers must both be in place here, since genItemByParam works from them.
    // The handles are updated last, once the geometry exists.
    if (!buildLoadedGeometry([this] { genItemByParam(); }))
        return false;
    updatehandles();
    return true;
}
