/*
 * Splits a job into slices: start runs the first at once, a zero-delay timer runs the others, and
 * settle runs what is left in one go. Every way out passes through halt, which stops the timer,
 * turns the fence off and ends the registration with SceneStructure. Only then are m_done and the
 * waiters on a writer called, so they find the work already stopped.
 */
#include "drawview/SlicedWork.h"

#include "drawobj/SceneStructure.h"
#include "drawview/WorkFence.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QTimer>

SlicedWork::SlicedWork(Kind kind, std::function<bool(const QDeadlineTimer &)> slice, std::function<void()> done,
                       QObject *parent)
    : QObject(parent)
    , m_kind(kind)
    , m_slice(std::move(slice))
    , m_done(std::move(done))
    , m_timer(new QTimer(this))
    , m_fence(new WorkFence([this] { settle(); }, this))
{
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (!m_running)
            return;
        if (m_whole) {
            finish();
            return;
        }
        if (!runSlice(QDeadlineTimer(m_sliceMs)))
            return;
        if (m_endApart)
            m_whole = true; // the end in the next turn
        else
            finish();
    });
}

SlicedWork::~SlicedWork()
{
    // What waits for the writers reads the items: not from inside the destruction of their owner.
    const bool wasRunning = m_running;
    halt();
    // Posted to the application and not to this object, whose own queued calls would be dropped
    // with it.
    if (wasRunning && m_kind != Kind::Reads)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] { SceneStructure::writerEnded(); }, Qt::QueuedConnection);
}

bool SlicedWork::runSlice(const QDeadlineTimer &deadline)
{
    // While this is set settle returns at once, so a slice whose own changes ask for the work to
    // be settled does not re-enter itself.
    const QScopedValueRollback<bool> inSlice(m_inSlice, true);
    const SceneStructure::InOwnWork own(this);
    return m_slice(deadline);
}

void SlicedWork::start(int sliceMs, const std::optional<QDeadlineTimer> &first)
{
    halt();
    m_sliceMs = sliceMs;
    m_running = true;
    // Work that fits in the first slice is never registered or fenced, and its end follows at once
    // even with m_endApart set.
    if (runSlice(first.value_or(QDeadlineTimer(sliceMs)))) {
        finish();
        return;
    }
    SceneStructure::addWork(this, [this] { settle(); }, m_kind);
    m_fence->setMode(WorkFence::Mode::Queue);
    m_timer->start(0);
}

void SlicedWork::settle()
{
    if (!m_running || m_inSlice)
        return;
    // A slice may return false even without a deadline, hence the loop. With m_whole set only the
    // end is left to do.
    while (!m_whole && !runSlice(QDeadlineTimer(QDeadlineTimer::Forever))) {
    }
    finish();
}

void SlicedWork::finish()
{
    // Halting first lets m_done start this work again without the new run being torn down here.
    halt();
    if (m_done)
        m_done();
    if (m_kind != Kind::Reads)
        SceneStructure::writerEnded();
}

void SlicedWork::stop()
{
    const bool wasRunning = m_running;
    halt();
    if (wasRunning && m_kind != Kind::Reads)
        SceneStructure::writerEnded();
}

void SlicedWork::halt()
{
    m_running = false;
    m_whole = false;
    m_timer->stop();
    m_fence->setMode(WorkFence::Mode::Off);
    SceneStructure::removeReader(this);
}
