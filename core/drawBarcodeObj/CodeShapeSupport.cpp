#include "drawBarcodeObj/CodeShapeSupport.h"

#include "drawobj/GraphicsBaseShape.h"
#include "services/CommonApi.h"

#include <QPainter>

namespace CodeShapeSupport {

QColor layerColour(const QString &layer)
{
    const QList<QColor> &colours = CommonApi::GlobalItemColor;
    bool ok = false;
    const int n = layer.toInt(&ok);
    if (ok && n >= 1 && n <= colours.size())
        return colours.at(n - 1);
    return colours.isEmpty() ? QColor(Qt::black) : colours.first();
}

void paint(QPainter *painter, const PaintData &data)
{
    const QColor layer = layerColour(data.layer);
    QPen pen(QBrush(layer), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    QPen wide(QBrush(layer), 10, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setBrush(Qt::NoBrush);
    if (data.drawPolygons && data.polygons) {
        for (qsizetype i = 0; i < data.polygons->size(); ++i) {
            painter->setPen(i < data.widePolygons ? wide : pen);
            painter->drawPolyline(data.polygons->at(i));
        }
    }
    if (!data.points)
        return;
    bool custom = false;
    if (data.fills) {
        for (qsizetype i = 0; i < qMin<qsizetype>(3, data.fills->size()); ++i)
            custom = custom || data.fills->at(i).useCustom;
    }
    const QList<int> keys = data.pointsMap ? data.pointsMap->keys() : QList<int>();
    const QList<QString> values = data.pointsMap ? data.pointsMap->values() : QList<QString>();
    const qsizetype colours = CommonApi::GlobalItemColor.size();
    QString current = data.layer;
    painter->setPen(pen);
    const QList<QPointF> &points = *data.points;
    for (qsizetype j = 0; j + 1 < points.size(); j += 2) {
        if (custom && !keys.isEmpty()) {
            const QString name = GraphicsBaseShape::getCustomLayer(keys, values, int(j), current, *data.fills);
            bool ok = false;
            const int m = name.toInt(&ok);
            if (name != current && ok && m >= 1 && m <= colours) {
                current = name;
                pen.setColor(CommonApi::GlobalItemColor.at(m - 1));
                painter->setPen(pen);
            }
        }
        painter->drawLine(points.at(j), points.at(j + 1));
    }
}

QPainterPath combined(const QPainterPath &first, const QPainterPath &second, Qt::FillRule rule)
{
    QPainterPath out;
    out.setFillRule(rule);
    out.addPath(first);
    out.addPath(second);
    return out;
}

} // namespace CodeShapeSupport

#include "drawTextObj/TextRuleEngine.h"
#include "records/s_textAdditional.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace CodeShapeSupport {

QStringList ruleLists()
{
    return {QStringLiteral("textList"), QStringLiteral("serialList"), QStringLiteral("randList"),
            QStringLiteral("dateList"), QStringLiteral("fileread"), QStringLiteral("netlist")};
}

void writeRulesAndCaption(QXmlStreamWriter *xml, const s_textRule &rule, const s_textAdditional &c)
{
    TextRuleEngine::writeLists(xml, rule, ruleLists());
    xml->writeStartElement(QStringLiteral("textParam"));
    xml->writeAttribute(QStringLiteral("size"), QString::number(c.size));
    xml->writeAttribute(QStringLiteral("type"), QString::number(c.type));
    xml->writeAttribute(QStringLiteral("width"), GraphicsBaseShape::xmlReal(c.width));
    xml->writeAttribute(QStringLiteral("height"), GraphicsBaseShape::xmlReal(c.height));
    xml->writeAttribute(QStringLiteral("fontpath"), c.fontpath);
    xml->writeAttribute(QStringLiteral("fontzhpath"), c.fontzhpath);
    xml->writeAttribute(QStringLiteral("col_margin"), GraphicsBaseShape::xmlReal(c.col_margin));
    xml->writeAttribute(QStringLiteral("width_ratio"), GraphicsBaseShape::xmlReal(c.width_ratio));
    xml->writeAttribute(QStringLiteral("x_offset"), GraphicsBaseShape::xmlReal(c.x_offset));
    xml->writeAttribute(QStringLiteral("y_offset"), GraphicsBaseShape::xmlReal(c.y_offset));
    xml->writeAttribute(QStringLiteral("enableText"), GraphicsBaseShape::xmlFlag(c.enableText));
    xml->writeEndElement();
}

double real(const QXmlStreamReader *xml, const char *name)
{
    const double v = GraphicsBaseShape::xmlToReal(xml->attributes(), QLatin1String(name));
    return qAbs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
}

int integer(const QXmlStreamReader *xml, const char *name)
{
    return GraphicsBaseShape::xmlToInt(xml->attributes(), QLatin1String(name));
}

bool flag(const QXmlStreamReader *xml, const char *name)
{
    return integer(xml, name) != 0;
}

QString text(const QXmlStreamReader *xml, const char *name)
{
    return xml->attributes().value(QLatin1String(name)).toString();
}

void readRulesAndCaption(QXmlStreamReader *xml, s_textRule &rule, s_textAdditional &c, int *netCount)
{
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("textParam")) {
            c.size = integer(xml, "size");
            c.type = integer(xml, "type");
            c.width = real(xml, "width");
            c.height = real(xml, "height");
            c.fontpath = text(xml, "fontpath");
            c.fontzhpath = text(xml, "fontzhpath");
            c.col_margin = real(xml, "col_margin");
            c.width_ratio = real(xml, "width_ratio");
            c.x_offset = real(xml, "x_offset");
            c.y_offset = real(xml, "y_offset");
            c.enableText = flag(xml, "enableText");
            xml->skipCurrentElement();
        } else if (ruleLists().contains(xml->name().toString())) {
            TextRuleEngine::readList(xml, rule, netCount);
        } else {
            xml->skipCurrentElement();
        }
    }
}

} // namespace CodeShapeSupport
