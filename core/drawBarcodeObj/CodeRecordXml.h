#pragma once

#include "drawBarcodeObj/CodeShapeSupport.h"
#include "drawobj/GraphicsBaseShape.h"
#include "project/StoredText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

// The attributes of "param" that the barcode and the QR code records share, each group in the
// order the element carries it: text and type lead, size, quiet zones and reverse follow the
// kind's own attributes.
namespace CodeShapeSupport {

template<class Record>
void writeLeadAttributes(QXmlStreamWriter *xml, const Record &p)
{
    StoredText::write(xml, QStringLiteral("text"), p.text);
    xml->writeAttribute(QStringLiteral("type"), QString::number(p.type));
}

template<class Record>
void writeSizeAttributes(QXmlStreamWriter *xml, const Record &p)
{
    xml->writeAttribute(QStringLiteral("width"), GraphicsBaseShape::xmlReal(p.width));
    xml->writeAttribute(QStringLiteral("height"), GraphicsBaseShape::xmlReal(p.height));
    xml->writeAttribute(QStringLiteral("LRWidth"), GraphicsBaseShape::xmlReal(p.LRWidth));
    xml->writeAttribute(QStringLiteral("TBWidth"), GraphicsBaseShape::xmlReal(p.TBWidth));
    xml->writeAttribute(QStringLiteral("bothWhite"), GraphicsBaseShape::xmlReal(p.bothWhite));
    xml->writeAttribute(QStringLiteral("reverse"), GraphicsBaseShape::xmlFlag(p.reverse));
}

template<class Record>
void readLeadAttributes(const QXmlStreamReader *xml, Record &p)
{
    p.text = text(xml, "text");
    p.type = integer(xml, "type");
}

template<class Record>
void readSizeAttributes(const QXmlStreamReader *xml, Record &p)
{
    p.width = real(xml, "width");
    p.height = real(xml, "height");
    p.LRWidth = real(xml, "LRWidth");
    p.TBWidth = real(xml, "TBWidth");
    p.bothWhite = real(xml, "bothWhite");
    p.reverse = real(xml, "reverse") != 0;
}

} // namespace CodeShapeSupport
