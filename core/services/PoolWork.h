#pragma once

#include <QtGlobal>

#include <functional>

// Work shared between the calling thread and the pool threads free at the time of the call.
class PoolWork
{
public:
    // Runs work on this thread and on up to helpers threads of the global pool, those it has free
    // now (a busy pool is never waited for), and returns when every run has returned. work takes
    // its share itself (from a shared counter, say) and returns when nothing is left.
    static void alongside(qsizetype helpers, const std::function<void()> &work);
    // The helpers worth asking for n items when each run takes chunk items at a time: no more
    // than the pool has threads, less one for the calling thread.
    static qsizetype helpersFor(qsizetype n, qsizetype chunk);
    // fn(from, to) for each stretch [from, to) of at most chunk indices of [0, count), in turns on
    // this thread and the free pool threads (alongside, with helpersFor(count, chunk) helpers).
    static void forChunks(qsizetype count, qsizetype chunk, const std::function<void(qsizetype, qsizetype)> &fn);
};
