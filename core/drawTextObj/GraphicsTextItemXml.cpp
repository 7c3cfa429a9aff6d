/*
 * Writes a text item as a "text" element and restores it from one. Placement, mark and transform
 * attributes are handled first, then the text parameters with their rule lists in a child block.
 * On loading, the parameters are read in full before any geometry is built from them, and TrueType
 * arrays then get a further layout pass.
 */
#include "drawTextObj/GraphicsTextItem.h"
#include "project/StoredText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <limits>

namespace {
constexpr double kMaxCoord = GraphicsItem::kMaxFileCoordinate;
constexpr double kMaxAngle = GraphicsItem::kMaxFileAngle;
// A character size far beyond any marking field (scene units or points).
constexpr int kMaxTextSize = 1000000;
}

void GraphicsTextItem::writeBaseAttributes(QXmlStreamWriter *xml)
{
    writePlacementAttributes(xml);
    writeMarkAttributes(xml, false);
}

void GraphicsTextItem::readBaseAttributes(QXmlStreamReader *xml)
{
    readMarkAttributes(xml);
    readPlacementAttributes(xml);
}

bool GraphicsTextItem::saveToXml(QXmlStreamWriter *xml)
{
    const s_textParam &p = m_textParam;
    xml->writeStartElement(QStringLiteral("text"));
    // QXmlStreamWriter takes attributes only straight after a start tag, so both calls must come
    // before the child blocks.
    writeBaseAttributes(xml);
    saveTransAttributes(xml);

    writeChildBlocks(xml, [&] {
        // The text passes through StoredText here and in readParam(), while the font paths are
        // plain attributes. A change of the stored form has to be made on both sides.
        StoredText::write(xml, QStringLiteral("text"), p.text);
        // Names are the only link to readParam(): an attribute renamed on one side alone is not
        // found on loading.
        xml->writeAttribute(QStringLiteral("type"), QString::number(p.type));
        xml->writeAttribute(QStringLiteral("size"), QString::number(p.size));
        xml->writeAttribute(QStringLiteral("width"), xmlReal(p.width));
        xml->writeAttribute(QStringLiteral("height"), xmlReal(p.height));
        xml->writeAttribute(QStringLiteral("editNow"), xmlFlag(p.editNow));
        xml->writeAttribute(QStringLiteral("m_bSimple"), xmlFlag(p.m_bSimple));
        xml->writeAttribute(QStringLiteral("fontpath"), p.fontpath);
        xml->writeAttribute(QStringLiteral("fontzhpath"), p.fontzhpath);
        xml->writeAttribute(QStringLiteral("width_ratio"), xmlReal(p.width_ratio));
        xml->writeAttribute(QStringLiteral("height_ratio"), xmlReal(p.height_ratio));
        xml->writeAttribute(QStringLiteral("w_org"), xmlReal(p.w_org));
        xml->writeAttribute(QStringLiteral("h_org"), xmlReal(p.h_org));
        xml->writeAttribute(QStringLiteral("row_margin"), xmlReal(p.row_margin));
        xml->writeAttribute(QStringLiteral("col_margin"), xmlReal(p.col_margin));
        xml->writeAttribute(QStringLiteral("direction"), QString::number(p.direction));
        xml->writeAttribute(QStringLiteral("bTBAlign"), xmlFlag(p.bTBAlign));
        xml->writeAttribute(QStringLiteral("arcenable"), xmlFlag(p.arcenable));
        xml->writeAttribute(QStringLiteral("arcreverse"), xmlFlag(p.arcreverse));
        xml->writeAttribute(QStringLiteral("arcstart"), xmlReal(p.arcstart));
        xml->writeAttribute(QStringLiteral("arcrange"), xmlReal(p.arcrange));
        xml->writeAttribute(QStringLiteral("arcradius"), xmlReal(p.arcradius));
        xml->writeAttribute(QStringLiteral("bItalic"), xmlFlag(p.bItalic));
        xml->writeAttribute(QStringLiteral("bBold"), xmlFlag(p.bBold));
        // The lists are read back as child elements, and a child closes the start tag of its
        // parent. New attributes therefore belong above this call.
        TextRuleEngine::writeLists(xml, p.rules);
    }, true);
    xml->writeEndElement();
    return true;
}

