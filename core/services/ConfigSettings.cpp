#include "ConfigSettings.h"

#include <QSettings>
#include <QStandardPaths>

namespace gravcore {

ConfigSettings::ConfigSettings(const QString &fileName)
    : ConfigSettings(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                         + QStringLiteral("/config"),
                     fileName)
{
}

ConfigSettings::ConfigSettings(const QString &folder, const QString &fileName)
    : m_path(folder + QLatin1Char('/') + fileName)
    , m_settings(std::make_unique<QSettings>(m_path, QSettings::IniFormat))
{
}

ConfigSettings::~ConfigSettings() = default;

QString ConfigSettings::entry(const QString &group, const QString &key)
{
    return QStringLiteral("/%1/%2").arg(group, key);
}

void ConfigSettings::Set(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->setValue(entry(group, key), value);
    m_settings->sync();
}

QVariant ConfigSettings::Get(const QString &group, const QString &key) const
{
    return m_settings->value(entry(group, key));
}

QVariant ConfigSettings::Get(const QString &group, const QString &key, const QVariant &defaultValue) const
{
    return m_settings->value(entry(group, key), defaultValue);
}

void ConfigSettings::Remove(const QString &group, const QString &key)
{
    m_settings->remove(entry(group, key));
    m_settings->sync();
}

void ConfigSettings::Remove(const QString &key)
{
    m_settings->remove(key);
    m_settings->sync();
}

bool ConfigSettings::hasKey(const QString &key) const
{
    return m_settings->contains(key);
}

} // namespace gravcore
