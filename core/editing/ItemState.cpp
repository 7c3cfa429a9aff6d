#include "editing/ItemState.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/ShapeEditState.h"
#include "services/PoolWork.h"

#include <QDeadlineTimer>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace {
GraphicsBaseShape *shapeOf(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItem::Type ? dynamic_cast<GraphicsBaseShape *>(item) : nullptr;
}

QObject *asObject(QGraphicsItem *item)
{
    if (!item)
        return nullptr;
    if (item->type() == GraphicsItem::Type)
        return static_cast<GraphicsItem *>(item);
    if (item->type() == GraphicsItemGroup::Type)
        return static_cast<GraphicsItemGroup *>(item);
    return nullptr;
}

// The sibling right above each item, for the items' own parents.
using AboveMap = QHash<QGraphicsItem *, QGraphicsItem *>;
} // namespace

QList<QGraphicsItem *> ItemState::stackingOrder(QGraphicsScene *scene)
{
    // Without an index the plain item list is kept in no useful order once items have left the
    // scene; a region query sorts by stacking.
    static const QRectF everywhere(-1e12, -1e12, 2e12, 2e12);
    return scene->items(everywhere, Qt::IntersectsItemBoundingRect, Qt::AscendingOrder);
}

bool ItemState::isShapeOrGroup(const QGraphicsItem *item)
{
    return item && (item->type() == GraphicsItem::Type || item->type() == GraphicsItemGroup::Type);
}

bool ItemState::isTemporaryGroup(const QGraphicsItem *item)
{
    if (!item || item->type() != GraphicsItemGroup::Type)
        return false;
    return !static_cast<const GraphicsItemGroup *>(item)->property("keep").toBool();
}

void ItemState::leaveGroups(const QList<QGraphicsItem *> &items)
{
    // An item and group placed by their positions alone only change the item's parent. Any other
    // item passes through a one-member carrier group: joining a group only adds to its box, and
    // leaving the carrier measures nothing but the carrier.
    QHash<QGraphicsScene *, QGraphicsItemGroup *> carriers;
    for (QGraphicsItem *item : items) {
        if (!item || !dynamic_cast<QGraphicsItemGroup *>(item->parentItem()))
            continue;
        item->setSelected(false);
        if (GraphicsItemGroup::leaveByPosition(item))
            continue;
        QGraphicsScene *scene = item->scene();
        QGraphicsItemGroup *carrier = carriers.value(scene);
        if (!carrier) {
            carrier = new QGraphicsItemGroup;
            if (scene)
                scene->addItem(carrier);
            carriers.insert(scene, carrier);
        }
        carrier->addToGroup(item);
        carrier->removeFromGroup(item);
    }
    for (QGraphicsItemGroup *carrier : std::as_const(carriers)) {
        if (carrier->scene())
            carrier->scene()->removeItem(carrier);
        delete carrier;
    }
}

QList<QGraphicsItem *> ItemState::members(const QGraphicsItem *group)
{
    QList<QGraphicsItem *> out;
    if (!group)
        return out;
    const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(group);
    for (QGraphicsItem *child : children) {
        if (isShapeOrGroup(child))
            out.append(child);
    }
    return out;
}

struct ItemStateAccess
{
    static ItemState make(QGraphicsItem *item, QGraphicsItem *above, qsizetype rank = -1, bool edits = true)
    {
        ItemState s;
        s.m_item = item;
        s.m_guard = asObject(item);
        s.m_scene = item->scene();
        QGraphicsItem *parent = item->parentItem();
        s.m_followParent = ItemState::isTemporaryGroup(parent);
        if (!s.m_followParent) {
            s.m_parent = parent;
            s.m_parentGuard = asObject(parent);
        }
        // The order inside a temporary group is the selection's own, not the document's.
        if (!s.m_followParent) {
            s.m_above = above;
            s.m_aboveGuard = asObject(above);
            s.m_rank = rank;
        }
        if (!edits)
            return s;
        s.m_pos = GraphicsItemGroup::filedPos(item);
        s.m_z = item->zValue();
        s.m_rotation = item->rotation();
        s.m_transform = item->transform();
        if (GraphicsBaseShape *shape = shapeOf(item)) {
            auto state = std::make_shared<ShapeEditState>();
            shape->saveEditState(*state);
            s.m_shape = std::move(state);
        } else if (QObject *object = asObject(item)) {
            s.m_keep = object->property("keep");
        }
        return s;
    }
};

