/*
 * Carries out the edits on the current selection: deleting, picking by area, grouping, combining,
 * splitting, aligning, mirroring, moving, resizing and turning. Edits that add, remove or regroup
 * items for good record their states before and after in an ItemStateCommand, while those that
 * only change items in place run inside edit(). Several selected items are held by a temporary
 * group, which is dissolved before the top level changes and gathered again afterwards where
 * several items remain. Picks by area go to selectAndGather, which tries one pass over the whole
 * top level first and otherwise falls back to gatherSelected and groupItems.
 */
#include "editing/DrawSceneModuleShared.h"

#include "drawscene/CanvasHitTest.h"

using namespace DrawSceneEdits;

namespace {
const char *kSource = "editing.cpp/DrawSceneModule.cpp";
} // namespace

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
    // A target can leave if it has no parent or its parent is a temporary group about to be
    // dissolved. Members of a lasting group do not count; with nothing else selected, the
    // selection is only dissolved and no command is made.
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
    // Shared by the steps, which run after this method's locals may be gone.
    auto taking = std::make_shared<Taking>();
    // The top level is listed in a step and not up front, because members of a temporary group
    // have a parent until the dissolving steps have run.
    steps.push_back([taking, targets](const QDeadlineTimer &) {
        taking->topLevel = GraphicsItem::itemsWhere(targets, [](QGraphicsItem *item) { return !item->parentItem(); });
        taking->before = std::make_unique<ItemState::Capture>(taking->topLevel, ItemState::Stacking::Record);
        return true;
    });
    steps.push_back([taking](const QDeadlineTimer &) {
        const QList<QGraphicsItem *> &topLevel = taking->topLevel;
        taking->after.resize(topLevel.size());
        // The list is sized and its data pointer taken before the pool starts. Each thread then
        // writes only its own indexes, with no lock and no detaching of the list in the middle of
        // the work.
        ItemState *after = taking->after.data();
        PoolWork::forChunks(topLevel.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                after[i] = ItemState::outOfScene(topLevel.at(i));
        });
        return true;
    });
    steps.push_back([taking](const QDeadlineTimer &deadline) { return taking->before->step(deadline); });
    // The states must be in the command before the restoring step that follows puts the items in
    // their after state.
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
    // A false return means nothing was gathered or dissolved, so the general way can start from
    // the same selection.
    if (!gatherWholeLevel(selected, items))
        gatherSelected(selected, items);
}

// Works in two passes: the pool gives each top-level item a verdict from its box where that is
// enough, then this thread settles the rest and collects the picked items in stacking order.
void DrawSceneModule::selectInArea(const QPainterPath &area, Qt::ItemSelectionMode mode, bool add)
{
    const GraphicsItem::HandleBatch batch;
    const QRectF box = area.boundingRect();
    // A band of an unrotated view is its box: an item whose box lies inside it meets it whatever
    // its outline. Other items are met as the view's band meets them, by their outline.
    bool boxOnly = true;
    // True only while each point of the path is a corner of its box. A band from (0,0) to (10,5)
    // passes; a point at (4,0), or one inside the box, turns it off and outlines are tested
    // instead.
    for (int i = 0; i < area.elementCount() && boxOnly; ++i) {
        const QPointF p = area.elementAt(i);
        boxOnly = (p.x() == box.left() || p.x() == box.right()) && (p.y() == box.top() || p.y() == box.bottom());
    }
    const bool contains = mode == Qt::ContainsItemShape || mode == Qt::ContainsItemBoundingRect;
    const QList<QGraphicsItem *> level = ItemState::topLevelStacking(m_scene);
    // What the band makes of each item: a box test, read on the pool where the box is the item's
    // own fields and its position; an outline test, and any other box, read here afterwards.
    enum Verdict : char { Left, Picked, ReadHere, OutlineHere };
    std::vector<char> verdicts(size_t(level.size()), Left);
    const auto byBox = [&](const QRectF &b) -> char {
        // QRectF::intersects is false for a box of zero width or height, so the corner test keeps
        // flat items, such as a level line, in the running.
        if (!b.intersects(box) && !box.contains(b.topLeft()))
            return Left;
        if (boxOnly && box.contains(b))
            return Picked;
        // With a box-shaped band from 0 to 100, an item from 90 to 110 cannot be contained and is
        // left out at once, while an intersecting mode still has to ask its outline.
        return contains && boxOnly ? Left : OutlineHere;
    };
    PoolWork::forChunks(level.size(), PoolWork::kItemReadChunk, [&](qsizetype from, qsizetype to) {
        for (qsizetype i = from; i < to; ++i) {
            GraphicsItem::prefetchAhead(level, i);
            const QGraphicsItem *item = level.at(i);
            // Items skipped here keep the verdict Left that the vector was filled with.
            if (!ItemState::isShapeOrGroup(item) || !(item->flags() & QGraphicsItem::ItemIsSelectable)
                || !item->isVisible() || !item->isEnabled())
                continue;
            // Placed by its position alone, as Qt's scene box then reads it.
            const bool plain = !item->parentItem() && CanvasHitTest::boxReadableAnywhere(item) && item->rotation() == 0
                               && item->scale() == 1 && item->transform().isIdentity()
                               && item->transformations().isEmpty();
            verdicts[size_t(i)] = plain ? byBox(item->boundingRect().translated(item->pos())) : ReadHere;
        }
    });
    QList<QGraphicsItem *> picked;
    picked.reserve(level.size());
    for (qsizetype i = 0; i < level.size(); ++i) {
        QGraphicsItem *item = level.at(i);
        char verdict = verdicts[size_t(i)];
        // The late box test can itself end in OutlineHere, so it has to come before the check that
        // follows.
        if (verdict == ReadHere)
            verdict = byBox(item->sceneBoundingRect());
        if (verdict == Picked || (verdict == OutlineHere && item->collidesWithPath(item->mapFromScene(area), mode)))
            picked.append(item);
    }
    if (!add)
        m_scene->clearSelection();
    // One item needs no gathering, so it is selected directly. With add set and something selected
    // already, even a single pick goes on to selectAndGather to join the rest.
    if (picked.size() == 1 && m_scene->selectedItems().isEmpty()) {
        picked.first()->setSelected(true);
        groupSelected(false);
        emit selectionChanged();
        return;
    }
    if (!picked.isEmpty())
        selectAndGather(picked);
}

