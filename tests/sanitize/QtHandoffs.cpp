// Linked into the test programs of the ThreadSanitizer build only (scripts/sanitize tsan).
//
// Qt is not instrumented and its locks are futexes, which the sanitizer cannot see: work handed to
// a thread pool, an event posted or a signal queued to another thread, a future reported finished
// are published through them, so each such hand-off would be reported as a race. The entry points
// our code calls for them are wrapped here: the hand-off releases one sync token (after anything it
// builds for the other thread), and the thread taking the work up (an event delivered, a pooled
// task starting, a wait returning) acquires it.
// One token for all makes the edges coarser than Qt's own (an event orders after every earlier
// hand-off, not only its own) but never misses one; accesses our code makes outside these
// hand-offs are checked as they are.
//
// Qt also starts processes with a vfork-like clone (shared memory, the child execs at once). The
// sanitizer's clone interceptor treats every clone as a fork and, run in the shared memory,
// switches itself off in the parent; such a clone goes straight to the C library here.

#include <QCoreApplication>
#include <QFutureInterfaceBase>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <sched.h>

#include <cstdarg>
#include <functional>

namespace {

char handoff;

void release()
{
    __tsan_release(&handoff);
}

void acquire()
{
    __tsan_acquire(&handoff);
}

template<typename Fn>
Fn next(const char *symbol)
{
    void *f = dlsym(RTLD_NEXT, symbol);
    if (!f)
        qFatal("QtHandoffs: %s not found", symbol);
    return reinterpret_cast<Fn>(f);
}

bool onEvent(void **)
{
    acquire();
    return false;
}

// Registered before main: every event delivered on any thread takes up the earlier hand-offs.
[[maybe_unused]] const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, onEvent);

class Handoff : public QRunnable
{
public:
    explicit Handoff(QRunnable *inner) : m_inner(inner) { setAutoDelete(true); }
    void run() override
    {
        acquire();
        const bool del = m_inner->autoDelete();
        m_inner->run();
        release();
        if (del)
            delete m_inner;
    }

private:
    QRunnable *m_inner;
};

std::function<void()> handedOff(std::function<void()> f)
{
    return [f = std::move(f)] {
        acquire();
        f();
        release();
    };
}

} // namespace

extern "C" int __clone(int (*fn)(void *), void *stack, int flags, void *arg, ...);

extern "C" int clone(int (*fn)(void *), void *stack, int flags, void *arg, ...)
{
    va_list ap;
    va_start(ap, arg);
    void *parentTid = va_arg(ap, void *);
    void *tls = va_arg(ap, void *);
    void *childTid = va_arg(ap, void *);
    va_end(ap);
    if (flags & CLONE_VM)
        return __clone(fn, stack, flags, arg, parentTid, tls, childTid);
    using Clone = int (*)(int (*)(void *), void *, int, void *, ...);
    static const Clone intercepted = next<Clone>("clone");
    return intercepted(fn, stack, flags, arg, parentTid, tls, childTid);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    using Fn = void (*)(QObject *, QEvent *, int);
    static const Fn real = next<Fn>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    release();
    real(receiver, event, priority);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    using Fn = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);
    static const Fn real =
        next<Fn>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    release();
    return real(object, slot, type, ret);
}

void QMetaObject::activate(QObject *sender, const QMetaObject *meta, int index, void **argv)
{
    using Fn = void (*)(QObject *, const QMetaObject *, int, void **);
    static const Fn real = next<Fn>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    release();
    real(sender, meta, index, argv);
}

void QMetaObject::activate(QObject *sender, int offset, int index, void **argv)
{
    using Fn = void (*)(QObject *, int, int, void **);
    static const Fn real = next<Fn>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    release();
    real(sender, offset, index, argv);
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    using Fn = void (*)(QThreadPool *, QRunnable *, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool5startEP9QRunnablei");
    QRunnable *wrapped = runnable ? new Handoff(runnable) : nullptr;
    release();
    real(this, wrapped, priority);
}

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    using Fn = void (*)(QThreadPool *, std::function<void()>, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    std::function<void()> wrapped = handedOff(std::move(functionToRun));
    release();
    real(this, std::move(wrapped), priority);
}

bool QThreadPool::tryStart(QRunnable *runnable)
{
    using Fn = bool (*)(QThreadPool *, QRunnable *);
    static const Fn real = next<Fn>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!runnable)
        return real(this, runnable);
    auto *wrapped = new Handoff(runnable);
    release();
    if (real(this, wrapped))
        return true;
    delete wrapped; // not started: the caller keeps its runnable
    return false;
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    using Fn = bool (*)(QThreadPool *, std::function<void()>);
    static const Fn real = next<Fn>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    std::function<void()> wrapped = handedOff(std::move(functionToRun));
    release();
    return real(this, std::move(wrapped));
}

bool QThreadPool::waitForDone(int msecs)
{
    using Fn = bool (*)(QThreadPool *, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    acquire();
    return done;
}

void QFutureInterfaceBase::reportFinished()
{
    using Fn = void (*)(QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    release();
    real(this);
}

void QFutureInterfaceBase::reportResultsReady(int beginIndex, int endIndex)
{
    using Fn = void (*)(QFutureInterfaceBase *, int, int);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase18reportResultsReadyEii");
    release();
    real(this, beginIndex, endIndex);
}

void QFutureInterfaceBase::waitForFinished()
{
    using Fn = void (*)(QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    real(this);
    acquire();
}

bool QFutureInterfaceBase::isFinished() const
{
    using Fn = bool (*)(const QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = real(this);
    acquire();
    return finished;
}

bool QFutureInterfaceBase::isRunning() const
{
    using Fn = bool (*)(const QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZNK20QFutureInterfaceBase9isRunningEv");
    const bool running = real(this);
    acquire();
    return running;
}
