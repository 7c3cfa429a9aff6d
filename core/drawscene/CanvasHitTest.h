#pragma once

#include <QList>
#include <QRectF>

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QTransform;

// Tells a press on empty canvas without Qt's hit test, which visits every item of the unindexed
// scene on this thread, each item's memory a page from the next. The boxes of every item are read
// on this thread and the free pool threads instead; an answer of "nothing" is exact (no shown
// item nor any of its children can meet the area), any other leaves the press to Qt.
class CanvasHitTest
{
public:
    // The scene area Qt's hit test of a press looks at: the pixel under the pointer in the view
    // the event came from, else the point itself; a little larger, so that no rounding of the
    // boxes read here makes an item Qt meets miss.
    static QRectF pressArea(const QGraphicsSceneMouseEvent *event);
    // Whether no item of the scene that is shown meets area, each by its own box in the scene.
    // False also when an item is placed or made in a way not read here (a panel, an item that
    // ignores the view's transformations, graphics transforms).
    static bool nothingIn(const QGraphicsScene *scene, const QRectF &area);
    // What Qt's hit test of a press meets under the pixel of the event, top first, as Qt lists it
    // (the exact shape of each item, in its stacking order), looked up among the items whose box
    // meets the pixel. False, and nothing in out, when that is not found so (no view, a turned
    // view, an item placed or made in a way not read here, a clipping parent).
    static bool itemsAt(QGraphicsScene *scene, const QGraphicsSceneMouseEvent *event, QList<QGraphicsItem *> &out);
    // The item's transform to the scene as Qt composes it (its own transform, then its rotation
    // and scale about its origin, then its position, then its parent's), from reads alone, so that
    // the pool may share it; false for an item placed in a way not composed here.
    static bool toScene(const QGraphicsItem *item, QTransform &out);
    // Whether an item of the scene may show a tooltip: one has a tooltip, or is a widget (whose
    // own widgets may have theirs).
    static bool anyToolTip(const QGraphicsScene *scene);
    // Whether another thread may read the item's box while this one waits.
    static bool boxReadableAnywhere(const QGraphicsItem *item);
};
