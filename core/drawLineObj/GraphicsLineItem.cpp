/*
 * Implements a straight line as the polyline case of the Bezier class, with its own handles,
 * stretching, hit area and painting. m_points holds the ends and m_handles the matching handles in
 * the same order, which opposite relies on when it picks one by index. Stretching recomputes the
 * points from m_initialPoints, then refreshes the local rectangle and the handles.
 */
#include "drawLineObj/GraphicsLineItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QtMath>

namespace {
constexpr double kHalfWidth = 40; // hit area on each side of the segment, scene units
}

GraphicsLineItem::GraphicsLineItem(QGraphicsItem *parent) : GraphicsBezier(false, parent)
{
    m_pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    dropSizeHandles();
}

QString GraphicsLineItem::displayName() const
{
    return tr("line");
}

QString GraphicsLineItem::elementName() const
{
    return QStringLiteral("line");
}

// The point must already be in m_points, because the code is taken from its size: the first point
// gives 10, the second 11. The last argument is 0 for the first point and 1 after it.
void GraphicsLineItem::appendPointHandle(bool drawing)
{
    auto *h = new SizeHandleRect(this, 9 + int(m_points.size()), m_points.size() > 1 ? 1 : 0);
    if (drawing)
        h->setState(SelectionHandleActive);
    m_handles.append(h);
}

void GraphicsLineItem::addPoint(const QPointF &point)
{
    GraphicsPolygonItem::addPoint(point);
}

void GraphicsLineItem::endPoint(const QPointF &point)
{
    GraphicsPolygonItem::endPoint(point);
}

void GraphicsLineItem::updatehandles()
{
    placePointHandles(0);
    update();
}

// Codes 1 to 4 and 9 belong to the first end and return the second handle's position; 5 to 7
// return the first handle's. A missing handle or another code gives (0, 0).
QPointF GraphicsLineItem::opposite(int handle) const
{
    switch (handle) {
    case 1: case 2: case 3: case 4: case 9:
        return m_handles.size() > 1 ? m_handles.at(1)->pos() : QPointF();
    case 5: case 6: case 7:
        return m_handles.isEmpty() ? QPointF() : m_handles.at(0)->pos();
    default:
        return QPointF();
    }
}

void GraphicsLineItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    m_isResizing = true;
    // These handles move along one axis only, so the other factor is forced to 1.
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    QTransform trans;
    // Qt applies the last call first: a point is moved by -origin, scaled, then moved back. With
    // origin x 10 and sx 2, x 15 becomes 20 and the origin stays put.
    trans.translate(origin.x(), origin.y());
    trans.scale(sx, sy);
    trans.translate(-origin.x(), -origin.y());
    // Qt needs this call before the geometry changes, or its scene index keeps the old bounds.
    prepareGeometryChange();
    // Starting from the initial points keeps repeated calls during one drag from multiplying their
    // factors.
    m_points = trans.map(QPolygonF(m_initialPoints));
    m_localRect = QPolygonF(m_points).boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

QPainterPath GraphicsLineItem::hitPath() const
{
    QPainterPath path;
    if (m_points.isEmpty())
        return path;
    const QPointF a = m_points.first();
    const QPointF b = m_points.last();
    const QPointF d = b - a;
    const double len = qSqrt(d.x() * d.x() + d.y() * d.y());
    // len divides below, so equal ends must be handled before that.
    if (len == 0) {
        // No direction: a square around the single point keeps the line pickable.
        path.addRect(QRectF(a.x() - kHalfWidth, a.y() - kHalfWidth, 2 * kHalfWidth, 2 * kHalfWidth));
        return path;
    }
    // The normal scaled to the half width. For a line from (0, 0) to (100, 0) it is (0, 40), and
    // the rectangle runs from y -40 to 40; the repeated first corner closes it.
    const QPointF n = QPointF(-d.y(), d.x()) / len * kHalfWidth;
    path.addPolygon(QPolygonF({a + n, b + n, b - n, a - n, a + n}));
    return path;
}

QPainterPath GraphicsLineItem::shape() const
{
    return shapeFromPath(hitPath());
}

QGraphicsItem *GraphicsLineItem::duplicate() const
{
    auto *copy = new GraphicsLineItem();
    for (const QPointF &p : m_points) {
        // The point goes in before its handle, as appendPointHandle counts the points.
        copy->m_points.append(p);
        copy->appendPointHandle(true);
    }
    copyPointsInto(copy);
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->m_initialPoints = m_initialPoints;
    copy->m_path = m_path;
    copy->m_displayPath = m_displayPath;
    copy->m_localRect = m_localRect;
    copy->setBaseFrame(m_baseFrame);
    copy->m_curFrame = m_curFrame;
    copy->m_kind = m_kind;
    copy->m_param = m_param;
    copy->updateCoordinate(true);
    return copy;
}

void GraphicsLineItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine));
    // While only one point has been set there is no segment to draw.
    if (m_points.size() >= 2)
        painter->drawLine(m_points.at(0), m_points.at(1));
}

bool GraphicsLineItem::saveToXml(QXmlStreamWriter *xml)
{
    return GraphicsPolygonItem::saveToXml(xml);
}

bool GraphicsLineItem::loadFromXml(QXmlStreamReader *xml)
{
    if (!readPointElements(xml))
        return false;
    // This class passes true here and in duplicate, where the Bezier class passes false.
    updateCoordinate(true);
    updatehandles();
    return true;
}
