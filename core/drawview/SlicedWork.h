#pragma once

#include "drawobj/SceneStructure.h"

#include <QDeadlineTimer>
#include <QObject>

#include <functional>
#include <optional>

class QTimer;
class WorkFence;

// Canvas work spread over turns of the event loop: a slice now, the others from a timer, each until
// a deadline of sliceMs. Until the work is whole, operator input waits in the order it came (a
// WorkFence queue) and reaches its receivers once the work has ended; every change of the canvas
// items by the program (SceneStructure::beforeChange) runs it to its end first, and so does a
// reading of the items for a file or a job (SceneStructure::beforeRead) when the work writes them.
class SlicedWork : public QObject
{
public:
    // Regroups: writes the grouping of the items, which every reading of the selection waits for.
    using Kind = SceneStructure::Work;
    // slice does a share of the work until the deadline and returns true once it is whole; done
    // follows, with this work already stopped.
    SlicedWork(Kind kind, std::function<bool(const QDeadlineTimer &)> slice, std::function<void()> done,
               QObject *parent = nullptr);
    ~SlicedWork() override;

    // The first slice now (until first, when given: what is left of this turn's share); the rest in
    // later turns unless it finished the work.
    void start(int sliceMs, const std::optional<QDeadlineTimer> &first = std::nullopt);
    bool isRunning() const { return m_running; }
    // The end (done, and what waits for the work) in a turn of its own after the slice that made
    // the work whole, fenced meanwhile: where done is heavy (an edit's panels follow it). Not where
    // the last slice leaves Qt changes to note that done's whole repaint spares it.
    void setEndApart(bool apart) { m_endApart = apart; }
    // The rest of the work now, then done. Not from inside a slice: that slice goes on by itself.
    void settle();
    // Leaves the work where it is, without done.
    void stop();

private:
    bool runSlice(const QDeadlineTimer &deadline);
    void finish();
    void halt();

    Kind m_kind;
    std::function<bool(const QDeadlineTimer &)> m_slice;
    std::function<void()> m_done;
    QTimer *m_timer;
    WorkFence *m_fence;
    int m_sliceMs = 0;
    bool m_running = false;
    bool m_inSlice = false;
    bool m_endApart = false;
    bool m_whole = false; // its slices are done; the end follows in the next turn
};
