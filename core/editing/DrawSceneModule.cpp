#include "editing/DrawSceneModule.h"

#include "commands/CropImageCommand.h"
#include "drawImgObj/GraphicsImgShape.h"

#include "commands/FieldEditCommand.h"
#include "drawBarcodeObj/GraphicsCodeShape.h"
#include "commands/ItemStateCommand.h"
#include "commands/MoveShapeCommand.h"
#include "commands/SetItemArrayParamCommand.h"
#include "drawobj/GraphicsBaseShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ItemName.h"
#include "drawobj/ShapeEditState.h"
#include "drawobj/SceneStructure.h"
#include "drawobj/ShapeMimeData.h"
#include "drawscene/DrawScene.h"
#include "drawview/SlicedWork.h"
#include "editing/ArrayEditor.h"
#include "editing/ItemState.h"
#include "services/CommonApi.h"
#include "services/PoolWork.h"
#include "vector/GraphicsPLTShape.h"

#include <QClipboard>
#include <QDeadlineTimer>
#include <QDebug>
#include <QGuiApplication>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>
#include <QMutex>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QtMath>

#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <limits>
#include <atomic>
#include <utility>
#include <vector>

namespace {
// The position bar field an edit comes from.
enum Field { kFieldX = 1, kFieldY, kFieldXY, kFieldWidth, kFieldHeight, kFieldSize, kFieldAngle };
const char *kSource = "editing.cpp/DrawSceneModule.cpp";

constexpr double kPasteGap = 20;       // scene units between copied items and their paste
constexpr double kClipperScale = 1000; // Clipper works on integers: 1/1000 scene unit
constexpr qsizetype kFewSelected = 16; // selected items looked up one by one

GraphicsBaseShape *asShape(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItem::Type ? dynamic_cast<GraphicsBaseShape *>(item) : nullptr;
}

GraphicsItemGroup *asGroup(QGraphicsItem *item)
{
    return item && item->type() == GraphicsItemGroup::Type ? static_cast<GraphicsItemGroup *>(item) : nullptr;
}

// Whether the point is on a handle of the only selected item, as the selection tool finds it.
bool onHandle(const QList<QGraphicsItem *> &selected, const QPointF &scenePoint)
{
    if (selected.size() != 1)
        return false;
    QGraphicsItem *item = selected.first();
    if (auto *shape = item->type() == GraphicsItem::Type ? dynamic_cast<GraphicsItem *>(item) : nullptr)
        return shape->collidesWithHandle(scenePoint) != 0;
    if (auto *group = asGroup(item))
        return group->collidesWithHandle(scenePoint) != 0;
    return false;
}

bool isArrowKey(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QList<GraphicsBaseShape *> leafShapes(const QList<QGraphicsItem *> &items)
{
    QList<GraphicsBaseShape *> out;
    for (QGraphicsItem *item : items) {
        if (GraphicsBaseShape *shape = asShape(item))
            out.append(shape);
        else if (asGroup(item))
            out += leafShapes(ItemState::members(item));
    }
    return out;
}

// Pixel-free kinds that a combination leaves beside its result: bitmap, delay, 3D, colour image.
bool staysBesideCombination(int kind)
{
    return kind == 12 || kind == 15 || kind == 19 || kind == 20;
}

void copyMarking(const GraphicsBaseShape *from, GraphicsBaseShape *to)
{
    to->setBaseParam(from->getBaseParam());
    to->setIndexlayer(from->getIndexlayer());
    to->setFillParams(from->getFillParams());
    to->setProperty("useLayer", from->property("useLayer"));
    to->setPrint(from->isPrint());
}

// A vector shape of a scene-coordinate path, centred on the path.
GraphicsPLTShape *pathShape(const QPainterPath &scenePath)
{
    const QPointF centre = scenePath.boundingRect().center();
    auto *shape = new GraphicsPLTShape(QString(), true, scenePath.translated(-centre));
    shape->setPos(centre);
    return shape;
}

bool usableValue(double v)
{
    return qIsFinite(v);
}
} // namespace

DrawSceneModule::DrawSceneModule(DrawScene *scene, QObject *parent)
    : QObject(parent)
    , m_scene(scene)
{
    scene->installEventFilter(this);
    connect(scene, &DrawScene::itemMoved, this, &DrawSceneModule::onItemMoved);
    connect(scene, &DrawScene::itemRotate, this, &DrawSceneModule::onItemRotate);
    connect(scene, &DrawScene::mouseRelease, this, &DrawSceneModule::onMouseRelease);
}

// A selection of the whole top level gathered over several turns: first its items are read (as
// gatherWholeLevel reads them), then the group is made and its members join it, bottom first. They
// are the bottom of the top level in that order, so each leaves Qt's top-level list from its front.
struct DrawSceneModule::Gathering
{
    // Reading.
    QList<QGraphicsItem *> items; // as the caller gave them
    std::vector<char> keep;
    GatherReading read;
    qsizetype readTo = 0;
    bool temporary = false; // a temporary group among them: gathered the general way
    bool begun = false;     // a turn has come
    // Joining, once the group is made.
    QPointer<GraphicsItemGroup> group;
    QList<QGraphicsItem *> members;
    qsizetype joined = 0;
    GraphicsItemGroup::MemberReading reading; // of every member, read before the first joined
    bool untouched = true;                    // no other change of the structure came between the turns
    // The structure's changes and deaths when the last turn ended.
    quint64 changes = 0;
    quint64 deaths = 0;
};

// Many items are copied over several turns, a share a turn, as copySelected copies them at once;
// the clipboard takes the copies once all are made. The copying reads the items: any change of
// them, input and a paste let it finish first. An item deleted outright meanwhile is left out.
struct DrawSceneModule::Copying
{
    QList<QGraphicsItem *> targets;
    std::unique_ptr<ShapeMimeData> data;
    qsizetype made = 0;
    qsizetype stated = 0;
    quint64 deaths = 0;
};

DrawSceneModule::~DrawSceneModule()
{
    settleCopying();
    qDeleteAll(m_disposal);
    // Edits still under way read and change this module's records: they end while it lives.
    for (ItemStateCommand *command : std::exchange(m_making, {}))
        command->finish();
    delete m_pressStates;
    qDeleteAll(m_editors);
}

void DrawSceneModule::setUndoStack(QUndoStack *stack)
{
    if (m_stack)
        disconnect(m_stack, nullptr, this, nullptr);
    m_stack = stack;
    if (!stack)
        return;
    connect(stack, &QUndoStack::indexChanged, this, [this] {
        SceneStructure::afterWriters(this, [this] {
            if (dropEmptiedGroups())
                emit selectionChanged();
        });
    });
}

bool DrawSceneModule::dropEmptiedGroups()
{
    QList<QGraphicsItem *> emptied;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected) {
        if (!ItemState::isTemporaryGroup(item))
            continue;
        const QList<QGraphicsItem *> children = GraphicsItemGroup::childrenOf(item);
        if (std::none_of(children.cbegin(), children.cend(), &ItemState::isShapeOrGroup))
            emptied.append(item);
    }
    // Nothing to take out or restack: the group goes, and the places it kept of its members with it.
    for (QGraphicsItem *item : std::as_const(emptied)) {
        auto *group = static_cast<GraphicsItemGroup *>(item);
        // The known top-level order follows the group out (its handles dying change no other place).
        const bool known = SceneStructure::isKept(m_scene);
        const QList<QGraphicsItem *> before = known ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
        m_gathered.remove(group);
        m_gatheredLevel.remove(group);
        group->dropHandles();
        group->setSelected(false);
        m_scene->removeItem(group);
        if (known)
            SceneStructure::replacedInOrder(m_scene, before, {group}, {});
        group->deleteLater();
    }
    if (!emptied.isEmpty())
        m_scene->update();
    return !emptied.isEmpty();
}

// ---- helpers ---------------------------------------------------------------------------------

QPointF DrawSceneModule::workCentre() const
{
    return m_scene->workAreaRect().center();
}

bool DrawSceneModule::ownItem(const QGraphicsItem *item) const
{
    return ItemState::isShapeOrGroup(item) && item->scene() == m_scene;
}

QRectF DrawSceneModule::itemBox(const QGraphicsItem *item)
{
    if (!item)
        return QRectF();
    if (item->type() == GraphicsItem::Type) {
        auto *shape = static_cast<const GraphicsItem *>(item);
        return item->mapRectToScene(shape->rect());
    }
    return item->mapRectToScene(item->boundingRect());
}

QRectF DrawSceneModule::sizeBox(const QGraphicsItem *item)
{
    if (item && item->type() == GraphicsItem::Type)
        if (const auto *shape = dynamic_cast<const GraphicsBaseShape *>(item))
            return item->mapRectToScene(shape->copiesRect());
    return itemBox(item);
}

QList<QGraphicsItem *> DrawSceneModule::selectionTargets() const
{
    SceneStructure::beforeSelectionRead();
    QList<QGraphicsItem *> out;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // Below one selected item every item is met once: only several can meet the same one.
    const bool once = selected.size() == 1;
    QSet<QGraphicsItem *> seen; // a list search per item made a large selection quadratic
    std::function<void(QGraphicsItem *)> add = [&](QGraphicsItem *item) {
        if (ItemState::isTemporaryGroup(item)) {
            // A temporary group holds shapes and user groups only, besides its handles: gathering
            // takes no other item and dissolves temporary groups first. No member is read.
            const QList<QGraphicsItem *> members = static_cast<GraphicsItemGroup *>(item)->membersAndNested();
            if (once) {
                out = members;
                return;
            }
            out.reserve(out.size() + members.size());
            for (QGraphicsItem *member : members) {
                if (!seen.contains(member)) {
                    seen.insert(member);
                    out.append(member);
                }
            }
        } else if (ItemState::isShapeOrGroup(item) && (once || !seen.contains(item))) {
            if (!once)
                seen.insert(item);
            out.append(item);
        }
    };
    for (QGraphicsItem *item : selected)
        add(item);
    return out;
}

