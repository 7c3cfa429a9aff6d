#include "drawobj/GraphicsBaseShape.h"

#include "services/PoolWork.h"

#include <QGraphicsScene>
#include <QScopedValueRollback>

#include <algorithm>
#include <vector>

namespace {

// Below this many shapes the pool costs more than it saves.
constexpr qsizetype kPoolFrom = 64;
// Shapes a worker takes at a time: few enough that uneven shapes still spread over the workers.
constexpr qsizetype kChunk = 32;

thread_local bool t_sceneCallsHeld = false;

enum State : quint8 { None, Left, Kept, Moved, Told };

// The batch's lists, kept from one batch to the next: freeing a block this large has the allocator
// gather every small block freed since (a refill frees many), there and then.
struct BatchLists
{
    bool busy = false;
    std::vector<State> states;
    std::vector<GraphicsBaseShape *> shapes;
    void reset(qsizetype count)
    {
        states.assign(size_t(count), None);
        shapes.assign(size_t(count), nullptr);
    }
};
thread_local BatchLists t_lists;

struct SceneCallsHold
{
    SceneCallsHold() { t_sceneCallsHeld = true; }
    ~SceneCallsHold() { t_sceneCallsHeld = false; }
    SceneCallsHold(const SceneCallsHold &) = delete;
    SceneCallsHold &operator=(const SceneCallsHold &) = delete;
};

} // namespace

bool GraphicsBaseShape::sceneCallsHeld()
{
    return t_sceneCallsHeld;
}

void GraphicsBaseShape::geometryWillChange()
{
    if (!t_sceneCallsHeld)
        prepareGeometryChange();
}

void GraphicsBaseShape::genItemsByParam(const QList<QGraphicsItem *> &items,
                                        const std::function<void(GraphicsBaseShape *)> &edit)
{
    const auto shapeOf = [](QGraphicsItem *item) -> GraphicsBaseShape * {
        return item && item->type() == GraphicsItem::Type ? static_cast<GraphicsItem *>(item)->baseShape() : nullptr;
    };
    const auto alone = [&edit](GraphicsBaseShape *shape) {
        if (edit)
            edit(shape);
        shape->refill();
        shape->update();
    };
    const qsizetype count = items.size();
    if (count < kPoolFrom || PoolWork::helpersFor(count, kChunk) == 0) {
        for (QGraphicsItem *item : items) {
            if (GraphicsBaseShape *shape = shapeOf(item))
                alone(shape);
        }
        return;
    }
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QGraphicsItem *item) { return item; });
    QGraphicsScene *scene = first != items.cend() ? (*first)->scene() : nullptr;
    // An unindexed scene keeps no box of an item: it is told of a changed box afterwards, and only
    // where the box did change (a new fill keeps it); the rest is repainted with the scene, at
    // once. An indexed scene reads each old box first.
    const bool toldBefore = scene && scene->itemIndexMethod() != QGraphicsScene::NoIndex;
    BatchLists own; // should a batch ever run inside another
    BatchLists &lists = t_lists.busy ? own : t_lists;
    const QScopedValueRollback<bool> busy(lists.busy, true);
    lists.reset(count);
    std::vector<State> &states = lists.states;
    std::vector<GraphicsBaseShape *> &shapes = lists.shapes;
    if (toldBefore) {
        for (qsizetype i = 0; i < count; ++i) {
            prefetchAhead(items, i);
            if (GraphicsBaseShape *shape = shapeOf(items.at(i))) {
                shapes[i] = shape;
                states[i] = shape->regeneratesOffThread() ? Told : Left;
                if (states[i] == Told)
                    shape->prepareGeometryChange();
            }
        }
    }
    PoolWork::forChunks(count, kChunk, [&](qsizetype from, qsizetype to) {
        const SceneCallsHold hold;
        for (qsizetype i = from; i < to; ++i) {
            if (!toldBefore) {
                shapes[i] = shapeOf(items.at(i));
                if (shapes[i])
                    states[i] = shapes[i]->regeneratesOffThread() ? Kept : Left;
            }
            if (states[i] != Kept && states[i] != Told)
                continue;
            GraphicsBaseShape *shape = shapes[i];
            const QRectF before = shape->boundingRect();
            if (edit)
                edit(shape);
            shape->refill();
            if (states[i] == Kept && shape->boundingRect() != before)
                states[i] = Moved;
        }
    });
    bool repaint = false;
    for (qsizetype i = 0; i < count; ++i) {
        GraphicsBaseShape *shape = shapes[i];
        switch (states[i]) {
        case None:
            break;
        case Left:
            alone(shape);
            break;
        case Kept:
            repaint = true;
            break;
        case Moved:
            shape->prepareGeometryChange();
            [[fallthrough]];
        case Told:
            shape->updatehandles(); // and repaints the shape
            break;
        }
    }
    if (repaint && scene)
        scene->update();
}
