#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

// The core library keeps its own INI wrapper under its own namespace: the application has another
// class of that name, and one program holding both must fail to build, not mix their layouts.
namespace gravcore {

// The core library's INI wrapper: entries are addressed as "/group/key" and every change is written
// to disk before the call returns. Not a QObject; one thread at a time.
class ConfigSettings
{
public:
    // File in "config/" under the application-data folder.
    explicit ConfigSettings(const QString &fileName);
    ConfigSettings(const QString &folder, const QString &fileName);
    virtual ~ConfigSettings();

    void Set(const QString &group, const QString &key, const QVariant &value);
    QVariant Get(const QString &group, const QString &key) const;
    QVariant Get(const QString &group, const QString &key, const QVariant &defaultValue) const;
    void Remove(const QString &group, const QString &key);
    void Remove(const QString &key);
    bool hasKey(const QString &key) const;

    QString filePath() const { return m_path; }

private:
    static QString entry(const QString &group, const QString &key);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace gravcore

using gravcore::ConfigSettings;