void DrawSceneModule::push(QUndoCommand *command)
{
    if (m_stack)
        m_stack->push(command);
    else
        delete command; // the change stays; items the command took out go with it
}

void DrawSceneModule::pushMaking(ItemStateCommand *command, std::vector<ItemStateCommand::Step> steps, bool sliced,
                                 bool repaint)
{
    const QPointer<DrawSceneModule> self(this);
    m_making.append(command);
    command->makeOnPush(std::move(steps), sliced, [self, command, repaint] {
        if (!self)
            return;
        self->m_making.removeOne(command);
        if (repaint)
            self->m_scene->update();
        emit self->selectionChanged();
    });
    if (m_stack) {
        m_stack->push(command);
    } else {
        command->redo();
        command->finish();
        delete command; // the change stays; the items it took out go with it
    }
}

void DrawSceneModule::pushStates(const QString &text, QList<ItemState> before, QList<ItemState> after,
                                 bool onlyMoves)
{
    bool changed = before.size() != after.size();
    for (qsizetype i = 0; !changed && i < before.size(); ++i)
        changed = !before.at(i).sameAs(after.at(i));
    if (!changed)
        return;
    auto *command = new ItemStateCommand(text, std::move(before), std::move(after));
    if (onlyMoves)
        command->setMovesOnly();
    push(command);
}

template<typename Change>
void DrawSceneModule::edit(const QString &text, const QList<QGraphicsItem *> &items, Change change,
                           bool onlyMoves)
{
    if (items.isEmpty())
        return;
    QList<ItemState> before = ItemState::captureTree(items);
    m_busy = true;
    change();
    m_busy = false;
    // Moves can be told from no change at all; other edits are pushed as asked for. Undoing a
    // move puts back positions only, whatever was set on the items since.
    if (m_field != 0) {
        auto *command = new FieldEditCommand(text, m_field, m_fieldSession, std::move(before), ItemState::captureTree(items));
        if (onlyMoves)
            command->setMovesOnly();
        push(command);
    } else if (onlyMoves)
        pushStates(text, std::move(before), ItemState::captureTree(items), true);
    else
        push(new ItemStateCommand(text, std::move(before), ItemState::captureTree(items)));
    m_scene->update();
}

void DrawSceneModule::dissolve(QGraphicsItem *group)
{
    for (const ItemStateCommand::Step &step : dissolving(group))
        step(QDeadlineTimer(QDeadlineTimer::Forever));
}

std::vector<ItemStateCommand::Step> DrawSceneModule::dissolving(QGraphicsItem *group)
{
    if (!ItemState::isTemporaryGroup(group))
        return {};
    struct Dissolving
    {
        QPointer<GraphicsItemGroup> group;
        QList<ItemState> places;
        QList<QGraphicsItem *> members;
        qsizetype left = 0;
    };
    auto d = std::make_shared<Dissolving>();
    d->group = asGroup(group);
    const auto prepare = [this, d](const QDeadlineTimer &) {
        GraphicsItemGroup *group = d->group;
        if (!group)
            return true;
        // Members leave where they are in the scene, wherever the group was moved to; they leave
        // in the order they were stacked in before the group gathered them, so that few need
        // restacking afterwards.
        d->places = m_gathered.take(group);
        const QList<QGraphicsItem *> level = m_gatheredLevel.take(group);
        d->members = ItemState::members(group);
        // Members that were the whole top level are in place once they leave in its order:
        // nothing was above them. The order is compared by identity only (some may have died
        // since).
        if (d->members != level) {
            QHash<QGraphicsItem *, qsizetype> rank;
            rank.reserve(d->places.size() + level.size());
            for (qsizetype i = 0; i < d->places.size(); ++i)
                rank.insert(d->places.at(i).item(), d->places.at(i).stackRank());
            for (qsizetype i = 0; i < level.size(); ++i)
                rank.insert(level.at(i), i);
            std::stable_sort(d->members.begin(), d->members.end(), [&](QGraphicsItem *a, QGraphicsItem *b) {
                return rank.value(a, -1) < rank.value(b, -1);
            });
        }
        // The group's handles die: no top-level item moves.
        const bool known = SceneStructure::isKept(m_scene);
        const QList<QGraphicsItem *> order = known ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
        group->dropHandles(); // the group is deleted below
        group->setSelected(false);
        if (known)
            SceneStructure::keptThrough(m_scene, order);
        return true;
    };
    // The scene's own dissolving, in time linear in the members, a share a turn. A known top-level
    // order follows the members out, so that restoring their stacking (and painting between the
    // turns) needs no walk of every item.
    const auto leave = [this, d](const QDeadlineTimer &deadline) {
        if (!d->group)
            return true;
        GraphicsItem::changedMany(m_scene, d->members.size());
        constexpr qsizetype kStep = 64; // members between looks at the deadline
        while (d->left < d->members.size()) {
            const QList<QGraphicsItem *> part = d->members.mid(d->left, kStep);
            d->left += part.size();
            const bool known = SceneStructure::isKept(m_scene);
            ItemState::leaveGroups(part);
            // As the walk finds them: shown and with a box; else the order is left to it.
            const bool follow = known && std::all_of(part.cbegin(), part.cend(), [this](QGraphicsItem *item) {
                return !item->parentItem() && item->scene() == m_scene && item->isVisible()
                       && !item->boundingRect().isEmpty();
            });
            for (qsizetype i = 0; follow && i < part.size(); ++i)
                SceneStructure::joinedOnTop(m_scene, part.at(i));
            if (deadline.hasExpired())
                break;
        }
        return d->left == d->members.size();
    };
    const auto end = [this, d](const QDeadlineTimer &) {
        GraphicsItemGroup *group = d->group;
        if (!group)
            return true;
        const bool known = SceneStructure::isKept(m_scene);
        const QList<QGraphicsItem *> before = known ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
        if (group->scene() == m_scene)
            m_scene->removeItem(group);
        if (known)
            SceneStructure::replacedInOrder(m_scene, before, {group}, {});
        ItemState::restoreStacking(d->places);
        group->deleteLater();
        return true;
    };
    return {prepare, leave, end};
}

// The scene's own dissolving, in time linear in the members.
void DrawSceneModule::release(QGraphicsItem *group, const QList<QGraphicsItem *> &members)
{
    group->setSelected(false);
    ItemState::leaveGroups(members);
    if (group->scene() == m_scene)
        m_scene->removeItem(group);
}

void DrawSceneModule::dissolveSelectedTemporaryGroups()
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        dissolve(item);
}

void DrawSceneModule::dissolveTemporaryGroups()
{
    // Only top-level ones are dissolved: the kept stacking order lists those without a walk.
    const QList<QGraphicsItem *> items = ItemState::topLevelStacking(m_scene);
    QList<QGraphicsItem *> groups;
    for (QGraphicsItem *item : items) {
        if (ItemState::isTemporaryGroup(item))
            groups.append(item);
    }
    for (QGraphicsItem *group : std::as_const(groups))
        dissolve(group);
}

QGraphicsItem *DrawSceneModule::gatherTemporary(const QList<QGraphicsItem *> &items, const GatherReading *read,
                                                Gathering *later)
{
    if (items.size() == 1) {
        items.first()->setSelected(true);
        return items.first();
    }
    if (items.isEmpty())
        return nullptr;
    // One pass over the scene's stacking serves the record and the gathering.
    const QList<QGraphicsItem *> topLevel = ItemState::topLevelStacking(m_scene);
    // The whole top level (the object list gives it top first) is recorded by its order alone.
    const bool wholeLevel = SceneStructure::sameItems(items, topLevel);
    QList<ItemState> places;
    QList<QGraphicsItem *> ordered;
    if (wholeLevel) {
        ordered = topLevel;
    } else {
        QList<qsizetype> ranks;
        places = ItemState::captureStacking(items, &topLevel, &ranks);
        // Bottom first: members of equal size keep the document's order in the group.
        std::vector<std::pair<qsizetype, QGraphicsItem *>> ranked;
        ranked.reserve(size_t(items.size()));
        for (qsizetype i = 0; i < items.size(); ++i)
            ranked.emplace_back(ranks.at(i), items.at(i));
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        ordered.reserve(items.size());
        for (const auto &r : ranked)
            ordered.append(r.second);
    }
    // The caller's reading is of items in their order: the top level may list them the other way.
    std::vector<DrawScene::MemberRank> ranks;
    const bool readAll = read && wholeLevel && qsizetype(read->ranks.size()) == items.size();
    if (readAll) {
        ranks = read->ranks;
        if (ordered.first() != items.first())
            std::reverse(ranks.begin(), ranks.end());
    }
    // Many members of the whole known top level of one Z value (a group's own) join over several
    // turns, each of them in Qt's change of parent.
    const bool keptBefore = SceneStructure::isWholeLevelOfOneZ(m_scene, topLevel);
    const bool sliced = later && readAll && keptBefore && ordered.first()->zValue() == 0;
    bool joinLater = false;
    GraphicsItem::changedMany(m_scene, ordered.size());
    m_busy = true;
    GraphicsItemGroup *group =
        m_scene->createGroup(ordered, true, topLevel, false, readAll ? &ranks : nullptr, sliced ? &joinLater : nullptr);
    m_busy = false;
    group->setProperty("keep", false);
    if (wholeLevel)
        m_gatheredLevel.insert(group, ordered);
    else
        m_gathered.insert(group, std::move(places));
    if (joinLater) {
        later->group = group;
        later->members = ordered;
        later->reading = read->members;
        // Every member joins in the turns that follow; the group is the top of the known order
        // from now on (as the walk would list it once any member has joined).
        SceneStructure::joinedOnTop(m_scene, group);
        later->changes = SceneStructure::changes();
        later->deaths = SceneStructure::deaths();
        return group;
    }
    if (readAll)
        group->presetReading(read->members);
    group->setSelected(true); // brings the members and the box up to date
    // The order asked for above, with the members gone and the group on top of its Z value.
    SceneStructure::replacedInOrder(m_scene, topLevel, items, {group});
    return group;
}

