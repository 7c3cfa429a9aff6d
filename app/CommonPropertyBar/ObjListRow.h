#pragma once

#include <QListWidgetItem>

class QGraphicsItem;

// An object-list row that holds its object, kind, light source and size itself: a large project's
// rows are made without giving each of them four values one by one. A value set on the row
// afterwards takes the place of the one it was made with.
class ObjListRow : public QListWidgetItem
{
public:
    ObjListRow(QGraphicsItem *object, int kind, int source);

    QVariant data(int role) const override;

private:
    QGraphicsItem *m_object;
    int m_kind;
    int m_source;
};
