/*
 * Builds a page that opens as its own window, although its parent still owns it.
 */
#include "placeholders/DeviceInformationWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

DeviceInformationWidget::DeviceInformationWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DeviceInformationWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}