bool DrawSceneModule::gatherSlice(const QDeadlineTimer &deadline)
{
    Gathering &g = *m_gathering;
    GraphicsItemGroup *group = g.group;
    if (!group || group->scene() != m_scene)
        return true;
    // Items changed directly between the turns: those no longer at the top level of this scene
    // (or deleted, which may have left them gone) stay out.
    if (SceneStructure::changes() != g.changes) {
        g.untouched = false;
        const bool died = SceneStructure::deaths() != g.deaths;
        const QSet<QGraphicsItem *> present = died ? SceneStructure::presentIn(m_scene) : QSet<QGraphicsItem *>();
        g.members.erase(std::remove_if(g.members.begin() + g.joined, g.members.end(),
                                       [&](QGraphicsItem *item) {
                                           return (died && !present.contains(item)) || item->scene() != m_scene
                                                  || item->parentItem();
                                       }),
                        g.members.end());
    }
    const bool known = g.untouched && SceneStructure::isKept(m_scene);
    const qsizetype from = g.joined;
    // Each turn's joins ask for the whole scene's repaint first, as the gathering did: Qt then
    // keeps no changed box of each member (nor measures the growing group for it).
    GraphicsItem::changedMany(m_scene, g.members.size());
    {
        const QScopedValueRollback<bool> busy(m_busy, true);
        constexpr qsizetype kStep = 64; // members between looks at the deadline
        while (g.joined < g.members.size()) {
            const qsizetype n = std::min(kStep, g.members.size() - g.joined);
            group->addMembers(g.members.mid(g.joined, n), true);
            g.joined += n;
            if (deadline.hasExpired())
                break;
        }
    }
    // The order of the top level, known without a walk for the pictures painted meanwhile.
    if (known)
        SceneStructure::leftFromBottom(m_scene, g.joined - from);
    g.changes = SceneStructure::changes();
    g.deaths = SceneStructure::deaths();
    return g.joined == g.members.size();
}

bool DrawSceneModule::gatherTurn(const QDeadlineTimer &deadline)
{
    if (!m_gathering)
        return true;
    Gathering &g = *m_gathering;
    // The call that began the gathering, given no time, leaves the work to the next turns.
    if (!std::exchange(g.begun, true) && deadline.hasExpired())
        return false;
    if (g.group)
        return gatherSlice(deadline);
    if (SceneStructure::changes() != g.changes) {
        // Items changed directly since the reading began: the items still there are gathered
        // the general way, at once.
        QList<QGraphicsItem *> items = std::move(g.items);
        if (SceneStructure::deaths() != g.deaths) {
            const QSet<QGraphicsItem *> present = SceneStructure::presentIn(m_scene);
            items.removeIf([&present](QGraphicsItem *item) { return !present.contains(item); });
        }
        endGathering();
        gatherSelected(m_scene->selectedItems(), items);
        return true;
    }
    if (g.readTo < g.items.size() && !g.temporary) {
        readWholeLevel(g, deadline);
        g.changes = SceneStructure::changes();
        return false;
    }
    // Read whole: the group is made in a turn of its own, its members join in the next ones.
    QList<QGraphicsItem *> picked;
    GatherReading read;
    if (!pickWholeLevel(g, picked, read)) {
        // Not the whole level after all: gathered the general way, at once.
        const QList<QGraphicsItem *> items = std::move(g.items);
        endGathering();
        gatherSelected(m_scene->selectedItems(), items);
        return true;
    }
    gatherTemporary(picked, &read, &g);
    if (!g.group) {
        endGathering(); // gathered at once
        emit selectionChanged();
        return true;
    }
    return false;
}

void DrawSceneModule::settleGathering()
{
    if (m_gatherWork)
        m_gatherWork->settle();
}

void DrawSceneModule::endGathering()
{
    m_gathering.reset();
}

void DrawSceneModule::finishGathering()
{
    if (!m_gathering)
        return; // ended in its last turn
    const QPointer<GraphicsItemGroup> group = m_gathering->group;
    const bool untouched = m_gathering->untouched;
    const GraphicsItemGroup::MemberReading reading = m_gathering->reading;
    endGathering();
    if (!group || group->scene() != m_scene)
        return;
    // No child of the group left it meanwhile; the reading holds for members that all joined untouched.
    group->keepStackedOrder();
    if (untouched)
        group->presetReading(reading);
    group->setSelected(true); // brings the members and the box up to date
    emit selectionChanged();
}

void DrawSceneModule::moveBy(const QList<QGraphicsItem *> &items, const QPointF &delta)
{
    for (QGraphicsItem *item : items)
        item->moveBy(delta.x(), delta.y());
}

// ---- selection edits --------------------------------------------------------------------------

void DrawSceneModule::deleteSelected()
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    // What leaves is the top level once the selection's temporary groups are dissolved.
    QSet<QGraphicsItem *> dissolved;
    for (QGraphicsItem *item : selected) {
        if (ItemState::isTemporaryGroup(item))
            dissolved.insert(item);
    }
    const bool any = std::any_of(targets.cbegin(), targets.cend(), [&dissolved](QGraphicsItem *item) {
        return !item->parentItem() || dissolved.contains(item->parentItem());
    });
    if (!any) {
        for (QGraphicsItem *item : selected)
            dissolve(item);
        return;
    }
    auto *command = new ItemStateCommand(tr("删除"), {}, {});
    // Many items are dissolved from their group, read and taken out over several turns, fenced;
    // the selection is told of once they are out.
    std::vector<ItemStateCommand::Step> steps;
    for (QGraphicsItem *item : selected) {
        for (ItemStateCommand::Step &step : dissolving(item))
            steps.push_back(std::move(step));
    }
    struct Taking
    {
        QList<QGraphicsItem *> topLevel;
        std::unique_ptr<ItemState::Capture> before;
        QList<ItemState> after;
    };
    auto taking = std::make_shared<Taking>();
    steps.push_back([taking, targets](const QDeadlineTimer &) {
        taking->topLevel = GraphicsItem::itemsWhere(targets, [](QGraphicsItem *item) { return !item->parentItem(); });
        taking->before = std::make_unique<ItemState::Capture>(taking->topLevel, ItemState::Stacking::Record);
        return true;
    });
    steps.push_back([taking](const QDeadlineTimer &) {
        const QList<QGraphicsItem *> &topLevel = taking->topLevel;
        taking->after.resize(topLevel.size());
        ItemState *after = taking->after.data();
        PoolWork::forChunks(topLevel.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                after[i] = ItemState::outOfScene(topLevel.at(i));
        });
        return true;
    });
    steps.push_back([taking](const QDeadlineTimer &deadline) { return taking->before->step(deadline); });
    steps.push_back([command, taking](const QDeadlineTimer &) {
        command->setStates(taking->before->take(), std::move(taking->after));
        taking->before.reset();
        return true;
    });
    steps.push_back(command->restoring());
    pushMaking(command, std::move(steps), targets.size() >= ItemState::slicedRestoreFrom, true);
}

void DrawSceneModule::groupSelected(bool keep)
{
    groupItems(m_scene->selectedItems(), keep);
}

void DrawSceneModule::selectAndGather(const QList<QGraphicsItem *> &items)
{
    // Selecting thousands of shapes only for the gathering to take the selection off them again
    // costs two passes of Qt's selection bookkeeping.
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (!gatherWholeLevel(selected, items))
        gatherSelected(selected, items);
}

void DrawSceneModule::selectInArea(const QPainterPath &area, Qt::ItemSelectionMode mode, bool add)
{
    SceneStructure::beforeChange();
    const GraphicsItem::HandleBatch batch;
    const QRectF box = area.boundingRect();
    // A band of an unrotated view is its box: an item whose box lies inside it meets it whatever
    // its outline. Other items are met as the view's band meets them, by their outline.
    bool boxOnly = true;
    for (int i = 0; i < area.elementCount() && boxOnly; ++i) {
        const QPointF p = area.elementAt(i);
        boxOnly = (p.x() == box.left() || p.x() == box.right()) && (p.y() == box.top() || p.y() == box.bottom());
    }
    const bool contains = mode == Qt::ContainsItemShape || mode == Qt::ContainsItemBoundingRect;
    const QList<QGraphicsItem *> level = ItemState::topLevelStacking(m_scene);
    QList<QGraphicsItem *> picked;
    picked.reserve(level.size());
    for (QGraphicsItem *item : level) {
        if (!ItemState::isShapeOrGroup(item) || !(item->flags() & QGraphicsItem::ItemIsSelectable) || !item->isVisible()
            || !item->isEnabled())
            continue;
        const QRectF b = item->sceneBoundingRect();
        if (!b.intersects(box) && !box.contains(b.topLeft()))
            continue;
        const bool inside = box.contains(b);
        if (boxOnly && inside) {
            picked.append(item);
            continue;
        }
        if (contains && boxOnly)
            continue;
        if (item->collidesWithPath(item->mapFromScene(area), mode))
            picked.append(item);
    }
    if (!add)
        m_scene->clearSelection();
    if (picked.size() == 1 && m_scene->selectedItems().isEmpty()) {
        picked.first()->setSelected(true);
        groupSelected(false);
        emit selectionChanged();
        return;
    }
    if (!picked.isEmpty())
        selectAndGather(picked);
}

void DrawSceneModule::gatherSelected(QList<QGraphicsItem *> selected, const QList<QGraphicsItem *> &items)
{
    QSet<QGraphicsItem *> seen;
    seen.reserve(selected.size() + items.size());
    for (QGraphicsItem *item : std::as_const(selected))
        seen.insert(item);
    selected.reserve(selected.size() + items.size());
    for (QGraphicsItem *item : items) {
        if (item && item->scene() == m_scene && (item->flags() & QGraphicsItem::ItemIsSelectable) && item->isEnabled()
            && item->isVisible() && !seen.contains(item)) {
            seen.insert(item);
            selected.append(item);
        }
    }
    if (selected.size() < 2) {
        // Nothing to gather: what stays selected is what selecting leaves selected.
        for (QGraphicsItem *item : items)
            item->setSelected(true);
        groupSelected(false);
        return;
    }
    groupItems(selected, false);
}

