#include "drawobj/ShapeRefill.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItem.h"
#include "drawobj/SceneStructure.h"
#include "services/PoolWork.h"

#include <QDeadlineTimer>
#include <QGraphicsScene>
#include <QSet>

#include <algorithm>
#include <vector>

// The batch's lists, kept from one batch to the next: freeing a block this large has the allocator
// gather every small block freed since (a refill frees many), there and then.
struct ShapeRefillLists
{
    enum State : quint8 { None, Left, Kept, Moved, Told };
    bool busy = false;
    std::vector<State> states;
    std::vector<GraphicsBaseShape *> shapes;
    std::vector<QRectF> boxes; // of the shapes made on the pool, before their edit
    void reset(qsizetype count)
    {
        states.assign(size_t(count), None);
        shapes.assign(size_t(count), nullptr);
        boxes.resize(size_t(count));
    }
};

namespace {

// Below this many shapes the pool costs more than it saves.
constexpr qsizetype kPoolFrom = 64;
// Shapes a worker takes at a time: few enough that uneven shapes still spread over the workers.
constexpr qsizetype kChunk = 32;

thread_local bool t_sceneCallsHeld = false;
thread_local ShapeRefillLists t_lists;

struct SceneCallsHold
{
    SceneCallsHold() { t_sceneCallsHeld = true; }
    ~SceneCallsHold() { t_sceneCallsHeld = false; }
    SceneCallsHold(const SceneCallsHold &) = delete;
    SceneCallsHold &operator=(const SceneCallsHold &) = delete;
};

GraphicsBaseShape *shapeOf(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItem::Type ? static_cast<GraphicsItem *>(item)->baseShape() : nullptr;
}

// Shapes an edit pass takes at a time: its look-ahead stays inside a stretch.
constexpr qsizetype kEditChunk = 256;
// How far ahead the edit pass asks for a shape's memory, in three steps.
constexpr qsizetype kAhead = 8;

} // namespace

bool ShapeRefill::holdsSceneCalls()
{
    return t_sceneCallsHeld;
}

ShapeRefill::ShapeRefill(const QList<QGraphicsItem *> &items, const Edit &edit, bool pooled) : m_items(items)
{
    // The edit may run on the pool, where the fence cannot: work reading the shapes over turns
    // finishes here, before any of them changes.
    SceneStructure::beforeChange();
    const qsizetype count = items.size();
    m_pooled = count >= kPoolFrom && (pooled || PoolWork::helpersFor(count, kChunk) > 0);
    if (!m_pooled) {
        m_alone = edit;
        m_whole = true;
        return;
    }
    const auto first = std::find_if(items.cbegin(), items.cend(), [](const QGraphicsItem *item) { return item; });
    m_scene = first != items.cend() ? (*first)->scene() : nullptr;
    // An unindexed scene keeps no box of an item: it is told of a changed box afterwards, and only
    // where the box did change (a new fill keeps it); the rest is repainted with the scene, at
    // once. An indexed scene reads each old box first.
    m_toldBefore = m_scene && m_scene->itemIndexMethod() != QGraphicsScene::NoIndex;
    m_whole = m_toldBefore || !m_scene;
    m_ownLists = t_lists.busy; // should a batch ever run inside another
    m_lists = m_ownLists ? new ShapeRefillLists : &t_lists;
    m_lists->busy = true;
    m_lists->reset(count);
    editAll(edit);
}

ShapeRefill::~ShapeRefill()
{
    if (m_ownLists)
        delete m_lists;
    else if (m_lists)
        m_lists->busy = false;
}

void ShapeRefill::editAll(const Edit &edit)
{
    const qsizetype count = m_items.size();
    std::vector<ShapeRefillLists::State> &states = m_lists->states;
    std::vector<GraphicsBaseShape *> &shapes = m_lists->shapes;
    if (m_toldBefore) {
        for (qsizetype i = 0; i < count; ++i) {
            GraphicsItem::prefetchAhead(m_items, i);
            if (GraphicsBaseShape *shape = shapeOf(m_items.at(i))) {
                shapes[i] = shape;
                states[i] = shape->regeneratesOffThread() ? ShapeRefillLists::Told : ShapeRefillLists::Left;
                if (states[i] == ShapeRefillLists::Told)
                    shape->prepareGeometryChange();
            }
        }
    }
    PoolWork::forChunks(count, kEditChunk, [&](qsizetype from, qsizetype to) {
        const SceneCallsHold hold;
        for (qsizetype i = from; i < to; ++i) {
            prefetchForEdit(i, to);
            if (!m_toldBefore) {
                shapes[i] = shapeOf(m_items.at(i));
                if (shapes[i])
                    states[i] = shapes[i]->regeneratesOffThread() ? ShapeRefillLists::Kept : ShapeRefillLists::Left;
            }
            if (states[i] != ShapeRefillLists::Kept && states[i] != ShapeRefillLists::Told)
                continue;
            m_lists->boxes[size_t(i)] = shapes[i]->boundingRect();
            if (edit)
                edit(shapes[i]);
        }
    });
    for (qsizetype i = 0; i < count; ++i) {
        if (states[i] == ShapeRefillLists::Left && edit)
            edit(shapes[i]);
    }
}

