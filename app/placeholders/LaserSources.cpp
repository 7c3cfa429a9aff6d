/*
 * Builds a top-level window whose lifetime still follows that of its parent.
 */
#include "placeholders/LaserSources.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

LaserSources::LaserSources(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("LaserSources"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}
