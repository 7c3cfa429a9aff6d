/*
 * Turns layer indexes into layer names.
 */
#include "placeholders/MaterialParWidget.h"

#include "CommonPropertyBar/LayerFile.h"
#include "ServiceManage.h"
#include "placeholders/PlaceholderLabel.h"

MaterialParWidget::MaterialParWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MaterialParWidget"));
    placeholderLabel(this);
}

QString MaterialParWidget::getLaserName(int index) const
{
    // Both ends are included: index 2 gives row 0 and index 5 row 3, while index 1 gives an empty
    // name.
    if (index < 2 || index > LayerFile::kMaxSerialNumber + 2)
        return QString();
    return LayerFile::nameOfRow(index - 2);
}
