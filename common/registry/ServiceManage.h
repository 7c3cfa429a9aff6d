#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Process-wide directory of named objects. Each deliverable links its own copy (hidden symbols),
// so a name registered in one deliverable is never seen by another. Not thread-safe: GUI thread only.
namespace ServiceManage {

void Register(void *object, QString name);
// First entry registered under the name (exact, case-sensitive), or null.
void *Get(QString name);
// Removes the first entry of that name; false when there is none.
bool Delete(QString name);
// Removes the entry of that name that holds the object, wherever it stands: an owner takes back
// its own entry without dropping another owner's of the same name. False when there is none.
bool Delete(const QString &name, const void *object);
// Every registered name, in order of registration (a name registered twice appears twice).
QStringList Names();

} // namespace ServiceManage

struct Serviceinfo
{
    void *object = nullptr;
    QString name;
};

class QGraphicsItem;

// Application-wide values that live beside the registry.
extern QString mode;                       // current marking mode
extern QList<QGraphicsItem *> LastObjList; // the object list's items
