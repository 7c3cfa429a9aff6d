#pragma once

#include <QHostAddress>
#include <QMetaType>
#include <QString>

// Identity of one board, as its discovery and device-information replies report it.
struct dev_info
{
    QString id;
    QString model = QStringLiteral("未连接");
    QHostAddress ip;
    QString mac;
    QString sn;
    QString hwVer;
    QString swVer;
    QString kernel;
    QString firmware;
    QString wifi;
    QString devModel;
};

Q_DECLARE_METATYPE(dev_info)
