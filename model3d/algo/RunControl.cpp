/*
 * Lets long computations be stopped, each run by itself or all at once. A run has a token, which
 * its thread finds through t_token; the registry lists the tokens of active runs so that the
 * process-wide flag can reach them, and RunTracker keeps the threads of one owner. The registry's
 * mutex and a tracker's mutex are never held together here, and no thread is joined under either
 * of them.
 */
#include "RunControl.h"

#include "Voxtra.h"

#include <QDebug>
#include <QtConcurrent>

#include <algorithm>
#include <system_error>

StopSignal g_stop_signal;

// Lowers the flag without going through store(), which would lock the registry's mutex a second
// time: the callers already hold it, and it is not recursive.
struct StopSignalAccess
{
    static void reset() { g_stop_signal.m_flag.store(false); }
};

namespace {

// Does not own the token; the RunScope on the run's thread keeps it alive. Null means that this
// thread belongs to no run.
thread_local const RunToken *t_token = nullptr;

struct Registry
{
    std::mutex mutex;
    std::vector<std::shared_ptr<RunToken>> active;
};

Registry &registry()
{
    static Registry r;
    return r;
}

} // namespace

bool StopSignal::load() const
{
    return m_flag.load();
}

// Raising the flag also stops the runs active at that moment. Lowering it changes the flag alone:
// a run already told to stop stays stopped.
void StopSignal::store(bool value)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    if (value) {
        for (const auto &token : r.active)
            token->stop.store(true);
    }
    m_flag.store(value);
}

bool StopSignal::exchange(bool value)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    if (value) {
        for (const auto &token : r.active)
            token->stop.store(true);
    }
    return m_flag.exchange(value);
}

bool stopRequested()
{
    // Inside a run only its own token counts, so a raised flag does not touch a run registered
    // later. Relaxed order is enough because no other data is handed over with the stop.
    if (t_token)
        return t_token->stop.load(std::memory_order_relaxed);
    return g_stop_signal.load();
}

void forPieces(size_t count, size_t piece, const std::function<void(size_t, size_t)> &body)
{
    if (count == 0)
        return;
    // A piece of 0 would keep the loop below from advancing. A count of 10 with pieces of 4 gives
    // the ranges 0 to 4, 4 to 8 and 8 to 10.
    piece = std::max<size_t>(piece, 1);
    std::vector<size_t> starts;
    for (size_t at = 0; at < count; at += piece)
        starts.push_back(at);
    if (starts.size() == 1) {
        body(0, count);
        return;
    }
    // t_token differs per thread, so the caller's token is carried over by hand. Pool threads are
    // reused, hence each piece puts the earlier value back.
    const RunToken *token = t_token;
    QtConcurrent::blockingMap(QThreadPool::globalInstance(), starts, [&](size_t at) {
        const RunToken *outer = t_token;
        t_token = token;
        // After a stop, pieces not yet begun are skipped, so the caller must treat the result as
        // incomplete.
        if (!stopRequested())
            body(at, std::min(count, at + piece));
        t_token = outer;
    });
}

// Remembers the token it replaces, so nested scopes must end in reverse order and on the thread
// that made them.
RunScope::RunScope(std::shared_ptr<RunToken> token)
    : m_token(std::move(token))
    , m_previous(t_token)
{
    t_token = m_token.get();
}

RunScope::~RunScope()
{
    t_token = m_previous;
}

void registerRun(const std::shared_ptr<RunToken> &token)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    // A flag raised while nothing ran stops nothing that starts later.
    if (r.active.empty())
        StopSignalAccess::reset();
    r.active.push_back(token);
}

void unregisterRun(const std::shared_ptr<RunToken> &token)
{
    Registry &r = registry();
    std::lock_guard lock(r.mutex);
    r.active.erase(std::remove(r.active.begin(), r.active.end(), token), r.active.end());
    if (r.active.empty())
        StopSignalAccess::reset();
}

RunTracker::~RunTracker()
{
    stopAll();
    joinAll();
}

// Lists the token first and fills in the thread afterwards. If no thread can be made, both entries
// are taken back and the token is marked done.
bool RunTracker::start(const std::shared_ptr<RunToken> &token, std::function<void()> body)
{
    reapFinished();
    registerRun(token);
    {
        // Listed before the thread runs: a stop from the run's first report must find it.
        std::lock_guard lock(m_mutex);
        m_entries.push_back({std::thread(), token});
    }
    try {
        std::thread thread([token, body = std::move(body)] {
            {
                RunScope scope(token);
                // An exception leaving the thread function would terminate the process.
                try {
                    body();
                } catch (const std::exception &e) {
                    qWarning() << "algo.cpp/RunControl.cpp RunTracker::start: worker failed:" << e.what();
                } catch (...) {
                    qWarning() << "algo.cpp/RunControl.cpp RunTracker::start: worker failed";
                }
            }
            unregisterRun(token);
            // Set as the very last step, so that reapFinished waits only for the thread to wind
            // down when it joins.
            token->done.store(true);
        });
        std::lock_guard lock(m_mutex);
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &e) { return e.token == token; });
        // The entry may be gone by now: a quick run can be done already, and reapFinished or
        // joinAll drops entries that hold no thread yet. The thread is then listed anew so that it
        // still gets joined.
        if (it != m_entries.end())
            it->thread = std::move(thread);
        else
            m_entries.push_back({std::move(thread), token});
        return true;
    } catch (const std::system_error &e) {
        qWarning() << "algo.cpp/RunControl.cpp RunTracker::start: no worker thread:" << e.what();
    } catch (const std::bad_alloc &) {
        qWarning() << "algo.cpp/RunControl.cpp RunTracker::start: no memory for a worker thread";
    }
    {
        std::lock_guard lock(m_mutex);
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                       [&](const Entry &e) { return e.token == token; }),
                        m_entries.end());
    }
    unregisterRun(token);
    token->done.store(true);
    return false;
}

void RunTracker::stopAll()
{
    std::lock_guard lock(m_mutex);
    for (Entry &e : m_entries)
        e.token->stop.store(true);
}

void RunTracker::joinAll()
{
    // Entries stay listed while their threads are joined, so a stop given meanwhile (from a
    // slot, or from the worker itself) still reaches their tokens.
    for (;;) {
        std::thread thread;
        {
            std::lock_guard lock(m_mutex);
            for (Entry &e : m_entries)
                if (e.thread.joinable()) {
                    // Taking the thread out leaves the entry not joinable, so each round handles
                    // another thread and the loop ends.
                    thread = std::move(e.thread);
                    break;
                }
        }
        if (!thread.joinable())
            break;
        // A worker that gets here through its own run cannot join itself, so its thread is let go
        // instead.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else
            thread.join();
    }
    std::lock_guard lock(m_mutex);
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry &e) { return !e.thread.joinable(); }),
                    m_entries.end());
}

void RunTracker::reapFinished()
{
    // Finished entries are moved out under the lock and joined after it is released. One of them
    // may hold no thread yet, when start has not filled it in.
    std::vector<Entry> finished;
    {
        std::lock_guard lock(m_mutex);
        auto it = std::partition(m_entries.begin(), m_entries.end(),
                                 [](const Entry &e) { return !e.token->done.load(); });
        std::move(it, m_entries.end(), std::back_inserter(finished));
        m_entries.erase(it, m_entries.end());
    }
    for (Entry &e : finished)
        if (e.thread.joinable())
            e.thread.join();
}
