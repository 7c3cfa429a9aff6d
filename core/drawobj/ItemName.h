#pragma once

#include <QString>

class QGraphicsItem;
class QObject;
class QXmlStreamAttributes;
class QXmlStreamWriter;

// The name an operator gives an object in the object list. It is kept on the object itself, so
// that undo, redo and rebuilt list rows find it again, and it is saved in the object's element as
// the attribute "name" (left out when empty, so files without names read as before).
namespace ItemName {
// The name of a shape or group; empty for any other item.
QString of(const QGraphicsItem *item);
// Names are cut to 1,024 UTF-16 units, never inside a character; true when this one was.
bool set(QGraphicsItem *item, const QString &name);
void write(QXmlStreamWriter *xml, const QObject *object);
void read(QObject *object, const QXmlStreamAttributes &attributes);
} // namespace ItemName
