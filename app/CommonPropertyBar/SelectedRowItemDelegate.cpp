#include "CommonPropertyBar/SelectedRowItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>

SelectedRowItemDelegate::SelectedRowItemDelegate(QTableWidget *table)
    : QStyledItemDelegate(table)
    , m_table(table)
{
}

void SelectedRowItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    opt.state &= ~QStyle::State_Selected;
    // The text is drawn here in the cell's own colour: a style sheet style would replace it.
    const QString text = opt.text;
    opt.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // The view has already filled a selected row with the opaque highlight (PE_PanelItemViewRow);
    // start again from the base so the highlight below can stay translucent.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, option.palette.brush(QPalette::Base));
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    if (option.state & QStyle::State_Selected) {
        QColor highlight = QApplication::palette().color(QPalette::Highlight);
        highlight.setAlpha(128);
        painter->fillRect(option.rect, highlight);
        // Drawn again so a cell's own background covers the highlight.
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }
    if (!text.isEmpty()) {
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        painter->save();
        painter->setFont(opt.font);
        painter->setPen(opt.palette.color(QPalette::Normal, QPalette::Text));
        painter->drawText(textRect, int(opt.displayAlignment),
                          opt.fontMetrics.elidedText(text, opt.textElideMode, textRect.width()));
        painter->restore();
    }
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = option.rect;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}
