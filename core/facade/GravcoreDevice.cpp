#include "Gravcore.h"

#include "drawscene/DrawScene.h"
#include "drawview/SlicedWork.h"
#include "facade/GravcorePrivate.h"
#include "services/CommonApi.h"

#include <QDebug>

#include <cmath>
#include <limits>
#include <utility>

namespace {
const char *kSource = "core.cpp/Gravcore.cpp";

// Board values as the device link delivers them: a number that is not finite or does not fit the
// 32-bit fields it is read into is dropped, so no reader converts it; a "$130" (the field, mm) below
// 1 is dropped (the default field applies) and one above 1000 is held to 1000.
QMap<QString, QVariant> usableDeviceParams(const QMap<QString, QVariant> &params)
{
    QMap<QString, QVariant> usable;
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        bool numeric = false;
        const double v = it.value().toString().trimmed().toDouble(&numeric);
        if (numeric && !(std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<qint32>::max()))) {
            qWarning() << kSource << "setGlobaDevParam: dropped" << it.key() << "=" << it.value().toString()
                       << "(not a usable number)";
            continue;
        }
        if (numeric && it.key() == QLatin1String("$130") && (v < 1 || v > 1000)) {
            qWarning() << kSource << "setGlobaDevParam: field size" << v << "mm"
                       << (v < 1 ? "dropped" : "held to 1000 mm");
            if (v > 1000)
                usable.insert(it.key(), 1000.0);
            continue;
        }
        usable.insert(it.key(), it.value());
    }
    return usable;
}
} // namespace

void Gravcore::setGlobaDevParam(const QMap<QString, QVariant> &values)
{
    const QMap<QString, QVariant> params = usableDeviceParams(values);
    d->devParam = params;
    // Written at once: a running job reads the copy it took with its request.
    CommonApi::GlobaDevParam = params;
    // Held to 1..1000 mm already; an unknown or unusable field is the default 110 mm.
    const double field = params.value(QStringLiteral("$130")).toDouble();
    setSceneSize(field >= 1 ? int(field) : 110);
}

QList<int> Gravcore::getLaserSources() const
{
    if (d->devParam.isEmpty())
        return {1, 0};
    const int mask = d->devParam.value(QStringLiteral("$LATY")).toInt();
    static const int bits[][2] = {{0x1, 1}, {0x100, 0}, {0x2, 2}, {0x200, 3}, {0x4, 4}, {0x400, 5}, {0x800, 7}};
    QList<int> codes;
    for (const auto &bit : bits) {
        if (mask & bit[0])
            codes.append(bit[1]);
    }
    return codes;
}

void Gravcore::setSource1PM(QMap<int, double> table)
{
    if (table.size() <= 10)
        return;
    CommonApi::GlobalSource1PM = table; // jobs read their own copies, as for setGlobaDevParam
}

void Gravcore::setSource2PM(QMap<int, double> table)
{
    if (table.size() <= 10)
        return;
    CommonApi::GlobalSource2PM = table;
}

void Gravcore::setLayerColor(QList<QColor> colors)
{
    d->writeLibraryValues([this, colors] {
        CommonApi::GlobalItemColor = colors;
        if (d->scene)
            d->scene->update();
    });
}

void Gravcore::setDateTimeMaps(QMap<QString, QVariant> year, QMap<QString, QVariant> month,
                               QMap<QString, QVariant> day, QMap<QString, QVariant> weekday,
                               QMap<QString, QVariant> hour, QMap<QString, QVariant> minute,
                               QMap<QString, QVariant> second)
{
    d->writeLibraryValues([=] {
        CommonApi::GlobalyearMap = year;
        CommonApi::GlobalmonMap = month;
        CommonApi::GlobaldayMap = day;
        CommonApi::GlobalweekMap = weekday;
        CommonApi::GlobalhourMap = hour;
        CommonApi::GlobalminMap = minute;
        CommonApi::GlobalsecMap = second;
    });
}

void Gravcore::setFontsRootPath(const QString &path)
{
    d->writeLibraryValues([path] { CommonApi::GlobalFontsRootPath = path; });
}

void Gravcore::setSHXSmallFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalSHX1Path = paths; });
}

void Gravcore::setSHXBigFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalSHX2Path = paths; });
}

void Gravcore::setTTFFonts(QList<QString> paths)
{
    d->writeLibraryValues([paths] { CommonApi::GlobalTTFPath = paths; });
}

void GravcorePrivate::writeLibraryValues(std::function<void()> write)
{
    // A refill still going reads them too (the field's size, say): it finishes with those it began with.
    if (refillWork)
        refillWork->settle();
    if (libraryValuesInUse())
        deferredWrites.append(std::move(write));
    else
        write();
}

void GravcorePrivate::flushLibraryValues()
{
    if (libraryValuesInUse())
        return;
    const QList<std::function<void()>> writes = std::exchange(deferredWrites, {});
    for (const auto &write : writes)
        write();
}
