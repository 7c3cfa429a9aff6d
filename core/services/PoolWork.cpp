#include "services/PoolWork.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <memory>

void PoolWork::alongside(qsizetype helpers, const std::function<void()> &work)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    // The helpers inside work, and whether this thread has closed it: a helper that starts after
    // this thread finished the work (a thread woken late on a busy machine) leaves at once, and
    // this thread waits only for those inside. The state is shared, as a late helper may still
    // look at it after this call returned; work is only called by a helper inside.
    constexpr int kClosed = 1 << 30;
    const auto inside = std::make_shared<std::atomic<int>>(0);
    for (qsizetype k = 0; k < helpers; ++k) {
        const bool started = pool->tryStart([&work, inside] {
            if (!(inside->fetch_add(1, std::memory_order_acq_rel) & kClosed))
                work();
            // The last one out after the close wakes this thread, also one that only looked.
            if (inside->fetch_sub(1, std::memory_order_acq_rel) == (kClosed | 1))
                inside->notify_all();
        });
        if (!started)
            break;
    }
    work();
    inside->fetch_or(kClosed, std::memory_order_acq_rel);
    for (int now = inside->load(std::memory_order_acquire); now != kClosed; now = inside->load(std::memory_order_acquire))
        inside->wait(now, std::memory_order_acquire);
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
