#include "drawImgObj/ImageElementXml.h"

#include "drawobj/GraphicsBaseShape.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>

namespace ImageElementXml {

QString pointError()
{
    return QCoreApplication::translate("ImageElementXml", "点坐标解析错误");
}

QPointF readPosition(const QXmlStreamAttributes &a)
{
    const auto coordinate = [&a](const char *name) {
        const double v = GraphicsBaseShape::xmlToReal(a, QLatin1String(name));
        return std::fabs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
    };
    return QPointF(coordinate("x"), coordinate("y"));
}

void write(QXmlStreamWriter *xml, const Groups &groups)
{
    xml->writeStartElement(QStringLiteral("contourGroups"));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        xml->writeStartElement(QStringLiteral("contourGroup"));
        xml->writeAttribute(QStringLiteral("index"), QString::number(g));
        const QList<QList<QPointF>> &group = groups.at(g);
        for (qsizetype c = 0; c < group.size(); ++c) {
            xml->writeStartElement(QStringLiteral("contour"));
            xml->writeAttribute(QStringLiteral("index"), QString::number(c));
            const QList<QPointF> &contour = group.at(c);
            for (qsizetype p = 0; p < contour.size(); ++p) {
                xml->writeStartElement(QStringLiteral("point"));
                xml->writeAttribute(QStringLiteral("index"), QString::number(p));
                xml->writeAttribute(QStringLiteral("x"), GraphicsBaseShape::xmlReal(contour.at(p).x()));
                xml->writeAttribute(QStringLiteral("y"), GraphicsBaseShape::xmlReal(contour.at(p).y()));
                xml->writeEndElement();
            }
            xml->writeEndElement();
        }
        xml->writeEndElement();
    }
    xml->writeEndElement();
}

namespace {

bool coordinate(const QXmlStreamAttributes &a, const char *name, double *value)
{
    bool ok = false;
    const double v = a.value(QLatin1String(name)).toDouble(&ok);
    if (!ok)
        return false;
    *value = std::isfinite(v) && std::fabs(v) <= GraphicsItem::kMaxFileCoordinate ? v : 0.0;
    return true;
}

} // namespace

bool read(QXmlStreamReader *xml, Groups &groups)
{
    groups.clear();
    while (xml->readNextStartElement()) {
        if (xml->name() != QLatin1String("contourGroup")) {
            xml->skipCurrentElement();
            continue;
        }
        QList<QList<QPointF>> group;
        while (xml->readNextStartElement()) {
            if (xml->name() != QLatin1String("contour")) {
                xml->skipCurrentElement();
                continue;
            }
            QList<QPointF> contour;
            while (xml->readNextStartElement()) {
                if (xml->name() == QLatin1String("point")) {
                    const QXmlStreamAttributes a = xml->attributes();
                    double x = 0, y = 0;
                    if (!coordinate(a, "x", &x) || !coordinate(a, "y", &y)) {
                        xml->raiseError(pointError());
                        return false;
                    }
                    contour.append(QPointF(x, y));
                }
                xml->skipCurrentElement();
            }
            group.append(contour);
        }
        groups.append(group);
    }
    return !xml->hasError();
}

} // namespace ImageElementXml
