#pragma once

// What the widget benchmarks share: a message handler that keeps their tables clean, and the
// best and median of timed runs after one warm-up run.

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <utility>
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

// Two kinds of work timed in alternation (after one warm-up run of each), so that a change in the
// machine's load during the run reaches both alike.
inline std::pair<Timing, Timing> measureAlternating(int runs, const std::function<void()> &first,
                                                    const std::function<void()> &second)
{
    first();
    second();
    std::vector<double> a;
    std::vector<double> b;
    for (int i = 0; i < runs; ++i) {
        for (auto [work, out] : {std::pair{&first, &a}, std::pair{&second, &b}}) {
            QElapsedTimer clock;
            clock.start();
            (*work)();
            out->push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    const auto summary = [](std::vector<double> &ms) {
        std::sort(ms.begin(), ms.end());
        return Timing{ms.front(), ms[ms.size() / 2]};
    };
    return {summary(a), summary(b)};
}
