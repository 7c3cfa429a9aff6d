#include "drawBarcodeObj/GraphicsBarcode.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace CodeShapeSupport;

bool GraphicsBarcode::saveToXml(QXmlStreamWriter *xml)
{
    const s_barCodeParam &p = *m_pParam;
    xml->writeStartElement(QStringLiteral("barcode"));
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
    saveTransAttributes(xml);
    xml->writeStartElement(QStringLiteral("property"));
    writePropertyAttributes(xml, true);
    xml->writeAttribute(QStringLiteral("m_netCounts"), QString::number(m_netCounts));
    xml->writeEndElement();
    writeArrayBlock(xml);
    xml->writeStartElement(QStringLiteral("param"));
    xml->writeAttribute(QStringLiteral("text"), p.text);
    xml->writeAttribute(QStringLiteral("type"), QString::number(p.type));
    xml->writeAttribute(QStringLiteral("bartype"), QString::number(p.bartype));
    xml->writeAttribute(QStringLiteral("width"), xmlReal(p.width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(p.height));
    xml->writeAttribute(QStringLiteral("LRWidth"), xmlReal(p.LRWidth));
    xml->writeAttribute(QStringLiteral("TBWidth"), xmlReal(p.TBWidth));
    xml->writeAttribute(QStringLiteral("bothWhite"), xmlReal(p.bothWhite));
    xml->writeAttribute(QStringLiteral("reverse"), xmlFlag(p.reverse));
    writeRulesAndCaption(xml, p.textRule, p.textParam);
    xml->writeEndElement();
    writeFillBlock(xml, FillForm::Full);
    xml->writeEndElement();
    return true;
}

void GraphicsBarcode::readParam(QXmlStreamReader *xml)
{
    s_barCodeParam &p = m_barParam;
    p.text = text(xml, "text");
    p.type = integer(xml, "type");
    p.bartype = integer(xml, "bartype");
    p.width = real(xml, "width");
    p.height = real(xml, "height");
    p.LRWidth = real(xml, "LRWidth");
    p.TBWidth = real(xml, "TBWidth");
    p.bothWhite = real(xml, "bothWhite");
    p.reverse = real(xml, "reverse") != 0;
    p.textRule = s_textRule();
    readRulesAndCaption(xml, p.textRule, p.textParam, &m_netCounts);
}

void GraphicsBarcode::setFilePTextParam()
{
    m_pParam = &m_barParam;
    m_width = m_barParam.width;
    m_height = m_barParam.height;
    CodeCaption::resolveFontPaths(m_barParam.textParam);
    genItemByParam();
}
