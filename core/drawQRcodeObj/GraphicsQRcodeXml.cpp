#include "drawQRcodeObj/GraphicsQRcode.h"

#include "drawBarcodeObj/CodeCaption.h"
#include "drawBarcodeObj/CodeShapeSupport.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

using namespace CodeShapeSupport;

bool GraphicsQRcode::saveToXml(QXmlStreamWriter *xml)
{
    const qrCodeParam &p = *m_pParam;
    xml->writeStartElement(QStringLiteral("qrcode"));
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
    xml->writeAttribute(QStringLiteral("version"), QString::number(p.version));
    xml->writeAttribute(QStringLiteral("level"), QString::number(p.level));
    xml->writeAttribute(QStringLiteral("width"), xmlReal(p.width));
    xml->writeAttribute(QStringLiteral("height"), xmlReal(p.height));
    xml->writeAttribute(QStringLiteral("LRWidth"), xmlReal(p.LRWidth));
    xml->writeAttribute(QStringLiteral("TBWidth"), xmlReal(p.TBWidth));
    xml->writeAttribute(QStringLiteral("bothWhite"), xmlReal(p.bothWhite));
    xml->writeAttribute(QStringLiteral("reverse"), xmlFlag(p.reverse));
    xml->writeAttribute(QStringLiteral("bGS1"), xmlFlag(p.bGS1));
    xml->writeAttribute(QStringLiteral("header"), p.header);
    writeRulesAndCaption(xml, p.textRule, p.textParam);
    xml->writeEndElement();
    writeFillBlock(xml, FillForm::Full);
    xml->writeEndElement();
    return true;
}

void GraphicsQRcode::readParam(QXmlStreamReader *xml)
{
    qrCodeParam &p = m_codeParam;
    p.text = text(xml, "text");
    p.type = integer(xml, "type");
    p.version = integer(xml, "version");
    p.level = integer(xml, "level");
    p.width = real(xml, "width");
    p.height = real(xml, "height");
    p.LRWidth = real(xml, "LRWidth");
    p.TBWidth = real(xml, "TBWidth");
    p.bothWhite = real(xml, "bothWhite");
    p.reverse = real(xml, "reverse") != 0;
    p.bGS1 = flag(xml, "bGS1");
    p.header = text(xml, "header");
    p.textRule = s_textRule();
    readRulesAndCaption(xml, p.textRule, p.textParam, &m_netCounts);
}

void GraphicsQRcode::setFilePTextParam()
{
    m_pParam = &m_codeParam;
    m_width = m_codeParam.width;
    m_height = m_codeParam.height;
    CodeCaption::resolveFontPaths(m_codeParam.textParam);
    genItemByParam();
}
