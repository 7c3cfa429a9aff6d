#pragma once

#include <QList>
#include <QPointF>
#include <QPointer>
#include <QUndoCommand>

class QGraphicsItem;

// A move of shapes and user groups: only their positions change. The move is done when the command
// is pushed. A command left open (an arrow-key run still going) takes the next move of the same
// items into itself, so a whole run is one step.
class MoveShapeCommand : public QUndoCommand
{
public:
    // Items and the offset they were moved by (in their parents' coordinates).
    MoveShapeCommand(const QList<QGraphicsItem *> &items, const QPointF &delta, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;
    int id() const override { return 0x4d4f56; }
    bool mergeWith(const QUndoCommand *other) override;

    void setOpen(bool open) { m_open = open; }
    QPointF delta() const { return m_delta; }

private:
    struct Entry
    {
        QGraphicsItem *item;
        QPointer<QObject> guard;
        QPointF from;
        QPointF to;
    };
    void place(bool after);

    QList<Entry> m_entries;
    QPointF m_delta;
    bool m_open = false;
    bool m_applied = true;
};
