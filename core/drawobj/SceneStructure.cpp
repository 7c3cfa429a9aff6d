#include "drawobj/SceneStructure.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QSet>

#include <algorithm>
#include <atomic>
#include <utility>
#include <vector>

namespace {
// Items are built and dropped on worker threads too (a project read on the pool).
std::atomic<quint64> g_deaths{0};
std::atomic<quint64> g_changes{0};
std::atomic<quint64> g_departures{0};
} // namespace

quint64 SceneStructure::deaths()
{
    return g_deaths.load(std::memory_order_relaxed);
}

quint64 SceneStructure::changes()
{
    return g_changes.load(std::memory_order_relaxed);
}

quint64 SceneStructure::departures()
{
    return g_departures.load(std::memory_order_relaxed);
}

void SceneStructure::itemDied(bool placed)
{
    g_deaths.fetch_add(1, std::memory_order_relaxed);
    g_departures.fetch_add(1, std::memory_order_relaxed);
    if (placed)
        g_changes.fetch_add(1, std::memory_order_relaxed);
}

void SceneStructure::itemChangedScene(bool left)
{
    if (left)
        g_departures.fetch_add(1, std::memory_order_relaxed);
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
    QList<QGraphicsItem *> items;
    bool whole = false; // every top-level item is listed
    bool oneZ = false;
};
Kept kept;
} // namespace

void SceneStructure::joinedInOrder(QGraphicsScene *scene, const QList<QGraphicsItem *> &items)
{
    if (!scene)
        return;
    // Each item is read once (reads miss the cache on a large project): its place and its Z value.
    std::vector<std::pair<double, qsizetype>> keyed;
    keyed.reserve(size_t(items.size()));
    bool oneZ = true;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QGraphicsItem *item = items.at(i);
        // The walk leaves hidden and boxless items out: with any of them the order is the walk's.
        if (item->scene() != scene || item->parentItem() || !item->isVisible() || item->boundingRect().isEmpty())
            return;
        keyed.emplace_back(item->zValue(), i);
        oneZ = oneZ && keyed.back().first == keyed.front().first;
    }
    if (topLevelCount(scene) != items.size())
        return; // others are there too: their place is not known here
    QList<QGraphicsItem *> order = items;
    if (!oneZ) {
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (qsizetype i = 0; i < order.size(); ++i)
            order[i] = items.at(keyed[size_t(i)].second);
    }
    kept = {scene, changes(), order, true, oneZ};
}

bool SceneStructure::sameItems(const QList<QGraphicsItem *> &a, const QList<QGraphicsItem *> &b)
{
    return a.size() == b.size()
           && (std::equal(a.cbegin(), a.cend(), b.cbegin()) || std::equal(a.cbegin(), a.cend(), b.crbegin()));
}

bool SceneStructure::isKept(QGraphicsScene *scene)
{
    return scene && kept.scene == scene && kept.changes == changes();
}

bool SceneStructure::isWholeLevelOfOneZ(QGraphicsScene *scene, const QList<QGraphicsItem *> &order)
{
    return isKept(scene) && kept.whole && kept.oneZ && sameItems(order, kept.items);
}

void SceneStructure::replacedInOrder(QGraphicsScene *scene, const QList<QGraphicsItem *> &before,
                                     const QList<QGraphicsItem *> &left, const QList<QGraphicsItem *> &joined)
{
    if (!scene)
        return;
    // `before` was the kept order when the change began (a copy of that very list): whether it held
    // every top-level item was known with it.
    const bool wasWhole = kept.scene == scene && kept.whole && before.size() == kept.items.size()
                          && before.constData() == kept.items.constData();
    std::vector<std::pair<double, QGraphicsItem *>> keyed;
    keyed.reserve(size_t(before.size() + joined.size()));
    // All of them leaving (a selection of everything, either way round) needs no lookups.
    if (!sameItems(left, before)) {
        const QSet<QGraphicsItem *> gone(left.cbegin(), left.cend());
        for (QGraphicsItem *item : before) {
            if (!gone.contains(item))
                keyed.emplace_back(item->zValue(), item);
        }
    }
    for (QGraphicsItem *item : joined) {
        // As in joinedInOrder: the walk would leave hidden and boxless items out.
        if (item->scene() != scene || item->parentItem() || !item->isVisible() || item->boundingRect().isEmpty())
            return;
        keyed.emplace_back(item->zValue(), item);
    }
    // The items that stayed keep their places, the joined ones come after them: Qt's own order of
    // its top-level list where Z values are equal.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QGraphicsItem *> order;
    order.reserve(qsizetype(keyed.size()));
    bool oneZ = true;
    for (const auto &k : keyed) {
        order.append(k.second);
        oneZ = oneZ && k.first == keyed.front().first;
    }
    kept = {scene, changes(), order, wasWhole, oneZ};
}

qsizetype SceneStructure::topLevelCount(QGraphicsScene *scene)
{
    qsizetype count = 0;
    if (scene) {
        const QList<QGraphicsItem *> all = scene->items();
        for (const QGraphicsItem *item : all)
            count += item->parentItem() == nullptr;
    }
    return count;
}

QList<QGraphicsItem *> SceneStructure::topLevelItems(QGraphicsScene *scene)
{
    if (!scene)
        return {};
    if (kept.scene == scene && kept.changes == changes())
        return kept.items;
    // Without an index the plain item list is in no stacking order; a region query sorts by it.
    static const QRectF everywhere(-1e12, -1e12, 2e12, 2e12);
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : scene->items(everywhere, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder)) {
        if (!item->parentItem())
            out.append(item);
    }
    kept = {scene, changes(), out, false, false};
    return out;
}
