#include "services/PoolWork.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

void PoolWork::alongside(qsizetype helpers, const std::function<void()> &work)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // The helpers still running; each holds the count too, as the last one wakes this thread
    // after the count is down.
    const auto busy = std::make_shared<std::atomic<int>>(0);
    for (qsizetype k = 0; k < helpers; ++k) {
        busy->fetch_add(1);
        const bool started = pool->tryStart([&work, busy] {
            work();
            if (busy->fetch_sub(1, std::memory_order_acq_rel) == 1)
                busy->notify_all();
        });
        if (!started) {
            busy->fetch_sub(1);
            break;
        }
    }
    work();
    for (int left = busy->load(std::memory_order_acquire); left != 0; left = busy->load(std::memory_order_acquire))
        busy->wait(left, std::memory_order_acquire);
}

qsizetype PoolWork::helpersFor(qsizetype n, qsizetype chunk)
{
    const qsizetype threads = QThreadPool::globalInstance()->maxThreadCount();
    return std::max<qsizetype>(0, std::min(threads - 1, (n + chunk - 1) / chunk - 1));
}

void PoolWork::forChunks(qsizetype count, qsizetype chunk, const std::function<void(qsizetype, qsizetype)> &fn)
{
    std::atomic<qsizetype> next{0};
    alongside(helpersFor(count, chunk), [&] {
        for (qsizetype from = next.fetch_add(chunk); from < count; from = next.fetch_add(chunk))
            fn(from, std::min(from + chunk, count));
    });
}