QList<QGraphicsItem *> ItemState::topLevelStacking(QGraphicsScene *scene)
{
    return SceneStructure::topLevelItems(scene);
}

ItemState ItemState::capture(QGraphicsItem *item)
{
    if (!isShapeOrGroup(item))
        return ItemState();
    return captureTree({item}).value(0);
}

ItemState ItemState::outOfScene(QGraphicsItem *item)
{
    // No placement or edits: restore never applies them to an item it takes out of the scene, and
    // the state that brings the item back places it.
    ItemState s;
    s.m_item = item;
    s.m_guard = asObject(item);
    return s;
}

QList<ItemState> ItemState::captureTree(const QList<QGraphicsItem *> &items, Stacking stacking)
{
    Capture capture(items, stacking);
    capture.step(QDeadlineTimer(QDeadlineTimer::Forever));
    return capture.take();
}

QList<ItemState> ItemState::captureStacking(const QList<QGraphicsItem *> &items, const QList<QGraphicsItem *> *topLevel,
                                            QList<qsizetype> *ranks)
{
    Capture capture(items, Stacking::Record, false, topLevel);
    capture.step(QDeadlineTimer(QDeadlineTimer::Forever));
    if (ranks)
        *ranks = capture.rootRanks();
    return capture.take();
}

ItemState::Capture::Capture(const QList<QGraphicsItem *> &items, Stacking stacking, bool edits,
                            const QList<QGraphicsItem *> *topLevel)
    : m_edits(edits)
{
    walk(items);
    // The shapes and groups of each sibling list met, bottom first; each item's rank is its index
    // in its list, and the sibling above it is the next one there.
    QList<QGraphicsScene *> scenesDone;
    QSet<QGraphicsItem *> parentsDone;
    for (QGraphicsItem *item : std::as_const(m_all)) {
        if (stacking == Stacking::Skip)
            break;
        QGraphicsItem *parent = item->parentItem();
        if (parent) {
            if (!parentsDone.contains(parent)) {
                parentsDone.insert(parent);
                addList(GraphicsItemGroup::childrenOf(parent));
            }
        } else if (QGraphicsScene *scene = item->scene()) {
            if (!scenesDone.contains(scene)) {
                scenesDone.append(scene);
                const bool given = topLevel && !topLevel->isEmpty() && topLevel->first()->scene() == scene;
                addList(given ? *topLevel : ItemState::topLevelStacking(scene));
            }
        }
    }
    // Items that are one whole sibling list, in its order or the other way round (the object
    // list's, top first), are placed by their index alone; others are looked up.
    if (m_lists.size() == 1 && m_lists.front().size() == m_all.size()) {
        const QList<QGraphicsItem *> &only = m_lists.front();
        m_direction = std::equal(m_all.cbegin(), m_all.cend(), only.cbegin()) ? 1
                      : std::equal(m_all.cbegin(), m_all.cend(), only.crbegin()) ? -1
                                                                                  : 0;
    }
    if (m_direction == 0)
        placeLists();
    m_out.resize(m_all.size());
}

ItemState::Capture::Capture(const QList<QGraphicsItem *> &items, QGraphicsScene *scene, qsizetype firstRank)
    : m_joining(scene)
    , m_firstRank(firstRank)
{
    walk(items);
    // The members' sibling lists are their groups' own; the items themselves are a list of their
    // own, on top of the firstRank below them.
    QSet<QGraphicsItem *> parentsDone;
    for (QGraphicsItem *item : std::as_const(m_all)) {
        QGraphicsItem *parent = item->parentItem();
        if (parent && !parentsDone.contains(parent)) {
            parentsDone.insert(parent);
            addList(GraphicsItemGroup::childrenOf(parent));
        }
    }
    placeLists();
    m_out.resize(m_all.size());
    m_places.resize(m_all.size());
}

