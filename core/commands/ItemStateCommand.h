#pragma once

#include "editing/ItemState.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <vector>

class SlicedWork;

// One edit of shapes and user groups, recorded as their states before and after: undo and redo
// put the recorded states back without regenerating anything. The edit itself is already done
// when the command is pushed, or its first redo (the push) makes it (makeOnPush). Items that the
// command takes out of the scene (or brings in) and that are out of it when the command dies are
// deleted with it. Many states are put back over several turns of the event loop
// (ItemState::slicedRestoreFrom), and an edit made on push may be too: fenced, so that input,
// every change of the canvas (another undo too) and every reading of the selection or the items
// finish it first.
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
    // A share of work until the deadline: true once it is done.
    using Step = std::function<bool(const QDeadlineTimer &)>;
    // For an edit not made yet: its first redo (the push) makes it in these steps, in turns of
    // the event loop when sliced, then calls done. The steps may set the states; restoring() is a
    // step that puts back the after states as they stand when it first runs.
    void makeOnPush(std::vector<Step> steps, bool sliced, std::function<void()> done = {});
    Step restoring();
    void setStates(QList<ItemState> before, QList<ItemState> after);
    // Whether work of the command is still under way over turns.
    bool isBusy() const { return m_stepAt < m_steps.size(); }
    // Does the rest of it now.
    void finish();

protected:
    // For commands that make their change in their first redo.
    ItemStateCommand(const QString &text, QUndoCommand *parent);
    bool m_applied = true; // the change is in the scene already

private:
    bool allAlive() const;
    // Runs the steps, over turns when sliced, then done.
    void run(std::vector<Step> steps, bool sliced, std::function<void()> done);
    bool runTurn(const QDeadlineTimer &deadline);
    Step restoringStates(const QList<ItemState> *states);

    QList<ItemState> m_before;
    QList<ItemState> m_after;
    ItemState::Restore m_restore = ItemState::Restore::Whole;
    std::vector<Step> m_madeOnPush;
    bool m_slicedOnPush = false;
    std::function<void()> m_doneOnPush;
    std::vector<Step> m_steps; // under way over turns
    size_t m_stepAt = 0;
    std::function<void()> m_done; // called once they are done
    std::unique_ptr<SlicedWork> m_turns;
};
