#pragma once

#include "drawobj/GraphicsShapeRectItem.h"
#include "drawtool/DrawTool.h"

#include <QPointer>

// Rectangles, rounded rectangles and ellipses: a rubber shape is dragged open from the press point
// and the release turns it into a vector-path shape of the same kind.
class RectTool : public DrawTool
{
public:
    explicit RectTool(DrawShape shape);

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;

private:
    void discardRubber();

    QPointer<GraphicsShapeRectItem> m_item;
};