// Takes the selected list by value because it grows it. What was selected stays in front, and the
// new items follow in their own order, each once, if they are in this scene, selectable, enabled
// and visible.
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
    // With two items selected already, both must be among the first two of items, in either order;
    // otherwise the general way would give another order and has to be used.
    const QList<QGraphicsItem *> first = items.first(std::min(selected.size(), items.size()));
    for (QGraphicsItem *item : selected) {
        if (!first.contains(item))
            return false;
    }
    auto g = std::make_unique<Gathering>();
    g->items = items;
    // Sized up front, so that pool threads can fill entries by index without the vectors moving.
    g->keep.resize(size_t(items.size()), 0);
    g->read.ranks.resize(size_t(items.size()));
    if (items.size() < slicedGatherFrom) {
        // With no deadline the read ends in this one call, so its result needs no check.
        readWholeLevel(*g, QDeadlineTimer(QDeadlineTimer::Forever));
        QList<QGraphicsItem *> picked;
        GatherReading read;
        // Fails when a temporary group turned up or fewer than two items can join; both are left
        // to the general way.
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
    // True here means taken on, not finished: the caller must not gather the same items the
    // general way as well.
    return true;
}

// Picks up at g.readTo, so it can be called again until it returns true. It also returns true as
// soon as a temporary group was met, with the rest unread; pickWholeLevel then refuses the result.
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
        // Several pool threads may set this at once. It reaches g.temporary only after the chunks
        // are done.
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
                // Each index belongs to one thread, so keep and ranks are written without the
                // lock; only merging the partial member reading needs it.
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
        // Checked after a part and not before it, so even a call whose deadline has passed moves
        // on by one part.
        if (deadline.hasExpired())
            break;
    }
    return g.readTo == items.size() || g.temporary;
}

// Turns the raw reading into the list to gather and its ranks. Entry i of read.ranks must belong
// to entry i of picked.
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
        // The ranks are moved out, not copied, so the gathering can be picked from only once.
        read.ranks = std::move(g.read.ranks);
        return true;
    }
    // Drops the ranks of the items left out: with keep 1, 0, 1 the picked items are 0 and 2, and
    // so are the ranks.
    read.ranks.reserve(size_t(picked.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (g.keep[size_t(i)])
            read.ranks.push_back(g.read.ranks[size_t(i)]);
    }
    return true;
}

