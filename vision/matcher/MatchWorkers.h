#pragma once

#include <type_traits>

// Threads for the short parallel stages of a match. On a small frame a stage takes tens of
// microseconds, and the threads of OpenCV's pool, asleep after each gap between stages, take about as
// long again to wake. These keep awake between the stages while a match holds a Session on its
// thread, and sleep otherwise.
class MatchWorkers
{
public:
    // Wakes the workers (they wake while the caller goes on) and keeps them awake until it ends. Runs
    // use at most threads threads (0: as many as OpenCV's pool has).
    class Session
    {
    public:
        explicit Session(int threads = 0);
        ~Session();
        Session(const Session &) = delete;
        Session &operator=(const Session &) = delete;
    };

    // body(i) for every i in [0, count), each once, handed out in order to the calling thread and
    // the workers; returns when all are done. Outside a session on this thread, or while another
    // thread's run is under way, the items go to OpenCV's pool instead.
    template <typename Body>
    static void run(int count, const Body &body)
    {
        using Plain = std::remove_reference_t<Body>;
        runItems(count, [](const void *b, int i) { (*static_cast<const Plain *>(b))(i); }, &body);
    }

    // Threads a run may use, the calling thread included.
    static int threads();

private:
    static void runItems(int count, void (*call)(const void *, int), const void *body);
};
