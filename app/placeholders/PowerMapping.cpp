#include "placeholders/PowerMapping.h"

#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

PowerMapping::PowerMapping(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("PowerMapping"));
    setWindowFlags(Qt::Window);
    placeholderLabel(this);
}

void PowerMapping::readAllSourceMap()
{
}
