#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// Paints a selected row with a half-transparent highlight under its text, so that cells with a
// background of their own (pen colours) keep it and text keeps its normal colour.
class SelectedRowItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit SelectedRowItemDelegate(QTableWidget *table);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QTableWidget *m_table = nullptr;
};