bool DrawSceneModule::gatherWholeLevel(const QList<QGraphicsItem *> &selected, const QList<QGraphicsItem *> &items)
{
    // The whole known top level (Ctrl+A in the object list): no item is listed twice and none has
    // a parent, so one pass over them finds what the general way finds in three. What is selected
    // already goes first there: it must be the first of them here too (the current row, say).
    if (items.size() < 2 || selected.size() > kFewSelected || !SceneStructure::isKept(m_scene)
        || !SceneStructure::sameItems(items, ItemState::topLevelStacking(m_scene)))
        return false;
    const QList<QGraphicsItem *> first = items.first(std::min(selected.size(), items.size()));
    for (QGraphicsItem *item : selected) {
        if (!first.contains(item))
            return false;
    }
    auto g = std::make_unique<Gathering>();
    g->items = items;
    g->keep.resize(size_t(items.size()), 0);
    g->read.ranks.resize(size_t(items.size()));
    if (items.size() < slicedGatherFrom) {
        readWholeLevel(*g, QDeadlineTimer(QDeadlineTimer::Forever));
        QList<QGraphicsItem *> picked;
        GatherReading read;
        if (!pickWholeLevel(*g, picked, read))
            return false;
        gatherTemporary(picked, &read);
        emit selectionChanged();
        return true;
    }
    // Read, gathered and selected over the turns that follow.
    g->changes = SceneStructure::changes();
    g->deaths = SceneStructure::deaths();
    m_gathering = std::move(g);
    if (!m_gatherWork)
        m_gatherWork = new SlicedWork(
            SlicedWork::Kind::Regroups, [this](const QDeadlineTimer &deadline) { return gatherTurn(deadline); },
            [this] { finishGathering(); }, this);
    m_gatherWork->start(gatherSliceMs, QDeadlineTimer(0));
    return true;
}

bool DrawSceneModule::readWholeLevel(Gathering &g, const QDeadlineTimer &deadline)
{
    // Only reads: the pool shares it, as each item's memory is met for the first time in a while.
    // The same pass reads what the gathering and the selected group read of each item.
    constexpr qsizetype kPart = 8 * PoolWork::kItemReadChunk; // items between looks at the deadline
    const QList<QGraphicsItem *> &items = g.items;
    QMutex lock;
    while (g.readTo < items.size() && !g.temporary) {
        const qsizetype begin = g.readTo;
        const qsizetype end = std::min(items.size(), begin + kPart);
        std::atomic<bool> temporary{false};
        PoolWork::forChunks(end - begin, PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            bool allKept = true;
            GraphicsItemGroup::MemberReading part;
            for (qsizetype i = begin + from; i < begin + to; ++i) {
                GraphicsItem::prefetchAhead(items, i);
                QGraphicsItem *item = items.at(i);
                if (ItemState::isTemporaryGroup(item)) {
                    temporary = true; // dissolved first, the general way
                    allKept = false;
                    continue;
                }
                g.keep[size_t(i)] = (item->flags() & QGraphicsItem::ItemIsSelectable) && item->isEnabled()
                                    && item->isVisible() && ItemState::isShapeOrGroup(item);
                allKept = allKept && g.keep[size_t(i)];
                if (g.keep[size_t(i)]) {
                    g.read.ranks[size_t(i)] = DrawScene::memberRank(item);
                    GraphicsItemGroup::readMember(part, item);
                }
            }
            // Only a stretch of which every item joins tells the group's box.
            part.anyDue = part.anyDue || !allKept;
            const QMutexLocker hold(&lock);
            GraphicsItemGroup::include(g.read.members, part);
        });
        g.temporary = temporary;
        g.readTo = end;
        if (deadline.hasExpired())
            break;
    }
    return g.readTo == items.size() || g.temporary;
}

bool DrawSceneModule::pickWholeLevel(Gathering &g, QList<QGraphicsItem *> &picked, GatherReading &read)
{
    if (g.temporary)
        return false;
    const QList<QGraphicsItem *> &items = g.items;
    picked.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (g.keep[size_t(i)])
            picked.append(items.at(i));
    }
    if (picked.size() < 2)
        return false;
    read.members = g.read.members;
    if (picked.size() == items.size()) {
        read.ranks = std::move(g.read.ranks);
        return true;
    }
    read.ranks.reserve(size_t(picked.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (g.keep[size_t(i)])
            read.ranks.push_back(g.read.ranks[size_t(i)]);
    }
    return true;
}

void DrawSceneModule::groupItems(const QList<QGraphicsItem *> &selected, bool keep)
{
    if (selected.isEmpty()) {
        dissolveTemporaryGroups();
        m_scene->clearSelection();
        return;
    }
    QList<QGraphicsItem *> items;
    if (selected.size() == 1) {
        QGraphicsItem *only = selected.first();
        // A user group stays one: dissolving it is the ungroup call's job, and the panels call
        // this with false after every selection change.
        if (!ItemState::isTemporaryGroup(only) || !keep)
            return;
        items = ItemState::members(only);
        dissolve(only);
    } else {
        for (QGraphicsItem *item : selected) {
            if (ItemState::isTemporaryGroup(item)) {
                const QList<QGraphicsItem *> members = ItemState::members(item);
                dissolve(item);
                items += members;
            } else if (ItemState::isShapeOrGroup(item) && !item->parentItem()) {
                items.append(item);
            }
        }
        dissolveTemporaryGroups();
    }
    if (items.size() < 2) {
        for (QGraphicsItem *item : std::as_const(items))
            item->setSelected(true);
        return;
    }
    if (!keep) {
        gatherTemporary(items);
        emit selectionChanged();
        return;
    }
    QList<ItemState> before = ItemState::captureTree(items, ItemState::Stacking::Record);
    m_busy = true;
    GraphicsItemGroup *group = m_scene->createGroup(items, true);
    m_busy = false;
    group->setProperty("keep", true);
    before.append(ItemState::outOfScene(group));
    QList<ItemState> after = ItemState::captureTree(items, ItemState::Stacking::Record);
    after.prepend(ItemState::capture(group));
    // Restoring "before" must take the members out before the group leaves: group last there,
    // first here.
    push(new ItemStateCommand(tr("组合"), std::move(before), std::move(after)));
    group->setSelected(true);
    emit selectionChanged();
}

void DrawSceneModule::ungroupSelected()
{
    QList<QGraphicsItem *> groups;
    for (QGraphicsItem *item : selectionTargets()) {
        if (asGroup(item) && !item->parentItem())
            groups.append(item);
    }
    if (groups.isEmpty())
        return;
    dissolveTemporaryGroups();
    QList<ItemState> before = ItemState::captureTree(groups, ItemState::Stacking::Record);
    QList<QGraphicsItem *> freed;
    for (QGraphicsItem *group : std::as_const(groups)) {
        const QList<QGraphicsItem *> members = ItemState::members(group);
        freed += members;
        release(group, members);
    }
    QList<ItemState> after = ItemState::captureTree(freed, ItemState::Stacking::Record);
    for (QGraphicsItem *group : std::as_const(groups))
        after.append(ItemState::outOfScene(group));
    push(new ItemStateCommand(tr("取消组合"), std::move(before), std::move(after)));
    gatherTemporary(freed);
    emit selectionChanged();
}

void DrawSceneModule::combineSelected()
{
    QList<GraphicsBaseShape *> sources;
    for (QGraphicsItem *item : selectionTargets()) {
        GraphicsBaseShape *shape = asShape(item);
        if (shape && !staysBesideCombination(shape->kind()))
            sources.append(shape);
    }
    if (sources.size() < 2)
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        dissolve(item);
    m_scene->clearSelection();

    QPainterPath outline;
    outline.setFillRule(Qt::OddEvenFill);
    QList<QGraphicsItem *> items;
    for (GraphicsBaseShape *shape : std::as_const(sources)) {
        for (const QPolygonF &polygon : shape->getTransformedPolygons())
            outline.addPolygon(polygon);
        items.append(shape);
    }
    GraphicsPLTShape *result = pathShape(outline);
    copyMarking(sources.first(), result);
    result->genItemByParam();

    QList<ItemState> before = ItemState::captureTree(items, ItemState::Stacking::Record);
    before.append(ItemState::outOfScene(result));
    m_scene->addItem(result);
    QList<ItemState> after;
    for (QGraphicsItem *item : std::as_const(items))
        after.append(ItemState::outOfScene(item));
    after.append(ItemState::capture(result));
    ItemState::restore(after);
    push(new ItemStateCommand(tr("合并"), std::move(before), std::move(after)));
    result->setSelected(true);
    emit selectionChanged();
}

void DrawSceneModule::splitSelected()
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    QGraphicsItem *first = targets.first();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        dissolve(item);
    m_scene->clearSelection();
    first->setSelected(true);
    GraphicsBaseShape *shape = asShape(first);
    if (!shape || shape->kind() == 12 || shape->parentItem())
        return;
    const QList<QPolygonF> outlines = shape->getTransformedPolygons();
    if (outlines.size() < 2)
        return;

    QList<GraphicsBaseShape *> parts;
    for (const QPolygonF &polygon : outlines) {
        QPainterPath path;
        path.addPolygon(polygon);
        GraphicsPLTShape *part = pathShape(path);
        copyMarking(shape, part);
        part->genItemByParam();
        parts.append(part);
    }
    QList<ItemState> before = ItemState::captureTree({shape}, ItemState::Stacking::Record);
    for (GraphicsBaseShape *part : std::as_const(parts))
        before.append(ItemState::outOfScene(part));
    QList<ItemState> after{ItemState::outOfScene(shape)};
    for (GraphicsBaseShape *part : std::as_const(parts))
        m_scene->addItem(part);
    for (GraphicsBaseShape *part : std::as_const(parts))
        after.append(ItemState::capture(part));
    ItemState::restore(after);
    push(new ItemStateCommand(tr("拆分"), std::move(before), std::move(after)));
    QList<QGraphicsItem *> partItems(parts.cbegin(), parts.cend());
    gatherTemporary(partItems);
    emit selectionChanged();
}