void ItemState::Capture::walk(const QList<QGraphicsItem *> &items)
{
    m_all.reserve(items.size());
    m_roots.reserve(items.size());
    std::function<void(QGraphicsItem *)> visit = [&](QGraphicsItem *item) {
        m_all.append(item);
        if (item->type() == GraphicsItemGroup::Type) {
            for (QGraphicsItem *member : ItemState::members(item))
                visit(member);
        }
    };
    // Each item's kind is read once, by the pool: a large list's items lie pages apart.
    enum : char { kOther, kShape, kGroup };
    std::vector<char> kinds(size_t(items.size()), kOther);
    PoolWork::forChunks(items.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            GraphicsItem::prefetchAhead(items, i);
            const QGraphicsItem *item = items.at(i);
            kinds[size_t(i)] = !item ? kOther
                               : item->type() == GraphicsItem::Type ? kShape
                               : item->type() == GraphicsItemGroup::Type ? kGroup
                                                                          : kOther;
        }
    });
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (kinds[size_t(i)] == kOther) {
            m_roots.append(-1);
            continue;
        }
        m_roots.append(m_all.size());
        if (kinds[size_t(i)] == kShape)
            m_all.append(items.at(i));
        else
            visit(items.at(i));
    }
}

void ItemState::Capture::addList(const QList<QGraphicsItem *> &ordered)
{
    m_lists.push_back(GraphicsItem::itemsWhere(ordered, &ItemState::isShapeOrGroup));
}

void ItemState::Capture::placeLists()
{
    for (size_t id = 0; id < m_lists.size(); ++id) {
        const QList<QGraphicsItem *> &kept = m_lists[id];
        m_place.reserve(m_place.size() + kept.size());
        for (qsizetype i = 0; i < kept.size(); ++i)
            m_place.insert(kept.at(i), {qsizetype(id), i});
    }
}

bool ItemState::Capture::step(const QDeadlineTimer &deadline)
{
    // Capturing only reads the items (a shape's edit state is a copy of shared lists): many are
    // captured on this thread and the free pool threads together, a part between looks at the
    // deadline.
    constexpr qsizetype kPart = 4 * PoolWork::kItemReadChunk;
    ItemState *states = m_out.data();
    ItemState *places = m_places.data();
    // The next item joining on top of each of them, for the joining items themselves.
    if (m_joining && m_nextRoot.empty()) {
        m_nextRoot.assign(size_t(m_all.size()), -1);
        m_rootIndex.assign(size_t(m_all.size()), -1);
        qsizetype last = -1;
        qsizetype index = 0;
        for (qsizetype at : std::as_const(m_roots)) {
            if (at < 0)
                continue;
            if (last >= 0)
                m_nextRoot[size_t(last)] = at;
            m_rootIndex[size_t(at)] = index++;
            last = at;
        }
    }
    while (m_at < m_all.size()) {
        const qsizetype begin = m_at;
        const qsizetype end = std::min(m_all.size(), begin + kPart);
        PoolWork::forChunks(end - begin, PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            for (qsizetype at = begin + from; at < begin + to; ++at) {
                QGraphicsItem *item = m_all.at(at);
                const QList<QGraphicsItem *> *siblings = nullptr;
                qsizetype rank = -1;
                QGraphicsItem *above = nullptr;
                if (m_joining && !item->parentItem()) {
                    rank = m_firstRank + m_rootIndex[size_t(at)];
                    const qsizetype next = m_nextRoot[size_t(at)];
                    above = next >= 0 ? m_all.at(next) : nullptr;
                } else {
                    if (m_direction != 0) {
                        siblings = &m_lists.front();
                        rank = m_direction > 0 ? at : m_all.size() - 1 - at;
                    } else if (const auto it = m_place.constFind(item); it != m_place.cend()) {
                        siblings = &m_lists[size_t(it->first)];
                        rank = it->second;
                    }
                    above = siblings && rank + 1 < siblings->size() ? siblings->at(rank + 1) : nullptr;
                }
                states[at] = ItemStateAccess::make(item, above, rank, m_edits);
                if (m_joining) {
                    places[at] = ItemStateAccess::make(item, above, rank, false);
                    states[at].m_scene = m_joining;
                    places[at].m_scene = m_joining;
                }
            }
        });
        m_at = end;
        if (deadline.hasExpired())
            break;
    }
    return m_at == m_all.size();
}

QList<qsizetype> ItemState::Capture::rootRanks() const
{
    QList<qsizetype> ranks;
    ranks.reserve(m_roots.size());
    for (qsizetype at : std::as_const(m_roots))
        ranks.append(at < 0 ? -1 : m_out.at(at).stackRank());
    return ranks;
}

QGraphicsItem *ItemState::aboveIfPlaced() const
{
    if (!alive() || !inScene() || m_aboveGuard.isNull() || !m_above)
        return nullptr;
    if (m_above->parentItem() != m_item->parentItem() || m_above->scene() != m_item->scene())
        return nullptr;
    return m_above;
}

