#pragma once

#include <QStyledItemDelegate>

// Paints one object-list row: kind icon, name (elided), light word and padlock, white on blue when
// selected. Sizes follow the primary screen against a 1920 × 1080 reference.
class ListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ListItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString getNormalIconPath(int kind);
    static QString getSelectedIconPath(int kind);

    // Row height, icon side, margin and font points at the current ratios.
    int rowHeight() const;
    int iconSide() const;
    int margin() const;
    int fontPoints() const;
    void setScaleRatios(double x, double y)
    {
        m_scaleX = x;
        m_scaleY = y;
    }

    // Halves go away from zero.
    static int nearest(double x);

private:
    int m_baseRowHeight = 27;
    int m_baseIconSide = 18;
    int m_baseMargin = 10;
    double m_scaleX = 1.0;
    double m_scaleY = 1.0;
};
