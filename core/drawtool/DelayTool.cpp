/*
 * Turns a left press into a delay shape that carries the preset time and type, announces it with
 * itemAdded, and lets SelectTool handle the rest of the gesture.
 */
#include "drawtool/DelayTool.h"

#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

DelayTool::DelayTool(DrawShape shape)
    : DrawTool(shape)
{
}

void DelayTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    // The press point still goes into the shared gesture state, although the shape itself is
    // parked elsewhere.
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *shape = new GraphicsDelayShape(m_delayTime, true, nullptr);
    shape->setType(m_type);
    m_item = shape;
    // Delays are not drawn on the work area; they only take their place in the job order.
    shape->setPos(-100000, -100000);
    shape->setSelected(true);
    emit scene->itemAdded(shape);
}

void DelayTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void DelayTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    m_item.clear();
    // Set after the SelectTool call, so that any mode it leaves behind does not outlast the
    // gesture.
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
