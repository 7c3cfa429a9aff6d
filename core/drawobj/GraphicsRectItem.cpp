/*
 * Draws, stretches, copies and stores a rectangle whose corners may be rounded. Each stretch()
 * scales m_initialRect into m_localRect, and updateCoordinate() makes the result the baseline, so
 * it has to run before another drag begins. The box, the outline and the painting read
 * m_localRect, while m_width and m_height carry the exact size between these steps. Copying and
 * loading end with updateCoordinate() too, since it builds the rectangle of a parentless item from
 * that size.
 */
#include "drawobj/GraphicsRectItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsRectItem::GraphicsRectItem(const QRect &rect, bool isRound, QGraphicsItem *parent)
    : GraphicsItem(parent), m_isRound(isRound), m_initialRect(rect)
{
    m_width = rect.width();
    m_height = rect.height();
    m_localRect = m_initialRect;
    GraphicsItem::updatehandles();
}

QRectF GraphicsRectItem::boundingRect() const
{
    return m_localRect;
}

QPainterPath GraphicsRectItem::roundedPath(const QRectF &r) const
{
    // The ratios are shares of the current sides, so the corners grow with the item: 1/3 of a
    // width of 90 gives a radius of 30.5. A ratio of 0 or less gives radius 0, and Qt then draws
    // square corners even if the other radius is positive.
    const double rx = m_fRatioX > 0 ? m_fRatioX * m_width + 0.5 : 0;
    const double ry = m_fRatioY > 0 ? m_fRatioY * m_height + 0.5 : 0;
    QPainterPath path;
    path.addRoundedRect(r, rx, ry, Qt::AbsoluteSize);
    return path;
}

QPainterPath GraphicsRectItem::shape() const
{
    if (m_isRound)
        return roundedPath(rect());
    QPainterPath path;
    path.addRect(rect());
    return path;
}

void GraphicsRectItem::control(int dir, const QPointF &delta)
{
    Q_UNUSED(dir);
    Q_UNUSED(delta);
}

void GraphicsRectItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    m_isResizing = true;
    // Handles 2 and 6 change just the height, 4 and 9 just the width, whatever factor the caller
    // passes for the other axis.
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    m_originPoint = origin;
    QTransform trans;
    // Moving the origin to zero and back keeps that point fixed: with origin x 10 and sx 2, x 30
    // goes to 50.
    trans.translate(origin.x(), origin.y());
    trans.scale(sx, sy);
    trans.translate(-origin.x(), -origin.y());
    // Qt's scene index has to hear of the change while boundingRect() still returns the old box.
    prepareGeometryChange();
    // The factors are totals since the baseline and do not pile up: a width of 100 stretched by
    // 1.2 and then by 1.5 ends at 150, not 180.
    m_localRect = trans.mapRect(m_initialRect);
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

void GraphicsRectItem::updateCoordinate(bool force)
{
    Q_UNUSED(force);
    const QPointF oldOrigin = mapToScene(transformOriginPoint());
    if (!parentItem()) {
        prepareGeometryChange();
        m_localRect = QRectF(-m_width / 2, -m_height / 2, m_width, m_height);
        const QPointF newCenter = mapToScene(m_localRect.center());
        const QPointF d = oldOrigin - newCenter;
        setTransform(transform().translate(d.x(), d.y()));
        setTransformOriginPoint(m_localRect.center());
        moveBy(-d.x(), -d.y());
        setTransform(transform().translate(-d.x(), -d.y()));
        m_originPoint = QPointF(0, 0);
        updatehandles();
    }
    // Runs for children as well: an item with a parent keeps its rectangle and position here and
    // just takes a new baseline.
    m_initialRect = m_localRect;
}

void GraphicsRectItem::move(const QPointF &point)
{
    setPos(pos() + point);
}

QGraphicsItem *GraphicsRectItem::duplicate() const
{
    // toRect() rounds, so the exact size is copied separately and updateCoordinate() rebuilds the
    // rectangle from it: a width of 10.4 starts as 10 and ends as -5.2 to 5.2.
    auto *item = new GraphicsRectItem(rect().toRect(), m_isRound, nullptr);
    item->m_width = m_width;
    item->m_height = m_height;
    item->setPos(pos());
    item->setPen(pen());
    item->setBrush(brush());
    item->setTransform(transform());
    item->setTransformOriginPoint(transformOriginPoint());
    item->setRotation(rotation());
    item->setScale(scale());
    item->setZValue(zValue() + 0.1);
    item->m_fRatioY = m_fRatioY;
    item->m_fRatioX = m_fRatioX;
    item->updateCoordinate(false);
    return item;
}

QString GraphicsRectItem::displayName() const
{
    return tr("rectangle");
}

void GraphicsRectItem::qt_graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter,
                                                         const QStyleOptionGraphicsItem *option)
{
    Q_UNUSED(option);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(QStringLiteral("lightskyblue")), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawRect(item->boundingRect().adjusted(-10, -10, 10, 10));
}

void GraphicsRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    // Width 0 is a cosmetic pen: one device pixel at any zoom.
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_isRound)
        painter->drawPath(roundedPath(rect()));
    else
        painter->drawRect(rect().toRect());

    painter->setPen(Qt::blue);
    const QPoint o = m_originPoint.toPoint();
    painter->drawLine(QLine(o.x() - 6, o.y(), o.x() + 6, o.y()));
    painter->drawLine(QLine(o.x(), o.y() - 6, o.x(), o.y() + 6));

    if (option && (option->state & QStyle::State_Selected))
        qt_graphicsItem_highlightSelected(this, painter, option);
}

bool GraphicsRectItem::saveToXml(QXmlStreamWriter *xml)
{
    // The element name carries the round flag. A plain rectangle writes no ratios, and loading one
    // leaves the item's ratios as they are.
    if (m_isRound) {
        xml->writeStartElement(QStringLiteral("roundrect"));
        xml->writeAttribute(QStringLiteral("rx"), QString::number(m_fRatioX, 'g', 6));
        xml->writeAttribute(QStringLiteral("ry"), QString::number(m_fRatioY, 'g', 6));
    } else {
        xml->writeStartElement(QStringLiteral("rect"));
    }
    writeBaseAttributes(xml);
    xml->writeEndElement();
    return true;
}

bool GraphicsRectItem::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    const bool round = xml->name() == QLatin1String("roundrect");
    // Corner radii as a share of the side: Qt takes at most half of it.
    const double rx = round ? readReal(xml, QStringLiteral("rx"), 0, 1) : m_fRatioX;
    const double ry = round ? readReal(xml, QStringLiteral("ry"), 0, 1) : m_fRatioY;
    // Flag and ratios wait in locals until the base attributes are accepted, so a refusal leaves
    // those members as they were. Both exits skip to the element's end, where the caller can read
    // on.
    if (!readBaseAttributes(xml)) {
        xml->skipCurrentElement();
        return false;
    }
    m_isRound = round;
    m_fRatioX = rx;
    m_fRatioY = ry;
    updateCoordinate(false);
    xml->skipCurrentElement();
    return true;
}
