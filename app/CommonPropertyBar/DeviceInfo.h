#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

// One board of the connection panel's device list, kept as the device combo's item data.
struct DeviceInfo
{
    QString name;     // model text of the discovery reply
    QHostAddress ip;  // address the reply came from
    QString mac;      // as reported, with its colons
};

Q_DECLARE_METATYPE(DeviceInfo)
