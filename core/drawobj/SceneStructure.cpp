#include "drawobj/SceneStructure.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "services/PoolWork.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPointer>
#include <QSet>
#include <QThread>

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

namespace {
struct Reader
{
    const void *owner;
    std::function<void()> finish;
    SceneStructure::Work work;
    int inOwnWork = 0;
    bool writes() const { return work != SceneStructure::Work::Reads; }
};
QList<Reader> &readers()
{
    static QList<Reader> list;
    return list;
}
} // namespace

void SceneStructure::addWork(const void *owner, std::function<void()> finish, Work work)
{
    removeReader(owner);
    readers().append({owner, std::move(finish), work});
    s_readers.store(int(readers().size()), std::memory_order_relaxed);
    s_writers.fetch_add(work != Work::Reads ? 1 : 0, std::memory_order_relaxed);
    s_regroupers.fetch_add(work == Work::Regroups ? 1 : 0, std::memory_order_relaxed);
    s_ungroupers.fetch_add(work == Work::Ungroups ? 1 : 0, std::memory_order_relaxed);
}

void SceneStructure::addReader(const void *owner, std::function<void()> finish)
{
    addWork(owner, std::move(finish), Work::Reads);
}

void SceneStructure::removeReader(const void *owner)
{
    readers().removeIf([owner](const Reader &r) { return r.owner == owner; });
    s_inOwnWork.store(
        int(std::count_if(readers().cbegin(), readers().cend(), [](const Reader &r) { return r.inOwnWork > 0; })),
        std::memory_order_relaxed);
    s_readers.store(int(readers().size()), std::memory_order_relaxed);
    s_writers.store(int(std::count_if(readers().cbegin(), readers().cend(), [](const Reader &r) { return r.writes(); })),
                    std::memory_order_relaxed);
    s_regroupers.store(
        int(std::count_if(readers().cbegin(), readers().cend(), [](const Reader &r) { return r.work == Work::Regroups; })),
        std::memory_order_relaxed);
    s_ungroupers.store(
        int(std::count_if(readers().cbegin(), readers().cend(), [](const Reader &r) { return r.work == Work::Ungroups; })),
        std::memory_order_relaxed);
}

SceneStructure::InOwnWork::InOwnWork(const void *owner) : m_owner(owner)
{
    for (Reader &r : readers()) {
        if (r.owner == owner) {
            m_counted = true;
            if (r.inOwnWork++ == 0)
                s_inOwnWork.fetch_add(1, std::memory_order_relaxed);
            return;
        }
    }
}

SceneStructure::InOwnWork::~InOwnWork()
{
    if (!m_counted)
        return;
    // Taken off meanwhile, or registered anew (counting from 0): nothing of it is counted any more.
    for (Reader &r : readers()) {
        if (r.owner == m_owner && r.inOwnWork > 0) {
            if (--r.inOwnWork == 0)
                s_inOwnWork.fetch_sub(1, std::memory_order_relaxed);
            return;
        }
    }
}

namespace {
// Items are built on the pool too, outside any scene: only the GUI thread's changes count.
bool onGuiThread()
{
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}
} // namespace

namespace {
struct AfterWriters
{
    QPointer<const QObject> context;
    std::function<void()> then;
};
QList<AfterWriters> &afterWritersList()
{
    static QList<AfterWriters> list;
    return list;
}
} // namespace

void SceneStructure::afterWriters(const QObject *context, std::function<void()> then)
{
    if (!writing()) {
        then();
        return;
    }
    afterWritersList().append({QPointer<const QObject>(context), std::move(then)});
}

void SceneStructure::writerEnded()
{
    // What runs may start another edit: it waits for that one in turn.
    while (!writing() && !afterWritersList().isEmpty()) {
        const AfterWriters next = afterWritersList().takeFirst();
        if (next.context)
            next.then();
    }
}

