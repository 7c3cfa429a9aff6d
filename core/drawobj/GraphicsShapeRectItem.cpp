/*
 * Handles the frame of a shape while it is dragged out, and paints its outline and hatch.
 * stretch() changes the box and a plain preview path; updateCoordinate() then recentres the box
 * and calls refreshItem(), which rebuilds the outline and has it filled again. Painting leaves the
 * hatch out during a resize. Subclasses share the copy, preview and hatch helpers and replace
 * refreshItem() to supply another outline.
 */
#include "drawobj/GraphicsShapeRectItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtMath>

GraphicsShapeRectItem::GraphicsShapeRectItem(const QRect &rect, bool isRound, QGraphicsItem *parent)
    : GraphicsBaseShape(parent, rect)
{
    // These members are inherited, so they are assigned in the body, over the values the base
    // classes gave them; the ratios go from 1/3 to 0.2.
    m_isRound = isRound;
    m_fRatioY = 0.2;
    m_fRatioX = 0.2;
    m_kind = 3;
    m_bLockWH = false;
    m_width = rect.width();
    m_height = rect.height();
    m_localRect = rect;
    m_initialRect = rect;
    m_originPoint = QPointF(0, 0);
    setProperty("round", 0.2);
    updatehandles();
}

void GraphicsShapeRectItem::updatehandles()
{
    GraphicsBaseShape::updatehandles();
}

QRectF GraphicsShapeRectItem::boundingRect() const
{
    return m_localRect;
}

QPainterPath GraphicsShapeRectItem::shape() const
{
    if (m_isRound)
        return roundedPath(m_localRect);
    QPainterPath path;
    path.addRect(m_localRect);
    return path;
}

void GraphicsShapeRectItem::control(int dir, const QPointF &delta)
{
    Q_UNUSED(dir);
    Q_UNUSED(delta);
}

void GraphicsShapeRectItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    m_isResizing = true;
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    m_originPoint = origin;

    double fx = sx, fy = sy;
    // With the lock on, both axes take sx: 1.5 and 1.2 become 1.5 and 1.5. A flat side gets factor
    // 1, because scaling could not lengthen it but would shift it: with height 0 at y 0, origin y
    // 5 and factor 2, the line would jump to y -5.
    if (m_width != 0 && m_height != 0)
        fy = m_bLockWH ? sx : sy;
    else if (m_height == 0 && m_width != 0)
        fy = 1;
    else if (m_width == 0)
        fx = 1;
    QTransform trans;
    trans.translate(origin.x(), origin.y());
    trans.scale(fx, fy);
    trans.translate(-origin.x(), -origin.y());

    prepareGeometryChange();
    m_localRect = trans.mapRect(m_initialRect);
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    // The preview is a plain rectangle, for rounded corners too; m_path stays untouched here.
    m_displayPath = QPainterPath();
    m_displayPath.addRect(m_localRect);
    updatehandles();
}

void GraphicsShapeRectItem::updateCoordinate(bool force)
{
    // Read before the box changes, because the item is put back on this scene point. A box from
    // 0,0 sized 100 by 40 at position 10,10 has its centre at 60,30; it becomes -50,-20 at
    // position 60,30 and covers the same area.
    const QPointF centre = mapToScene(m_localRect.center());
    // A child is left where it is unless force is set; its baseline is renewed either way.
    if (!parentItem() || force) {
        prepareGeometryChange();
        m_localRect = QRectF(-m_width / 2, -m_height / 2, m_width, m_height);
        refreshItem();
        // setPos() takes parent coordinates, so the scene point is mapped for a child.
        setPos(parentItem() ? parentItem()->mapFromScene(centre) : centre);
        updatehandles();
    }
    m_initialRect = m_localRect;
}

void GraphicsShapeRectItem::move(const QPointF &point)
{
    moveBy(point.x(), point.y());
}

void GraphicsShapeRectItem::refreshItem()
{
    QPainterPath path;
    if (m_isRound)
        path = roundedPath(m_localRect);
    else
        path.addRect(m_localRect);
    m_displayPath = path;
    m_path = path;
    m_listPolygon = m_path.toSubpathPolygons();
    fillPolygon();
}

