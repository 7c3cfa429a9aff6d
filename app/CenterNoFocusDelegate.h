#pragma once

#include <QStyledItemDelegate>

// Centres cell text and never draws a focus frame.
class CenterNoFocusDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = Qt::AlignCenter;
        option->state &= ~QStyle::State_HasFocus;
    }
};
