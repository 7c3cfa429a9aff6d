/*
 * Builds a separate window; a parent, if given, keeps ownership of it.
 */
#include "placeholders/HelpWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

HelpWidget::HelpWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("HelpWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}
