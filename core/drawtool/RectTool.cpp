/*
 * Draws a rectangle, rounded rectangle or ellipse by dragging a handle of a tiny preview item. The
 * press creates the item and sets the shared state for a resize, SelectTool follows the drag, and
 * the release replaces the item with a GraphicsPLTShape and returns to select.
 */
#include "drawtool/RectTool.h"

#include "drawobj/GraphicsShapeEllipseItem.h"
#include "drawobj/GraphicsShapeRectItem.h"
#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"
#include "vector/GraphicsPLTShape.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>

RectTool::RectTool(DrawShape shape)
    : DrawTool(shape)
{
}

void RectTool::discardRubber()
{
    if (m_item) {
        m_item->setSelected(false);
        if (QGraphicsScene *owner = m_item->scene())
            owner->removeItem(m_item);
        delete m_item.data();
    }
    m_item.clear();
}

void RectTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A preview is still here if the release of an earlier press never arrived.
    discardRubber();
    qDebug() << "RectTool removeItem:";
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();

    const QRect unit(1, 1, 1, 1);
    GraphicsShapeRectItem *item = nullptr;
    if (m_drawShape == DrawShape::ellipse)
        item = new GraphicsShapeEllipseItem(unit, nullptr);
    else
        item = new GraphicsShapeRectItem(unit, m_drawShape == DrawShape::rectRound, nullptr);
    item->setKind(int(m_drawShape));
    // Handle 5 starts at (2, 2) of the unit rectangle: the drag is measured from there.
    c_down += QPointF(2, 2);
    // Takes the event's own position, as c_down is already shifted: a press at (100, 50) gives
    // c_down (102, 52).
    item->setPos(event->scenePos());
    scene->addItem(item);
    item->setSelected(true);
    m_item = item;
    selectMode = SelectSize;
    nDragHandle = 5;
}

void RectTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->dragMove(event, scene, false);
}

void RectTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    SelectTool::instance()->mouseReleaseEvent(event, scene);

    // Takes the shift off again: after a press at (100, 50), a release at the same point is a
    // plain click and leaves no shape. Both offsets must stay equal.
    if (event->scenePos() == c_down - QPointF(2, 2)) {
        discardRubber();
        qDebug() << "RectTool removeItem:";
    } else if (m_item) {
        // Path, kind, layer and position are read from the preview, so discardRubber has to wait
        // until they are copied.
        auto *shape = new GraphicsPLTShape(QString(), true, m_item->displayPath(), nullptr);
        shape->setKind(m_item->kind());
        shape->setIndexlayer(m_item->getIndexlayer());
        if (m_drawShape == DrawShape::rectRound)
            shape->setProperty("round", m_item->property("round"));
        shape->setPos(m_item->pos());
        discardRubber();
        emit scene->itemAdded(shape);
        shape->setSelected(true);
    }
    c_drawShape = DrawShape::select;
}
