#include "drawobj/ShapeMimeData.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"

ShapeMimeData::ShapeMimeData(const QList<QGraphicsItem *> &items)
{
    for (QGraphicsItem *item : items) {
        if (!item)
            continue;
        QGraphicsItem *copy = nullptr;
        if (item->type() == GraphicsItem::Type)
            copy = static_cast<GraphicsItem *>(item)->duplicate();
        else if (item->type() == GraphicsItemGroup::Type)
            copy = static_cast<GraphicsItemGroup *>(item)->duplicate();
        if (!copy)
            continue;
        // Out of every group: where the item is, its temporary group's move included.
        copy->setPos(GraphicsItemGroup::filedPos(item));
        m_items.append(copy);
    }
}

ShapeMimeData::~ShapeMimeData()
{
    qDeleteAll(m_items);
}
