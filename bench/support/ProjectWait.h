#pragma once

// Opening and saving a project through the facade finish later, on the event loop: a harness waits
// for the outcome before it goes on.

#include <QEventLoop>
#include <QObject>
#include <QString>

// Runs the event loop until the facade reports the outcome of the started open or save; false when
// nothing started or the work failed (reason then holds the facade's word, or stays empty when
// nothing started).
template<typename Core, typename Signal>
bool projectWorkFinished(Core &core, bool started, Signal signal, QString *reason = nullptr)
{
    if (!started)
        return false;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&core, signal, &loop, [&](bool success, const QString &why) {
        ok = success;
        if (reason)
            *reason = why;
        loop.quit();
    });
    loop.exec();
    return ok;
}