void SceneStructure::finishReaders()
{
    if (!onGuiThread())
        return;
    // A reader takes itself off the list once it has finished; one asked from inside its own work
    // stays on it and goes on as it was. Work that a finish starts (a save that waited for the
    // object list's rows) is finished too: it must find the items as they stand before the change.
    QSet<const void *> asked;
    for (bool started = true; started;) {
        started = false;
        const QList<Reader> pending = readers();
        for (const Reader &r : pending) {
            if (asked.contains(r.owner))
                continue;
            asked.insert(r.owner);
            started = true;
            r.finish();
        }
    }
}

void SceneStructure::finishWriters(Finish which)
{
    if (!onGuiThread())
        return;
    const auto due = [which](const Reader &r) {
        switch (which) {
        case Finish::Writers:
            return r.writes();
        case Finish::Selection:
            return r.work == Work::Regroups || r.work == Work::Ungroups;
        case Finish::Selected:
            return r.work == Work::Regroups;
        case Finish::TopLevel:
            return r.work == Work::Ungroups;
        }
        return false;
    };
    const QList<Reader> pending = readers();
    for (const Reader &r : pending) {
        if (due(r))
            r.finish();
    }
}

bool SceneStructure::changesAhead(int change)
{
    switch (QGraphicsItem::GraphicsItemChange(change)) {
    case QGraphicsItem::ItemPositionChange:
    case QGraphicsItem::ItemTransformChange:
    case QGraphicsItem::ItemRotationChange:
    case QGraphicsItem::ItemScaleChange:
    case QGraphicsItem::ItemTransformOriginPointChange:
    case QGraphicsItem::ItemParentChange:
    case QGraphicsItem::ItemSceneChange:
    case QGraphicsItem::ItemZValueChange:
        return true;
    default:
        return false;
    }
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
    // Each item is read once, its place and its Z value: the reads miss the cache on a large
    // project, so the free pool threads share them. A box that may fill a cache of the item (one
    // its copies share) is read on this thread afterwards.
    const qsizetype count = items.size();
    std::vector<double> z(static_cast<size_t>(count));
    std::vector<char> boxHere(size_t(count), 0);
    // The walk leaves hidden and boxless items out: with any of them the order is the walk's.
    std::atomic<bool> walked{false};
    PoolWork::forChunks(count, PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to && !walked.load(std::memory_order_relaxed); ++i) {
            GraphicsItem::prefetchAhead(items, i);
            const QGraphicsItem *item = items.at(i);
            if (item->scene() != scene || item->parentItem() || !item->isVisible()) {
                walked = true;
                return;
            }
            const bool anywhere = item->type() == GraphicsItem::Type
                                      ? static_cast<const GraphicsItem *>(item)->boxReadsFieldsOnly()
                                      : item->type() == GraphicsItemGroup::Type;
            if (!anywhere)
                boxHere[size_t(i)] = 1;
            else if (item->boundingRect().isEmpty())
                walked = true;
            z[size_t(i)] = item->zValue();
        }
    });
    if (walked)
        return;
    for (qsizetype i = 0; i < count; ++i) {
        if (boxHere[size_t(i)] && items.at(i)->boundingRect().isEmpty())
            return;
    }
    std::vector<std::pair<double, qsizetype>> keyed;
    keyed.reserve(size_t(count));
    bool oneZ = true;
    for (qsizetype i = 0; i < count; ++i) {
        keyed.emplace_back(z[size_t(i)], i);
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
    // Items leaving from the top or the bottom of a kept order of one Z value (a large removal
    // takes them so, a share a turn) leave the rest in order: none of them is read.
    const qsizetype count = left.size();
    const bool keptOneZ = kept.scene == scene && kept.oneZ && before.size() == kept.items.size()
                          && before.constData() == kept.items.constData();
    if (keptOneZ && joined.isEmpty() && count > 0 && count <= before.size()) {
        const auto same = [&left](auto from) {
            return std::equal(left.cbegin(), left.cend(), from)
                   || std::equal(left.crbegin(), left.crend(), from);
        };
        const qsizetype stay = before.size() - count;
        if (same(before.cbegin() + stay) || same(before.cbegin())) {
            const qsizetype from = same(before.cbegin() + stay) ? 0 : count;
            kept = {scene, changes(), before.mid(from, stay), wasWhole, true};
            return;
        }
    }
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
    const auto below = [](const auto &a, const auto &b) { return a.first < b.first; };
    if (!std::is_sorted(keyed.cbegin(), keyed.cend(), below))
        std::stable_sort(keyed.begin(), keyed.end(), below);
    QList<QGraphicsItem *> order;
    order.reserve(qsizetype(keyed.size()));
    bool oneZ = true;
    for (const auto &k : keyed) {
        order.append(k.second);
        oneZ = oneZ && k.first == keyed.front().first;
    }
    kept = {scene, changes(), order, wasWhole, oneZ};
}

