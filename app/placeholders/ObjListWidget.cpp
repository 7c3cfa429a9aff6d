/*
 * Builds the object list, caches the core object and the shared undo stack, and offers slots for
 * project, clipboard, grouping and undo commands.
 */
#include "placeholders/ObjListWidget.h"

#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"
#include <QUndoStack>

ObjListWidget::ObjListWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ObjListWidget"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    // The stack belongs to whoever registered it; the list only keeps a pointer, taken once, so
    // registration must come first.
    m_qUndoStack = static_cast<QUndoStack *>(ServiceManage::Get(QStringLiteral("QUndoStack")));
}

void ObjListWidget::onOpenProject()
{
}

void ObjListWidget::onDeleteObj(QGraphicsItem *item)
{
    Q_UNUSED(item);
}

void ObjListWidget::onCutImg()
{
}

void ObjListWidget::onCopyObj(int count)
{
    Q_UNUSED(count);
}

void ObjListWidget::onNewProject()
{
}

void ObjListWidget::onSaveProject()
{
}

void ObjListWidget::onFSaveProject(const QString &name)
{
    Q_UNUSED(name);
}

void ObjListWidget::onGroupObj(QList<QGraphicsItem *> items)
{
    Q_UNUSED(items);
}

void ObjListWidget::onDisGroupObj(QGraphicsItem *item)
{
    Q_UNUSED(item);
}

void ObjListWidget::onCombineObj(QList<QGraphicsItem *> items)
{
    Q_UNUSED(items);
}

void ObjListWidget::onDisCombineObj()
{
}

void ObjListWidget::onUndo()
{
}

void ObjListWidget::onRedo()
{
}

void ObjListWidget::onPasteObj()
{
}

void ObjListWidget::onSourceLight(int source)
{
    Q_UNUSED(source);
}

// The four arguments have the same types and order as DrawToolBar::addObjSignal, so the two can be
// connected directly; change both together.
void ObjListWidget::InsertCustemItem(int kind, const QString &name, int layer, QGraphicsItem *item)
{
    Q_UNUSED(kind);
    Q_UNUSED(name);
    Q_UNUSED(layer);
    Q_UNUSED(item);
}

void ObjListWidget::InsertTemporaryGroup()
{
}

void ObjListWidget::onAddOutLineObj()
{
}
