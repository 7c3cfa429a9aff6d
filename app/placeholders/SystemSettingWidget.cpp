#include "placeholders/SystemSettingWidget.h"

#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

SystemSettingWidget::SystemSettingWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SystemSettingWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
}

void SystemSettingWidget::HideMode(bool shown)
{
    Q_UNUSED(shown);
}
