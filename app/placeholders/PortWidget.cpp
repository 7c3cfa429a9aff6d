#include "placeholders/PortWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

PortWidget::PortWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PortWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

void PortWidget::updateShow()
{
}
