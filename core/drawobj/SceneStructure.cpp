#include "drawobj/SceneStructure.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>

#include <algorithm>
#include <atomic>

namespace {
// Items are built and dropped on worker threads too (a project read on the pool).
std::atomic<quint64> g_deaths{0};
std::atomic<quint64> g_changes{0};
} // namespace

quint64 SceneStructure::deaths()
{
    return g_deaths.load(std::memory_order_relaxed);
}

quint64 SceneStructure::changes()
{
    return g_changes.load(std::memory_order_relaxed);
}

void SceneStructure::itemDied()
{
    g_deaths.fetch_add(1, std::memory_order_relaxed);
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

void SceneStructure::itemRestacked()
{
    g_changes.fetch_add(1, std::memory_order_relaxed);
}

namespace {
struct Kept
{
    QPointer<QGraphicsScene> scene;
    quint64 changes = 0;
    qsizetype count = -1;
    QList<QGraphicsItem *> items;
};
Kept kept;
} // namespace

void SceneStructure::joinedInOrder(QGraphicsScene *scene, const QList<QGraphicsItem *> &items)
{
    if (!scene)
        return;
    const QList<QGraphicsItem *> all = scene->items();
    qsizetype topLevel = 0;
    for (QGraphicsItem *item : all)
        topLevel += item->parentItem() == nullptr;
    for (QGraphicsItem *item : items) {
        if (item->scene() != scene || item->parentItem())
            return;
    }
    if (topLevel != items.size())
        return; // others are there too: their place is not known here
    QList<QGraphicsItem *> order = items;
    std::stable_sort(order.begin(), order.end(),
                     [](const QGraphicsItem *a, const QGraphicsItem *b) { return a->zValue() < b->zValue(); });
    kept = {scene, changes(), all.size(), order};
}

QList<QGraphicsItem *> SceneStructure::topLevelItems(QGraphicsScene *scene)
{
    if (!scene)
        return {};
    const qsizetype count = scene->items().size();
    if (kept.scene == scene && kept.changes == changes() && kept.count == count)
        return kept.items;
    // Without an index the plain item list is in no stacking order; a region query sorts by it.
    static const QRectF everywhere(-1e12, -1e12, 2e12, 2e12);
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : scene->items(everywhere, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        if (!item->parentItem())
            out.append(item);
    }
    kept = {scene, changes(), count, out};
    return out;
}
