#include "commands/ItemStateCommand.h"

#include "drawobj/SceneStructure.h"
#include "drawview/SlicedWork.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QThreadPool>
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
    finish();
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
    // Many states are plain data (paths, polygons, values) once their items are dealt with: they
    // are let go on a pool thread, as a command dropped by a push would otherwise hold that push.
    // Not once the application has gone (a stack that outlives it): the pool may have gone too.
    QThreadPool *pool = QCoreApplication::instance() ? QThreadPool::globalInstance() : nullptr;
    if (pool && m_before.size() + m_after.size() >= ItemState::slicedRestoreFrom)
        pool->start([before = std::move(m_before), after = std::move(m_after)]() mutable {
            before.clear();
            after.clear();
        });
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

void ItemStateCommand::makeOnPush(std::vector<Step> steps, bool sliced, std::function<void()> done)
{
    m_applied = false;
    m_madeOnPush = std::move(steps);
    m_slicedOnPush = sliced;
    m_doneOnPush = std::move(done);
}

void ItemStateCommand::finish()
{
    if (m_turns)
        m_turns->settle();
}

ItemStateCommand::Step ItemStateCommand::restoringStates(const QList<ItemState> *states)
{
    // Made when the step first runs: earlier steps may have set the states.
    auto restoration = std::make_shared<std::unique_ptr<ItemState::Restoration>>();
    return [this, states, restoration](const QDeadlineTimer &deadline) {
        if (!*restoration) {
            *restoration = std::make_unique<ItemState::Restoration>(*states, m_restore);
        }
        return (*restoration)->step(deadline);
    };
}

ItemStateCommand::Step ItemStateCommand::restoring()
{
    return restoringStates(&m_after);
}

void ItemStateCommand::run(std::vector<Step> steps, bool sliced, std::function<void()> done)
{
    finish();
    m_steps = std::move(steps);
    m_stepAt = 0;
    m_done = std::move(done);
    const auto end = [this] {
        m_steps.clear();
        m_stepAt = 0;
        if (const std::function<void()> then = std::exchange(m_done, {}))
            then();
    };
    if (!sliced) {
        runTurn(QDeadlineTimer(QDeadlineTimer::Forever));
        end();
        return;
    }
    // Regroups: the selection and the top level read meanwhile are the finished ones.
    if (!m_turns) {
        m_turns = std::make_unique<SlicedWork>(SlicedWork::Kind::Regroups,
                                               [this](const QDeadlineTimer &deadline) { return runTurn(deadline); }, end);
        // The panels that show the edit follow its end: not in the turn of its last slice.
        m_turns->setEndApart(true);
    }
    m_turns->start(ItemState::restoreSliceMs);
}

bool ItemStateCommand::runTurn(const QDeadlineTimer &deadline)
{
    while (m_stepAt < m_steps.size()) {
        if (!m_steps[m_stepAt](deadline))
            return false;
        ++m_stepAt;
        if (m_stepAt < m_steps.size() && deadline.hasExpired())
            return false;
    }
    return true;
}

void ItemStateCommand::undo()
{
    finish(); // what it still makes or restores over turns ends first: its states are whole then
    if (!allAlive())
        setObsolete(true);
    run({restoringStates(&m_before)}, m_before.size() >= ItemState::slicedRestoreFrom, {});
}

void ItemStateCommand::redo()
{
    finish();
    if (m_applied) {
        m_applied = false;
        return;
    }
    if (!m_madeOnPush.empty()) {
        run(std::exchange(m_madeOnPush, {}), m_slicedOnPush, std::exchange(m_doneOnPush, {}));
        return;
    }
    if (!allAlive())
        setObsolete(true);
    run({restoringStates(&m_after)}, m_after.size() >= ItemState::slicedRestoreFrom, {});
}
