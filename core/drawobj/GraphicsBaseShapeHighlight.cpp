/*
 * Marks a selected item with a light blue frame around its bounding rect; Qt draws the zero-width
 * pen one pixel wide at any zoom.
 */
#include "drawobj/GraphicsBaseShape.h"

#include <QPainter>

void GraphicsBaseShape::graphicsItem_highlightSelected(QGraphicsItem *item, QPainter *painter,
                                                       const QStyleOptionGraphicsItem *option)
{
    Q_UNUSED(option);
    painter->setPen(QPen(QColor::fromString(QStringLiteral("lightskyblue")), 0, Qt::SolidLine,
                         Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(item->boundingRect());
}
