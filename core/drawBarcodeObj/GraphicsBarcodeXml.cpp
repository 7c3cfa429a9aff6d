/*
 * Writes a barcode's record as XML attributes and child blocks and reads it back in the same
 * order, plain attributes first.
 */
#include "drawBarcodeObj/GraphicsBarcode.h"

#include "drawBarcodeObj/CodeRecordXml.h"

void GraphicsBarcode::writeParam(QXmlStreamWriter *xml) const
{
    using namespace CodeShapeSupport;
    const s_barCodeParam &p = *m_pParam;
    writeLeadAttributes(xml, p);
    xml->writeAttribute(QStringLiteral("bartype"), QString::number(p.bartype));
    writeSizeAttributes(xml, p);
    writeRulesAndCaption(xml, p.textRule, p.textParam);
}

void GraphicsBarcode::readParam(QXmlStreamReader *xml)
{
    using namespace CodeShapeSupport;
    s_barCodeParam &p = m_barParam;
    readLeadAttributes(xml, p);
    p.bartype = integer(xml, "bartype");
    readSizeAttributes(xml, p);
    // A fresh rule record, so nothing of a rule held before the read survives in it.
    p.textRule = s_textRule();
    readRulesAndCaption(xml, p.textRule, p.textParam, &m_netCounts);
}