// The edit of a shape waits mostly for its memory (the shape, its fill entries, the layer name they
// replace), each a page apart from the next shape's: asked for ahead, the waits overlap.
void ShapeRefill::prefetchForEdit(qsizetype i, qsizetype to) const
{
    if (i + 3 * kAhead < to)
        __builtin_prefetch(m_items.at(i + 3 * kAhead));
    if (i + 2 * kAhead < to) {
        if (const GraphicsBaseShape *shape = shapeOf(m_items.at(i + 2 * kAhead))) {
            __builtin_prefetch(&shape->m_param);
            __builtin_prefetch(&shape->m_fillParams);
            __builtin_prefetch(&shape->m_fill);
            __builtin_prefetch(reinterpret_cast<const char *>(&shape->m_fill) + 64);
        }
    }
    if (i + kAhead < to) {
        if (const GraphicsBaseShape *shape = shapeOf(m_items.at(i + kAhead))) {
            const char *entries = reinterpret_cast<const char *>(shape->m_fillParams.constData());
            for (qsizetype line = 0; line * 64 < qsizetype(sizeof(fillParam)) * shape->m_fillParams.size(); ++line)
                __builtin_prefetch(entries + 64 * line);
            __builtin_prefetch(shape->m_fill.fillLayer.constData());
        }
    }
}

void ShapeRefill::refillPart(qsizetype from, qsizetype to)
{
    std::vector<ShapeRefillLists::State> &states = m_lists->states;
    for (qsizetype i = from; i < to; ++i) {
        if (states[i] != ShapeRefillLists::Kept && states[i] != ShapeRefillLists::Told)
            continue;
        GraphicsBaseShape *shape = m_lists->shapes[i];
        shape->refill();
        if (states[i] == ShapeRefillLists::Kept && shape->boundingRect() != m_lists->boxes[size_t(i)])
            states[i] = ShapeRefillLists::Moved;
    }
}

bool ShapeRefill::runUntil(const QDeadlineTimer &deadline)
{
    if (!m_pooled) {
        for (QGraphicsItem *item : std::as_const(m_items)) {
            if (GraphicsBaseShape *shape = shapeOf(item)) {
                if (m_alone)
                    m_alone(shape);
                shape->refill();
                shape->update();
            }
        }
        m_items = {};
        return true;
    }
    if (!m_lists)
        return true;
    const QDeadlineTimer until = m_whole ? QDeadlineTimer(QDeadlineTimer::Forever) : deadline;
    const qsizetype count = m_items.size();
    std::vector<ShapeRefillLists::State> &states = m_lists->states;
    if (m_told < count) {
        // Every part taken from the counter is made, so the shapes made are those below it.
        std::atomic<bool> stop{false};
        PoolWork::alongside(PoolWork::helpersFor(count - m_next.load(), kChunk), [&] {
            const SceneCallsHold hold;
            while (!stop.load(std::memory_order_relaxed)) {
                const qsizetype begin = m_next.fetch_add(kChunk);
                if (begin >= count)
                    return;
                refillPart(begin, std::min(begin + kChunk, count));
                if (until.hasExpired())
                    stop = true;
            }
        });
        const qsizetype made = std::min(m_next.load(), count);
        m_next = made;
        for (qsizetype i = m_told; i < made; ++i) {
            GraphicsBaseShape *shape = m_lists->shapes[i];
            switch (states[i]) {
            case ShapeRefillLists::Kept:
                m_repaint = true;
                break;
            case ShapeRefillLists::Moved:
                shape->prepareGeometryChange();
                [[fallthrough]];
            case ShapeRefillLists::Told:
                shape->updatehandles(); // and repaints the shape
                break;
            default:
                break;
            }
        }
        m_told = made;
        if (made < count)
            return false;
    }
    // The kinds made on this thread alone.
    for (; m_leftNext < count; ++m_leftNext) {
        if (states[m_leftNext] != ShapeRefillLists::Left)
            continue;
        GraphicsBaseShape *shape = m_lists->shapes[m_leftNext];
        shape->refill();
        shape->update();
        if (until.hasExpired()) {
            ++m_leftNext;
            return false;
        }
    }
    if (m_repaint && m_scene)
        m_scene->update();
    if (m_ownLists)
        delete m_lists;
    else
        m_lists->busy = false;
    m_lists = nullptr;
    m_ownLists = false;
    return true;
}

void ShapeRefill::leaveOutGone()
{
    if (!m_lists)
        return;
    const QSet<QGraphicsItem *> present = SceneStructure::presentIn(m_scene);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (m_lists->states[size_t(i)] != ShapeRefillLists::None && !present.contains(m_items.at(i)))
            m_lists->states[size_t(i)] = ShapeRefillLists::None;
    }
}
