/*
 * Reformats string cells only; values of other types get the base class's text for the view's
 * locale.
 */
#include "ShownNumberDelegate.h"

#include "DecimalInput.h"

QString ShownNumberDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    if (value.typeId() == QMetaType::QString)
        return DecimalInput::numbersShown(value.toString());
    return QStyledItemDelegate::displayText(value, locale);
}
