/*
 * Records where each item stood in the scene before and after a move, and puts it back by position
 * alone. The constructor runs after the move, so it reads the end position and derives the start
 * from the delta. Undo and redo both go through place, which also brings the handles of the
 * affected groups along, and mergeWith joins a run of moves into one command.
 */
#include "commands/MoveShapeCommand.h"

#include "drawobj/GraphicsItem.h"
#include "drawobj/GraphicsItemGroup.h"
#include "editing/ItemState.h"
#include "services/PoolWork.h"

#include <QCoreApplication>
#include <QHash>

namespace {
// What an item's parent adds to its position, looked up once for a run of siblings.
struct ParentOffset
{
    QPointF of(const QGraphicsItem *item)
    {
        // The known flag matters for a first item without a parent: its null would equal the
        // initial null, and the lookup would be skipped.
        if (QGraphicsItem *p = item->parentItem(); p != parent || !known) {
            parent = p;
            offset = GraphicsItemGroup::temporaryOffset(p);
            known = true;
        }
        return offset;
    }
    const QGraphicsItem *parent = nullptr;
    QPointF offset;
    bool known = false;
};
} // namespace

MoveShapeCommand::MoveShapeCommand(const QList<QGraphicsItem *> &items, const QPointF &delta, QUndoCommand *parent)
    : QUndoCommand(QCoreApplication::translate("MoveShapeCommand", "移动"), parent)
    , m_delta(delta)
{
    // Reads of the items, and a guard each (made safely from any thread): the pool shares them.
    // Positions are where the items are in the scene: a temporary group that moved stays where it
    // went.
    m_entries = PoolWork::collect<Entry>(items.size(), PoolWork::kItemReadChunk,
                                         [&](qsizetype from, qsizetype to, QList<Entry> &part) {
                                             part.reserve(to - from);
                                             ParentOffset offset;
                                             for (qsizetype i = from; i < to; ++i) {
                                                 GraphicsItem::prefetchAhead(items, i);
                                                 QGraphicsItem *item = items.at(i);
                                                 // QPointer needs a QObject, which a plain
                                                 // QGraphicsItem is not. Items of other types get no
                                                 // guard and are left out of the command.
                                                 QObject *guard = nullptr;
                                                 if (item->type() == GraphicsItem::Type)
                                                     guard = static_cast<GraphicsItem *>(item);
                                                 else if (item->type() == GraphicsItemGroup::Type)
                                                     guard = static_cast<GraphicsItemGroup *>(item);
                                                 if (!guard)
                                                     continue;
                                                 // With pos 30, parent offset 5 and delta 10, the
                                                 // entry holds to = 35 and from = 25.
                                                 const QPointF at = item->pos() + offset.of(item);
                                                 part.append({item, guard, at - delta, at});
                                             }
                                         });
}

void MoveShapeCommand::place(bool after)
{
    if (!m_entries.isEmpty() && !m_entries.first().guard.isNull())
        GraphicsItem::changedMany(m_entries.first().item->scene(), m_entries.size());
    QGraphicsItem *lastParent = nullptr;
    QList<GraphicsItemGroup *> groups;
    QHash<GraphicsItemGroup *, qsizetype> moved;
    ParentOffset offset;
    for (const Entry &e : std::as_const(m_entries)) {
        // The remaining entries are still placed; the obsolete mark makes QUndoStack drop the
        // command afterwards.
        if (e.guard.isNull()) {
            setObsolete(true);
            continue;
        }
        // The offset is taken off as it is now, not as it was when recorded: from = 25 gives pos
        // 20 under an offset of 5, and 25 once that offset is gone.
        e.item->setPos((after ? e.to : e.from) - offset.of(e.item));
        QGraphicsItem *parent = e.item->parentItem();
        if (parent && parent->type() == GraphicsItemGroup::Type) {
            auto *group = static_cast<GraphicsItemGroup *>(parent);
            if (parent != lastParent && !groups.contains(group))
                groups.append(group);
            lastParent = parent;
            ++moved[group];
        }
    }
    // A group's box comes from its members: when all of them moved, its handles move with them;
    // otherwise they are placed once, not once a member.
    const QPointF shift = after ? m_delta : -m_delta;
    for (GraphicsItemGroup *group : std::as_const(groups)) {
        // If three of three members went back by a delta of (10, 0), the handles move by -10; with
        // two of three the box changes shape, so they are laid out anew.
        if (moved.value(group) == ItemState::members(group).size()) {
            for (SizeHandleRect *handle : group->handles())
                handle->moveBy(shift.x(), shift.y());
        } else {
            group->updatehandles();
        }
    }
}

void MoveShapeCommand::undo()
{
    place(false);
}

void MoveShapeCommand::redo()
{
    // The push itself calls redo, when the items have already moved.
    if (m_applied) {
        m_applied = false;
        return;
    }
    place(true);
}

bool MoveShapeCommand::mergeWith(const QUndoCommand *other)
{
    auto *next = static_cast<const MoveShapeCommand *>(other);
    // Entries are compared by index, so the same items in another order do not merge.
    if (!m_open || next->m_entries.size() != m_entries.size())
        return false;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).item != next->m_entries.at(i).item)
            return false;
    }
    // Each from stays, so one undo covers the run: two moves of (1, 0) leave a delta of (2, 0).
    // Taking over the newer open flag lets a closed move end the run.
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        m_entries[i].to = next->m_entries.at(i).to;
    m_delta += next->m_delta;
    m_open = next->m_open;
    return true;
}
