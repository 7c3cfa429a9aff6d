#include "MatchWorkers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include <opencv2/core.hpp>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace {

void relax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// How long an idle worker spins, during a session, before it sleeps until the next run: longer than
// the gaps between a match's stages, short enough that a long serial part frees the cores.
constexpr std::chrono::microseconds kSpin {2000};

struct Job
{
    void (*call)(const void *, int) = nullptr;
    const void *body = nullptr;
    int count = 0;
    int workers = 0; // workers that may join, the calling thread aside
    std::atomic<int> next {0};
    std::atomic<int> done {0};
    std::mutex errorMutex;
    std::exception_ptr error;

    // Items taken until none is left; each counted as done once it has run.
    void work()
    {
        for (int i = next.fetch_add(1, std::memory_order_relaxed); i < count;
             i = next.fetch_add(1, std::memory_order_relaxed)) {
            try {
                call(body, i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(errorMutex);
                if (!error)
                    error = std::current_exception();
            }
            done.fetch_add(1, std::memory_order_release);
        }
    }
};

// Waits with a pause, and after a while lets other threads of a busy machine have the core.
template <typename Ready>
void waitFor(const Ready &ready)
{
    for (int spins = 0; !ready(); ++spins) {
        if (spins < 4096)
            relax();
        else
            std::this_thread::yield();
    }
}

class Pool
{
public:
    static Pool &instance()
    {
        static Pool pool;
        return pool;
    }

    ~Pool()
    {
        quit.store(true, std::memory_order_seq_cst);
        const int count = created.load(std::memory_order_acquire);
        for (int k = 0; k < count; ++k)
            ring(k);
        for (int k = 0; k < count; ++k)
            workers[static_cast<size_t>(k)]->thread.join();
    }

    void open(int threads)
    {
        ++depth;
        const int available = std::max(1, cv::getNumThreads());
        const int wanted = std::clamp(threads > 0 ? threads : available, 1, std::min(available, kMaxWorkers + 1));
        {
            const std::lock_guard<std::mutex> lock(mutex);
            for (int k = created.load(std::memory_order_relaxed); k < wanted - 1; ++k) {
                workers[static_cast<size_t>(k)] = std::make_unique<Worker>();
                workers[static_cast<size_t>(k)]->thread = std::thread([this, k] { serve(k); });
                created.store(k + 1, std::memory_order_release);
            }
            participants.store(wanted, std::memory_order_seq_cst);
            sessions.fetch_add(1, std::memory_order_seq_cst);
            sessionSerial.fetch_add(1, std::memory_order_seq_cst);
        }
        if (wanted > 1)
            ring(0);
    }

    void close()
    {
        --depth;
        sessions.fetch_sub(1, std::memory_order_relaxed);
    }

    int threads() const
    {
        return depth > 0 ? participants.load(std::memory_order_relaxed) : std::max(1, cv::getNumThreads());
    }

    void run(int count, void (*call)(const void *, int), const void *body)
    {
        if (count <= 0)
            return;
        const int helpers = std::min(count, participants.load(std::memory_order_relaxed)) - 1;
        if (depth == 0 || helpers <= 0 || busy.exchange(true, std::memory_order_acquire)) {
            if (depth > 0 && helpers <= 0) {
                for (int i = 0; i < count; ++i)
                    call(body, i);
                return;
            }
            cv::parallel_for_(cv::Range(0, count), [&](const cv::Range &r) {
                for (int i = r.start; i < r.end; ++i)
                    call(body, i);
            });
            return;
        }
        Job job;
        job.call = call;
        job.body = body;
        job.count = count;
        job.workers = helpers;
        current.store(&job, std::memory_order_seq_cst);
        posted.fetch_add(1, std::memory_order_seq_cst);
        ring(0);
        job.work();
        waitFor([&] { return job.done.load(std::memory_order_acquire) >= count; });
        // No worker may still hold the job once it leaves this frame.
        current.store(nullptr, std::memory_order_seq_cst);
        waitFor([&] { return inside.load(std::memory_order_seq_cst) == 0; });
        busy.store(false, std::memory_order_release);
        if (job.error)
            std::rethrow_exception(job.error);
    }

private:
    static constexpr int kMaxWorkers = 255;

