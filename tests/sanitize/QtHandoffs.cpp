// Linked into the test programs of the ThreadSanitizer build only (scripts/sanitize tsan).
//
// Qt is not instrumented and its locks are futexes, which the sanitizer cannot see: work handed to
// a thread pool, an event posted or a signal queued to another thread, a future reported finished
// are published through them, so each such hand-off would be reported as a race. The entry points
// our code calls for them are wrapped here, each hand-off with a sync token of its own object, as
// Qt orders them:
// - an event posted or a method invoked for an object: the object's token, taken up by every
//   event delivered to that object;
// - a signal: the sender's token, taken up by the queued calls it delivers (the sender recorded in
//   the call event);
// - a runnable started on a pool: its own token, taken up when it runs; its end releases the
//   pool's token, taken up by waitForDone;
// - a future's results and end: the future's token, taken up by its waits and queries and by the
//   call-outs its watchers receive.
// Anything else between threads is checked as it is: a pooled write read by a timer of another
// thread, say, is reported.
//
// Qt also starts processes with a vfork-like clone (shared memory, the child execs at once). The
// sanitizer's clone interceptor treats every clone as a fork and, run in the shared memory,
// switches itself off in the parent; such a clone goes straight to the C library here.

#include <QCoreApplication>
#include <QEvent>
#include <QFutureInterfaceBase>
#include <QFutureWatcher>
#include <QMetaObject>
#include <QRunnable>
#include <QThreadPool>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <sched.h>

#include <cstdarg>
#include <cstring>
#include <functional>
#include <memory>

// The sanitizer's own annotations.
extern "C" void AnnotateIgnoreReadsBegin(const char *file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char *file, int line);

namespace {

void release(const void *token)
{
    __tsan_release(const_cast<void *>(token));
}

void acquire(const void *token)
{
    __tsan_acquire(const_cast<void *>(token));
}

// A future's shared state, the same for every copy of its interface.
const void *futureToken(const QFutureInterfaceBase *future)
{
    return &future->mutex();
}

// Qt's call event begins as this one: the event, then the signal index and the sender (null for a
// method invoked without a signal). Laid out by the same compiler rules, so the sender is found at
// the same place (also where the event's tail padding is reused).
struct CallEventHead : QEvent
{
    CallEventHead() : QEvent(QEvent::MetaCall) {}
    int signalId = -1;
    const QObject *sender = nullptr;
};

size_t senderOffset()
{
    static const size_t at = [] {
        const CallEventHead head;
        return size_t(reinterpret_cast<const char *>(&head.sender)
                      - reinterpret_cast<const char *>(static_cast<const QEvent *>(&head)));
    }();
    return at;
}

const QObject *callSender(const QEvent *event)
{
    const QObject *sender = nullptr;
    std::memcpy(&sender, reinterpret_cast<const char *>(event) + senderOffset(), sizeof(sender));
    return sender;
}

// The future a watcher watches: every QFutureWatcher<T> holds its QFuture<T>, whose one member is
// the future's interface, right after the watcher base.
const QFutureInterfaceBase *watchedFuture(const QFutureWatcherBase *watcher)
{
    return reinterpret_cast<const QFutureInterfaceBase *>(reinterpret_cast<const char *>(watcher)
                                                          + sizeof(QFutureWatcherBase));
}

template<typename Fn>
Fn next(const char *symbol)
{
    void *f = dlsym(RTLD_NEXT, symbol);
    if (!f)
        qFatal("QtHandoffs: %s not found", symbol);
    return reinterpret_cast<Fn>(f);
}

bool onEvent(void **data)
{
    const auto *receiver = static_cast<QObject *>(data[0]);
    const auto *event = static_cast<QEvent *>(data[1]);
    if (!receiver || !event)
        return false;
    acquire(receiver);
    if (event->type() == QEvent::MetaCall) {
        if (const QObject *sender = callSender(event))
            acquire(sender);
    } else if (event->type() == QEvent::FutureCallOut) {
        if (const auto *watcher = qobject_cast<const QFutureWatcherBase *>(receiver))
            acquire(futureToken(watchedFuture(watcher)));
    }
    return false;
}

// Registered before main: every event delivered on any thread takes up its receiver's hand-offs.
[[maybe_unused]] const bool registered = QInternal::registerCallback(QInternal::EventNotifyCallback, onEvent);

class Handoff : public QRunnable
{
public:
    Handoff(QRunnable *inner, const QThreadPool *pool) : m_inner(inner), m_pool(pool) { setAutoDelete(true); }
    void run() override
    {
        acquire(this);
        const bool del = m_inner->autoDelete();
        m_inner->run();
        release(m_pool);
        if (del)
            delete m_inner;
    }

private:
    QRunnable *m_inner;
    const QThreadPool *m_pool;
};

// The function with its own token, released once the wrapper is built, before it is handed to the
// pool. The pool thread reads which token it is before it can take the token up: that one read is
// not checked.
std::function<void()> handedOff(std::function<void()> f, const QThreadPool *pool)
{
    auto token = std::make_shared<char>();
    const void *own = token.get();
    std::function<void()> wrapped = [f = std::move(f), token, pool] {
        AnnotateIgnoreReadsBegin(__FILE__, __LINE__);
        const void *mine = token.get();
        AnnotateIgnoreReadsEnd(__FILE__, __LINE__);
        acquire(mine);
        f();
        release(pool);
    };
    release(own);
    return wrapped;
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
    release(receiver);
    real(receiver, event, priority);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type,
                                   void *ret)
{
    using Fn = bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *);
    static const Fn real =
        next<Fn>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    release(object);
    const bool invoked = real(object, slot, type, ret);
    // A blocking call returns after the method ran on the object's thread.
    if (type == Qt::BlockingQueuedConnection)
        acquire(object);
    return invoked;
}

