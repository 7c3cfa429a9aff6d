#include "drawdelayobj/GraphicsDelayShape.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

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
    // Other children are skipped whole, so the reader always ends on the end tag of "delay".
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("property")) {
            const QXmlStreamAttributes a = xml->attributes();
            m_delayTime = xmlToInt(a, QStringLiteral("delayTime"));
            m_bPrint = xmlToFlag(a, QStringLiteral("m_bPrint"));
            m_bInterval = xmlToFlag(a, QStringLiteral("m_bInterval"));
            m_iInterval = xmlToInt(a, QStringLiteral("m_iInterval"));
            m_type = xmlToInt(a, QStringLiteral("type"));
        }
        xml->skipCurrentElement();
    }
    return true;
}
