/*
 * Builds the test matrix as a separate window, with a call that accepts progress text.
 */
#include "placeholders/MaterialMatrixProcessWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

MaterialMatrixProcessWidget::MaterialMatrixProcessWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialMatrixProcessWidget"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

// Takes the same argument as ConnectDevicesWidget::sendProgressDialogSignal.
void MaterialMatrixProcessWidget::updateProgressDialogShow(const QString &text)
{
    Q_UNUSED(text);
}