void DrawSceneModule::alignSelected(int code)
{
    if (code < AlignTop || code > DistributeVerticalCenters || code == AlignCenter) {
        qWarning() << kSource << "setItemAlign: unknown code" << code;
        return;
    }
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.size() < 2)
        return;
    edit(tr("对齐"), targets, [&] {
        if (code != DistributeHorizontalCenters && code != DistributeVerticalCenters) {
            m_scene->align(AlignType(code));
            return;
        }
        // Centres equally spaced between the two outermost centres.
        const bool alongX = code == DistributeHorizontalCenters;
        QList<std::pair<double, QGraphicsItem *>> order;
        for (QGraphicsItem *item : targets) {
            if (asGroup(item))
                continue;
            const QPointF c = itemBox(item).center();
            order.append({alongX ? c.x() : c.y(), item});
        }
        if (order.size() < 3)
            return;
        std::stable_sort(order.begin(), order.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        const double start = order.first().first;
        const double step = (order.last().first - start) / double(order.size() - 1);
        for (qsizetype i = 1; i + 1 < order.size(); ++i) {
            const double shift = start + step * double(i) - order.at(i).first;
            order.at(i).second->moveBy(alongX ? shift : 0, alongX ? 0 : shift);
        }
    }, true);
}

void DrawSceneModule::mirrorSelected(bool horizontal)
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    QRectF box;
    for (QGraphicsItem *item : targets)
        box |= itemBox(item);
    const QPointF centre = box.center();
    edit(horizontal ? tr("水平镜像") : tr("垂直镜像"), targets, [&] {
        for (GraphicsBaseShape *shape : leafShapes(targets)) {
            const QPointF at = shape->scenePos();
            if (horizontal)
                shape->setHMirror(!shape->getHMirror(), centre.x() - at.x(), 0);
            else
                shape->setVMirror(!shape->getVMirror(), 0, centre.y() - at.y());
        }
        for (QGraphicsItem *item : targets) {
            if (GraphicsItemGroup *group = asGroup(item))
                group->updatehandles();
        }
    });
}

void DrawSceneModule::centreSelected()
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    QRectF box;
    for (QGraphicsItem *item : targets)
        box |= itemBox(item);
    const QPointF delta = workCentre() - box.center();
    if (delta.isNull())
        return;
    edit(tr("居中"), targets, [&] { moveBy(targets, delta); }, true);
}

void DrawSceneModule::setSelectedXY(double x, double y, bool useX, bool useY)
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *first = selected.first();
    m_field = useX && useY ? kFieldXY : useX ? kFieldX : kFieldY;
    const auto done = qScopeGuard([this] { m_field = 0; });
    setItemXY(first, x, y, useX, useY, qQNaN());
}

void DrawSceneModule::resizeAbout(const QList<QGraphicsItem *> &items, const QRectF &box, double sx, double sy)
{
    const QPointF c = box.center();
    for (GraphicsBaseShape *shape : leafShapes(items)) {
        const QPointF at = shape->scenePos();
        const double w = shape->width();
        const double h = shape->height();
        // The copies of an array keep their places in the scaled box.
        const bool copies = shape->arrayCols() > 1 || shape->arrayRows() > 1;
        if (copies)
            shape->scaleArrayLayout(sx, sy);
        if (w != 0 && h != 0)
            shape->setWidthHeght(w * sx, h * sy);
        else if (w != 0)
            shape->setWidth(w * sx);
        else if (h != 0)
            shape->setHeght(h * sy);
        else if (copies)
            shape->genItemByParam();
        const QPointF target(c.x() + (at.x() - c.x()) * sx, c.y() + (at.y() - c.y()) * sy);
        const QPointF local = shape->parentItem() ? shape->parentItem()->mapFromScene(target) : target;
        shape->setPos(local);
    }
    for (QGraphicsItem *item : items) {
        if (GraphicsItemGroup *group = asGroup(item))
            group->updatehandles();
    }
}

namespace {
// -1 keeps the dimension; any other value must be a finite length above zero.
bool sizeValue(double v, bool &keep)
{
    keep = v == -1;
    return keep || (qIsFinite(v) && v > 0);
}
} // namespace

void DrawSceneModule::setSelectedWH(double width, double height)
{
    bool keepW = false, keepH = false;
    if (!sizeValue(width, keepW) || !sizeValue(height, keepH)) {
        qDebug() << kSource << "setItemWH: unusable size" << width << height;
        return;
    }
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty() || (keepW && keepH))
        return;
    QRectF box;
    for (QGraphicsItem *item : targets)
        box |= sizeBox(item);
    const double sx = keepW || box.width() == 0 ? 1 : CommonApi::metricToDraw(width) / box.width();
    const double sy = keepH || box.height() == 0 ? 1 : CommonApi::metricToDraw(height) / box.height();
    m_field = keepH ? kFieldWidth : keepW ? kFieldHeight : kFieldSize;
    const auto done = qScopeGuard([this] { m_field = 0; });
    edit(tr("尺寸"), targets, [&] { resizeAbout(targets, box, sx, sy); });
}

void DrawSceneModule::setSelectedRotate(double angle)
{
    if (!qIsFinite(angle))
        return;
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    GraphicsBaseShape *shape = asShape(selected.first());
    if (!shape || shape->getRotate() == angle)
        return;
    m_field = kFieldAngle;
    const auto done = qScopeGuard([this] { m_field = 0; });
    edit(tr("旋转"), {shape}, [&] { shape->setRotate(angle); });
}

// ---- copy and paste ---------------------------------------------------------------------------

void DrawSceneModule::copySelected()
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    if (targets.size() >= ItemState::slicedRestoreFrom) {
        copyInTurns(targets);
        return;
    }
    auto *data = new ShapeMimeData(targets);
    const QList<QGraphicsItem *> copies = data->items();
    for (qsizetype i = 0; i < copies.size() && i < targets.size(); ++i)
        copyState(targets.at(i), copies.at(i));
    toClipboard(clipboard, data);
}

void DrawSceneModule::toClipboard(QClipboard *clipboard, ShapeMimeData *data)
{
    // The clipboard deletes the copies it held when it takes new ones: many of them are deleted
    // over turns of the event loop instead. They are in no scene; nothing else holds them.
    if (const auto *held = qobject_cast<const ShapeMimeData *>(clipboard->mimeData());
        held && held->items().size() >= GraphicsItem::kRepaintWholeFrom) {
        m_disposal += const_cast<ShapeMimeData *>(held)->takeItems();
        if (!m_disposeTimer) {
            m_disposeTimer = new QTimer(this);
            connect(m_disposeTimer, &QTimer::timeout, this, [this] {
                const QDeadlineTimer deadline(ItemState::restoreSliceMs);
                constexpr qsizetype kStep = 64;
                while (!m_disposal.isEmpty()) {
                    const qsizetype n = std::min(kStep, m_disposal.size());
                    for (qsizetype i = m_disposal.size() - n; i < m_disposal.size(); ++i)
                        delete m_disposal.at(i);
                    m_disposal.resize(m_disposal.size() - n);
                    if (deadline.hasExpired())
                        break;
                }
                if (m_disposal.isEmpty())
                    m_disposeTimer->stop();
            });
        }
        m_disposeTimer->start(0);
    }
    clipboard->setMimeData(data);
}

void DrawSceneModule::copyInTurns(const QList<QGraphicsItem *> &targets)
{
    settleCopying();
    m_copying = std::make_unique<Copying>();
    m_copying->targets = targets;
    m_copying->data = std::make_unique<ShapeMimeData>(QList<QGraphicsItem *>());
    m_copying->deaths = SceneStructure::deaths();
    if (!m_copyWork)
        m_copyWork = new SlicedWork(
            SlicedWork::Kind::Reads, [this](const QDeadlineTimer &deadline) { return copyTurn(deadline); },
            [this] {
                const std::unique_ptr<Copying> copying = std::move(m_copying);
                if (QClipboard *clipboard = QGuiApplication::clipboard())
                    toClipboard(clipboard, copying->data.release());
            },
            this);
    m_copyWork->start(ItemState::restoreSliceMs);
}

void DrawSceneModule::settleCopying()
{
    if (m_copyWork)
        m_copyWork->settle();
}

bool DrawSceneModule::copyTurn(const QDeadlineTimer &deadline)
{
    Copying &c = *m_copying;
    if (SceneStructure::deaths() != c.deaths) {
        // Items still to be read that died meanwhile are left out.
        const QSet<QGraphicsItem *> present = SceneStructure::presentIn(m_scene);
        const qsizetype done = c.made;
        c.targets.erase(std::remove_if(c.targets.begin() + done, c.targets.end(),
                                       [&present](QGraphicsItem *item) { return !present.contains(item); }),
                        c.targets.end());
        c.deaths = SceneStructure::deaths();
    }
    constexpr qsizetype kStep = 64; // items between looks at the deadline
    while (c.made < c.targets.size()) {
        const qsizetype end = std::min(c.targets.size(), c.made + kStep);
        for (; c.made < end; ++c.made)
            c.data->append(c.targets.at(c.made));
        if (deadline.hasExpired())
            return false;
    }
    // Each copy takes the whole edited state of the item at its place, as copySelected pairs them.
    const QList<QGraphicsItem *> copies = c.data->items();
    const qsizetype pairs = std::min(copies.size(), c.targets.size());
    while (c.stated < pairs) {
        const qsizetype end = std::min(pairs, c.stated + kStep);
        for (; c.stated < end; ++c.stated)
            copyState(c.targets.at(c.stated), copies.at(c.stated));
        if (deadline.hasExpired())
            return c.stated == pairs;
    }
    return true;
}

