#include "commands/ItemStateCommand.h"

#include "drawobj/SceneStructure.h"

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

void ItemStateCommand::undo()
{
    SceneStructure::beforeChange();
    if (!allAlive())
        setObsolete(true);
    ItemState::restore(m_before, m_restore);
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
    ItemState::restore(m_after, m_restore);
}
