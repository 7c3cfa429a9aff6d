/*
 * Writes library trees on one background thread: save() keeps the newest tree for each path,
 * writeLatest() takes and writes it there, and deliver() reports the outcome through finished() in
 * the saver's own thread.
 */
#include "GeneralWidget/MaterialDepot/MaterialLibrarySaver.h"

#include <QCoreApplication>
#include <QMutexLocker>

MaterialLibrarySaver *MaterialLibrarySaver::instance()
{
    static QPointer<MaterialLibrarySaver> saver;
    if (!saver)
        saver = new MaterialLibrarySaver(QCoreApplication::instance());
    return saver;
}

MaterialLibrarySaver::MaterialLibrarySaver(QObject *parent)
    : QObject(parent)
{
    m_writer.setMaxThreadCount(1);
    m_writer.setExpiryTimeout(-1);
}

void MaterialLibrarySaver::save(const QString &path, const MaterialLibrary::Tree &tree, QObject *requester)
{
    {
        QMutexLocker lock(&m_mutex);
        // Replaces a snapshot still waiting, so three quick saves of one path may need a single
        // write. It must be stored before the task starts, or the task could find nothing.
        m_latest.insert(path, Pending{tree, requester});
    }
    m_writer.start([this, path] { writeLatest(path); });
}

void MaterialLibrarySaver::writeLatest(const QString &path)
{
    Pending job;
    {
        QMutexLocker lock(&m_mutex);
        auto it = m_latest.find(path);
        if (it == m_latest.end())
            return; // a newer snapshot of this file was already written by an earlier task
        job = std::move(it.value());
        m_latest.erase(it);
    }
    Result result{job.requester, path, false, {}, {}};
    result.ok = MaterialLibrary::write(path, job.tree, &result.error);
    if (result.ok)
        result.tree = std::move(job.tree);
    {
        QMutexLocker lock(&m_mutex);
        m_results.append(result);
    }
    QMetaObject::invokeMethod(this, &MaterialLibrarySaver::deliver, Qt::QueuedConnection);
}

void MaterialLibrarySaver::deliver()
{
    QList<Result> results;
    {
        QMutexLocker lock(&m_mutex);
        results.swap(m_results);
    }
    for (const Result &r : std::as_const(results))
        emit finished(r.requester, r.path, r.ok, r.error, r.tree);
}

void MaterialLibrarySaver::waitForIdle()
{
    m_writer.waitForDone();
    // The queued deliver() calls need the event loop, so results are handed out directly; those
    // calls then find an empty list.
    deliver();
}
