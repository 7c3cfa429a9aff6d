#include "placeholders/MaterialParWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

MaterialParWidget::MaterialParWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialParWidget"));
    placeholderLabel(this);
}
