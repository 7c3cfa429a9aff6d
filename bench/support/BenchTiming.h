#pragma once

// What the widget benchmarks share: a message handler that keeps their tables clean, and the
// best and median of timed runs after one warm-up run.

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <vector>

inline void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Timing
{
    double best = 0;
    double median = 0;
};

inline Timing measure(int runs, const std::function<void()> &work)
{
    work(); // warm-up
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        work();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}
