#include "commands/AddShapeCommand.h"


#include <QGraphicsItem>
#include <QGraphicsScene>

AddShapeCommand::AddShapeCommand(QGraphicsItem *item, QGraphicsScene *scene, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_guard(dynamic_cast<QObject *>(item))
    , m_scene(scene)
{
}

AddShapeCommand::~AddShapeCommand()
{
    if (alive() && !m_item->scene())
        delete m_item;
}

void AddShapeCommand::undo()
{
    if (!alive() || !m_scene || m_item->scene() != m_scene)
        return;
    m_item->setSelected(false);
    m_scene->removeItem(m_item);
    m_scene->update();
}

void AddShapeCommand::redo()
{
    if (!alive() || !m_scene || m_item->scene() == m_scene)
        return;
    if (m_item->scene())
        m_item->scene()->removeItem(m_item);
    m_scene->addItem(m_item);
    m_scene->update();
}
