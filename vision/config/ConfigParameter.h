#pragma once

#include <QList>
#include <QObject>
#include <QString>

class ConfigSettings;

// Prepares the vision configuration folders and files under the application-local data folder,
// opens the vision settings for the library (registered as "ConfigSettings"), and exports or
// imports the three configuration files as one file.
class ConfigParameter : public QObject
{
    Q_OBJECT
public:
    explicit ConfigParameter(QObject *parent = nullptr);
    ~ConfigParameter() override;

    bool CreateCorrectionDirFile();
    void InitConfiger();
    // The int argument has no effect.
    bool Save(int, const QString &path);
    // Checks the whole export before any file is replaced; only the listed files are written.
    bool Load(const QString &path);

    const QList<QString> &fileList() const { return m_fileList; }
    ConfigSettings *settings() const { return m_settings; }

private:
    QList<QString> m_fileList;
    ConfigSettings *m_settings = nullptr;
};
