#include "ConfigSettings.h"

#include <QSettings>

ConfigSettings::ConfigSettings(const QString &path, QObject *parent)
    : QObject(parent)
    , m_settings(new QSettings(path, QSettings::IniFormat, this))
{
}

bool ConfigSettings::hasKey(const QString &keyPath) const
{
    return m_settings->contains(keyPath);
}

bool ConfigSettings::hasKey(const QString &group, const QString &key) const
{
    m_settings->beginGroup(group);
    const bool found = m_settings->contains(key);
    m_settings->endGroup();
    return found;
}

QVariant ConfigSettings::Get(const QString &group, const QString &key) const
{
    m_settings->beginGroup(group);
    const QVariant value = m_settings->value(key);
    m_settings->endGroup();
    return value;
}

void ConfigSettings::Set(const QString &group, const QString &key, const QVariant &value)
{
    m_settings->beginGroup(group);
    m_settings->setValue(key, value);
    m_settings->endGroup();
}

void ConfigSettings::sync()
{
    m_settings->sync();
}

QSettings::Status ConfigSettings::status() const
{
    return m_settings->status();
}

QString ConfigSettings::fileName() const
{
    return m_settings->fileName();
}

QStringList ConfigSettings::getKeysInGroup(const QString &group) const
{
    m_settings->beginGroup(group);
    const QStringList keys = m_settings->allKeys();
    m_settings->endGroup();
    return keys;
}

void ConfigSettings::removeGroup(const QString &name)
{
    m_settings->remove(name);
}