// With keep false the items end in a temporary group and no command is pushed here; with keep true
// they form a lasting group that can be undone. An empty list clears the selection.
void DrawSceneModule::groupItems(const QList<QGraphicsItem *> &selected, bool keep)
{
    if (selected.isEmpty()) {
        dissolveUnselected();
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
        // The members must be read before dissolving, which takes them out of the group.
        items = ItemState::members(only);
        dissolve(only);
    } else {
        // Temporary groups are replaced by their members, while lasting groups join whole. Items
        // that are still the child of another item are left out.
        for (QGraphicsItem *item : selected) {
            if (ItemState::isTemporaryGroup(item)) {
                const QList<QGraphicsItem *> members = ItemState::members(item);
                dissolve(item);
                items += members;
            } else if (ItemState::isShapeOrGroup(item) && !item->parentItem()) {
                items.append(item);
            }
        }
        // Comes after the loop, which still has to find the selected temporary groups intact to
        // collect their members.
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
    // Must be captured before createGroup gives the items a new parent.
    QList<ItemState> before = ItemState::captureTree(items, ItemState::Stacking::Record);
    m_busy = true;
    GraphicsItemGroup *group = m_scene->createGroup(items, true);
    m_busy = false;
    group->setProperty("keep", true);
    // Recorded as out of the scene, so that undoing also removes the group itself.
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
    // Only groups at the top level are opened. A group nested in one of them comes free as a
    // single member and stays whole.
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
    // The freed members stand ahead of their groups in this list, so that on redo they are out
    // before the emptied groups leave.
    QList<ItemState> after = ItemState::captureTree(freed, ItemState::Stacking::Record);
    for (QGraphicsItem *group : std::as_const(groups))
        after.append(ItemState::outOfScene(group));
    push(new ItemStateCommand(tr("取消组合"), std::move(before), std::move(after)));
    // Gathered after the push, so the temporary group does not enter the recorded states.
    gatherTemporary(freed);
    emit selectionChanged();
}

// Joins the outlines of the selected shapes into one path shape that replaces them. Kinds that
// staysBesideCombination names are left as they are, and fewer than two remaining shapes change
// nothing.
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
    // Under the odd-even rule an area covered by two outlines counts as outside, so a circle
    // inside a square becomes a hole in it.
    outline.setFillRule(Qt::OddEvenFill);
    QList<QGraphicsItem *> items;
    for (GraphicsBaseShape *shape : std::as_const(sources)) {
        for (const QPolygonF &polygon : shape->getTransformedPolygons())
            outline.addPolygon(polygon);
        items.append(shape);
    }
    GraphicsPLTShape *result = pathShape(outline);
    // The result takes its marking from the first source only; what the other sources had is not
    // merged in.
    copyMarking(sources.first(), result);
    result->genItemByParam();

    // Taken while the sources are still in the scene and the result is not.
    QList<ItemState> before = ItemState::captureTree(items, ItemState::Stacking::Record);
    before.append(ItemState::outOfScene(result));
    m_scene->addItem(result);
    QList<ItemState> after;
    for (QGraphicsItem *item : std::as_const(items))
        after.append(ItemState::outOfScene(item));
    after.append(ItemState::capture(result));
    // So far only the result was added; restoring the after states is what takes the sources out.
    ItemState::restore(after);
    push(new ItemStateCommand(tr("合并"), std::move(before), std::move(after)));
    result->setSelected(true);
    emit selectionChanged();
}

// Splits only the first target, one new shape for each of its outlines. That item becomes the
// whole selection even when it then turns out that it cannot be split.
void DrawSceneModule::splitSelected()
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    // Picked before the selection is dissolved and cleared, as the targets are found from the
    // selection.
    QGraphicsItem *first = targets.first();
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    for (QGraphicsItem *item : selected)
        dissolve(item);
    m_scene->clearSelection();
    first->setSelected(true);
    GraphicsBaseShape *shape = asShape(first);
    // Shapes of kind 12 and shapes inside a group are not split.
    if (!shape || shape->kind() == 12 || shape->parentItem())
        return;
    const QList<QPolygonF> outlines = shape->getTransformedPolygons();
    if (outlines.size() < 2)
        return;

    QList<GraphicsBaseShape *> parts;
    // Every outline becomes a shape of its own, a hole included: a square with a round hole gives
    // a square and a circle, each with the marking of the source.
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
    // All parts join the scene before the first is captured, so each state is read with its
    // neighbours in place.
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
    // AlignCenter lies inside the range but is refused here like an unknown code.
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
            // Groups are left where they are when distributing, and their centres do not count
            // towards the spacing.
            if (asGroup(item))
                continue;
            const QPointF c = itemBox(item).center();
            order.append({alongX ? c.x() : c.y(), item});
        }
        if (order.size() < 3)
            return;
        // Stable, so items with equal centres keep the order they have among the targets.
        std::stable_sort(order.begin(), order.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        const double start = order.first().first;
        // Centres 0, 10 and 40 give a step of 20. The middle one is shifted by 0 + 20 - 10 = 10
        // and lands on 20; the two outer ones are not touched.
        const double step = (order.last().first - start) / double(order.size() - 1);
        for (qsizetype i = 1; i + 1 < order.size(); ++i) {
            const double shift = start + step * double(i) - order.at(i).first;
            order.at(i).second->moveBy(alongX ? shift : 0, alongX ? 0 : shift);
        }
    }, true);
}

