#include "services/PoolWork.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <mutex>

namespace {

// The helpers inside work, and whether the caller has closed it: a helper that starts after the
// caller finished the work (a thread woken late on a busy machine) leaves at once, and the caller
// waits only for those inside. Shared, as a late helper may still look at it after alongside
// returned; work is only called by a helper inside.
struct Helpers
{
    static constexpr int kClosed = 1 << 30;
    std::atomic<int> inside{0};
    std::mutex failedMutex;
    std::exception_ptr failed; // the first exception a helper's work threw

    // Closes the work to helpers not yet inside and waits for those inside to leave.
    void closeAndJoin()
    {
        inside.fetch_or(kClosed, std::memory_order_acq_rel);
        for (int now = inside.load(std::memory_order_acquire); now != kClosed;
             now = inside.load(std::memory_order_acquire))
            inside.wait(now, std::memory_order_acquire);
    }
};

// Joins the helpers however the caller's own run of work ends, also by an exception: they use
// work and the caller's frame until they leave.
class JoinOnExit
{
public:
    explicit JoinOnExit(Helpers &helpers) : m_helpers(helpers) {}
    ~JoinOnExit() { m_helpers.closeAndJoin(); }
    JoinOnExit(const JoinOnExit &) = delete;
    JoinOnExit &operator=(const JoinOnExit &) = delete;

private:
    Helpers &m_helpers;
};

} // namespace

void PoolWork::alongside(qsizetype helpers, const std::function<void()> &work)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const auto state = std::make_shared<Helpers>();
    {
        const JoinOnExit join(*state);
        for (qsizetype k = 0; k < helpers; ++k) {
            // tryStart only takes a thread that is free now: this never waits for queued work, so it
            // is safe inside a pool task too.
            const bool started = pool->tryStart([&work, state] {
                if (!(state->inside.fetch_add(1, std::memory_order_acq_rel) & Helpers::kClosed)) {
                    // An exception must not leave a pool thread: the caller rethrows it.
                    try {
                        work();
                    } catch (...) {
                        const std::lock_guard<std::mutex> lock(state->failedMutex);
                        if (!state->failed)
                            state->failed = std::current_exception();
                    }
                }
                // The last one out after the close wakes the caller, also one that only looked.
                if (state->inside.fetch_sub(1, std::memory_order_acq_rel) == (Helpers::kClosed | 1))
                    state->inside.notify_all();
            });
            if (!started)
                break;
        }
        work();
    }
    if (state->failed)
        std::rethrow_exception(state->failed);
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
