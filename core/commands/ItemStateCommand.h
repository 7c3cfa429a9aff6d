#pragma once

#include "editing/ItemState.h"

#include <QUndoCommand>

#include <functional>
#include <memory>

class SlicedWork;

// One edit of shapes and user groups, recorded as their states before and after: undo and redo
// put the recorded states back without regenerating anything. The edit itself is already done
// when the command is pushed. Items that the command takes out of the scene (or brings in) and
// that are out of it when the command dies are deleted with it. Many states are put back over
// several turns of the event loop (ItemState::slicedRestoreFrom), fenced: input, every change of
// the canvas and every reading of it finish them first.
class ItemStateCommand : public QUndoCommand
{
public:
    ItemStateCommand(const QString &text, QList<ItemState> before, QList<ItemState> after,
                     QUndoCommand *parent = nullptr);
    ~ItemStateCommand() override;

    void undo() override;
    void redo() override;

    const QList<ItemState> &before() const { return m_before; }
    const QList<ItemState> &after() const { return m_after; }
    // For an edit that only moved the items: undo and redo put back where they are, and leave
    // what was edited in them since (a layer, a fill) as it is.
    void setMovesOnly() { m_restore = ItemState::Restore::Placement; }
    // For an edit not made yet: its first redo (the push) makes it, then calls done once it is
    // whole (over several turns when it is large).
    void makeOnPush(std::function<void()> done);
    // Whether states are still being put back over turns.
    bool isRestoring() const { return m_restoration != nullptr; }

protected:
    // For commands that make their change in their first redo.
    ItemStateCommand(const QString &text, QUndoCommand *parent);
    void setStates(QList<ItemState> before, QList<ItemState> after);
    bool m_applied = true; // the change is in the scene already

private:
    bool allAlive() const;
    // Puts the states back, over turns when there are many of them; then done, when given.
    void apply(const QList<ItemState> &states, std::function<void()> done = {});
    void settle();

    QList<ItemState> m_before;
    QList<ItemState> m_after;
    ItemState::Restore m_restore = ItemState::Restore::Whole;
    std::function<void()> m_madeOnPush;
    std::unique_ptr<ItemState::Restoration> m_restoration; // under way over turns
    std::function<void()> m_restored;                      // called once it is whole
    std::unique_ptr<SlicedWork> m_turns;
};
