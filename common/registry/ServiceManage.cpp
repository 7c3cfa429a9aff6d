/*
 * Keeps one process-wide list of object pointers under names, searched from the front. Registering
 * does not check for duplicates, so a name used twice yields its oldest entry until that is
 * deleted. Removing an entry does not destroy the object.
 */
#include "ServiceManage.h"

QString mode = QStringLiteral("平面标刻");
QList<QGraphicsItem *> LastObjList;

namespace {
QList<Serviceinfo> &serviceList()
{
    // Built on first use, so registering works even while other globals are still being
    // initialised.
    static QList<Serviceinfo> service_info;
    return service_info;
}

qsizetype indexOf(const QString &name)
{
    const QList<Serviceinfo> &list = serviceList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).name == name)
            return i;
    }
    return -1;
}
} // namespace

void ServiceManage::Register(void *object, QString name)
{
    serviceList().append(Serviceinfo{object, std::move(name)});
}

void *ServiceManage::Get(QString name)
{
    const qsizetype i = indexOf(name);
    // The type is lost here: the caller must cast to the pointer type that was registered.
    return i < 0 ? nullptr : serviceList().at(i).object;
}

bool ServiceManage::Delete(QString name)
{
    const qsizetype i = indexOf(name);
    if (i < 0)
        return false;
    serviceList().removeAt(i);
    return true;
}

bool ServiceManage::Delete(const QString &name, const void *object)
{
    QList<Serviceinfo> &list = serviceList();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Matching the object too lets it withdraw its own entry when another shares the name.
        if (list.at(i).object == object && list.at(i).name == name) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

QStringList ServiceManage::Names()
{
    QStringList names;
    for (const Serviceinfo &entry : serviceList())
        names.append(entry.name);
    return names;
}
