/*
 * Places an image shape at a left press, built from the path in m_param, and gives move and
 * release to SelectTool.
 */
#include "drawtool/ImgTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

ImgTool::ImgTool(DrawShape shape)
    : DrawTool(shape)
{
}

void ImgTool::setParam(QByteArray param)
{
    m_param = param;
}

void ImgTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *shape = new GraphicsImgShape(QString::fromUtf8(m_param), true, nullptr);
    shape->setPos(event->scenePos());
    // Runs before itemAdded goes out, so that its receivers get the shape with this step done.
    shape->genItemByParam();
    shape->setSelected(true);
    m_placed = shape;
    emit scene->itemAdded(shape);
}

void ImgTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void ImgTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    // Whatever SelectTool left in the shared state is overwritten, so the next press selects
    // instead of placing a second image.
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