// The names the operator gave the item and, for a group, its members at every depth.
void DrawSceneModule::copyNames(QGraphicsItem *from, QGraphicsItem *to)
{
    if (const QString name = ItemName::of(from); !name.isEmpty())
        ItemName::set(to, name);
    if (!asGroup(from) || !asGroup(to))
        return;
    const QList<QGraphicsItem *> sources = ItemState::members(from);
    const QList<QGraphicsItem *> copies = ItemState::members(to);
    for (qsizetype i = 0; i < sources.size() && sources.size() == copies.size(); ++i)
        copyNames(sources.at(i), copies.at(i));
}

// A shape's own duplicate leaves out part of its state (layer, print flag, further fill entries):
// carry the whole edited state over, member by member for groups.
void DrawSceneModule::copyState(QGraphicsItem *from, QGraphicsItem *to)
{
    copyNames(from, to);
    const QList<GraphicsBaseShape *> sources = leafShapes({from});
    const QList<GraphicsBaseShape *> copies = leafShapes({to});
    if (sources.size() != copies.size())
        return;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        ShapeEditState state;
        sources.at(i)->saveEditState(state);
        copies.at(i)->restoreEditState(state);
    }
}

void DrawSceneModule::paste(QGraphicsItem *group)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    const auto *data = clipboard ? qobject_cast<const ShapeMimeData *>(clipboard->mimeData()) : nullptr;
    if (!data || data->items().isEmpty())
        return;
    // Each paste of the same content goes one more step right, so that pastes never stack.
    m_pasteCount = data == m_lastPasteData ? m_pasteCount + 1 : 1;
    m_lastPasteData = data;

    if (data->items().size() >= ItemState::slicedRestoreFrom) {
        pasteInTurns(data->items(), group);
        return;
    }
    QRectF box;
    QList<QGraphicsItem *> copies;
    for (QGraphicsItem *item : data->items()) {
        box |= itemBox(item);
        QGraphicsItem *copy = duplicate(item);
        if (copy)
            copies.append(copy);
    }
    if (copies.isEmpty())
        return;
    const QPointF step((box.width() + kPasteGap) * m_pasteCount, 0);

    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        dissolve(item);
    if (group && group->scene() == m_scene)
        dissolve(group);
    m_scene->clearSelection();

    QList<ItemState> before;
    QList<ItemState> after;
    for (QGraphicsItem *copy : std::as_const(copies)) {
        copy->moveBy(step.x(), step.y());
        before.append(ItemState::outOfScene(copy));
        m_scene->addItem(copy);
    }
    after = ItemState::captureTree(copies, ItemState::Stacking::Record);
    push(new ItemStateCommand(tr("粘贴"), std::move(before), std::move(after)));
    gatherTemporary(copies);
    emit selectionChanged();
}

namespace {
// A step that makes its steps when it first runs, then runs them.
ItemStateCommand::Step stepsMadeLater(std::function<std::vector<ItemStateCommand::Step>()> make)
{
    struct Later
    {
        std::function<std::vector<ItemStateCommand::Step>()> make;
        std::vector<ItemStateCommand::Step> steps;
        size_t at = 0;
        bool made = false;
    };
    auto later = std::make_shared<Later>();
    later->make = std::move(make);
    return [later](const QDeadlineTimer &deadline) {
        if (!std::exchange(later->made, true))
            later->steps = later->make();
        while (later->at < later->steps.size()) {
            if (!later->steps[later->at](deadline))
                return false;
            ++later->at;
            if (later->at < later->steps.size() && deadline.hasExpired())
                return false;
        }
        return true;
    };
}
} // namespace

// paste of many items as its command's first redo, over several turns: the copies are made a
// share a turn, then either join the top level on top of a known order of one Z value the way
// the gathering of a selection of them would take them (each straight into the selection's
// group: no copy joins the top level only to leave it again), or, where the order is not known
// so, are added, read and gathered as paste does at once.
void DrawSceneModule::pasteInTurns(const QList<QGraphicsItem *> &items, QGraphicsItem *group)
{
    struct Pasting
    {
        QList<QGraphicsItem *> sources;
        qsizetype made = 0;
        QRectF box;
        QList<QGraphicsItem *> copies;
        QList<ItemState> before;
        qsizetype moved = 0;
        bool onTop = true; // the copies join on top of the known order, as they are
        qsizetype firstRank = 0;
        std::unique_ptr<ItemState::Capture> after;
        std::vector<DrawScene::MemberRank> ranks;
        GraphicsItemGroup::MemberReading reading;
        QList<QGraphicsItem *> order;
        QPointer<GraphicsItemGroup> gathered;
        qsizetype joined = 0;
        QList<ItemState> places;
    };
    auto p = std::make_shared<Pasting>();
    p->sources = items;
    const QPointer<GraphicsItemGroup> pasteGroup = asGroup(group);
    auto *command = new ItemStateCommand(tr("粘贴"), {}, {});
    const qsizetype pasteCount = m_pasteCount;
    std::vector<ItemStateCommand::Step> steps;
    steps.push_back([this, p](const QDeadlineTimer &deadline) {
        constexpr qsizetype kStep = 64;
        while (p->made < p->sources.size()) {
            const qsizetype end = std::min(p->sources.size(), p->made + kStep);
            for (; p->made < end; ++p->made) {
                QGraphicsItem *item = p->sources.at(p->made);
                p->box |= itemBox(item);
                if (QGraphicsItem *copy = duplicate(item))
                    p->copies.append(copy);
            }
            if (deadline.hasExpired())
                break;
        }
        return p->made == p->sources.size();
    });
    steps.push_back(stepsMadeLater([this, p, pasteGroup] {
        std::vector<ItemStateCommand::Step> dissolves;
        if (p->copies.isEmpty())
            return dissolves; // nothing to paste: the selection stays
        const QList<QGraphicsItem *> selected = m_scene->selectedItems();
        for (QGraphicsItem *item : selected) {
            for (ItemStateCommand::Step &step : dissolving(item))
                dissolves.push_back(std::move(step));
        }
        // The group given, dissolved after the selection's when it is still there then.
        dissolves.push_back(stepsMadeLater([this, pasteGroup] {
            return pasteGroup && pasteGroup->scene() == m_scene ? dissolving(pasteGroup) : std::vector<ItemStateCommand::Step>();
        }));
        dissolves.push_back([this](const QDeadlineTimer &) {
            m_scene->clearSelection();
            return true;
        });
        return dissolves;
    }));
    // Each copy goes one more step right; whether they join on top of the known order, shown,
    // boxed and in their order of Z values, as the walk finds them.
    steps.push_back([this, p, pasteCount](const QDeadlineTimer &deadline) {
        const QPointF step((p->box.width() + kPasteGap) * pasteCount, 0);
        if (p->moved == 0) {
            p->before.reserve(p->copies.size());
            p->onTop = SceneStructure::isKept(m_scene);
        }
        const QList<QGraphicsItem *> level = p->onTop ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
        double z = level.isEmpty() ? -std::numeric_limits<double>::infinity() : level.constLast()->zValue();
        if (p->moved > 0 && p->onTop)
            z = p->copies.at(p->moved - 1)->zValue();
        constexpr qsizetype kStep = 64;
        while (p->moved < p->copies.size()) {
            const qsizetype end = std::min(p->copies.size(), p->moved + kStep);
            for (; p->moved < end; ++p->moved) {
                QGraphicsItem *copy = p->copies.at(p->moved);
                copy->moveBy(step.x(), step.y());
                p->before.append(ItemState::outOfScene(copy));
                if (p->onTop) {
                    p->onTop = copy->zValue() >= z && copy->isVisible() && !copy->boundingRect().isEmpty();
                    z = copy->zValue();
                }
            }
            if (deadline.hasExpired())
                break;
        }
        if (p->moved < p->copies.size())
            return false;
        // The top level counted as the states rank the items: shapes and groups only.
        if (p->onTop) {
            p->firstRank = GraphicsItem::itemsWhere(level, &ItemState::isShapeOrGroup).size();
            p->after = std::make_unique<ItemState::Capture>(p->copies, m_scene, p->firstRank);
        }
        return true;
    });
    steps.push_back(stepsMadeLater([this, p, command] {
        std::vector<ItemStateCommand::Step> rest;
        if (!p->onTop) {
            // As paste does at once.
            rest.push_back([this, p](const QDeadlineTimer &) {
                for (QGraphicsItem *copy : std::as_const(p->copies))
                    m_scene->addItem(copy);
                p->after = std::make_unique<ItemState::Capture>(p->copies, ItemState::Stacking::Record);
                return true;
            });
            rest.push_back([p](const QDeadlineTimer &deadline) { return p->after->step(deadline); });
            rest.push_back([this, p, command](const QDeadlineTimer &) {
                command->setStates(std::move(p->before), p->after->take());
                gatherTemporary(p->copies);
                return true;
            });
            return rest;
        }
        rest.push_back([p](const QDeadlineTimer &deadline) { return p->after->step(deadline); });
        // What the group's order and selecting it read of each copy, read by the pool.
        rest.push_back([this, p](const QDeadlineTimer &) {
            const QList<QGraphicsItem *> &copies = p->copies;
            p->ranks.resize(size_t(copies.size()));
            QMutex lock;
            PoolWork::forChunks(copies.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
                GraphicsItemGroup::MemberReading part;
                for (qsizetype i = from; i < to; ++i) {
                    GraphicsItem::prefetchAhead(copies, i);
                    p->ranks[size_t(i)] = DrawScene::memberRank(copies.at(i));
                    GraphicsItemGroup::readMember(part, copies.at(i));
                }
                const QMutexLocker hold(&lock);
                GraphicsItemGroup::include(p->reading, part);
            });
            p->order = DrawScene::memberOrder(copies, &p->ranks);
            // The selection's group joins on top; the copies join it in the turns that follow.
            auto *gathered = new GraphicsItemGroup;
            p->gathered = gathered;
            GraphicsItem::changedMany(m_scene, copies.size());
            m_scene->addItem(gathered);
            gathered->sceneTransform();
            SceneStructure::joinedOnTop(m_scene, gathered);
            return true;
        });
        rest.push_back([this, p](const QDeadlineTimer &deadline) {
            GraphicsItemGroup *gathered = p->gathered;
            if (!gathered)
                return true;
            GraphicsItem::changedMany(m_scene, p->order.size());
            // The copies join as children: no top-level item moves.
            const bool known = SceneStructure::isKept(m_scene);
            const QList<QGraphicsItem *> level = known ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
            {
                const QScopedValueRollback<bool> busy(m_busy, true);
                constexpr qsizetype kStep = 64;
                while (p->joined < p->order.size()) {
                    const qsizetype n = std::min(kStep, p->order.size() - p->joined);
                    gathered->addMembers(p->order.mid(p->joined, n), false);
                    p->joined += n;
                    if (deadline.hasExpired())
                        break;
                }
            }
            if (known)
                SceneStructure::keptThrough(m_scene, level);
            return p->joined == p->order.size();
        });
        rest.push_back([this, p, command](const QDeadlineTimer &) {
            command->setStates(std::move(p->before), p->after->take());
            GraphicsItemGroup *gathered = p->gathered;
            if (!gathered)
                return true;
            // No child of the group left it meanwhile; the reading is of the copies as they joined.
            gathered->keepStackedOrder();
            gathered->setProperty("keep", false);
            m_gathered.insert(gathered, p->after->takePlaces());
            gathered->presetReading(p->reading);
            const bool known = SceneStructure::isKept(m_scene);
            const QList<QGraphicsItem *> level = known ? ItemState::topLevelStacking(m_scene) : QList<QGraphicsItem *>();
            gathered->setSelected(true); // brings the members and the box up to date
            if (known)
                SceneStructure::keptThrough(m_scene, level);
            return true;
        });
        return rest;
    }));
    pushMaking(command, std::move(steps), true, false);
}

