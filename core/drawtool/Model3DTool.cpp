/*
 * Places a 3D shape at a left press from the tool's stored groups, steps and spacings, then lets
 * SelectTool run the drag and the release.
 */
#include "drawtool/Model3DTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

Model3DTool::Model3DTool(DrawShape shape)
    : DrawTool(shape)
{
}

void Model3DTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // A null scene is refused along with the other buttons, because the scene is used right below.
    if (event->button() != Qt::LeftButton || !scene)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *shape = new Graphics3DShape(m_groups, m_steps, m_spacing, true, nullptr, m_spaces);
    shape->setPos(event->scenePos());
    shape->setSelected(true);
    m_placed = shape;
    // The shape is not added to the scene here; this signal hands it over.
    emit scene->itemAdded(shape);
}

void Model3DTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void Model3DTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
