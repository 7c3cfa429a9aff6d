#include "placeholders/TopPropertyBar.h"

#include "Gravcore.h"
#include "ServiceManage.h"
#include "placeholders/FillWidget.h"
#include "placeholders/PlaceholderLabel.h"

TopPropertyBar::TopPropertyBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TopPropertyBar"));
    placeholderLabel(this);
    m_fillWidget = new FillWidget(this);
    ServiceManage::Register(m_fillWidget, QStringLiteral("FillWidget"));
    m_gravcore = static_cast<Gravcore *>(ServiceManage::Get(QStringLiteral("Gravcore")));
}

void TopPropertyBar::disableBtn()
{
}

void TopPropertyBar::setArray()
{
}

void TopPropertyBar::setFill()
{
}

void TopPropertyBar::SecondaryAutofocus()
{
}