bool ItemState::sameAs(const ItemState &other) const
{
    if (m_item != other.m_item || m_scene != other.m_scene || m_parent != other.m_parent
        || m_pos != other.m_pos || m_transform != other.m_transform || m_rotation != other.m_rotation
        || m_z != other.m_z || m_keep != other.m_keep)
        return false;
    if (bool(m_shape) != bool(other.m_shape))
        return false;
    return !m_shape || m_shape->sameGeometry(*other.m_shape);
}

namespace {
// Puts each top-level item right below its neighbour, neighbours first. Qt's restacking of one
// item sorts the whole top level, so only the items out of place are restacked; the sibling links
// follow each move. Items only ever move down here: the ones to restack have just come back on
// top (out of a group, or back into the scene).
void restackTopLevel(QGraphicsScene *scene, const QHash<QGraphicsItem *, QGraphicsItem *> &neighbour)
{
    AboveMap next;
    AboveMap previous;
    const QList<QGraphicsItem *> order = ItemState::topLevelStacking(scene);
    QGraphicsItem *last = nullptr;
    for (QGraphicsItem *item : order) {
        if (!ItemState::isShapeOrGroup(item))
            continue;
        if (last) {
            next.insert(last, item);
            previous.insert(item, last);
        }
        last = item;
    }
    QSet<QGraphicsItem *> placed;
    const auto move = [&](QGraphicsItem *item) {
        QGraphicsItem *above = neighbour.value(item);
        if (next.value(item) == above)
            return;
        item->stackBefore(above);
        SceneStructure::itemRestacked();
        GraphicsItemGroup::childRestacked(item);
        QGraphicsItem *p = previous.take(item);
        QGraphicsItem *n = next.take(item);
        if (p)
            n ? void(next.insert(p, n)) : void(next.remove(p));
        if (n)
            p ? void(previous.insert(n, p)) : void(previous.remove(n));
        QGraphicsItem *q = previous.value(above);
        next.insert(item, above);
        previous.insert(above, item);
        if (q) {
            previous.insert(item, q);
            next.insert(q, item);
        }
    };
    // Each item after its neighbour, neighbours first: a chain of them is followed up, then
    // placed from its top down (a chain may be as long as the top level).
    std::vector<QGraphicsItem *> chain;
    for (auto it = neighbour.cbegin(); it != neighbour.cend(); ++it) {
        for (QGraphicsItem *at = it.key(); at && !placed.contains(at);) {
            placed.insert(at);
            chain.push_back(at);
            QGraphicsItem *above = neighbour.value(at);
            at = neighbour.contains(above) ? above : nullptr;
        }
        for (auto up = chain.crbegin(); up != chain.crend(); ++up)
            move(*up);
        chain.clear();
    }
}
} // namespace

namespace {
// Whether the top-level items of the states are in place already: they are the top of the scene's
// known order, in the states' order, and each was right below the next of them (the last below
// none). Items brought back on top in the order they were recorded in are, and telling so reads
// no map of the whole top level.
bool inPlaceOnTop(const QList<ItemState> &states)
{
    QGraphicsScene *scene = nullptr;
    QList<QGraphicsItem *> items;
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene())
            continue;
        if (s.item()->parentItem() || s.item()->scene() != s.scene() || (scene && s.scene() != scene))
            return false;
        scene = s.scene();
        items.append(s.item());
    }
    if (!scene || !SceneStructure::isKept(scene))
        return false;
    const QList<QGraphicsItem *> order = ItemState::topLevelStacking(scene);
    if (order.size() < items.size() || !std::equal(items.cbegin(), items.cend(), order.cend() - items.size()))
        return false;
    qsizetype at = 0;
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene())
            continue;
        ++at;
        QGraphicsItem *above = s.aboveIfPlaced();
        if (above && (at == items.size() || above != items.at(at)))
            return false;
    }
    return true;
}
} // namespace

