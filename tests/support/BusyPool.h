#pragma once

#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>

// Sets the global pool to threads threads and keeps all but free of them busy until it goes out of
// scope: work run on the pool then finds no thread to hand more work to, as on a one-core machine,
// and a task that waited for queued pool work would wait until this lets go (not for ever).
class BusyPool
{
public:
    BusyPool(int threads, int free)
        : m_pool(QThreadPool::globalInstance()), m_saved(m_pool->maxThreadCount()), m_busy(std::max(0, threads - free))
    {
        m_pool->setMaxThreadCount(threads);
        for (int k = 0; k < m_busy; ++k)
            m_pool->start([this] {
                m_started.release();
                m_letGo.acquire();
            });
        m_started.acquire(m_busy);
    }
    ~BusyPool()
    {
        m_letGo.release(m_busy);
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_saved);
    }
    BusyPool(const BusyPool &) = delete;
    BusyPool &operator=(const BusyPool &) = delete;

private:
    QThreadPool *m_pool;
    int m_saved;
    int m_busy;
    QSemaphore m_started;
    QSemaphore m_letGo;
};