namespace {
// The outline boxes of the items together, in scene coordinates.
QRectF boxOf(const QList<QGraphicsItem *> &items)
{
    // Starts as a null box, which the union ignores, so the origin does not get pulled into the
    // result.
    QRectF box;
    for (QGraphicsItem *item : items)
        box |= DrawSceneModule::itemBox(item);
    return box;
}
} // namespace

void DrawSceneModule::mirrorSelected(bool horizontal)
{
    const QList<QGraphicsItem *> targets = selectionTargets();
    if (targets.isEmpty())
        return;
    // Fixed before the edit starts, so every shape is mirrored about the same point although the
    // shapes change one by one.
    const QPointF centre = boxOf(targets).center();
    edit(horizontal ? tr("水平镜像") : tr("垂直镜像"), targets, [&] {
        // Each leaf shape flips its own flag and is given the distance from its position to the
        // common centre: with the centre at x 50 and a shape at 20, that is 30.
        for (GraphicsBaseShape *shape : leafShapes(targets)) {
            const QPointF at = shape->scenePos();
            if (horizontal)
                shape->setHMirror(!shape->getHMirror(), centre.x() - at.x(), 0);
            else
                shape->setVMirror(!shape->getVMirror(), 0, centre.y() - at.y());
        }
        // Done after all leaf shapes have changed, since the handles of a group depend on its
        // members.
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
    const QPointF delta = workCentre() - boxOf(targets).center();
    // A selection that is already centred makes no edit.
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
    // The field is noted only while this edit runs; the guard resets it to 0 on every way out. The
    // item changed is the first selected one.
    m_field = useX && useY ? kFieldXY : useX ? kFieldX : kFieldY;
    const auto done = qScopeGuard([this] { m_field = 0; });
    setItemXY(first, x, y, useX, useY, qQNaN());
}

// Scales each leaf shape in size and in its distance from the centre of box, so the items grow or
// shrink as one. The box has to be measured before any of them changes.
void DrawSceneModule::resizeAbout(const QList<QGraphicsItem *> &items, const QRectF &box, double sx, double sy)
{
    const QPointF c = box.center();
    for (GraphicsBaseShape *shape : leafShapes(items)) {
        const QPointF at = shape->scenePos();
        const double w = shape->width();
        const double h = shape->height();
        // The copies of an array keep their places in the scaled box.
        const bool copies = shape->arrayCols() > 1 || shape->arrayRows() > 1;
        // The layout is scaled before the size is set. A shape without width and height meets none
        // of the size setters, so its copies are rebuilt by genItemByParam below.
        if (copies)
            shape->scaleArrayLayout(sx, sy);
        // A side of zero cannot be scaled and is left alone: a level line gets a new width only.
        if (w != 0 && h != 0)
            shape->setWidthHeght(w * sx, h * sy);
        else if (w != 0)
            shape->setWidth(w * sx);
        else if (h != 0)
            shape->setHeght(h * sy);
        else if (copies)
            shape->genItemByParam();
        // With the centre at x 100, a shape at 80 and sx 2, the target is 100 + (80 - 100) * 2 =
        // 60.
        const QPointF target(c.x() + (at.x() - c.x()) * sx, c.y() + (at.y() - c.y()) * sy);
        // setPos takes the parent's coordinates, while the target was worked out in scene
        // coordinates.
        const QPointF local = shape->parentItem() ? shape->parentItem()->mapFromScene(target) : target;
        shape->setPos(local);
    }
    for (QGraphicsItem *item : items) {
        if (GraphicsItemGroup *group = asGroup(item))
            group->updatehandles();
    }
}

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
    // The factor is the wanted size over the present one: 100 scene units for a box 50 wide gives
    // 2. A kept side, or one of zero that would divide by zero, gets the factor 1.
    const double sx = keepW || box.width() == 0 ? 1 : CommonApi::metricToDraw(width) / box.width();
    const double sy = keepH || box.height() == 0 ? 1 : CommonApi::metricToDraw(height) / box.height();
    // A kept height means that only the width was given, and the other way round. Both kept was
    // ruled out above.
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
    // Only the first selected item is turned, and only if it is a shape; a group in that place
    // leaves everything unchanged.
    GraphicsBaseShape *shape = asShape(selected.first());
    // An angle equal to the present one makes no edit.
    if (!shape || shape->getRotate() == angle)
        return;
    m_field = kFieldAngle;
    const auto done = qScopeGuard([this] { m_field = 0; });
    edit(tr("旋转"), {shape}, [&] { shape->setRotate(angle); });
}
