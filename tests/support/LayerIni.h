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

// Every group of an INI file as read by Python's configparser (keys keep their case, values their
// text), group name -> object; empty when Python failed.
inline QJsonObject readIniSections(const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import configparser,json,sys\n"
                            "c=configparser.ConfigParser(interpolation=None)\n"
                            "c.optionxform=str\n"
                            "c.read(sys.argv[1],encoding='utf-8')\n"
                            "print(json.dumps({s:dict(c[s]) for s in c.sections()}))"),
             path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Group "Parameter" of an INI file as read by Python's configparser; empty when Python failed or
// the group is missing.
inline QJsonObject readLayerIni(const QString &path)
{
    return readIniSections(path).value(QStringLiteral("Parameter")).toObject();
}

inline bool havePython()
{
    return QFile::exists(QStringLiteral("/usr/bin/python3"));
}
