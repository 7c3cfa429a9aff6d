#include "drawtool/PLTTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsSceneMouseEvent>

PLTTool::PLTTool(DrawShape shape)
    : DrawTool(shape)
{
}

void PLTTool::setParam(QByteArray param)
{
    m_param = param;
}

void PLTTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    m_filePath = QString::fromUtf8(m_param);
    auto *shape = new GraphicsPLTShape(m_filePath, true, QPainterPath(), nullptr);
    m_item = shape;
    shape->setPos(event->scenePos());
    shape->setSelected(true);
    emit scene->itemAdded(shape);
}

void PLTTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void PLTTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    m_item.clear();
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
