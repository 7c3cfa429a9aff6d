#include "drawobj/GraphicsBaseShape.h"

#include "services/PoolWork.h"

#include <QThreadPool>

#include <atomic>

namespace {

// Below this many shapes the pool costs more than it saves.
constexpr qsizetype kPoolFrom = 64;
// Shapes a worker takes at a time: few enough that uneven shapes still spread over the workers.
constexpr qsizetype kChunk = 32;

thread_local bool t_sceneCallsHeld = false;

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

void GraphicsBaseShape::genItemsByParam(const QList<GraphicsBaseShape *> &shapes,
                                        const std::function<void(GraphicsBaseShape *)> &edit)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const bool pooled = shapes.size() >= kPoolFrom && pool->maxThreadCount() > 1;
    QList<GraphicsBaseShape *> offThread;
    if (pooled)
        offThread.reserve(shapes.size());
    for (qsizetype i = 0; i < shapes.size(); ++i) {
        prefetchAhead(shapes, i);
        GraphicsBaseShape *shape = shapes.at(i);
        if (pooled && shape->regeneratesOffThread()) {
            // The scene reads the old geometry now; the workers change it while this thread waits.
            shape->prepareGeometryChange();
            offThread.append(shape);
        } else {
            if (edit)
                edit(shape);
            shape->genItemByParam();
            shape->update();
        }
    }
    if (offThread.isEmpty())
        return;
    // This thread and the free pool threads take chunks in turn.
    std::atomic<qsizetype> next{0};
    const auto work = [&] {
        const SceneCallsHold hold;
        for (qsizetype from = next.fetch_add(kChunk); from < offThread.size(); from = next.fetch_add(kChunk)) {
            const qsizetype to = std::min(from + kChunk, offThread.size());
            for (qsizetype i = from; i < to; ++i) {
                GraphicsBaseShape *shape = offThread.at(i);
                if (edit)
                    edit(shape);
                shape->genItemByParam();
            }
        }
    };
    PoolWork::alongside(PoolWork::helpersFor(offThread.size(), kChunk), work);
    // updatehandles repaints the shape too.
    for (qsizetype i = 0; i < offThread.size(); ++i) {
        prefetchAhead(offThread, i);
        offThread.at(i)->updatehandles();
    }
}