bool QMetaObject::invokeMethod(QObject *obj, const char *member, Qt::ConnectionType type, QGenericReturnArgument ret,
                               QGenericArgument val0, QGenericArgument val1, QGenericArgument val2,
                               QGenericArgument val3, QGenericArgument val4, QGenericArgument val5,
                               QGenericArgument val6, QGenericArgument val7, QGenericArgument val8,
                               QGenericArgument val9)
{
    using Fn = bool (*)(QObject *, const char *, Qt::ConnectionType, QGenericReturnArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument,
                        QGenericArgument, QGenericArgument, QGenericArgument, QGenericArgument);
    static const Fn real = next<Fn>("_ZN11QMetaObject12invokeMethodEP7QObjectPKcN2Qt14ConnectionTypeE22"
                                    "QGenericReturnArgument16QGenericArgumentS7_S7_S7_S7_S7_S7_S7_S7_S7_");
    release(obj);
    const bool invoked = real(obj, member, type, ret, val0, val1, val2, val3, val4, val5, val6, val7, val8, val9);
    if (type == Qt::BlockingQueuedConnection)
        acquire(obj);
    return invoked;
}

void QMetaObject::activate(QObject *sender, const QMetaObject *meta, int index, void **argv)
{
    using Fn = void (*)(QObject *, const QMetaObject *, int, void **);
    static const Fn real = next<Fn>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    release(sender);
    real(sender, meta, index, argv);
}

void QMetaObject::activate(QObject *sender, int offset, int index, void **argv)
{
    using Fn = void (*)(QObject *, int, int, void **);
    static const Fn real = next<Fn>("_ZN11QMetaObject8activateEP7QObjectiiPPv");
    release(sender);
    real(sender, offset, index, argv);
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    using Fn = void (*)(QThreadPool *, QRunnable *, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool5startEP9QRunnablei");
    QRunnable *wrapped = runnable ? new Handoff(runnable, this) : nullptr;
    release(wrapped);
    real(this, wrapped, priority);
}

void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    using Fn = void (*)(QThreadPool *, std::function<void()>, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool5startESt8functionIFvvEEi");
    real(this, handedOff(std::move(functionToRun), this), priority);
}

bool QThreadPool::tryStart(QRunnable *runnable)
{
    using Fn = bool (*)(QThreadPool *, QRunnable *);
    static const Fn real = next<Fn>("_ZN11QThreadPool8tryStartEP9QRunnable");
    if (!runnable)
        return real(this, runnable);
    auto *wrapped = new Handoff(runnable, this);
    release(wrapped);
    if (real(this, wrapped))
        return true;
    delete wrapped; // not started: the caller keeps its runnable
    return false;
}

bool QThreadPool::tryStart(std::function<void()> functionToRun)
{
    using Fn = bool (*)(QThreadPool *, std::function<void()>);
    static const Fn real = next<Fn>("_ZN11QThreadPool8tryStartESt8functionIFvvEE");
    return real(this, handedOff(std::move(functionToRun), this));
}

bool QThreadPool::waitForDone(int msecs)
{
    using Fn = bool (*)(QThreadPool *, int);
    static const Fn real = next<Fn>("_ZN11QThreadPool11waitForDoneEi");
    const bool done = real(this, msecs);
    acquire(this);
    return done;
}

void QFutureInterfaceBase::reportFinished()
{
    using Fn = void (*)(QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    release(futureToken(this));
    real(this);
}

void QFutureInterfaceBase::reportResultsReady(int beginIndex, int endIndex)
{
    using Fn = void (*)(QFutureInterfaceBase *, int, int);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase18reportResultsReadyEii");
    release(futureToken(this));
    real(this, beginIndex, endIndex);
}

void QFutureInterfaceBase::waitForFinished()
{
    using Fn = void (*)(QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    real(this);
    acquire(futureToken(this));
}

bool QFutureInterfaceBase::isFinished() const
{
    using Fn = bool (*)(const QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = real(this);
    acquire(futureToken(this));
    return finished;
}

bool QFutureInterfaceBase::isRunning() const
{
    using Fn = bool (*)(const QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZNK20QFutureInterfaceBase9isRunningEv");
    const bool running = real(this);
    acquire(futureToken(this));
    return running;
}

void QFutureInterfaceBase::waitForResult(int resultIndex)
{
    using Fn = void (*)(QFutureInterfaceBase *, int);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase13waitForResultEi");
    real(this, resultIndex);
    acquire(futureToken(this));
}

bool QFutureInterfaceBase::waitForNextResult()
{
    using Fn = bool (*)(QFutureInterfaceBase *);
    static const Fn real = next<Fn>("_ZN20QFutureInterfaceBase17waitForNextResultEv");
    const bool more = real(this);
    acquire(futureToken(this));
    return more;
}