void ItemState::restoreStacking(const QList<ItemState> &states)
{
    SceneStructure::beforeChange();
    if (states.size() >= GraphicsItem::kRepaintWholeFrom && inPlaceOnTop(states))
        return;
    QHash<QGraphicsScene *, QHash<QGraphicsItem *, QGraphicsItem *>> topLevel;
    QHash<QGraphicsItem *, const ItemState *> members;
    for (const ItemState &s : states) {
        if (!s.aboveIfPlaced())
            continue;
        if (s.m_item->parentItem())
            members.insert(s.m_item, &s);
        else
            topLevel[s.m_item->scene()].insert(s.m_item, s.m_above);
    }
    for (auto it = topLevel.cbegin(); it != topLevel.cend(); ++it)
        restackTopLevel(it.key(), it.value());

    // Members of a group: few siblings, Qt's restacking is cheap. An item goes right below its
    // neighbour once that neighbour is in place itself.
    QSet<QGraphicsItem *> placed;
    std::vector<const ItemState *> chain;
    for (const ItemState &s : states) {
        if (!members.contains(s.m_item))
            continue;
        for (const ItemState *at = &s; at && !placed.contains(at->m_item); at = members.value(at->m_above)) {
            placed.insert(at->m_item);
            chain.push_back(at);
        }
        for (auto up = chain.crbegin(); up != chain.crend(); ++up) {
            (*up)->m_item->stackBefore((*up)->m_above);
            SceneStructure::itemRestacked();
            GraphicsItemGroup::childRestacked((*up)->m_item);
        }
        chain.clear();
    }
}

void ItemState::restore(const QList<ItemState> &states, Restore what)
{
    Restoration(states, what).step(QDeadlineTimer(QDeadlineTimer::Forever));
}

ItemState::Restoration::Restoration(QList<ItemState> states, Restore what) : m_states(std::move(states)), m_what(what)
{
}

// Qt keeps two lists an item leaves one at a time: the scene's top-level list (or a group's
// children), in stacking order, and its item index, sorted by address. Each removal moves the part
// of a list after the item, so a large removal is linear only when it takes each list from an end,
// and the two orders differ where the shapes were made on several threads (an opened project's) or
// below the ones that stay. The items therefore leave in two passes: in the stacking list's order
// into small carriers, then out of the scene in the index's order (planCarried), each leaving a
// short carrier's list.
struct ItemState::Restoration::Departure
{
    QGraphicsScene *scene = nullptr;
    QList<QGraphicsItem *> order;     // the leaving items, bottom first or in the states' order
    bool fromGroup = false;           // members of a group, not the top level
    std::vector<qsizetype> byAddress; // their states in the order they leave the scene
    std::unique_ptr<QGraphicsRectItem> carrier;
    std::vector<QGraphicsRectItem *> parts; // the carrier's children, each holding kPart items
    qsizetype moved = 0;                    // of level, into the parts
    qsizetype removed = 0;                  // of byAddress, out of the scene
    static constexpr qsizetype kPart = 256;
};

ItemState::Restoration::~Restoration() = default;

