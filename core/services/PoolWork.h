#pragma once

#include "GravcoreExport.h"

#include <QList>

#include <functional>
#include <vector>

// Work shared between the calling thread and the pool threads free at the time of the call.
// Exported: the application fills the object list of an opened project with it too.
class GRAVCORE_EXPORT PoolWork
{
public:
    // Runs work on this thread and on up to helpers threads of the global pool, those it has free
    // now (a busy pool is never waited for), and returns when every run has returned. work takes
    // its share itself (from a shared counter, say) and returns when nothing is left. It never
    // waits for queued pool work, so pool tasks may call it. An exception of work on any thread is
    // rethrown here once every helper has left.
    static void alongside(qsizetype helpers, const std::function<void()> &work);
    // The helpers worth asking for n items when each run takes chunk items at a time: no more
    // than the pool has threads, less one for the calling thread.
    static qsizetype helpersFor(qsizetype n, qsizetype chunk);
    // fn(from, to) for each stretch [from, to) of at most chunk indices of [0, count), in turns on
    // this thread and the free pool threads (alongside, with helpersFor(count, chunk) helpers).
    static void forChunks(qsizetype count, qsizetype chunk, const std::function<void(qsizetype, qsizetype)> &fn);
    // Items a turn in a pass that only reads scene items (their flags, boxes, places) or list rows,
    // or marks rows: far fewer items than that are done faster on this thread alone.
    static constexpr qsizetype kItemReadChunk = 2048;
    // What fn(from, to, out) appends to out for each stretch (as forChunks), joined in the order
    // of the indices.
    template<typename T>
    static QList<T> collect(qsizetype count, qsizetype chunk, const std::function<void(qsizetype, qsizetype, QList<T> &)> &fn)
    {
        std::vector<QList<T>> parts(size_t((count + chunk - 1) / chunk));
        forChunks(count, chunk, [&](qsizetype from, qsizetype to) { fn(from, to, parts[size_t(from / chunk)]); });
        if (parts.size() == 1)
            return std::move(parts.front());
        qsizetype size = 0;
        for (const QList<T> &part : parts)
            size += part.size();
        QList<T> out;
        out.reserve(size);
        for (QList<T> &part : parts)
            out.append(std::move(part));
        return out;
    }
};
