/*
 * Turns the rectangle frame into an ellipse, or into a pie when its two angles leave part of the
 * circle out. The box, the outline and the painting follow pieAngles(), while stretching and
 * recentring come from the base class. refreshItem() feeds the hatch, and updateCoordinate() calls
 * it whenever it rebuilds the rectangle.
 */
#include "drawobj/GraphicsShapeEllipseItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

GraphicsShapeEllipseItem::GraphicsShapeEllipseItem(const QRect &rect, QGraphicsItem *parent)
    : GraphicsShapeRectItem(rect, false, parent)
{
    m_kind = 5;
    // The base constructor ran its own update while m_kind was still 3, so it is repeated with the
    // final kind.
    updatehandles();
}

void GraphicsShapeEllipseItem::updatehandles()
{
    GraphicsShapeRectItem::updatehandles();
}

// Both angles are end positions in degrees, in either order; the sweep is their distance, cut to
// 360. 120 and 30 give lo 30 and sweep 90, a pie. The defaults 40 and 400 give 360, and equal
// angles give 0: both mean the whole ellipse. The outputs are written even when the result is
// false.
bool GraphicsShapeEllipseItem::pieAngles(int &lo, int &sweep) const
{
    const int a = m_startAngle;
    const int b = m_spanAngle;
    lo = qMin(a, b);
    // Taken in 64 bits, since the distance between two far-apart ints can overflow an int.
    const qint64 diff = qint64(qMax(a, b)) - qint64(lo);
    const qint64 hi = diff <= 360 ? qMax(a, b) : qint64(lo) + 360;
    sweep = int(hi - lo);
    return sweep % 360 != 0;
}

QPainterPath GraphicsShapeEllipseItem::shape() const
{
    QPainterPath path;
    if (m_localRect.width() == 0 && m_localRect.height() == 0)
        return path;
    int lo = 0, sweep = 0;
    if (pieAngles(lo, sweep)) {
        // Starting at the centre makes arcTo() add the first straight edge, and closing the
        // subpath adds the second.
        path.moveTo(m_localRect.center());
        path.arcTo(m_localRect, lo, sweep);
        path.closeSubpath();
    } else {
        path.addEllipse(m_localRect);
    }
    return path;
}

QRectF GraphicsShapeEllipseItem::boundingRect() const
{
    // The box of the control points encloses the curve and is cheaper to get than the exact
    // bounds. For a pie it can be smaller than m_localRect.
    return shape().controlPointRect();
}

void GraphicsShapeEllipseItem::control(int dir, const QPointF &delta)
{
    Q_UNUSED(dir);
    Q_UNUSED(delta);
}

QGraphicsItem *GraphicsShapeEllipseItem::duplicate() const
{
    auto *copy = new GraphicsShapeEllipseItem(m_localRect.toRect(), nullptr);
    copy->m_startAngle = m_startAngle;
    copy->m_spanAngle = m_spanAngle;
    copyFrameStateTo(copy);
    copy->updateCoordinate(false);
    return copy;
}

QString GraphicsShapeEllipseItem::displayName() const
{
    return tr("ellipse");
}

void GraphicsShapeEllipseItem::refreshItem()
{
    QPainterPath path;
    path.addEllipse(m_localRect);
    m_displayPath = path;
    m_path = path;
    m_listPolygon = m_path.toSubpathPolygons();
    // Runs last, once m_path and m_listPolygon hold the new outline.
    fillPolygon();
}

bool GraphicsShapeEllipseItem::saveToXml(QXmlStreamWriter *xml)
{
    xml->writeStartElement(QStringLiteral("ellipse"));
    xml->writeAttribute(QStringLiteral("startAngle"), QString::number(m_startAngle));
    xml->writeAttribute(QStringLiteral("spanAngle"), QString::number(m_spanAngle));
    writeBaseAttributes(xml);
    xml->writeEndElement();
    return true;
}

bool GraphicsShapeEllipseItem::loadFromXml(QXmlStreamReader *xml)
{
    beginLoad(xml);
    const int maxAngle = int(kMaxFileAngle);
    const int start = readInt(xml, QStringLiteral("startAngle"), -maxAngle, maxAngle);
    const int span = readInt(xml, QStringLiteral("spanAngle"), -maxAngle, maxAngle);
    const bool placed = readBaseAttributes(xml);
    // Skipped before the check, so the reader stands at the element's end on success and failure
    // alike. The attributes have to be read by then.
    xml->skipCurrentElement();
    if (!placed || loadRefused())
        return false;
    m_startAngle = start;
    m_spanAngle = span;
    updateCoordinate(false);
    return true;
}

void GraphicsShapeEllipseItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(widget);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QPen firstLayerPen(layerColor(QStringLiteral("1")), 0, Qt::SolidLine);
    painter->setPen(firstLayerPen);
    paintStretchPreview(painter);

    // The preview may have left a magenta pen behind.
    painter->setPen(firstLayerPen);
    int lo = 0, sweep = 0;
    if (pieAngles(lo, sweep))
        painter->drawPie(m_localRect, lo * 16, sweep * 16);
    else
        painter->drawEllipse(m_localRect);

    painter->setPen(QPen(layerColor(m_indexlayer), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (!m_isResizing)
        paintHatch(painter);
    if (option && (option->state & QStyle::State_Selected))
        qt_graphicsItem_highlightSelected(this, painter, option);
}
