#pragma once

#include <QListWidgetItem>

class QBrush;
class QGraphicsItem;

// An object-list row that holds its object, kind, light source and size itself: a large project's
// rows are made without giving each of them four values one by one. It also starts with the name
// the object carries. A value set on the row afterwards takes the place of the one it was made
// with; its colours are its look.
class ObjListRow : public QListWidgetItem
{
public:
    enum { Type = QListWidgetItem::UserType + 1 };
    // Its colours: the list's own, the plain ones, or those of a selected row. Setting them costs
    // no value stored on the row, which matters when a whole list is selected.
    enum class Look : quint8 { Unset, Plain, Selected };

    ObjListRow(QGraphicsItem *object, int kind, int source);

    QVariant data(int role) const override;
    void setData(int role, const QVariant &value) override;
    // The object and the kind data() gives, read without a QVariant unless a value was set over
    // the one the row was made with (a pass over a large list reads them for every row).
    QGraphicsItem *object() const;
    int kind() const;
    // A copy is a row of this kind too, of this type (Qt's copy of a row leaves the type out).
    QListWidgetItem *clone() const override;
    // Whether the look changed. The model is not told: the caller repaints the row.
    bool setLook(Look look);
    // The brush of a look for Qt::BackgroundRole or Qt::ForegroundRole.
    static const QBrush &lookBrush(bool selected, int role);

private:
    QGraphicsItem *m_object;
    int m_kind;
    int m_source;
    QString m_name;
    Look m_look = Look::Unset;
    bool m_objectSet = false;
    bool m_kindSet = false;
};
