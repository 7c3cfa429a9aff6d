/*
 * Fills the clipboard carrier with duplicates, so later changes to the source items do not reach
 * it.
 */
#include "drawobj/ShapeMimeData.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items)
        append(item);
}

void ShapeMimeData::append(QGraphicsItem *item)
{
    if (!item)
        return;
    QGraphicsItem *copy = nullptr;
    if (item->type() == GraphicsItem::Type)
        copy = static_cast<GraphicsItem *>(item)->duplicate();
    else if (item->type() == GraphicsItemGroup::Type)
        copy = static_cast<GraphicsItemGroup *>(item)->duplicate();
    // Null items return earlier; items of other types end here with no copy.
    if (!copy)
        return;
    // Out of every group: where the item is, its temporary group's move included.
    copy->setPos(GraphicsItemGroup::filedPos(item));
    m_items.append(copy);
}

ShapeMimeData::~ShapeMimeData()
{
    // Copies handed over by takeItems have left the list, so they are not deleted twice.
    qDeleteAll(m_items);
}