    struct Worker
    {
        std::thread thread;
        alignas(64) std::atomic<bool> asleep {false};
        std::mutex mutex;
        std::condition_variable wake;
    };

    // Wakes worker k if it sleeps, after the event it is to see (a run posted, a session opened, the
    // end) has been stored: either the worker sees the event before it sleeps, or this sees it asleep
    // (and takes its lock, which it holds until it waits). Each wake costs the waker a system call,
    // tens of microseconds on a virtual machine: the caller wakes the first worker, and each worker
    // the next two of a tree.
    void ring(int k)
    {
        if (k >= created.load(std::memory_order_acquire))
            return;
        Worker &w = *workers[static_cast<size_t>(k)];
        if (w.asleep.load(std::memory_order_seq_cst)) {
            const std::lock_guard<std::mutex> lock(w.mutex);
            w.wake.notify_one();
        }
    }

    void ringChildren(int k)
    {
        const int helpers = participants.load(std::memory_order_relaxed) - 1;
        for (const int child : {2 * k + 1, 2 * k + 2})
            if (child < helpers)
                ring(child);
    }

    void serve(int index)
    {
        Worker &me = *workers[static_cast<size_t>(index)];
        // Nothing seen yet: a worker started after a run was posted joins it.
        uint64_t seen = 0;
        uint64_t seenSession = 0;
        auto idleSince = std::chrono::steady_clock::now();
        for (int spins = 0;; ++spins) {
            if (quit.load(std::memory_order_relaxed))
                return;
            const uint64_t latest = posted.load(std::memory_order_acquire);
            if (latest != seen) {
                seen = latest;
                ringChildren(index);
                inside.fetch_add(1, std::memory_order_seq_cst);
                Job *job = current.load(std::memory_order_seq_cst);
                if (job && index < job->workers)
                    job->work();
                inside.fetch_sub(1, std::memory_order_seq_cst);
                idleSince = std::chrono::steady_clock::now();
                spins = 0;
                continue;
            }
            const uint64_t session = sessionSerial.load(std::memory_order_relaxed);
            if (session != seenSession) {
                // A new session: spin from now on.
                seenSession = session;
                ringChildren(index);
                idleSince = std::chrono::steady_clock::now();
            }
            bool awake = sessions.load(std::memory_order_relaxed) > 0
                         && index < participants.load(std::memory_order_relaxed) - 1;
            if (awake && (spins & 63) == 63)
                awake = std::chrono::steady_clock::now() - idleSince < kSpin;
            if (awake) {
                // On a busy machine the core goes to whoever else waits for it.
                if (spins < 1024)
                    relax();
                else
                    std::this_thread::yield();
                continue;
            }
            {
                std::unique_lock<std::mutex> lock(me.mutex);
                me.asleep.store(true, std::memory_order_seq_cst);
                me.wake.wait(lock, [&] {
                    return quit.load(std::memory_order_seq_cst) || posted.load(std::memory_order_seq_cst) != seen
                           || sessionSerial.load(std::memory_order_seq_cst) != seenSession;
                });
                me.asleep.store(false, std::memory_order_relaxed);
            }
            spins = 0;
        }
    }

    std::mutex mutex; // guards the creation of workers
    std::array<std::unique_ptr<Worker>, kMaxWorkers> workers;
    std::atomic<int> created {0};
    std::atomic<bool> quit {false};
    std::atomic<Job *> current {nullptr};
    std::atomic<uint64_t> posted {0};
    std::atomic<int> inside {0};
    std::atomic<int> sessions {0};
    std::atomic<uint64_t> sessionSerial {0};
    std::atomic<int> participants {1};
    std::atomic<bool> busy {false};
    static thread_local int depth;
};

thread_local int Pool::depth = 0;

} // namespace

MatchWorkers::Session::Session(int threads)
{
    Pool::instance().open(threads);
}

MatchWorkers::Session::~Session()
{
    Pool::instance().close();
}

int MatchWorkers::threads()
{
    return Pool::instance().threads();
}

void MatchWorkers::runItems(int count, void (*call)(const void *, int), const void *body)
{
    Pool::instance().run(count, call, body);
}
