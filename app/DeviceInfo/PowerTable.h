#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

// A light's power table: power in percent at 0, 10, .. 100 to the actual ratio in percent,
// linear in between. Red light lives under "$PM00".."$PM10", blue under "$PM20".."$PM30".
namespace PowerTable {

using Table = QMap<int, double>;

enum LightType { RedLight = 0, BlueLight = 1 };

QList<int> powerKeys();
QString deviceKey(LightType light, int point);  // "$PM00".."$PM10" / "$PM20".."$PM30"
QString groupName(LightType light);             // "RedLight" / "BlueLight"
Table identity();

// The ratio at an integer power; clamped to the end points. An empty table maps a power to itself.
double linearInterpolation(const Table &table, int power);
// The ratio of a real power, rounded half away from zero; ends truncated toward zero. An empty
// table maps a power to itself.
int originalPower(const Table &table, double power);

// Points of the light from the device map; a missing or non-numeric key leaves its point as it
// was (logged). Returns the number of points read.
int readFromDevice(const QMap<QString, QVariant> &deviceParams, LightType light, Table &table);
// "$PMnn=value\n" lines, value with up to 6 significant digits.
QStringList commandLines(const Table &table, LightType light);

} // namespace PowerTable
