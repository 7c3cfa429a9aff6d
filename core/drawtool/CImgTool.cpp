/*
 * Turns a left press into a colour-image shape at the pointer, announces it with itemAdded, and
 * passes move and release on to SelectTool.
 */
#include "drawtool/CImgTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

CImgTool::CImgTool(DrawShape shape)
    : DrawTool(shape)
{
}

void CImgTool::setParam(QByteArray param)
{
    m_param = param;
}

void CImgTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton || !scene)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *shape = new GraphicsColorImgShape(QString::fromUtf8(m_param), true, nullptr);
    shape->setPos(event->scenePos());
    shape->setSelected(true);
    // The guarded pointer is not cleared on release, so placed() still gives the shape after the
    // gesture and turns null once the shape is deleted.
    m_placed = shape;
    emit scene->itemAdded(shape);
}

void CImgTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void CImgTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
