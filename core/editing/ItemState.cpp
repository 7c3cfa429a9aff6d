#include "editing/ItemState.h"

#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/ShapeEditState.h"
#include "services/PoolWork.h"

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

namespace {
QList<ItemState> captureTreeWith(const QList<QGraphicsItem *> &items, ItemState::Stacking stacking, bool edits,
                                 const QList<QGraphicsItem *> *topLevel = nullptr, QList<qsizetype> *ranks = nullptr);
}

QList<ItemState> ItemState::captureTree(const QList<QGraphicsItem *> &items, Stacking stacking)
{
    return captureTreeWith(items, stacking, true);
}

QList<ItemState> ItemState::captureStacking(const QList<QGraphicsItem *> &items, const QList<QGraphicsItem *> *topLevel,
                                            QList<qsizetype> *ranks)
{
    return captureTreeWith(items, Stacking::Record, false, topLevel, ranks);
}

namespace {
QList<ItemState> captureTreeWith(const QList<QGraphicsItem *> &items, ItemState::Stacking stacking, bool edits,
                                 const QList<QGraphicsItem *> *topLevel, QList<qsizetype> *ranks)
{
    QList<QGraphicsItem *> all;
    all.reserve(items.size());
    QList<qsizetype> roots; // where each of the items is in all, -1 when it is not captured
    roots.reserve(items.size());
    std::function<void(QGraphicsItem *)> visit = [&](QGraphicsItem *item) {
        all.append(item);
        if (item->type() == GraphicsItemGroup::Type) {
            for (QGraphicsItem *member : ItemState::members(item))
                visit(member);
        }
    };
    for (QGraphicsItem *item : items) {
        if (ItemState::isShapeOrGroup(item)) {
            roots.append(all.size());
            visit(item);
        } else {
            roots.append(-1);
        }
    }

    // The shapes and groups of each sibling list met, bottom first; each item's rank is its index
    // in its list, and the sibling above it is the next one there.
    std::vector<QList<QGraphicsItem *>> lists;
    const auto addList = [&](const QList<QGraphicsItem *> &ordered) {
        QList<QGraphicsItem *> kept;
        kept.reserve(ordered.size());
        for (QGraphicsItem *item : ordered) {
            if (ItemState::isShapeOrGroup(item))
                kept.append(item);
        }
        lists.push_back(std::move(kept));
    };
    QList<QGraphicsScene *> scenesDone;
    QSet<QGraphicsItem *> parentsDone;
    for (QGraphicsItem *item : std::as_const(all)) {
        if (stacking == ItemState::Stacking::Skip)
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
    int direction = 0;
    if (lists.size() == 1 && lists.front().size() == all.size()) {
        const QList<QGraphicsItem *> &only = lists.front();
        direction = std::equal(all.cbegin(), all.cend(), only.cbegin()) ? 1
                    : std::equal(all.cbegin(), all.cend(), only.crbegin()) ? -1
                                                                              : 0;
    }
    QHash<QGraphicsItem *, std::pair<qsizetype, qsizetype>> place;
    if (direction == 0) {
        for (size_t id = 0; id < lists.size(); ++id) {
            const QList<QGraphicsItem *> &kept = lists[id];
            place.reserve(place.size() + kept.size());
            for (qsizetype i = 0; i < kept.size(); ++i)
                place.insert(kept.at(i), {qsizetype(id), i});
        }
    }
    // Capturing only reads the items (a shape's edit state is a copy of shared lists): many are
    // captured on this thread and the free pool threads together.
    QList<ItemState> out(all.size());
    ItemState *states = out.data();
    PoolWork::forChunks(all.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype at = from; at < to; ++at) {
            QGraphicsItem *item = all.at(at);
            const QList<QGraphicsItem *> *siblings = nullptr;
            qsizetype rank = -1;
            if (direction != 0) {
                siblings = &lists.front();
                rank = direction > 0 ? at : all.size() - 1 - at;
            } else if (const auto it = place.constFind(item); it != place.cend()) {
                siblings = &lists[size_t(it->first)];
                rank = it->second;
            }
            QGraphicsItem *above = siblings && rank + 1 < siblings->size() ? siblings->at(rank + 1) : nullptr;
            states[at] = ItemStateAccess::make(item, above, rank, edits);
        }
    });
    if (ranks) {
        ranks->clear();
        ranks->reserve(roots.size());
        for (qsizetype at : std::as_const(roots))
            ranks->append(at < 0 ? -1 : out.at(at).stackRank());
    }
    return out;
}
} // namespace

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
    std::function<void(QGraphicsItem *)> place = [&](QGraphicsItem *item) {
        if (placed.contains(item))
            return;
        placed.insert(item);
        QGraphicsItem *above = neighbour.value(item);
        if (neighbour.contains(above))
            place(above);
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
    for (auto it = neighbour.cbegin(); it != neighbour.cend(); ++it)
        place(it.key());
}
} // namespace

