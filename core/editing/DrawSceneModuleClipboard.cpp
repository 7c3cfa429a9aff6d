#include "editing/DrawSceneModuleShared.h"

using namespace DrawSceneEdits;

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
    settleCopying(); // a copy under way fills the clipboard first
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
