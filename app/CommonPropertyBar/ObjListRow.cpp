#include "CommonPropertyBar/ObjListRow.h"

#include "CommonPropertyBar/ObjListRows.h"

ObjListRow::ObjListRow(QGraphicsItem *object, int kind, int source)
    : m_object(object), m_kind(kind), m_source(source)
{
}

QVariant ObjListRow::data(int role) const
{
    const QVariant set = QListWidgetItem::data(role);
    if (set.isValid())
        return set;
    switch (role) {
    case ObjListRows::ObjectRole: return QVariant::fromValue(m_object);
    case ObjListRows::KindRole: return m_kind;
    case ObjListRows::SourceRole: return m_source;
    case Qt::SizeHintRole: return QSize(100, 28);
    default: return set;
    }
}

QListWidgetItem *ObjListRows::makeRow(QGraphicsItem *item, int kind, int source)
{
    return new ObjListRow(item, kind, source);
}
