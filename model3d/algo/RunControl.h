#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// One token per run. Workers poll stopRequested(), which reads the token of the run on this
// thread, or the process-wide flag when the caller is no run (a direct call of an algorithm).
struct RunToken
{
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
};

bool stopRequested();

// Runs body(begin, end) over [0, count) in pieces of at most `piece` on Qt's global pool; the
// pieces see the stop requests of the calling run. The pieces must not depend on each other.
void forPieces(size_t count, size_t piece, const std::function<void(size_t, size_t)> &body);

// Makes a token known to the process-wide flag for the run's life and installs it as this
// thread's token while the scope lives.
class RunScope
{
public:
    explicit RunScope(std::shared_ptr<RunToken> token);
    ~RunScope();
    RunScope(const RunScope &) = delete;
    RunScope &operator=(const RunScope &) = delete;

private:
    std::shared_ptr<RunToken> m_token;
    const RunToken *m_previous;
};

void registerRun(const std::shared_ptr<RunToken> &token);
void unregisterRun(const std::shared_ptr<RunToken> &token);

// The runs of one owner: started on threads of their own, stopped and joined when the owner goes.
struct RunTracker
{
    ~RunTracker();
    // Registers the token before the thread starts, so a stop given right after the request
    // reaches it. Returns false when no thread could be started (the token is then released).
    bool start(const std::shared_ptr<RunToken> &token, std::function<void()> body);
    void stopAll();
    void joinAll();

private:
    void reapFinished();

    struct Entry
    {
        std::thread thread;
        std::shared_ptr<RunToken> token;
    };
    std::mutex m_mutex;
    std::vector<Entry> m_entries;
};
