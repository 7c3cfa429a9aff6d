#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

// One running program per data folder: two would share its settings and logs and both reach for
// the board. The first start holds a lock file in the folder and listens on a local socket that
// only this user can reach; a later start finds the lock taken and asks the running program to
// come to the front instead of starting a second window.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &dataFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the running program now (a lock left by a program that died is
    // taken over); false when another one holds the folder.
    bool claim();
    // Asks the running program to show its window; true when it answered within the time.
    bool handOver(int timeoutMs = 3000) const;
    QString serverName() const { return m_serverName; }
    // What a later start says when the running program does not answer.
    static QString runningText();

signals:
    // A later start asked for the window.
    void showRequested();

private:
    void answer();

    QString m_folder;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
};
