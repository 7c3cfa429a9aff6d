#include "drawview/SlicedWork.h"

#include "drawobj/SceneStructure.h"
#include "drawview/WorkFence.h"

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
        if (m_running && runSlice(QDeadlineTimer(m_sliceMs)))
            finish();
    });
}

SlicedWork::~SlicedWork()
{
    stop();
}

bool SlicedWork::runSlice(const QDeadlineTimer &deadline)
{
    const QScopedValueRollback<bool> inSlice(m_inSlice, true);
    return m_slice(deadline);
}

void SlicedWork::start(int sliceMs, const std::optional<QDeadlineTimer> &first)
{
    stop();
    m_sliceMs = sliceMs;
    m_running = true;
    if (runSlice(first.value_or(QDeadlineTimer(sliceMs)))) {
        finish();
        return;
    }
    SceneStructure::addWork(this, [this] { settle(); }, m_kind);
    m_fence->setMode(WorkFence::Mode::Settle);
    m_timer->start(0);
}

void SlicedWork::settle()
{
    if (!m_running || m_inSlice)
        return;
    while (!runSlice(QDeadlineTimer(QDeadlineTimer::Forever))) {
    }
    finish();
}

void SlicedWork::finish()
{
    stop();
    if (m_done)
        m_done();
}

void SlicedWork::stop()
{
    m_running = false;
    m_timer->stop();
    m_fence->setMode(WorkFence::Mode::Off);
    SceneStructure::removeReader(this);
}
