/*
 * Keeps a polygon as a list of points in item coordinates and derives its box, hit area, display
 * path and hatch from them. Points arrive from scene clicks, from XML or from a copied item, and a
 * handle is made for each. Dragging a point or a frame handle rewrites the points at once, while
 * updateCoordinate moves the item's position to the middle of the shape and rebuilds path and
 * hatch. Stretching starts from a second list, the baseline, which has to be brought up to date
 * whenever an edit is complete.
 */
#include "drawLineObj/GraphicsPolygonItem.h"

#include "services/CommonApi.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsPolygonItem::GraphicsPolygonItem(QGraphicsItem *parent) : GraphicsBaseShape(parent)
{
    m_pen = QPen(QBrush(Qt::black), 1, Qt::SolidLine);
    m_bLockWH = false;
    // Point handles are numbered and placed after the nine.
    ensureHandles();
}

QString GraphicsPolygonItem::displayName() const
{
    return tr("polygon");
}

QString GraphicsPolygonItem::elementName() const
{
    return QStringLiteral("polygon");
}

void GraphicsPolygonItem::appendPointHandle(bool drawing)
{
    Q_UNUSED(drawing); // new polygon handles stay hidden until the item is selected
    // The number is taken from the list size, so the point must already be appended: the first
    // point gives 9 + 1 = 10, which is direction 10 + index 0.
    m_handles.append(new SizeHandleRect(this, 9 + int(m_points.size()), 1));
}

void GraphicsPolygonItem::addPoint(const QPointF &point)
{
    m_points.append(mapFromScene(point));
    appendPointHandle(true);
}

void GraphicsPolygonItem::endPoint(const QPointF &point)
{
    Q_UNUSED(point);
    const qsizetype n = m_points.size();
    // Two points are left alone even when they coincide, so this step cannot shrink the list below
    // two.
    if (n > 2) {
        const QPointF last = m_points.at(n - 1);
        const QPointF prev = m_points.at(n - 2);
        // A double click adds its point twice (or one unit to the right): drop the repeat.
        // QPointF equality is fuzzy.
        if (last == prev || (last.x() == prev.x() + 1 && last.y() == prev.y())) {
            // Handles follow the order of the points, so the last handle belongs to the point
            // about to go.
            if (!m_handles.isEmpty())
                delete m_handles.takeLast();
            m_points.removeLast();
        }
    }
    m_initialPoints = m_points;
}

void GraphicsPolygonItem::control(int dir, const QPointF &delta)
{
    // Direction 10 is point 0 and 12 is point 2; lower directions belong to the frame and are
    // ignored here.
    const int index = dir - 10;
    if (dir < 10 || index >= m_points.size())
        return;
    // Despite its name, delta is a scene position that replaces the point; it is not added to it.
    m_points[index] = mapFromScene(delta);
    prepareGeometryChange();
    m_localRect = QPolygonF(m_points).boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    m_initialPoints = m_points;
    updatehandles();
}

void GraphicsPolygonItem::stretch(int handle, double sx, double sy, const QPointF &origin)
{
    // paint leaves the hatch out while this is set, because the hatch is not recomputed during a
    // stretch.
    m_isResizing = true;
    if (handle == 2 || handle == 6)
        sx = 1;
    else if (handle == 4 || handle == 9)
        sy = 1;
    double fx = sx, fy = sy;
    // A shape without extent along one axis keeps factor 1 there: a vertical line of width 0 gets
    // fx = 1 and still stretches by sy.
    if (m_width != 0 && m_height != 0) {
        if (m_bLockWH)
            fy = sx;
    } else if (m_width == 0) {
        fx = 1;
    } else {
        fy = 1;
    }
    // Calls apply to a point last to first, which keeps the origin fixed: with origin x 10 and
    // factor 2, x 15 becomes 5, then 10, then 20.
    QTransform trans;
    trans.translate(origin.x(), origin.y());
    trans.scale(fx, fy);
    trans.translate(-origin.x(), -origin.y());

    prepareGeometryChange();
    // The factors are totals since the baseline, not steps. Mapping m_points instead would turn
    // two calls with factor 2 into a factor of 4.
    m_points = trans.map(QPolygonF(m_initialPoints));
    m_localRect = QPolygonF(m_points).boundingRect();
    m_width = m_localRect.width();
    m_height = m_localRect.height();
    updatehandles();
}