bool ItemState::Restoration::planCarried(QGraphicsScene *scene)
{
    // Either the whole known top level of one Z value (Qt's own top-level list is then in its
    // order, and no other item is in the carriers' way), or members of one group, which leave it
    // in the states' order as they do directly.
    if (!scene || m_states.size() < GraphicsItem::kRepaintWholeFrom)
        return false;
    std::vector<qsizetype> leaving;
    leaving.reserve(size_t(m_states.size()));
    QGraphicsItem *group = nullptr;
    bool topLevel = false;
    for (qsizetype i = 0; i < m_states.size(); ++i) {
        const ItemState &s = m_states.at(i);
        if (!s.alive() || s.inScene())
            continue;
        QGraphicsItem *parent = s.m_item->parentItem();
        if (s.m_item->scene() != scene || (leaving.empty() ? false : topLevel != !parent))
            return false;
        if (leaving.empty()) {
            topLevel = !parent;
            group = parent;
        }
        if (parent != group || (parent && !dynamic_cast<QGraphicsItemGroup *>(parent)))
            return false;
        leaving.push_back(i);
    }
    if (qsizetype(leaving.size()) < GraphicsItem::kRepaintWholeFrom)
        return false;
    QList<QGraphicsItem *> order;
    order.reserve(qsizetype(leaving.size()));
    if (topLevel) {
        order = ItemState::topLevelStacking(scene);
        if (order.size() != qsizetype(leaving.size()) || !SceneStructure::isWholeLevelOfOneZ(scene, order))
            return false;
        const QSet<QGraphicsItem *> inLevel(order.cbegin(), order.cend());
        for (qsizetype i : leaving) {
            if (!inLevel.contains(m_states.at(i).m_item))
                return false;
        }
    } else {
        for (qsizetype i : leaving)
            order.append(m_states.at(i).m_item);
    }
    const auto higher = [this](qsizetype a, qsizetype b) {
        return std::less<const QGraphicsItem *>()(m_states.at(b).m_item, m_states.at(a).m_item);
    };
    std::sort(leaving.begin(), leaving.end(), higher);
    // Top-level items made in their stacking order leave both lists from their ends taken top
    // first: the direct way.
    bool direct = topLevel;
    for (qsizetype i = 0; i < order.size() && direct; ++i)
        direct = m_states.at(leaving[size_t(i)]).m_item == order.at(order.size() - 1 - i);
    if (direct)
        return false;
    auto d = std::make_unique<Departure>();
    d->scene = scene;
    d->order = std::move(order);
    d->fromGroup = !topLevel;
    d->carrier = std::make_unique<QGraphicsRectItem>();
    const auto empty = [](QGraphicsRectItem *item) {
        item->setPen(Qt::NoPen);
        item->setFlag(QGraphicsItem::ItemHasNoContents);
    };
    empty(d->carrier.get());
    // Above the leaving top-level items in any sort of Qt's top-level list: their own Z and
    // inserted last. Below members that leave their group onto the top level.
    if (topLevel)
        d->carrier->setZValue(d->order.constFirst()->zValue());
    for (qsizetype at = 0; at < d->order.size(); at += Departure::kPart) {
        auto *part = new QGraphicsRectItem(d->carrier.get());
        empty(part);
        d->parts.push_back(part);
    }
    // Highest address first moves the index's entries of the items that stay above each one.
    // Those below every item that stays leave lowest first instead, each the index's first
    // entry (which Qt's list drops without a move): copies made on this thread below shapes an
    // open made on the pool's.
    const std::less<const QGraphicsItem *> below;
    std::vector<const QGraphicsItem *> sorted;
    sorted.reserve(leaving.size());
    for (auto it = leaving.crbegin(); it != leaving.crend(); ++it)
        sorted.push_back(m_states.at(*it).m_item);
    const QGraphicsItem *lowestStaying = d->carrier.get();
    for (const QGraphicsItem *part : d->parts)
        lowestStaying = std::min(lowestStaying, part, below);
    for (const QGraphicsItem *item : scene->items(Qt::SortOrder(-1))) {
        if (below(item, lowestStaying) && !std::binary_search(sorted.cbegin(), sorted.cend(), item, below))
            lowestStaying = item;
    }
    const auto lowRun = std::partition_point(leaving.begin(), leaving.end(), [&](qsizetype i) {
        return !below(m_states.at(i).m_item, lowestStaying);
    });
    std::reverse(lowRun, leaving.end());
    std::rotate(leaving.begin(), lowRun, leaving.end());
    d->byAddress = std::move(leaving);
    m_departure = std::move(d);
    return true;
}

bool ItemState::Restoration::leaveCarried(const QDeadlineTimer &deadline)
{
    Departure &d = *m_departure;
    constexpr qsizetype kStep = 8;
    // The carrier joining the top level puts Qt's top-level list back in insertion order, a sort
    // of every top-level item when a paint has sorted it by stacking: in a turn after the plan's.
    if (!d.carrier->scene())
        d.scene->addItem(d.carrier.get());
    // Into the carriers: top-level items bottom first, the front of Qt's top-level list (the
    // known order loses its bottom as they go); members out of their group as they leave it
    // directly, onto the top of the top level and at once off it again.
    while (d.moved < d.order.size()) {
        const bool known = SceneStructure::isKept(d.scene);
        const QList<QGraphicsItem *> level = known && d.fromGroup ? ItemState::topLevelStacking(d.scene) : QList<QGraphicsItem *>();
        const qsizetype from = d.moved;
        const qsizetype end = std::min(d.order.size(), from + kStep);
        for (; d.moved < end; ++d.moved) {
            QGraphicsItem *item = d.order.at(d.moved);
            item->setSelected(false);
            if (d.fromGroup)
                leaveGroups({item});
            item->setParentItem(d.parts.at(size_t(d.moved / Departure::kPart)));
        }
        if (known && d.fromGroup)
            SceneStructure::keptThrough(d.scene, level);
        else if (known)
            SceneStructure::leftFromBottom(d.scene, d.moved - from);
        if (deadline.hasExpired())
            return false;
    }
    // Out of the scene, in the index's order (see planCarried). No top-level item moves.
    while (d.removed < qsizetype(d.byAddress.size())) {
        const QList<QGraphicsItem *> level = ItemState::topLevelStacking(d.scene);
        const bool known = SceneStructure::isKept(d.scene);
        const qsizetype end = std::min(qsizetype(d.byAddress.size()), d.removed + kStep);
        for (; d.removed < end; ++d.removed) {
            const ItemState &s = m_states.at(d.byAddress[size_t(d.removed)]);
            if (s.alive() && s.m_item->scene())
                s.m_item->scene()->removeItem(s.m_item);
        }
        if (known)
            SceneStructure::keptThrough(d.scene, level);
        if (deadline.hasExpired() && d.removed < qsizetype(d.byAddress.size()))
            return false;
    }
    const QList<QGraphicsItem *> level = ItemState::topLevelStacking(d.scene);
    const bool known = SceneStructure::isKept(d.scene);
    if (d.carrier->scene())
        d.carrier->scene()->removeItem(d.carrier.get());
    if (known && level.contains(d.carrier.get()))
        SceneStructure::itemChangedScene(true); // a walk met it: the order is found again
    else if (known)
        SceneStructure::keptThrough(d.scene, level);
    m_departure.reset();
    return true;
}

