#include "placeholders/stl3DModelWidget.h"

#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

stl3DModelWidget::stl3DModelWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("stl3DModelWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_comNetwork = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
    m_markTipDialog = static_cast<MarkTipDialog *>(ServiceManage::Get(QStringLiteral("MarkTipDialog")));
}

void stl3DModelWidget::initLaserSource()
{
}