// Moves the item's position to the centre of its box and shifts the points the opposite way, so
// the drawing stays put. With the origin at scene x 100 and the centre at 130, the points move by
// -30 and the position becomes 130. A child item is left where it is unless force is set.
void GraphicsPolygonItem::updateCoordinate(bool force)
{
    if (!parentItem() || force) {
        const QPolygonF scenePoints = mapToScene(QPolygonF(m_points));
        const QPointF o = mapToScene(transformOriginPoint());
        const QPointF c = mapToScene(boundingRect().center());
        const QPolygonF moved = scenePoints.translated(o - c);
        prepareGeometryChange();
        m_points = mapFromScene(moved);
        m_localRect = QPolygonF(m_points).boundingRect();
        m_width = m_localRect.width();
        m_height = m_localRect.height();
        refreshItem();
        // setPos expects parent coordinates, so the scene centre is converted first for a child.
        setPos(parentItem() ? parentItem()->mapFromScene(c) : c);
        updatehandles();
    }
    // Runs for skipped children too, since the next stretch starts from this list.
    m_initialPoints = m_points;
}

void GraphicsPolygonItem::refreshItem()
{
    QPainterPath path;
    path.addPolygon(QPolygonF(m_points));
    m_path = path;
    m_displayPath = path;
    // The hatch is computed from this list, so it must be set before fillPolygon.
    m_listPolygon = path.toSubpathPolygons();
    fillPolygon();
}

void GraphicsPolygonItem::placePointHandles(int firstIndex)
{
    for (qsizetype k = 0; k < m_points.size(); ++k) {
        // With firstIndex 9, point 2 uses list entry 11; a point whose handle does not exist yet
        // is passed over.
        const qsizetype at = firstIndex + k;
        if (at < m_handles.size())
            m_handles.at(at)->move(m_points.at(k).x(), m_points.at(k).y());
    }
}

void GraphicsPolygonItem::updatehandles()
{
    GraphicsBaseShape::updatehandles();
    placePointHandles(9);
}

QPainterPath GraphicsPolygonItem::hitPath() const
{
    QPainterPath path;
    QPolygonF poly(m_points);
    // Without the repeated first point the stroker would leave the closing edge out of the hit
    // area. The empty check protects first().
    if (!poly.isEmpty() && !poly.isClosed())
        poly.append(poly.first());
    path.addPolygon(poly);
    return path;
}

