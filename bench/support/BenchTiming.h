#pragma once

// What the widget benchmarks share: a message handler that keeps their tables clean, and the
// best and median of timed runs after one warm-up run.

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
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

// Several cases measured in turns (one run of each, then the next round), so that a change in the
// machine's load between cases does not show as a difference between them.
inline std::vector<Timing> measureInTurns(int runs, const std::vector<std::function<void()>> &cases)
{
    std::vector<std::vector<double>> ms(cases.size());
    for (const auto &work : cases)
        work(); // warm-up
    for (int i = 0; i < runs; ++i) {
        for (size_t c = 0; c < cases.size(); ++c) {
            QElapsedTimer clock;
            clock.start();
            cases[c]();
            ms[c].push_back(clock.nsecsElapsed() / 1e6);
        }
    }
    std::vector<Timing> result;
    for (std::vector<double> &m : ms) {
        std::sort(m.begin(), m.end());
        result.push_back({m.front(), m[m.size() / 2]});
    }
    return result;
}

// Two kinds of work timed in alternation, so that a change in the machine's load during the run
// reaches both alike.
inline std::pair<Timing, Timing> measureAlternating(int runs, const std::function<void()> &first,
                                                    const std::function<void()> &second)
{
    const std::vector<Timing> t = measureInTurns(runs, {first, second});
    return {t[0], t[1]};
}

// The one table of the ratio benchmarks: best, median, the reference's median and case ÷ reference.
inline void printRatioHeader()
{
    std::printf("%-28s %9s %9s %9s %7s\n", "case", "best ms", "median", "ref ms", "ratio");
}

inline void printRatioRow(const char *name, const Timing &t, const Timing &ref)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, ref.median, t.median / ref.median);
}
