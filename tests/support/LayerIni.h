#pragma once

#include "TestEnvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QVariantMap>

// Writes a layer file through Python's configparser (tests/support/layer_ini.py), so the reader under
// test never reads what its own INI code wrote. Values are written as given; false when Python failed.
inline bool writeLayerIni(const QString &path, const QVariantMap &values)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {TestEnvironment::sourcePath(QStringLiteral("support/layer_ini.py")), path,
             QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact))});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline bool havePython()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3"));
}
