/*
 * Builds a separate top-level window that is still destroyed together with its parent.
 */
#include "placeholders/FillWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

FillWidget::FillWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FillWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}
