#include "placeholders/ZoomInAndOutWidget.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

ZoomInAndOutWidget::ZoomInAndOutWidget(QGraphicsView *view, QWidget *parent)
    : QWidget(parent)
{
    Q_UNUSED(view);
    setObjectName(QStringLiteral("ZoomInAndOutWidget"));
    placeholderLabel(this);
}
