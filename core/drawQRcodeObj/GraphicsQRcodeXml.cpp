/*
 * Writes the QR code's parameters as XML attributes and reads them back under the same names, the
 * shared ones through CodeShapeSupport helpers. Both directions go through the fields in the same
 * sequence, so a field added to one belongs at the same place in the other.
 */
#include "drawQRcodeObj/GraphicsQRcode.h"

#include "drawBarcodeObj/CodeRecordXml.h"

void GraphicsQRcode::writeParam(QXmlStreamWriter *xml) const
{
    using namespace CodeShapeSupport;
    const qrCodeParam &p = *m_pParam;
    writeLeadAttributes(xml, p);
    xml->writeAttribute(QStringLiteral("version"), QString::number(p.version));
    xml->writeAttribute(QStringLiteral("level"), QString::number(p.level));
    writeSizeAttributes(xml, p);
    xml->writeAttribute(QStringLiteral("bGS1"), xmlFlag(p.bGS1));
    StoredText::write(xml, QStringLiteral("header"), p.header);
    writeRulesAndCaption(xml, p.textRule, p.textParam);
}

void GraphicsQRcode::readParam(QXmlStreamReader *xml)
{
    using namespace CodeShapeSupport;
    qrCodeParam &p = m_codeParam;
    readLeadAttributes(xml, p);
    p.version = integer(xml, "version");
    p.level = integer(xml, "level");
    readSizeAttributes(xml, p);
    p.bGS1 = flag(xml, "bGS1");
    p.header = text(xml, "header");
    // Starts from a fresh rule, so that rules left from earlier use of this object are not the
    // starting point of the read.
    p.textRule = s_textRule();
    readRulesAndCaption(xml, p.textRule, p.textParam, &m_netCounts);
}
