#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/ItemName.h"
#include "records/MarkLimits.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
// A wait of a day (milliseconds), or as many pieces for a counted delay, is past any real job.
constexpr int kMaxDelayTime = MarkLimits::kMaxDelayShape;
constexpr int kMaxDelayInterval = 1000000;
}

GraphicsDelayShape::GraphicsDelayShape(int delayTime, bool initial, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, QRect())
{
    m_kind = 15;
    if (initial) {
        m_fill.enableFill = false;
        m_width = 0;
        m_height = 0;
        m_delayTime = delayTime;
    }
}

QGraphicsItem *GraphicsDelayShape::duplicate() const
{
    auto *copy = new GraphicsDelayShape(0, true);
    copy->setProperty("useLayer", property("useLayer").toBool());
    copy->m_delayTime = m_delayTime;
    return copy;
}

bool GraphicsDelayShape::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("delay"));
    ItemName::write(xml, this);
    xml->writeStartElement(QStringLiteral("property"));
    xml->writeAttribute(QStringLiteral("delayTime"), QString::number(m_delayTime));
    xml->writeAttribute(QStringLiteral("m_bPrint"), xmlFlag(m_bPrint));
    xml->writeAttribute(QStringLiteral("m_bInterval"), xmlFlag(m_bInterval));
    xml->writeAttribute(QStringLiteral("m_iInterval"), QString::number(m_iInterval));
    xml->writeAttribute(QStringLiteral("type"), QString::number(m_type));
    xml->writeEndElement();
    xml->writeEndElement();
    return true;
}

bool GraphicsDelayShape::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    // Other children are skipped whole, so the reader always ends on the end tag of "delay".
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("property")) {
            m_delayTime = readInt(xml, QStringLiteral("delayTime"), 0, kMaxDelayTime);
            m_bPrint = readFlag(xml, QStringLiteral("m_bPrint"));
            m_bInterval = readFlag(xml, QStringLiteral("m_bInterval"));
            m_iInterval = readInt(xml, QStringLiteral("m_iInterval"), 0, kMaxDelayInterval);
            m_type = readInt(xml, QStringLiteral("type"), 0, 1);
        }
        xml->skipCurrentElement();
    }
    return !loadRefused();
}
