/*
 * Holds back geometry notices while ShapeRefill is making shapes on this thread, and hands batch
 * edits to that class.
 */
#include "drawobj/GraphicsBaseShape.h"

#include "drawobj/ShapeRefill.h"

#include <QDeadlineTimer>

bool GraphicsBaseShape::sceneCallsHeld()
{
    return ShapeRefill::holdsSceneCalls();
}

void GraphicsBaseShape::geometryWillChange()
{
    if (!sceneCallsHeld())
        prepareGeometryChange();
}

void GraphicsBaseShape::genItemsByParam(const QList<QGraphicsItem *> &items,
                                        const std::function<void(GraphicsBaseShape *)> &edit)
{
    // The deadline does not expire, so time does not cut the run short.
    ShapeRefill(items, edit, false).runUntil(QDeadlineTimer(QDeadlineTimer::Forever));
}
