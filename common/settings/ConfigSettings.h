#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <QVariant>

// Thin wrapper over one INI file: values addressed by group and key. Adds no defaults or caching;
// callers test hasKey, write their default with Set, and call sync after writing.
class ConfigSettings : public QObject
{
    Q_OBJECT
public:
    explicit ConfigSettings(const QString &path, QObject *parent = nullptr);

    bool hasKey(const QString &keyPath) const;
    bool hasKey(const QString &group, const QString &key) const;
    QVariant Get(const QString &group, const QString &key) const;
    void Set(const QString &group, const QString &key, const QVariant &value);
    void sync();
    // Outcome of the last sync (or of reading the file): callers that must know a value reached
    // the disk check it after sync.
    QSettings::Status status() const;
    QString fileName() const;
    QStringList getKeysInGroup(const QString &group) const;
    void removeGroup(const QString &name);

private:
    QSettings *m_settings;
};