QGraphicsItem *DrawSceneModule::duplicate(QGraphicsItem *item) const
{
    QGraphicsItem *copy = nullptr;
    if (auto *shape = asShape(item))
        copy = shape->duplicate();
    else if (GraphicsItemGroup *group = asGroup(item))
        copy = group->duplicate();
    if (copy) {
        copyState(item, copy);
        copy->setPos(GraphicsItemGroup::filedPos(item));
    }
    return copy;
}

// ---- single items -----------------------------------------------------------------------------

void DrawSceneModule::setItemXY(QGraphicsItem *item, double x, double y, bool useX, bool useY, double angle)
{
    if (!ItemState::isShapeOrGroup(item) || (item->scene() && item->scene() != m_scene))
        return;
    GraphicsBaseShape *shape = asShape(item);
    // The point the record gives as the item's place; a turn moves it where an array's copies turn.
    const auto place = [&] { return shape ? shape->copiesScenePos() : itemBox(item).center(); };
    const QPointF current = place();
    const QPointF centre = workCentre();
    QPointF target = current;
    if (useX && usableValue(x))
        target.setX(centre.x() + CommonApi::metricToDraw(x));
    if (useY && usableValue(y))
        target.setY(centre.y() + CommonApi::metricToDraw(y));
    const bool turn = shape && usableValue(angle) && angle != shape->getRotate();
    if ((target - current).isNull() && !turn)
        return;
    QList<QGraphicsItem *> moved{item};
    if (ItemState::isTemporaryGroup(item))
        moved = ItemState::members(item);
    const auto change = [&] {
        if (turn)
            shape->setRotate(angle);
        const QPointF delta = target - place();
        moveBy(moved, delta);
        if (ItemState::isTemporaryGroup(item))
            asGroup(item)->updatehandles();
    };
    if (item->scene())
        edit(tr("位置"), moved, change, !turn);
    else
        change();
}

void DrawSceneModule::setItemWH(QGraphicsItem *item, double width, double height)
{
    if (!ItemState::isShapeOrGroup(item) || (item->scene() && item->scene() != m_scene))
        return;
    bool keepW = false, keepH = false;
    if (!sizeValue(width, keepW) || !sizeValue(height, keepH)) {
        qDebug() << kSource << "setItemWH: unusable size" << width << height;
        return;
    }
    if (keepW && keepH)
        return;
    QList<QGraphicsItem *> items{item};
    if (ItemState::isTemporaryGroup(item))
        items = ItemState::members(item);
    const QRectF box = sizeBox(item);
    const double sx = keepW || box.width() == 0 ? 1 : CommonApi::metricToDraw(width) / box.width();
    const double sy = keepH || box.height() == 0 ? 1 : CommonApi::metricToDraw(height) / box.height();
    if (item->scene())
        edit(tr("尺寸"), items, [&] { resizeAbout(items, box, sx, sy); });
    else
        resizeAbout(items, box, sx, sy);
}

void DrawSceneModule::editShape(QGraphicsItem *item, const std::function<void()> &change)
{
    if (!asShape(item))
        return;
    if (item->scene() == m_scene)
        edit(tr("编辑"), {item}, change);
    else
        change();
}

void DrawSceneModule::setFillParams(QGraphicsItem *item, QList<fillParam> params)
{
    GraphicsBaseShape *shape = asShape(item);
    if (!shape || params.isEmpty() || (item->scene() && item->scene() != m_scene))
        return;
    // Missing entries copy the first one, switched off.
    while (params.size() < 3) {
        fillParam extra = params.first();
        extra.enableFill = false;
        extra.enableOutline = false;
        params.append(extra);
    }
    params = params.mid(0, 3);
    if (const auto *code = dynamic_cast<const GraphicsCodeShape *>(shape))
        params[0] = code->readableFill(0, params.at(0));
    const auto change = [&] {
        shape->setFillParams(params);
        shape->genItemByParam();
        shape->update();
    };
    if (item->scene())
        edit(tr("填充"), {item}, change);
    else
        change();
}

QGraphicsItem *DrawSceneModule::offsetItem(QGraphicsItem *item, QGraphicsItem *previous, double distance,
                                           int corner, int direction, double spacing)
{
    GraphicsBaseShape *shape = asShape(item);
    if (!shape || shape->width() == 0 || shape->height() == 0)
        return nullptr;
    if (!qIsFinite(distance) || !qIsFinite(spacing) || distance < 0 || spacing < 0 || corner < 0 || corner > 2
        || direction < 0 || direction > 3) {
        qWarning() << kSource << "setItemOffset: refused distance" << distance << "corner" << corner
                   << "direction" << direction << "spacing" << spacing;
        return nullptr;
    }
    const double d = CommonApi::metricToDraw(distance);
    const double gap = CommonApi::metricToDraw(spacing);
    const double sign = (direction == 0 || direction == 2) ? -1 : 1;
    QList<double> deltas{sign * d};
    if (direction >= 2)
        deltas.append(sign * (d + gap));

    const QList<QPolygonF> outlines = shape->getTransformedPolygons();
    QPainterPath result;
    if (corner == 2) {
        QRectF box;
        for (const QPolygonF &polygon : outlines)
            box |= polygon.boundingRect();
        for (double delta : std::as_const(deltas)) {
            const QRectF r = box.adjusted(-delta, -delta, delta, delta);
            if (r.width() > 0 && r.height() > 0)
                result.addRect(r);
        }
    } else {
        ClipperLib::Paths paths;
        paths.reserve(outlines.size());
        for (const QPolygonF &polygon : outlines) {
            ClipperLib::Path path;
            path.reserve(polygon.size());
            for (const QPointF &p : polygon)
                path.emplace_back(ClipperLib::cInt(qRound64(p.x() * kClipperScale)),
                                  ClipperLib::cInt(qRound64(p.y() * kClipperScale)));
            paths.push_back(std::move(path));
        }
        ClipperLib::ClipperOffset offset(10.0, 0.5 * kClipperScale);
        offset.AddPaths(paths, corner == 0 ? ClipperLib::jtMiter : ClipperLib::jtRound, ClipperLib::etClosedPolygon);
        for (double delta : std::as_const(deltas)) {
            ClipperLib::Paths solution;
            offset.Execute(solution, delta * kClipperScale);
            for (const ClipperLib::Path &path : solution) {
                QPolygonF polygon;
                polygon.reserve(int(path.size()) + 1);
                for (const ClipperLib::IntPoint &p : path)
                    polygon.append(QPointF(double(p.X) / kClipperScale, double(p.Y) / kClipperScale));
                if (!polygon.isEmpty())
                    polygon.append(polygon.first());
                result.addPolygon(polygon);
            }
        }
    }
    if (result.isEmpty())
        return nullptr;
    if (previous && previous->scene() == m_scene && previous != item)
        m_scene->removeItem(previous);
    GraphicsPLTShape *outline = pathShape(result);
    m_scene->addItem(outline);
    m_scene->update();
    return outline;
}

// ---- arrays -----------------------------------------------------------------------------------

namespace {
double toDisplay(double sceneUnits)
{
    return CommonApi::drawToMetric(sceneUnits);
}

QList<QList<double>> tableToDisplay(const QList<QList<double>> &table)
{
    QList<QList<double>> out = table;
    for (QList<double> &column : out) {
        for (double &v : column)
            v = toDisplay(v);
    }
    return out;
}
} // namespace

s_arrayParam DrawSceneModule::arrayParam(QGraphicsItem *item) const
{
    s_arrayParam p;
    GraphicsBaseShape *shape = asShape(item);
    if (!shape)
        return p;
    ShapeEditState state;
    shape->saveEditState(state);
    p.cols = state.arrayCols;
    p.rows = state.arrayRows;
    p.colMargin = toDisplay(state.arrayColMargin);
    p.rowMargin = toDisplay(state.arrayRowMargin);
    p.mode = state.arrayMode;
    p.xOffset = tableToDisplay(state.arrayXOffset);
    p.yOffset = tableToDisplay(state.arrayYOffset);
    return p;
}