void ItemState::restoreStacking(const QList<ItemState> &states)
{
    SceneStructure::beforeChange();
    QHash<QGraphicsScene *, QHash<QGraphicsItem *, QGraphicsItem *>> topLevel;
    QHash<QGraphicsItem *, const ItemState *> members;
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene() || s.m_aboveGuard.isNull() || !s.m_above)
            continue;
        if (s.m_above->parentItem() != s.m_item->parentItem() || s.m_above->scene() != s.m_item->scene())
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
    std::function<void(const ItemState &)> place = [&](const ItemState &s) {
        if (placed.contains(s.m_item))
            return;
        placed.insert(s.m_item);
        if (const ItemState *next = members.value(s.m_above))
            place(*next);
        s.m_item->stackBefore(s.m_above);
        SceneStructure::itemRestacked();
        GraphicsItemGroup::childRestacked(s.m_item);
    };
    for (const ItemState &s : states) {
        if (members.contains(s.m_item))
            place(s);
    }
}

void ItemState::restore(const QList<ItemState> &states, Restore what)
{
    SceneStructure::beforeChange();
    // Items coming into a scene first, so that members can join groups that come back with them;
    // items leaving last, so that the members a group keeps leave with it and the others are out.
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene())
            continue;
        if (!s.m_item->parentItem() && s.m_item->scene() != s.m_scene) {
            if (s.m_item->scene())
                s.m_item->scene()->removeItem(s.m_item);
            s.m_scene->addItem(s.m_item);
        }
    }
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene() || s.m_followParent)
            continue;
        QGraphicsItem *parent = s.m_parentGuard.isNull() ? nullptr : s.m_parent;
        QGraphicsItem *current = s.m_item->parentItem();
        if (current == parent)
            continue;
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
    }
    for (const ItemState &s : states) {
        if (!s.alive() || !s.inScene())
            continue;
        s.m_item->setTransform(s.m_transform);
        s.m_item->setRotation(s.m_rotation);
        s.m_item->setZValue(s.m_z);
        s.m_item->setPos(s.m_pos - GraphicsItemGroup::temporaryOffset(s.m_item->parentItem()));
        if (what == Restore::Placement)
            continue;
        if (s.m_shape) {
            if (GraphicsBaseShape *shape = shapeOf(s.m_item))
                shape->restoreEditState(*s.m_shape);
        } else if (QObject *object = asObject(s.m_item)) {
            object->setProperty("keep", s.m_keep);
        }
    }
    restoreStacking(states);
    for (const ItemState &s : states) {
        if (!s.alive() || s.inScene())
            continue;
        s.m_item->setSelected(false);
        if (dynamic_cast<QGraphicsItemGroup *>(s.m_item->parentItem()))
            leaveGroups({s.m_item});
        else if (s.m_item->parentItem())
            s.m_item->setParentItem(nullptr);
        if (s.m_item->scene())
            s.m_item->scene()->removeItem(s.m_item);
    }
    // Groups derive their box from the members: place their handles anew.
    for (const ItemState &s : states) {
        if (s.alive() && s.m_item->type() == GraphicsItemGroup::Type)
            static_cast<GraphicsItemGroup *>(s.m_item)->updatehandles();
    }
}
