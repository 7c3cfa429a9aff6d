#include "commands/ItemStateCommand.h"

#include "drawobj/SceneStructure.h"
#include "drawview/SlicedWork.h"

#include <QGraphicsScene>
#include <QSet>

ItemStateCommand::ItemStateCommand(const QString &text, QList<ItemState> before, QList<ItemState> after,
                                   QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_before(std::move(before))
    , m_after(std::move(after))
{
}

ItemStateCommand::ItemStateCommand(const QString &text, QUndoCommand *parent)
    : QUndoCommand(text, parent)
    , m_applied(false)
{
}

void ItemStateCommand::setStates(QList<ItemState> before, QList<ItemState> after)
{
    m_before = std::move(before);
    m_after = std::move(after);
}

ItemStateCommand::~ItemStateCommand()
{
    // Whatever is still under way ends first: which items are out of the scene is then known.
    settle();
    QHash<QGraphicsItem *, bool> beforeIn;
    for (const ItemState &s : std::as_const(m_before)) {
        if (s.alive())
            beforeIn.insert(s.item(), s.inScene());
    }
    QSet<QGraphicsItem *> owned;
    for (const ItemState &s : std::as_const(m_after)) {
        if (!s.alive() || !beforeIn.contains(s.item()) || beforeIn.value(s.item()) == s.inScene())
            continue;
        QGraphicsItem *item = s.item();
        if (!item->scene() && !item->parentItem())
            owned.insert(item);
    }
    for (const ItemState &s : std::as_const(m_after)) {
        // Deleting a group deletes its members: ask the guard again before each delete.
        if (s.alive() && owned.contains(s.item())) {
            owned.remove(s.item());
            delete s.item();
        }
    }
}

bool ItemStateCommand::allAlive() const
{
    for (const ItemState &s : m_before) {
        if (!s.alive())
            return false;
    }
    for (const ItemState &s : m_after) {
        if (!s.alive())
            return false;
    }
    return true;
}

void ItemStateCommand::makeOnPush(std::function<void()> done)
{
    m_applied = false;
    m_madeOnPush = std::move(done);
}

void ItemStateCommand::settle()
{
    if (m_turns)
        m_turns->settle();
}

void ItemStateCommand::apply(const QList<ItemState> &states, std::function<void()> done)
{
    settle();
    if (states.size() < ItemState::slicedRestoreFrom) {
        ItemState::restore(states, m_restore);
        if (done)
            done();
        return;
    }
    SceneStructure::beforeChange();
    m_restoration = std::make_unique<ItemState::Restoration>(states, m_restore);
    m_restored = std::move(done);
    if (!m_turns) {
        // Regroups: the selection and the top level read meanwhile are the restored ones.
        m_turns = std::make_unique<SlicedWork>(
            SlicedWork::Kind::Regroups, [this](const QDeadlineTimer &deadline) { return m_restoration->step(deadline); },
            [this] {
                m_restoration.reset();
                if (const std::function<void()> then = std::exchange(m_restored, {}))
                    then();
            });
    }
    m_turns->start(ItemState::restoreSliceMs);
}

void ItemStateCommand::undo()
{
    SceneStructure::beforeChange();
    if (!allAlive())
        setObsolete(true);
    apply(m_before);
}

void ItemStateCommand::redo()
{
    SceneStructure::beforeChange();
    if (m_applied) {
        m_applied = false;
        return;
    }
    if (!allAlive())
        setObsolete(true);
    apply(m_after, std::exchange(m_madeOnPush, {}));
}