bool ItemState::Restoration::step(const QDeadlineTimer &deadline)
{

    // The states of the phase from m_at on, a few between looks at the deadline: false when it
    // came first. One state may cost a millisecond where Qt's lists are long: few, so that a
    // slice keeps near its deadline.
    constexpr qsizetype kStep = 8;
    const auto run = [&](auto &&restoreOne) {
        while (m_at < m_states.size()) {
            const qsizetype end = std::min(m_states.size(), m_at + kStep);
            for (; m_at < end; ++m_at)
                restoreOne(m_states.at(m_at));
            if (m_at < m_states.size() && deadline.hasExpired())
                return false;
        }
        m_at = 0;
        return true;
    };
    const Restore what = m_what;
    // Each step asks for the whole scene's repaint first: Qt then notes no changed box of each
    // item (nor works through them between the steps). The known top-level order follows the
    // items that join or leave the top level, so that placing them and what is painted between
    // the steps need no walk of every item.
    // The scene is looked for once: later the states already out of it would be read again at
    // every step.
    if (!std::exchange(m_levelFound, true)) {
        for (qsizetype i = m_at; i < m_states.size() && m_phase != Phase::Done && !m_levelScene; ++i) {
            const ItemState &s = m_states.at(i);
            m_levelScene = s.inScene() ? s.scene() : s.alive() ? s.m_item->scene() : nullptr;
        }
    }
    QGraphicsScene *levelScene = m_levelScene;
    GraphicsItem::changedMany(levelScene, m_states.size());
    switch (m_phase) {
    case Phase::Joining:
        // Items coming into a scene first, so that members can join groups that come back with
        // them; items leaving last, so that the members a group keeps leave with it and the others
        // are out.
        if (!run([this](const ItemState &s) {
                if (!s.alive() || !s.inScene())
                    return;
                if (!s.m_item->parentItem() && s.m_item->scene() != s.m_scene) {
                    if (s.m_item->scene())
                        s.m_item->scene()->removeItem(s.m_item);
                    // An item joining last is on top of a known top-level order (as the walk
                    // finds it, shown and with a box): restacking them all needs no walk then.
                    // Many joining find the order first, once, when it is not known.
                    if (!std::exchange(m_orderFound, true) && m_states.size() >= GraphicsItem::kRepaintWholeFrom)
                        ItemState::topLevelStacking(s.m_scene);
                    const bool known = SceneStructure::isKept(s.m_scene);
                    s.m_scene->addItem(s.m_item);
                    if (known && s.m_item->isVisible() && !s.m_item->boundingRect().isEmpty())
                        SceneStructure::joinedOnTop(s.m_scene, s.m_item);
                }
            }))
            return false;
        m_phase = Phase::Parents;
        [[fallthrough]];
    case Phase::Parents:
        if (!run([](const ItemState &s) {
                if (!s.alive() || !s.inScene() || s.m_followParent)
                    return;
                QGraphicsItem *parent = s.m_parentGuard.isNull() ? nullptr : s.m_parent;
                QGraphicsItem *current = s.m_item->parentItem();
                if (current == parent)
                    return;
                if (dynamic_cast<QGraphicsItemGroup *>(current))
                    leaveGroups({s.m_item});
                else if (current)
                    s.m_item->setParentItem(nullptr);
                if (s.m_item->scene() != s.m_scene) {
                    if (s.m_item->scene())
                        s.m_item->scene()->removeItem(s.m_item);
                    s.m_scene->addItem(s.m_item);
                }
                if (auto *group = dynamic_cast<QGraphicsItemGroup *>(parent))
                    group->addToGroup(s.m_item);
                else if (parent)
                    s.m_item->setParentItem(parent);
            }))
            return false;
        m_phase = Phase::Placing;
        [[fallthrough]];
    case Phase::Placing:
        if (!run([what](const ItemState &s) {
                if (!s.alive() || !s.inScene())
                    return;
                s.m_item->setTransform(s.m_transform);
                s.m_item->setRotation(s.m_rotation);
                s.m_item->setZValue(s.m_z);
                s.m_item->setPos(s.m_pos - GraphicsItemGroup::temporaryOffset(s.m_item->parentItem()));
                if (what == Restore::Placement)
                    return;
                if (s.m_shape) {
                    if (GraphicsBaseShape *shape = shapeOf(s.m_item))
                        shape->restoreEditState(*s.m_shape);
                } else if (QObject *object = asObject(s.m_item)) {
                    object->setProperty("keep", s.m_keep);
                }
            }))
            return false;
        m_phase = Phase::Stacking;
        [[fallthrough]];
    case Phase::Stacking:
        restoreStacking(m_states);
        m_phase = Phase::Leaving;
        if (deadline.hasExpired())
            return false;
        [[fallthrough]];
    case Phase::Leaving: {
        // Top-level items alone leave top first, the way Qt takes them off its lists at least
        // cost: its top-level list in insertion order from its end, and its item index (sorted by
        // address, which follows the order items were made in) from near its end. Where any is in
        // a group, in the states' order.
        if (m_at == 0 && m_leaving == Leaving::Unplanned) {
            m_leaving = Leaving::TopFirst;
            for (const ItemState &s : std::as_const(m_states)) {
                if (s.alive() && !s.inScene() && s.m_item->parentItem()) {
                    m_leaving = Leaving::InOrder;
                    break;
                }
            }
            if (planCarried(levelScene)) {
                m_leaving = Leaving::Carried;
                // The plan reads every leaving item: sliced, the carriers take the next turn.
                if (!deadline.isForever())
                    return false;
            }
        }
        if (m_leaving == Leaving::Carried) {
            if (!leaveCarried(deadline))
                return false;
        } else {
            const bool topFirst = m_leaving == Leaving::TopFirst;
            if (topFirst && levelScene && m_states.size() >= GraphicsItem::kRepaintWholeFrom) {
                // An item joining puts Qt's top-level list back in insertion order, which a paint may
                // have sorted; it leaves at once, from the end.
                QGraphicsRectItem carrier;
                levelScene->addItem(&carrier);
                levelScene->removeItem(&carrier);
            }
            const bool known = SceneStructure::isKept(levelScene);
            const QList<QGraphicsItem *> level = known ? ItemState::topLevelStacking(levelScene) : QList<QGraphicsItem *>();
            QList<QGraphicsItem *> left; // of the known level
            const qsizetype last = m_states.size() - 1;
            const bool whole = run([&](const ItemState &inOrder) {
                const ItemState &s = topFirst ? m_states.at(last - m_at) : inOrder;
                if (!s.alive() || s.inScene())
                    return;
                if (known && !s.m_item->parentItem() && s.m_item->scene() == levelScene)
                    left.append(s.m_item);
                s.m_item->setSelected(false);
                if (dynamic_cast<QGraphicsItemGroup *>(s.m_item->parentItem()))
                    leaveGroups({s.m_item});
                else if (s.m_item->parentItem())
                    s.m_item->setParentItem(nullptr);
                if (s.m_item->scene())
                    s.m_item->scene()->removeItem(s.m_item);
            });
            // Members of a group leaving change nothing of the top level: its order stands.
            if (known && left.isEmpty())
                SceneStructure::keptThrough(levelScene, level);
            else if (known)
                SceneStructure::replacedInOrder(levelScene, level, left, {});
            if (!whole)
                return false;
        }
    }
        m_phase = Phase::Handles;
        [[fallthrough]];
    case Phase::Handles:
        // Groups derive their box from the members: place their handles anew.
        if (!run([](const ItemState &s) {
                if (s.alive() && s.m_item->type() == GraphicsItemGroup::Type)
                    static_cast<GraphicsItemGroup *>(s.m_item)->updatehandles();
            }))
            return false;
        m_phase = Phase::Done;
        [[fallthrough]];
    case Phase::Done:
        break;
    }
    return true;
}
