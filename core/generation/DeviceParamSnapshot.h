#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

// The device values a generation reads, copied on the GUI thread together with its request, so
// that a parameter dump landing during the job changes nothing under the worker. The copies are
// implicitly shared: taking one costs three reference counts, and the GUI thread's next write
// detaches from them.
struct DeviceParamSnapshot
{
    QMap<QString, QVariant> devParam; // the board's "$..." values
    QMap<int, double> source1PM;      // power mapping of the light sources other than 0
    QMap<int, double> source2PM;      // power mapping of light source 0

    // The library's current values; only on the thread that writes them (the GUI thread).
    static DeviceParamSnapshot current();

    QVariant value(const QString &key) const { return devParam.value(key); }
};
