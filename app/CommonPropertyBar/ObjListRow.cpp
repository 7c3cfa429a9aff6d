/*
 * Answers an object-list row's roles from members fixed at construction wherever the base item
 * holds no valid stored value. setData() leaves those members alone and flags an overridden object
 * or kind, so object() and kind() can skip the QVariant for untouched rows. Colours go another
 * way: once setLook() has chosen a look, data() returns shared brushes ahead of any stored colour.
 */
#include "CommonPropertyBar/ObjListRow.h"

#include "CommonPropertyBar/ObjListRows.h"

#include "Gravcore.h"

#include <QBrush>

ObjListRow::ObjListRow(QGraphicsItem *object, int kind, int source)
    : QListWidgetItem(nullptr, Type), m_object(object), m_kind(kind), m_source(source),
      m_name(Gravcore::itemName(object))
{
}

QListWidgetItem *ObjListRow::clone() const
{
    auto *copy = new ObjListRow(m_object, m_kind, m_source);
    static_cast<QListWidgetItem &>(*copy) = *this; // its values and flags
    copy->m_look = m_look;
    copy->m_objectSet = m_objectSet;
    copy->m_kindSet = m_kindSet;
    // The constructor read the object's name anew; the copy keeps the one this row started with.
    copy->m_name = m_name;
    return copy;
}

void ObjListRow::setData(int role, const QVariant &value)
{
    // Flagged before the base call, which notifies the list's model: a handler calling object()
    // meanwhile gets the new value.
    if (role == ObjListRows::ObjectRole)
        m_objectSet = true;
    else if (role == ObjListRows::KindRole)
        m_kindSet = true;
    QListWidgetItem::setData(role, value);
}

QGraphicsItem *ObjListRow::object() const
{
    if (!m_objectSet)
        return m_object;
    // After an invalid value was set, data() falls back to m_object; a valid one that cannot
    // convert gives null.
    const QVariant v = data(ObjListRows::ObjectRole);
    return v.isValid() && v.canConvert<QGraphicsItem *>() ? v.value<QGraphicsItem *>() : nullptr;
}

int ObjListRow::kind() const
{
    return m_kindSet ? data(ObjListRows::KindRole).toInt() : m_kind;
}

const QBrush &ObjListRow::lookBrush(bool selected, int role)
{
    static const QBrush selectedBackground(QColor(21, 140, 197));
    static const QBrush selectedForeground(Qt::white);
    static const QBrush plainBackground(Qt::white);
    static const QBrush plainForeground(Qt::black);
    if (role == Qt::BackgroundRole)
        return selected ? selectedBackground : plainBackground;
    return selected ? selectedForeground : plainForeground;
}

bool ObjListRow::setLook(Look look)
{
    if (m_look == look)
        return false;
    m_look = look;
    return true;
}

QVariant ObjListRow::data(int role) const
{
    if (m_look != Look::Unset && (role == Qt::BackgroundRole || role == Qt::ForegroundRole))
        return lookBrush(m_look == Look::Selected, role);
    const QVariant set = QListWidgetItem::data(role);
    if (set.isValid())
        return set;
    switch (role) {
    case ObjListRows::ObjectRole: return QVariant::fromValue(m_object);
    case ObjListRows::KindRole: return m_kind;
    case ObjListRows::SourceRole: return m_source;
    case ObjListRows::NameRole: return m_name.isEmpty() ? QVariant() : QVariant(m_name);
    case Qt::SizeHintRole: return QSize(100, 28);
    default: return set;
    }
}

QListWidgetItem *ObjListRows::makeRow(QGraphicsItem *item, int kind, int source)
{
    // Made without a list, so the caller owns the row until a list takes it.
    return new ObjListRow(item, kind, source);
}
