#pragma once

// The window's wait for a pool task, shared by its source files.
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include "MainWindow.h"

template <typename T, typename F>
T MainWindow::awaitPool(F f)
{
    QFutureWatcher<T> watcher;
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    setBusy(true);
    watcher.setFuture(QtConcurrent::run(std::move(f)));
    if (!watcher.isFinished())
        loop.exec();
    watcher.waitForFinished();
    setBusy(false);
    return watcher.result();
}