QPainterPath GraphicsPolygonItem::shapeFromPath(const QPainterPath &path) const
{
    if (path.isEmpty() || m_pen.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(m_pen.capStyle());
    // The stroker replaces a width of 0 with 1, so a hairline pen is given a tiny positive width
    // instead.
    stroker.setWidth(m_pen.widthF() <= 0 ? 0.00000001 : m_pen.widthF());
    stroker.setJoinStyle(m_pen.joinStyle());
    stroker.setMiterLimit(m_pen.miterLimit());
    QPainterPath result = stroker.createStroke(path);
    // The stroke covers just a band along the border; adding the path lets a hit inside the
    // polygon count.
    result.addPath(path);
    return result;
}

QPainterPath GraphicsPolygonItem::shape() const
{
    return shapeFromPath(hitPath());
}

QRectF GraphicsPolygonItem::boundingRect() const
{
    // Recomputed from the points on each call, so it changes as soon as they do. The control point
    // box is quicker than the exact one and never smaller.
    return shape().controlPointRect();
}

// Makes no handles and sets no baseline for the copy; the caller has to do both.
void GraphicsPolygonItem::copyPointsInto(GraphicsPolygonItem *copy) const
{
    copy->m_points = m_points;
    copy->setPos(pos());
    copy->setPen(pen());
    copy->setBrush(brush());
    copy->setTransform(transform());
    copy->setTransformOriginPoint(transformOriginPoint());
    copy->setRotation(rotation());
    copy->setScale(scale());
    copy->setZValue(zValue() + 0.1);
    copy->m_indexlayer = m_indexlayer;
}

QGraphicsItem *GraphicsPolygonItem::duplicate() const
{
    auto *copy = new GraphicsPolygonItem();
    copy->m_points = m_points;
    // appendPointHandle would not do here: with three points already in place it would number each
    // handle 9 + 3 = 12.
    for (qsizetype k = 0; k < m_points.size(); ++k)
        copy->m_handles.append(new SizeHandleRect(copy, 10 + int(k), 1));
    copyPointsInto(copy);
    // Builds the copy's path, hatch and baseline, which copying the points alone does not.
    copy->updateCoordinate(false);
    return copy;
}

void GraphicsPolygonItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Width 0 is a cosmetic pen, one pixel wide at any zoom. The item's own pen affects the hit
    // area, not this outline.
    painter->setPen(QPen(QBrush(layerColor(m_indexlayer)), 0, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawPolygon(QPolygonF(m_points), Qt::OddEvenFill);
    if (!m_isResizing && m_listPoints.size() >= 2) {
        QList<QLineF> lines;
        lines.reserve(m_listPoints.size() / 2);
        // Hatch points come in pairs, start and end; an odd last point is ignored, so five points
        // give two lines.
        for (qsizetype k = 0; k + 1 < m_listPoints.size(); k += 2)
            lines.append(QLineF(m_listPoints.at(k), m_listPoints.at(k + 1)));
        drawHatchLines(painter, lines.constData(), lines.size());
    }
    if (option && (option->state & QStyle::State_Selected))
        GraphicsRectItem::qt_graphicsItem_highlightSelected(this, painter, option);
}

bool GraphicsPolygonItem::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(elementName());
    // Attributes have to be written before the first child element, while the start tag is still
    // open.
    GraphicsItem::writeBaseAttributes(xml);
    for (const QPointF &p : std::as_const(m_points)) {
        xml->writeStartElement(QStringLiteral("point"));
        xml->writeAttribute(QStringLiteral("x"), xmlReal(p.x()));
        xml->writeAttribute(QStringLiteral("y"), xmlReal(p.y()));
        xml->writeEndElement();
    }
    xml->writeEndElement();
    return true;
}

bool GraphicsPolygonItem::readPointElements(QXmlStreamReader *xml)
{
    beginLoad(xml);
    GraphicsItem::readBaseAttributes(xml);
    // Collected apart from m_points, so a refused file adds neither points nor handles.
    QList<QPointF> points;
    while (xml->readNextStartElement()) {
        if (xml->name() == QLatin1String("point")) {
            const double x = readReal(xml, QStringLiteral("x"), -kMaxFileCoordinate, kMaxFileCoordinate);
            const double y = readReal(xml, QStringLiteral("y"), -kMaxFileCoordinate, kMaxFileCoordinate);
            points.append(QPointF(x, y));
        }
        // Moves past the end of the element, whether known or not; otherwise the loop would meet
        // the end tag of a point and stop there.
        xml->skipCurrentElement();
    }
    if (loadRefused())
        return false;
    for (const QPointF &p : std::as_const(points)) {
        m_points.append(p);
        appendPointHandle(false);
    }
    return true;
}

bool GraphicsPolygonItem::loadFromXml(QXmlStreamReader *xml)
{
    if (!readPointElements(xml))
        return false;
    updateCoordinate(false);
    return true;
}
