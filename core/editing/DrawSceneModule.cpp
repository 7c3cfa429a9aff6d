#include "editing/DrawSceneModule.h"
#include "editing/DrawSceneModuleShared.h"

using namespace DrawSceneEdits;

namespace {
const char *kSource = "editing.cpp/DrawSceneModule.cpp";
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

DrawSceneModule::~DrawSceneModule()
{
    settleDissolving();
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


void DrawSceneModule::dissolve(QGraphicsItem *group)
{
    for (const ItemStateCommand::Step &step : dissolving(group))
        step(QDeadlineTimer(QDeadlineTimer::Forever));
}

std::vector<ItemStateCommand::Step> DrawSceneModule::dissolving(QGraphicsItem *group, SceneStructure::Staying *staying)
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
    if (staying) {
        *staying = [d] {
            if (d->members.isEmpty() && d->group) // not begun
                return ItemState::members(d->group);
            return d->members.mid(d->left);
        };
    }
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
    settleDissolving();
    // Only top-level ones are dissolved: the kept stacking order lists those without a walk.
    const QList<QGraphicsItem *> items = ItemState::topLevelStacking(m_scene);
    // The groups are found on the pool too (a type read each); their property is read here.
    QList<QGraphicsItem *> groups = GraphicsItem::itemsWhere(
        items, [](QGraphicsItem *item) { return item->type() == GraphicsItemGroup::Type; });
    groups.removeIf([](QGraphicsItem *item) { return !ItemState::isTemporaryGroup(item); });
    for (QGraphicsItem *group : std::as_const(groups))
        dissolve(group);
}

void DrawSceneModule::dissolveUnselected()
{
    // No temporary group comes meanwhile: gathering one lets the dissolve finish first.
    if (m_dissolveWork && m_dissolveWork->isRunning())
        return;
    const QList<QGraphicsItem *> items = ItemState::topLevelStacking(m_scene);
    QList<QGraphicsItem *> groups = GraphicsItem::itemsWhere(
        items, [](QGraphicsItem *item) { return item->type() == GraphicsItemGroup::Type; });
    groups.removeIf([](QGraphicsItem *item) { return !ItemState::isTemporaryGroup(item) || item->isSelected(); });
    qsizetype members = 0;
    for (QGraphicsItem *group : std::as_const(groups))
        members += GraphicsItemGroup::childrenOf(group).size();
    if (members < ItemState::slicedRestoreFrom) {
        for (QGraphicsItem *group : std::as_const(groups))
            dissolve(group);
        return;
    }
    for (QGraphicsItem *group : std::as_const(groups)) {
        SceneStructure::Staying staying;
        for (ItemStateCommand::Step &step : dissolving(group, &staying))
            m_dissolving.push_back(std::move(step));
        SceneStructure::setDissolving(group, std::move(staying));
    }
    m_dissolvingGroups = groups;
    m_dissolvedTo = 0;
    if (!m_dissolveWork) {
        m_dissolveWork = new SlicedWork(
            SlicedWork::Kind::Ungroups,
            [this](const QDeadlineTimer &deadline) {
                while (m_dissolvedTo < m_dissolving.size()) {
                    if (!m_dissolving[m_dissolvedTo](deadline))
                        return false;
                    ++m_dissolvedTo;
                    if (deadline.hasExpired())
                        return m_dissolvedTo == m_dissolving.size();
                }
                return true;
            },
            [this] {
                m_dissolving.clear();
                for (QGraphicsItem *group : std::exchange(m_dissolvingGroups, {}))
                    SceneStructure::setDissolving(group, {});
            },
            this);
    }
    // The first step takes the handles off and the group out of the selection, now.
    m_dissolveWork->start(ItemState::restoreSliceMs);
}

void DrawSceneModule::settleDissolving()
{
    if (m_dissolveWork)
        m_dissolveWork->settle();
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