void GraphicsTextItem::readParam(QXmlStreamReader *xml)
{
    s_textParam &p = m_textParam;
    // Attributes belong to the current start tag, so everything taken from them must be read
    // before the loop at the end moves the reader on.
    const QXmlStreamAttributes a = xml->attributes();
    // A missing attribute gives an empty string, the same as one stored empty.
    const auto text = [&a](const char *name) { return a.value(QLatin1String(name)).toString(); };
    const int maxInt = std::numeric_limits<int>::max();
    const int minInt = std::numeric_limits<int>::min();
    p.text = StoredText::read(a, QStringLiteral("text"));
    p.type = readInt(xml, QStringLiteral("type"), minInt, maxInt);
    // The range is wider than what gets drawn: layoutTrueType() bounds its own copy to 1 up to
    // kMaxPointSize.
    p.size = readInt(xml, QStringLiteral("size"), -kMaxTextSize, kMaxTextSize);
    p.width = readReal(xml, QStringLiteral("width"), 0, kMaxCoord);
    p.height = readReal(xml, QStringLiteral("height"), 0, kMaxCoord);
    p.editNow = readFlag(xml, QStringLiteral("editNow"));
    p.m_bSimple = readFlag(xml, QStringLiteral("m_bSimple"));
    p.fontpath = text("fontpath");
    p.fontzhpath = text("fontzhpath");
    p.width_ratio = readReal(xml, QStringLiteral("width_ratio"), -kMaxCoord, kMaxCoord);
    p.height_ratio = readReal(xml, QStringLiteral("height_ratio"), -kMaxCoord, kMaxCoord);
    p.w_org = readReal(xml, QStringLiteral("w_org"), 0, kMaxCoord);
    p.h_org = readReal(xml, QStringLiteral("h_org"), 0, kMaxCoord);
    p.row_margin = readReal(xml, QStringLiteral("row_margin"), -kMaxCoord, kMaxCoord);
    p.col_margin = readReal(xml, QStringLiteral("col_margin"), -kMaxCoord, kMaxCoord);
    // Any integer is let through, though layoutTrueType() places glyphs only for 0, 1 and 2.
    p.direction = readInt(xml, QStringLiteral("direction"), minInt, maxInt);
    p.bTBAlign = readFlag(xml, QStringLiteral("bTBAlign"));
    p.arcenable = readFlag(xml, QStringLiteral("arcenable"));
    p.arcreverse = readFlag(xml, QStringLiteral("arcreverse"));
    p.arcstart = readReal(xml, QStringLiteral("arcstart"), -kMaxAngle, kMaxAngle);
    p.arcrange = readReal(xml, QStringLiteral("arcrange"), -kMaxAngle, kMaxAngle);
    p.arcradius = readReal(xml, QStringLiteral("arcradius"), -kMaxCoord, kMaxCoord);
    p.bItalic = readFlag(xml, QStringLiteral("bItalic"));
    p.bBold = readFlag(xml, QStringLiteral("bBold"));
    // A range of 0 would put all characters at one angle, and a radius of 0 would leave them no
    // arc to spread along. Both are replaced, so a stored 0 comes back as 360 or 1200.
    if (p.arcrange == 0)
        p.arcrange = 360;
    if (p.arcradius == 0)
        p.arcradius = 1200;
    // Every step stays inside "param": readNextStartElement stops at its end tag.
    while (xml->readNextStartElement())
        TextRuleEngine::readList(xml, p.rules, &m_netCounts);
}

bool GraphicsTextItem::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    readBaseAttributes(xml);
    loadTransAttributes(xml);
    // Reset ahead of the blocks, because readParam() hands this counter to every readList() call;
    // a second load would otherwise start from the old value.
    m_netCounts = 0;
    readChildBlocks(xml, [&] {
        readParam(xml);
        return true;
    });
    // The callback builds from m_textParam, so it can run only once the blocks are read. A failure
    // ends the load here, before the handles are updated.
    if (!buildLoadedGeometry([this] { setFilePTextParam(); }))
        return false;
    // TrueType copies carry their per-glyph lists, which only the layout itself lays out.
    if (m_textParam.type == 1 && (m_array_cols > 1 || m_array_rows > 1) && !keptWithoutContent())
        genItemByParam();
    // Comes last so that the handles match the final geometry, whichever of the two passes made
    // it.
    updatehandles();
    return true;
}
