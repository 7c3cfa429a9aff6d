#pragma once

#include "CommonPropertyBar/ObjListRow.h"

#include <QGraphicsItem>
#include <QListWidgetItem>
#include <QMetaType>
#include <QVariant>


// Data of one object-list row. A row stands for one top-level scene object (or one member of the
// temporary group that holds a multiple selection).
namespace ObjListRows {
constexpr int ObjectRole = Qt::UserRole;      // QGraphicsItem*
constexpr int KindRole = Qt::UserRole + 1;    // kind of the object's record when the row was made
constexpr int NameRole = Qt::UserRole + 2;    // the object's name (Gravcore::itemName), set by renaming
constexpr int SourceRole = Qt::UserRole + 3;  // 0 blue, 1 red, 2 red and blue

constexpr int kGroupKind = 18;
constexpr int kDelayKind = 15;

inline QGraphicsItem *objectOf(const QListWidgetItem *row)
{
    if (!row)
        return nullptr;
    if (row->type() == ObjListRow::Type)
        return static_cast<const ObjListRow *>(row)->object();
    const QVariant v = row->data(ObjectRole);
    if (!v.isValid())
        return nullptr;
    if (v.canConvert<QGraphicsItem *>())
        return v.value<QGraphicsItem *>();
    return nullptr;
}

inline int kindOf(const QListWidgetItem *row)
{
    if (!row)
        return 0;
    if (row->type() == ObjListRow::Type)
        return static_cast<const ObjListRow *>(row)->kind();
    return row->data(KindRole).toInt();
}

inline int sourceOf(const QListWidgetItem *row)
{
    return row ? row->data(SourceRole).toInt() : 0;
}

// A row with an empty text and the four roles every new row carries.
QListWidgetItem *makeRow(QGraphicsItem *item, int kind, int source);

// "$DL=" digit for a row source or light value: 1 shows the blue pointer, 0 the red one.
inline QByteArray lightCommand(int source)
{
    return source == 0 ? QByteArrayLiteral("$DL=1\n") : QByteArrayLiteral("$DL=0\n");
}
} // namespace ObjListRows
