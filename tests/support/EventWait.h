#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>

// Runs the event loop until done() holds, looking again after every batch of events. Unlike
// QTest::qWaitFor, which sleeps 10 ms after each pass, it never sleeps while events come: work
// spread over many turns (one slice a turn) ends as soon as its turns have run. A timer wakes the
// loop now and then, for what ends without an event of this thread (pool work). The timeout only
// turns a hang into a failure; the verdict is done() itself.
template <typename Done>
[[nodiscard]] bool waitUntil(Done done, int timeoutMs = 60000)
{
    const QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return done();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
