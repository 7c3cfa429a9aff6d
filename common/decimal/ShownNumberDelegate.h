#pragma once

#include <QStyledItemDelegate>

// Shows the numbers in an item view's texts in the language's form (DecimalInput::numbersShown)
// while the model keeps them as files write them: the texts stay the keys they are.
class ShownNumberDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant &value, const QLocale &locale) const override;
};