void SceneStructure::keptThrough(QGraphicsScene *scene, const QList<QGraphicsItem *> &order)
{
    if (scene && kept.scene == scene && kept.items.size() == order.size() && kept.items.constData() == order.constData())
        kept.changes = changes();
}

void SceneStructure::joinedOnTop(QGraphicsScene *scene, QGraphicsItem *item)
{
    if (!scene || kept.scene != scene)
        return;
    // Qt stacks it above the others only where its Z value is not below theirs: the order is by
    // Z value first, so the last one has the highest.
    const double z = item->zValue();
    if (!kept.items.isEmpty() && z < kept.items.constLast()->zValue()) {
        kept = {};
        return;
    }
    kept.oneZ = kept.items.isEmpty() || (kept.oneZ && z == kept.items.constLast()->zValue());
    kept.items.append(item);
    kept.changes = changes();
}

void SceneStructure::leftFromBottom(QGraphicsScene *scene, qsizetype count)
{
    if (!scene || kept.scene != scene)
        return;
    kept.items.remove(0, std::min(count, kept.items.size()));
    kept.changes = changes();
}

QSet<QGraphicsItem *> SceneStructure::presentIn(const QGraphicsScene *scene)
{
    if (!scene)
        return {};
    const QList<QGraphicsItem *> now = scene->items(Qt::SortOrder(-1));
    return QSet<QGraphicsItem *>(now.cbegin(), now.cend());
}

qsizetype SceneStructure::topLevelCount(QGraphicsScene *scene)
{
    if (!scene)
        return 0;
    // Only reads: the pool shares a large scene's.
    const QList<QGraphicsItem *> all = scene->items();
    std::atomic<qsizetype> count{0};
    PoolWork::forChunks(all.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        qsizetype part = 0;
        for (qsizetype i = from; i < to; ++i) {
            GraphicsItem::prefetchAhead(all, i);
            part += all.at(i)->parentItem() == nullptr;
        }
        count += part;
    });
    return count;
}

namespace {
QList<std::pair<QGraphicsItem *, SceneStructure::Staying>> &dissolvingGroups()
{
    static QList<std::pair<QGraphicsItem *, SceneStructure::Staying>> list;
    return list;
}
} // namespace

void SceneStructure::setDissolving(QGraphicsItem *group, Staying staying)
{
    dissolvingGroups().removeIf([group](const auto &entry) { return entry.first == group; });
    if (staying)
        dissolvingGroups().append({group, std::move(staying)});
}

const QList<std::pair<QGraphicsItem *, SceneStructure::Staying>> &SceneStructure::dissolving()
{
    return dissolvingGroups();
}

QList<QGraphicsItem *> SceneStructure::topLevelItems(QGraphicsScene *scene)
{
    // A group dissolving over turns has left only some of its members at the top level.
    if (s_ungroupers.load(std::memory_order_relaxed) > 0)
        finishWriters(Finish::TopLevel);
    return topLevelItemsMidway(scene);
}

QList<QGraphicsItem *> SceneStructure::topLevelItemsMidway(QGraphicsScene *scene)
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
    // A walk that met every top-level item (none hidden or boxless: an emptied scene, say) knows the
    // whole level, as an open's joining does; a large edit's next selection then gathers over turns.
    const bool whole = topLevelCount(scene) == out.size();
    const bool oneZ = std::all_of(out.cbegin(), out.cend(), [&out](const QGraphicsItem *item) {
        return item->zValue() == out.constFirst()->zValue();
    });
    kept = {scene, changes(), out, whole, whole && oneZ};
    return out;
}
