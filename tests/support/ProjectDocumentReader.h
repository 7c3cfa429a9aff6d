#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>

// The ".prj" entry of a ".pty" container, read by the byte layout rather than by the library:
// big-endian entry count, then per entry name length, UTF-8 name, data length and data. Empty when
// the file cannot be read or holds no document.
inline QByteArray documentIn(const QString &containerPath)
{
    QFile f(containerPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&f);
    qint32 count = 0;
    in >> count;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 n = 0;
        in >> n;
        QByteArray name(qMax(0, n), Qt::Uninitialized);
        in.readRawData(name.data(), int(name.size()));
        qint32 len = 0;
        in >> len;
        QByteArray data(qMax(0, len), Qt::Uninitialized);
        in.readRawData(data.data(), int(data.size()));
        if (name.endsWith(".prj"))
            return data;
    }
    return {};
}
