#include "placeholders/ObjectPropertyWidget.h"

#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

ObjectPropertyWidget::ObjectPropertyWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ObjectPropertyWidget"));
    placeholderLabel(this);
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
    m_configSettings = static_cast<ConfigSettings *>(ServiceManage::Get(QStringLiteral("ConfigSettings")));
}

void ObjectPropertyWidget::EnableControl()
{
}

void ObjectPropertyWidget::updateObjPostion()
{
}
