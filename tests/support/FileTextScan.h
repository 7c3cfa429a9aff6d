#pragma once

#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QString>

// Whether any file below folder (hidden ones too) holds text: a secret left in the clear.
inline bool anyFileHolds(const QString &folder, const QByteArray &text)
{
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(text))
            return true;
    }
    return false;
}
