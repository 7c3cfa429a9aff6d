#include "placeholders/ObjPrivatePropertyBar.h"

#include "Device/ComNetwork.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "placeholders/PlaceholderLabel.h"

ObjPrivatePropertyBar::ObjPrivatePropertyBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ObjPrivatePropertyBar"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_markSettingsWidget = static_cast<MarkSettingsWidget *>(ServiceManage::Get(QStringLiteral("MarkSettingsWidget")));
    m_dragHandleLookup = static_cast<QWidget *>(ServiceManage::Get(QStringLiteral("m_dragHandle")));
}

bool ObjPrivatePropertyBar::getObjTypeToShow(int kind)
{
    // Kinds that have a page of their own.
    static const QList<int> kinds{4, 9, 10, 11, 12, 15, 20};
    return kinds.contains(kind);
}

int ObjPrivatePropertyBar::getObjPrivateBarWidth() const
{
    return m_barWidth;
}

void ObjPrivatePropertyBar::updateObjPrivateBarWidth(int width)
{
    if (width <= 0)
        return;
    m_barWidth = width;
    setMinimumWidth(width);
    setFixedWidth(width);
}

void ObjPrivatePropertyBar::onManuaUpdateList()
{
}

void ObjPrivatePropertyBar::onHideImgFrame()
{
}
