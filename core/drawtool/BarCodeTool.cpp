/*
 * Makes a barcode item at a left press, hands it over through itemAdded, and leaves dragging and
 * release to SelectTool before going back to select mode.
 */
#include "drawtool/BarCodeTool.h"

#include "drawscene/DrawScene.h"
#include "drawtool/SelectTool.h"

#include <QGraphicsSceneMouseEvent>

BarCodeTool::BarCodeTool() : DrawTool(DrawShape::barcode)
{
}

void BarCodeTool::mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    // first() needs a non-empty list, so without parameters a press does nothing and keeps the
    // current selection.
    if (event->button() != Qt::LeftButton || m_params.isEmpty())
        return;
    scene->clearSelection();
    c_down = event->scenePos();
    c_last = event->scenePos();
    auto *item = new GraphicsBarcode(m_params.first(), nullptr);
    item->setNetCounts(m_netCounts);
    m_item = item;
    item->setPos(event->scenePos());
    item->setSelected(true);
    emit scene->itemAdded(item);
}

void BarCodeTool::mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseMoveEvent(event, scene);
}

void BarCodeTool::mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene)
{
    SelectTool::instance()->mouseReleaseEvent(event, scene);
    // Forgets the guarded pointer without deleting the item, which lives on.
    m_item.clear();
    selectMode = SelectNone;
    c_drawShape = DrawShape::select;
}