// Copies the exact size but not m_localRect, so the caller has to end with updateCoordinate() on
// the copy. The slightly higher z value puts the copy above its source.
void GraphicsShapeRectItem::copyFrameStateTo(GraphicsShapeRectItem *copy) const
{
    copy->m_width = m_width;
    copy->m_height = m_height;
    copy->setPos(pos());
    copy->setPen(pen());
    copy->setBrush(brush());
    copy->setTransform(transform());
    copy->setTransformOriginPoint(transformOriginPoint());
    copy->setRotation(rotation());
    copy->setScale(scale());
    copy->setZValue(zValue() + 0.1);
}

QGraphicsItem *GraphicsShapeRectItem::duplicate() const
{
    auto *copy = new GraphicsShapeRectItem(m_localRect.toRect(), m_isRound, nullptr);
    copyFrameStateTo(copy);
    // Set before updateCoordinate(), whose refreshItem() call reads the ratios to build the
    // rounded outline.
    copy->m_fRatioY = m_fRatioY;
    copy->m_fRatioX = m_fRatioX;
    copy->updateCoordinate(false);
    return copy;
}

QString GraphicsShapeRectItem::displayName() const
{
    return tr("rectangle");
}

// May change the painter's pen, so callers set theirs again afterwards.
void GraphicsShapeRectItem::paintStretchPreview(QPainter *painter) const
{
    const QPen magenta(QColor(255, 0, 255), 0, Qt::SolidLine);
    if (m_isResizing) {
        painter->setPen(magenta);
        painter->drawPath(m_displayPath);
    }
    if (m_bRotating) {
        painter->setPen(magenta);
        painter->drawPath(m_rotatePreviewPath);
    }
}

void GraphicsShapeRectItem::paintHatch(QPainter *painter) const
{
    // Two points make one segment; an odd last point is ignored.
    const qsizetype segments = m_listPoints.size() / 2;
    const bool zigzag = m_fill.index == 2 || m_fill.index == 4 || m_fill.index == 5;
    for (qsizetype k = 0; k < segments; ++k) {
        const QPointF a1 = m_listPoints.at(2 * k);
        const QPointF a2 = m_listPoints.at(2 * k + 1);
        if (zigzag && k + 1 < segments) {
            const QPointF b1 = m_listPoints.at(2 * k + 2);
            const QPointF b2 = m_listPoints.at(2 * k + 3);
            // Where each segment's line meets the y axis; vertical lines never count as one line.
            const auto yIntercept = [](const QPointF &p, const QPointF &q) {
                const double dx = q.x() - p.x();
                if (dx == 0)
                    return qQNaN();
                // The line through 2,5 and 4,9 has slope 2 and meets the axis at 5 - 2 * 2 = 1.
                return p.y() - (q.y() - p.y()) / dx * p.x();
            };
            const double ya = yIntercept(a1, a2);
            const double yb = yIntercept(b1, b2);
            // Equal intercepts mean two pieces of one hatch line, as on both sides of a hole; a
            // link would run across the gap.
            const bool sameLine = !qIsNaN(ya) && !qIsNaN(yb) && qAbs(ya - yb) <= 1e-12;
            if (!sameLine) {
                // Links alternate between the segments' second points (even k) and first points
                // (odd k), which gives the zig-zag.
                const QPointF p = (k % 2 == 0) ? a2 : a1;
                const QPointF q = (k % 2 == 0) ? b2 : b1;
                // Just neighbours exactly one line distance apart are linked. With dist 0.5, ends
                // at 10,0 and 10,0.5 are joined; 10,0 and 11,0.5 lie about 1.12 apart and are not.
                if (qAbs(QLineF(p, q).length() - double(m_fill.dist)) <= 1e-4)
                    painter->drawLine(QLineF(p, q));
            }
        }
        painter->drawLine(QLineF(a1, a2));
    }
}

void GraphicsShapeRectItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    paintStretchPreview(painter);

    painter->setPen(QPen(layerColor(m_indexlayer), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_fill.enableOutline) {
        for (const QPolygonF &poly : m_listPolygon)
            painter->drawPolyline(poly);
    }
    if (!m_isResizing)
        paintHatch(painter);

    painter->setPen(QPen(Qt::blue, 0, Qt::SolidLine));
    // int() cuts the fraction off: 7.9 becomes 7.
    const int ox = int(m_originPoint.x());
    const int oy = int(m_originPoint.y());
    painter->drawLine(QLine(ox - 6, oy, ox + 6, oy));
    painter->drawLine(QLine(ox, oy - 6, ox, oy + 6));

    if (option && (option->state & QStyle::State_Selected))
        qt_graphicsItem_highlightSelected(this, painter, option);
}
