#pragma once

#include "GeneralWidget/MaterialDepot/MaterialLibrary.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

// Writes library files off the GUI thread. The caller hands over a snapshot of the tree; one writer
// runs the saves in the order they were asked for, and a save still waiting is replaced by a newer
// snapshot of the same file (only the latest state is worth writing). Results come back on the
// thread the saver lives in, through finished(), with the tree that was written.
class MaterialLibrarySaver : public QObject
{
    Q_OBJECT
public:
    // The one saver of the process, so that windows on the same file write in order.
    static MaterialLibrarySaver *instance();

    void save(const QString &path, const MaterialLibrary::Tree &tree, QObject *requester);
    // Blocks until every save asked for so far is written, then delivers their results.
    void waitForIdle();

signals:
    void finished(QObject *requester, const QString &path, bool ok, const QString &error,
                  const MaterialLibrary::Tree &written);

private:
    explicit MaterialLibrarySaver(QObject *parent);
    void writeLatest(const QString &path);
    void deliver();

    struct Pending
    {
        MaterialLibrary::Tree tree;
        QPointer<QObject> requester;
    };
    struct Result
    {
        QPointer<QObject> requester;
        QString path;
        bool ok = false;
        QString error;
        MaterialLibrary::Tree tree;
    };

    QThreadPool m_writer;
    QMutex m_mutex;
    QHash<QString, Pending> m_latest; // per file, the snapshot no writer has taken yet
    QList<Result> m_results;
};
