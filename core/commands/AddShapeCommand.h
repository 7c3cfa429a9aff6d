#pragma once

#include <QPointer>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Puts a new shape or group into the scene (unless it is there already); undo takes it out again.
// A shape that is out of the scene when the command dies is deleted with it.
class AddShapeCommand : public QUndoCommand
{
public:
    AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent = nullptr);
    ~AddShapeCommand() override;

    void undo() override;
    void redo() override;

    QGraphicsItem *item() const { return alive() ? m_item : nullptr; }

private:
    bool alive() const { return !m_guard.isNull(); }

    QGraphicsItem *m_item;
    // Shapes and groups are QObjects: the guard sees them deleted by anyone else.
    QPointer<QObject> m_guard;
    QPointer<QGraphicsScene> m_scene;
};
