#pragma once

// The 3D view reads a model on the pool and says so with modelOpened: a harness waits for it
// before it goes on.

#include <QEventLoop>
#include <QObject>
#include <QString>

#include <functional>

// Runs start (which asks view, or a page over it, to open a model) and then the event loop until
// the view's read has ended; true when the model is shown. False at once when start says nothing
// was started.
template<typename View>
bool modelReadFinished(View &view, const std::function<bool()> &start)
{
    bool shown = false;
    QEventLoop loop;
    QObject::connect(&view, &View::modelOpened, &loop, [&](const QString &, bool ok) {
        shown = ok;
        loop.quit();
    });
    if (!start())
        return false;
    loop.exec();
    return shown;
}
