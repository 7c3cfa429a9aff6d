/*
 * Builds a window of its own, set as such before it is first shown.
 */
#include "placeholders/MarkColoursWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

MarkColoursWidget::MarkColoursWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MarkColoursWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}
