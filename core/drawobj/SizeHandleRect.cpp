/*
 * Draws and places the small square or round grips around a shape and keeps them the same size at
 * every zoom. One factor, m_scale, ties the parts together: followZoom derives it from a device
 * transform, and boundingRect, shape and paint all use it. It is refreshed when a handle is shown
 * and again at each paint. Owners switch visibility through setState and positions through
 * placeOnRect, while hover events change only the fill colour.
 */
#include "drawobj/SizeHandleRect.h"

#include "drawobj/SceneStructure.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QToolTip>
#include <QtMath>

namespace {
// Centred on the origin, so the item's position is the handle's centre.
const QRectF kBaseRect(-5, -5, 10, 10);
}

void SizeHandleRect::followZoom(const QTransform &device)
{
    // The length of the x basis vector is the zoom also when the parent is turned (m11 alone is 0
    // at 90 degrees); a degenerate transform keeps the last factor.
    const qreal zoom = qSqrt(device.m11() * device.m11() + device.m12() * device.m12());
    if (zoom <= 1e-12)
        return;
    // At zoom 4 the factor is 0.25: the box is 2.5 units wide and still covers 10 device units.
    const qreal factor = 1.0 / zoom;
    if (!qFuzzyCompare(factor, m_scale)) {
        // Must come before m_scale changes, because boundingRect depends on it and the scene has
        // to learn of the old box first.
        prepareGeometryChange();
        m_scale = factor;
    }
}

SizeHandleRect::~SizeHandleRect()
{
    // Asked here, while the base class still knows its scene and parent.
    SceneStructure::itemDied(scene() || parentItem());
}

SizeHandleRect::SizeHandleRect(QGraphicsItem *parent, int d, int pointHandle)
    : QGraphicsRectItem(kBaseRect, parent), m_dir(d), m_pointHandle(pointHandle)
{
    setAcceptHoverEvents(true);
    // Hidden directly: the state already starts as Off, so setState(SelectionHandleOff) would
    // return early.
    hide();
}

void SizeHandleRect::setState(SelectionHandleState st)
{
    if (m_bOff || st == m_state)
        return;
    switch (st) {
    case SelectionHandleOff:
        hide();
        break;
    case SelectionHandleInactive:
    case SelectionHandleActive:
        // Sized for the view before it is first drawn: a size change while the view paints
        // would have it paint everything around the handles once more.
        if (QGraphicsScene *s = scene(); s && !s->views().isEmpty())
            followZoom(deviceTransform(s->views().constFirst()->viewportTransform()));
        show();
        break;
    }
    m_fillColor = Qt::white;
    m_state = st;
}

void SizeHandleRect::setHandleOff()
{
    // Lasting: nothing in the class clears it, and setState then ignores every request to show the
    // handle.
    m_bOff = true;
    hide();
}

void SizeHandleRect::move(qreal x, qreal y)
{
    setPos(x, y);
}

QRectF SizeHandleRect::boundingRect() const
{
    return QRectF(kBaseRect.topLeft() * m_scale, kBaseRect.size() * m_scale);
}

QPainterPath SizeHandleRect::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    const QPen p = pen();
    if (p.style() == Qt::NoPen)
        return path;
    QPainterPathStroker stroker;
    stroker.setCapStyle(p.capStyle());
    stroker.setJoinStyle(p.joinStyle());
    stroker.setMiterLimit(p.miterLimit());
    // The stroker takes a width of 0 as 1, so a hairline pen gets a tiny positive width instead.
    stroker.setWidth(p.widthF() <= 0 ? 0.00000001 : p.widthF());
    QPainterPath result = stroker.createStroke(path);
    // The stroke covers only the border; the rectangle makes the inside clickable too.
    result.addPath(path);
    return result;
}

void SizeHandleRect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::SolidLine);
    painter->setBrush(m_fillColor);

    // Read before the scale below, which would otherwise count in the zoom.
    followZoom(painter->transform());
    painter->scale(m_scale, m_scale);

    if (m_pointHandle != 0 || m_dir == 8) {
        painter->setPen(QPen(Qt::red, 1, Qt::SolidLine));
        painter->setBrush(Qt::green);
        painter->drawEllipse(kBaseRect.center(), 4, 4);
    } else {
        painter->setPen(QPen(Qt::black, 1, Qt::SolidLine));
        painter->setBrush(m_fillColor);
        painter->drawRect(kBaseRect);
    }
    painter->restore();
}

void SizeHandleRect::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    if ((m_dir >= -4 && m_dir <= -1) || m_dir == 8)
        m_fillColor = Qt::lightGray;
    else
        m_fillColor = Qt::blue;
    update();
    QGraphicsRectItem::hoverEnterEvent(event);
}

void SizeHandleRect::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    m_fillColor = Qt::white;
    update();
    QToolTip::hideText();
    QGraphicsRectItem::hoverLeaveEvent(event);
}

void SizeHandleRect::placeOnRect(const QList<SizeHandleRect *> &handles, const QRectF &rect)
{
    const double x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
    for (SizeHandleRect *hr : handles) {
        // Numbers run clockwise from the top left, with 9 for the left middle: for a rect of 100
        // by 40 at the origin, 5 goes to (100, 40) and 9 to (0, 20). Positions are in the parent's
        // coordinates.
        switch (hr->dir()) {
        case 1: hr->move(x, y); break;
        case 2: hr->move(x + w / 2, y); break;
        case 3: hr->move(x + w, y); break;
        case 4: hr->move(x + w, y + h / 2); break;
        case 5: hr->move(x + w, y + h); break;
        case 6: hr->move(x + w / 2, y + h); break;
        case 7: hr->move(x, y + h); break;
        case 9: hr->move(x, y + h / 2); break;
        default: break;
        }
    }
}
