#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;
class QWidget;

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

    enum class Refusal { None, Running, FolderNotWritable };

    // True when this process is the running program now; false when another one holds the folder
    // or the folder cannot be written (refusal() says which). A lock that no program answers for
    // on the local socket is taken over: one left by a program that died, an empty or damaged one,
    // one written on another host. A lock still held by a live program on this host is never taken.
    bool claim();
    Refusal refusal() const { return m_refusal; }
    // Why this start stops, for the operator: the running program, or the folder that cannot be written.
    QString refusalText() const;
    // Asks the running program to show its window; true when it answered within the time.
    bool handOver(int timeoutMs = 3000) const;
    QString serverName() const { return m_serverName; }
    // What a later start says when the running program does not answer.
    static QString runningText();
    // Brings the program forward for a later start: the main window restored and raised, the
    // program's other open windows above it, and the one the operator worked in last (a modal
    // dialog first) active.
    void bringForward(QWidget *mainWindow);

signals:
    // A later start asked for the window.
    void showRequested();

private:
    void answer();
    bool takeLock();
    bool someoneAnswers() const;

    QString m_folder;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer *m_server = nullptr;
    Refusal m_refusal = Refusal::None;
    QPointer<QWidget> m_lastActive;
};