void DrawSceneModule::setArrayParam(QGraphicsItem *item, const s_arrayParam &param)
{
    GraphicsBaseShape *shape = asShape(item);
    if (!shape || (item->scene() && item->scene() != m_scene))
        return;
    SetItemArrayParamCommand::Layout layout;
    layout.cols = qMax(1, param.cols);
    layout.rows = qMax(1, param.rows);
    if (qint64(layout.cols) * layout.rows > ArrayEditor::kMaxCopies) {
        qWarning() << kSource << "setItemArrayParam: refused" << layout.cols << "x" << layout.rows << "copies";
        return;
    }
    if (!qIsFinite(param.colMargin) || !qIsFinite(param.rowMargin)) {
        qWarning() << kSource << "setItemArrayParam: unusable spacing" << param.colMargin << param.rowMargin;
        return;
    }
    layout.colMargin = CommonApi::metricToDraw(param.colMargin);
    layout.rowMargin = CommonApi::metricToDraw(param.rowMargin);
    layout.mode = param.mode;
    const auto fits = [&](const QList<QList<double>> &table) {
        if (table.isEmpty())
            return true; // no offsets
        if (table.size() != layout.cols)
            return false;
        return std::all_of(table.cbegin(), table.cend(),
                           [&](const QList<double> &column) { return column.size() == layout.rows; });
    };
    if (!fits(param.xOffset) || !fits(param.yOffset))
        qDebug() << kSource << "setItemArrayParam: offset tables fitted to" << layout.cols << "x" << layout.rows;
    // Tables of another shape are cut or padded to the grid; unusable entries read as 0.
    const auto table = [&](const QList<QList<double>> &in) {
        QList<QList<double>> out(layout.cols, QList<double>(layout.rows, 0.0));
        for (int c = 0; c < layout.cols && c < in.size(); ++c) {
            for (int r = 0; r < layout.rows && r < in.at(c).size(); ++r) {
                const double v = in.at(c).at(r);
                out[c][r] = qIsFinite(v) ? CommonApi::metricToDraw(v) : 0.0;
            }
        }
        return out;
    };
    layout.xOffset = table(param.xOffset);
    layout.yOffset = table(param.yOffset);
    if (item->scene()) {
        auto *command = new SetItemArrayParamCommand(shape, layout);
        if (m_stack) {
            m_stack->push(command);
        } else {
            command->redo();
            delete command;
        }
    } else {
        SetItemArrayParamCommand::applyParam(shape, layout);
    }
}

ArrayEditor *DrawSceneModule::editorFor(QGraphicsItem *item, bool create)
{
    GraphicsBaseShape *shape = asShape(item);
    if (!shape)
        return nullptr;
    if (ArrayEditor *editor = m_editors.value(item))
        return editor;
    if (!create)
        return nullptr;
    auto *editor = new ArrayEditor(shape);
    connect(editor, &ArrayEditor::cellsSelected, this, &DrawSceneModule::arrayItemSelectd);
    // A deleted shape takes its editor with it.
    connect(shape, &QObject::destroyed, this, [this, item] {
        if (ArrayEditor *gone = m_editors.take(item))
            gone->deleteLater();
    });
    m_editors.insert(item, editor);
    return editor;
}

QGraphicsView *DrawSceneModule::createArrayEditor(QGraphicsItem *item)
{
    const bool known = m_editors.contains(item);
    ArrayEditor *editor = editorFor(item, true);
    if (!editor)
        return nullptr;
    if (known)
        editor->refresh();
    return editor->view();
}

void DrawSceneModule::deleteArrayEditor(QGraphicsItem *item)
{
    if (ArrayEditor *editor = m_editors.take(item))
        editor->deleteLater();
}

QList<QList<QGraphicsItem *>> DrawSceneModule::arrayItems(QGraphicsItem *item)
{
    ArrayEditor *editor = editorFor(item, true);
    return editor ? editor->copies() : QList<QList<QGraphicsItem *>>();
}

void DrawSceneModule::setArrayCols(QGraphicsItem *item, int n)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setCols(n);
}

void DrawSceneModule::setArrayRows(QGraphicsItem *item, int n)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setRows(n);
}

void DrawSceneModule::setArrayColMargin(QGraphicsItem *item, double spacing)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setColMargin(CommonApi::metricToDraw(spacing));
}

void DrawSceneModule::setArrayRowMargin(QGraphicsItem *item, double spacing)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setRowMargin(CommonApi::metricToDraw(spacing));
}

void DrawSceneModule::setArrayColOffset(QGraphicsItem *item, double offset)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setSelectedXOffset(CommonApi::metricToDraw(offset));
}

void DrawSceneModule::setArrayRowOffset(QGraphicsItem *item, double offset)
{
    if (ArrayEditor *editor = editorFor(item, false))
        editor->setSelectedYOffset(CommonApi::metricToDraw(offset));
}

// ---- gestures ---------------------------------------------------------------------------------

bool DrawSceneModule::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_scene)
        return false;
    switch (event->type()) {
    case QEvent::GraphicsSceneMousePress:
        if (auto *mouse = static_cast<QGraphicsSceneMouseEvent *>(event); mouse->button() == Qt::LeftButton) {
            // Handle drags change shapes without telling the scene's signals how: keep the
            // selection as it was, and compare at the release. Only a press on a handle of the
            // one selected item drags one; any other press (a move, a band, a click) is told of
            // by the scene's signals, and reads no state of a large selection.
            delete std::exchange(m_pressStates, nullptr);
            if (onHandle(m_scene->selectedItems(), mouse->scenePos()))
                m_pressStates = new QList<ItemState>(ItemState::captureTree(selectionTargets()));
            m_gestureDone = false;
        }
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isArrowKey(key->key()) && !key->isAutoRepeat())
            m_keyRun = true;
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isArrowKey(key->key()))
            m_lastKeyReleaseAuto = key->isAutoRepeat();
        break;
    }
    default:
        break;
    }
    return false;
}

void DrawSceneModule::onItemMoved(QGraphicsItem *item, const QPointF &delta)
{
    SceneStructure::beforeRead();
    if (m_busy || delta.isNull())
        return;
    // A temporary group stays where it was moved to (its members' own positions would each be
    // set): the command records where the members are in the scene.
    QList<QGraphicsItem *> moved;
    if (item)
        moved = ItemState::isTemporaryGroup(item) ? ItemState::members(item) : QList<QGraphicsItem *>{item};
    else
        moved = selectionTargets();
    if (moved.isEmpty())
        return;
    auto *command = new MoveShapeCommand(moved, delta);
    const bool keyMove = !item && m_keyRun;
    if (keyMove) {
        // An auto-repeated release is the middle of a held key: the run goes on.
        command->setOpen(m_lastKeyReleaseAuto);
        if (!m_lastKeyReleaseAuto)
            m_keyRun = false;
    }
    push(command);
    m_gestureDone = true;
}

void DrawSceneModule::onItemRotate(QGraphicsItem *item, double angle)
{
    GraphicsBaseShape *shape = asShape(item);
    if (m_busy || !shape || !qIsFinite(angle))
        return;
    // The handle only turned a preview: the turn itself happens here. Inside a gesture the release
    // records it with the rest of the gesture.
    if (m_pressStates) {
        m_busy = true;
        shape->setRotate(angle);
        m_busy = false;
        return;
    }
    edit(tr("旋转"), {shape}, [&] { shape->setRotate(angle); });
}

void DrawSceneModule::onMouseRelease()
{
    if (!m_pressStates)
        return;
    const QList<ItemState> before = std::move(*m_pressStates);
    delete m_pressStates;
    m_pressStates = nullptr;
    if (m_gestureDone || before.isEmpty())
        return;
    QList<QGraphicsItem *> items;
    for (const ItemState &s : before) {
        if (s.alive() && (!s.item()->parentItem() || ItemState::isTemporaryGroup(s.item()->parentItem())))
            items.append(s.item());
    }
    // The same items in the same order: a member of a gone group is still listed by its group.
    QList<ItemState> after = ItemState::captureTree(items);
    pushStates(tr("编辑"), before, std::move(after));
}

bool DrawSceneModule::cropImage(QGraphicsItem *image, QGraphicsItem *cutter)
{
    auto *img = dynamic_cast<GraphicsImgShape *>(image);
    auto *cut = dynamic_cast<GraphicsBaseShape *>(cutter);
    if (!img || !cut || img == cut || cut->getListPolygon().isEmpty())
        return false;
    // The cutter's outline in the picture's pixels: the shown picture's top-left is the origin.
    QPainterPath outline;
    for (const QPolygonF &poly : cut->getListPolygon())
        outline.addPolygon(poly);
    QPainterPath inImage = img->mapFromScene(cut->mapToScene(outline));
    QRectF shown;
    for (const QPolygonF &poly : img->getListPolygon())
        shown |= poly.boundingRect();
    inImage.translate(-shown.topLeft());

    const QImage noBorder = img->noBorderImage(), picture = img->image(), show = img->showImage();
    const QImage loaded = img->loadedImage();
    const QString file = img->getFilePath();
    const QPainterPath crop = img->cropPath();
    const QTransform frame = img->frameTransform();
    bool ok = false;
    if (!img->cropImage(inImage, ok, false) || !ok)
        return false;
    img->simulateImageProcess();

    auto *command = new QUndoCommand(tr("裁剪"));
    new CropImageCommand(img, inImage, noBorder, picture, show, loaded, file, crop, frame, command);
    QList<QGraphicsItem *> top{cutter};
    QList<ItemState> before = ItemState::captureTree(top, ItemState::Stacking::Record);
    QList<ItemState> after{ItemState::outOfScene(cutter)};
    ItemState::restore(after);
    new ItemStateCommand(tr("裁剪"), std::move(before), std::move(after), command);
    push(command);
    m_scene->update();
    emit selectionChanged();
    return true;
}
