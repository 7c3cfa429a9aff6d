#include "placeholders/ShortcutToolbar.h"

#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"
#include <QUndoStack>

ShortcutToolbar::ShortcutToolbar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShortcutToolbar"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_qUndoStack = static_cast<QUndoStack *>(ServiceManage::Get(QStringLiteral("QUndoStack")));
}

void ShortcutToolbar::newPro()
{
}

void ShortcutToolbar::openPro()
{
}

void ShortcutToolbar::savePro()
{
}

void ShortcutToolbar::saveAs()
{
}

void ShortcutToolbar::undo()
{
}

void ShortcutToolbar::redo()
{
}

void ShortcutToolbar::copy()
{
}

void ShortcutToolbar::paste()
{
}

void ShortcutToolbar::Group()
{
}

void ShortcutToolbar::disGroup()
{
}

void ShortcutToolbar::combine()
{
}

void ShortcutToolbar::disCombine()
{
}

void ShortcutToolbar::InitCombineBtn()
{
}

void ShortcutToolbar::enlarge()
{
    if (m_gravcore)
        m_gravcore->sceneZoom(true);
}

void ShortcutToolbar::downsize()
{
    if (m_gravcore)
        m_gravcore->sceneZoom(false);
}

void ShortcutToolbar::origin()
{
    if (m_gravcore)
        m_gravcore->sceneOriginal();
}

void ShortcutToolbar::deleteObj()
{
    if (!m_gravcore)
        return;
    const auto selection = m_gravcore->selectedItems();
    if (selection.isEmpty())
        return;
    emit sendDeleteItem(selection.firstKey());
    emit sendDeleteUpdateWidget();
}

void ShortcutToolbar::updateBtnEnabled()
{
}
