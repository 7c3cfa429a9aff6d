#pragma once

#include "drawtool/DrawTool.h"

class QGraphicsView;

// Selects, moves, resizes, rotates and edits shapes, and starts the view's rubber-band selection.
// The creating tools hand their drags and releases to it.
class SelectTool : public DrawTool
{
public:
    SelectTool();

    void mousePressEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event, DrawScene *scene) override;
    // The move handling; the creating tools pass false so that a rubber shape, which never joins
    // the undo history, reports no resize.
    void dragMove(QGraphicsSceneMouseEvent *event, DrawScene *scene, bool reportResize);

    // The selection tool object of the registry.
    static SelectTool *instance();

private:
    void computeFixedPoint(QGraphicsItem *item);
    static void setViewDragMode(DrawScene *scene, bool rubberBand);

    QPointF m_start;        // scene position of the single moved item at the press
    QPointF m_opposite;     // fixed point of a resize, item coordinates
    bool m_hasOpposite = false;
};
