#pragma once

#include "Domain.h"

#include <QSignalSpy>

#include <functional>

// The 3D view reads a model on the pool: runs open (which starts a read in view) and waits for the
// read's end, whose handlers on the page have run by then. True when the model is shown.
inline bool modelShown(Domain *view, const std::function<void()> &open, int timeoutMs = 60000)
{
    QSignalSpy opened(view, &Domain::modelOpened);
    open();
    if (opened.isEmpty() && !opened.wait(timeoutMs))
        return false;
    return opened.first().at(1).toBool();
}
