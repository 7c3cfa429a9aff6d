/*
 * Places a text item at the press point from the first buffered record, then leaves the rest of
 * the gesture to SelectTool. It sets the shared press point itself, because SelectTool's press
 * handler does not run for this gesture.
 */
#include "drawtool/TextTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

TextTool::TextTool(DrawShape shape) : DrawTool(shape)
{
}

void TextTool::setNetCounts(int counts)
{
    m_netCounts = counts;
}

void TextTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (shape() == DrawShape::textM) {
        m_params.clear();
        return;
    }
    if (m_params.isEmpty())
        return;
    // Leaves the new item as the only selected one; SelectTool drags just a single selection.
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *item = new GraphicsTextItem(m_params.first(), nullptr);
    item->setNetCounts(m_netCounts);
    m_item = item;
    item->setPos(event->scenePos());
    item->setSelected(true);
    emit scene->itemAdded(item);
}

void TextTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void TextTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // Must come first: SelectTool's release still reads selectMode.
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    m_item.clear();
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
