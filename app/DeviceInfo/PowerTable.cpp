/*
 * Turns a light's requested power into the ratio its table holds and moves that table between the
 * device map and command text. Points sit at steps of 10, so a point index i from 0 to 10 means
 * power i * 10, and reading and writing share deviceKey for the names. Both lookups clamp at the
 * ends and interpolate between neighbours.
 */
#include "DeviceInfo/PowerTable.h"

#include <QDebug>

#include <cmath>

#define PT_LOG QMessageLogger("DeviceInfo.cpp/PowerTable.cpp", __LINE__, Q_FUNC_INFO)

namespace PowerTable {

QList<int> powerKeys()
{
    QList<int> keys;
    for (int i = 0; i <= 10; ++i)
        keys << i * 10;
    return keys;
}

QString deviceKey(LightType light, int point)
{
    // Red point 3 gives "$PM03"; blue point 3 is shifted by 20 and gives "$PM23".
    return QStringLiteral("$PM%1").arg(point + (light == RedLight ? 0 : 20), 2, 10, QLatin1Char('0'));
}

QString groupName(LightType light)
{
    return light == RedLight ? QStringLiteral("RedLight") : QStringLiteral("BlueLight");
}

Table identity()
{
    Table t;
    for (int k : powerKeys())
        t.insert(k, double(k));
    return t;
}

double linearInterpolation(const Table &table, int power)
{
    if (table.isEmpty()) {
        PT_LOG.debug() << "empty power table: power" << power << "kept";
        return power;
    }
    if (power <= table.firstKey())
        return table.first();
    if (power >= table.lastKey())
        return table.last();
    // Past the two end checks upperBound finds a point, and that point has one before it. With 30
    // at 27 and 40 at 38, power 33 gives 27 + 11 * 3 / 10 = 30.3.
    auto upper = table.upperBound(power);
    auto lower = std::prev(upper);
    PT_LOG.debug() << "lower" << lower.key() << lower.value() << "upper" << upper.key() << upper.value();
    return lower.value() + (upper.value() - lower.value()) * double(power - lower.key()) / double(upper.key() - lower.key());
}

int originalPower(const Table &table, double power)
{
    PT_LOG.debug() << "传入的功率" << power;
    if (table.isEmpty()) {
        PT_LOG.debug() << "empty power table: power" << power << "kept";
        return int(std::lround(power));
    }
    // A non-finite power takes the first point, which also keeps it out of the int conversion
    // below.
    if (!std::isfinite(power) || power <= table.firstKey())
        return int(table.first());
    if (power >= table.lastKey())
        return int(table.last());
    auto upper = table.upperBound(int(power));
    auto lower = std::prev(upper);
    const double v = lower.value() + (upper.value() - lower.value()) * (power - lower.key()) / double(upper.key() - lower.key());
    return int(v + (v < 0 ? -0.5 : 0.5));
}

int readFromDevice(const QMap<QString, QVariant> &deviceParams, LightType light, Table &table)
{
    int read = 0;
    for (int i = 0; i <= 10; ++i) {
        const QString key = deviceKey(light, i);
        const auto it = deviceParams.constFind(key);
        bool ok = false;
        const double v = it == deviceParams.cend() ? 0.0 : it->toString().trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) {
            PT_LOG.warning() << "映射表参数缺失：" << key;
            continue;
        }
        table[i * 10] = v;
        ++read;
    }
    return read;
}

QStringList commandLines(const Table &table, LightType light)
{
    QStringList lines;
    for (int i = 0; i <= 10; ++i)
        lines << deviceKey(light, i) + QLatin1Char('=') + QString::number(table.value(i * 10), 'g', 6) + QLatin1Char('\n');
    return lines;
}

} // namespace PowerTable
