/*
 * Draws, copies, saves and loads an open path over the point list of the polygon class, as cubic
 * segments or as straight lines. The flag m_bBezier picks between the two and also the element
 * name, which is how it survives saving and loading. Painting and hit testing both build on
 * getBezierPath, so what is drawn and what can be picked stay the same curve.
 */
#include "drawLineObj/GraphicsBezier.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>

GraphicsBezier::GraphicsBezier(bool bezier, QGraphicsItem *parent)
    : GraphicsPolygonItem(parent), m_bBezier(bezier)
{
    m_brush = QBrush(Qt::NoBrush);
}

QString GraphicsBezier::displayName() const
{
    return tr("bezier");
}

QString GraphicsBezier::elementName() const
{
    return m_bBezier ? QStringLiteral("bezier") : QStringLiteral("polyline");
}

QPainterPath GraphicsBezier::getBezierPath() const
{
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    path.moveTo(m_points.first());
    qsizetype i = 1;
    if (m_bBezier) {
        // Each segment takes three points after the start. Six points give one cubic to index 3,
        // then i is 4 and the loop below adds straight lines to indices 4 and 5.
        for (; i + 2 < m_points.size(); i += 3)
            path.cubicTo(m_points.at(i), m_points.at(i + 1), m_points.at(i + 2));
    }
    for (; i < m_points.size(); ++i)
        path.lineTo(m_points.at(i));
    return path;
}

QPainterPath GraphicsBezier::hitPath() const
{
    return getBezierPath();
}

QPainterPath GraphicsBezier::shape() const
{
    return shapeFromPath(hitPath());
}

QGraphicsItem *GraphicsBezier::duplicate() const
{
    auto *copy = new GraphicsBezier(m_bBezier);
    copy->m_points = m_points;
    // Handles are made one per point and in point order, with codes from 10 up.
    for (qsizetype k = 0; k < m_points.size(); ++k)
        copy->m_handles.append(new SizeHandleRect(copy, 10 + int(k), 1));
    copyPointsInto(copy);
    copy->updateCoordinate(false);
    return copy;
}

void GraphicsBezier::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine));
    // Without this the painter's current brush would fill the open path.
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(getBezierPath());
    if (option && (option->state & QStyle::State_Selected)) {
        painter->setPen(QPen(QBrush(Qt::lightGray), 0, Qt::SolidLine));
        // The line through all points, control points included, shows how the curve is steered.
        painter->drawPolyline(QPolygonF(m_points));
        GraphicsRectItem::qt_graphicsItem_highlightSelected(this, painter, option);
    }
}

bool GraphicsBezier::saveToXml(QXmlStreamWriter *xml)
{
    return GraphicsPolygonItem::saveToXml(xml);
}

bool GraphicsBezier::loadFromXml(QXmlStreamReader *xml)
{
    // The name has to be read first, since reading the points moves the reader off this element.
    m_bBezier = xml->name() == QLatin1String("bezier");
    if (!readPointElements(xml))
        return false;
    updateCoordinate(false);
    return true;
}
