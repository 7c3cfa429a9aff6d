// Hatch throughput of the scan-line filler: segments per second for each pattern, with the
// global pool limited to one thread and with its default size, against a reference measured in
// the same run: Clipper's intersection of the same scan lines, as open paths, with the same
// region. One-thread rates are also given by the calling thread's CPU time, which other work on
// the machine does not inflate. The ratios to pattern 0 and to Clipper are of those times for the
// same lines (patterns 2 and 4 count their joins as segments too); one thread, the pool and
// pattern 0 take turns run by run, so that a busy machine weighs on all three alike.
//   bench_hatch [min seconds per measurement, default 0.5] [only this pattern] [only this case, from 0]
#include "fill/FillPolygonDry.h"
#include "fill/ScanLineHatcher.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr double kUnitsPerMm = 50.0;

QPolygonF star(double outer, double inner, int spikes)
{
    QPolygonF polygon;
    for (int i = 0; i < 2 * spikes; ++i) {
        const double a = M_PI * i / spikes + 0.1234;
        const double r = (i % 2) ? inner : outer;
        polygon << QPointF(r * std::cos(a), r * std::sin(a));
    }
    return polygon;
}

QPolygonF ellipse(double cx, double cy, double rx, double ry, int n)
{
    QPolygonF polygon;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n;
        polygon << QPointF(cx + rx * std::cos(a), cy + ry * std::sin(a));
    }
    return polygon;
}

// Letters O with holes on a grid: each glyph an outer and an inner contour.
QList<QPolygonF> glyphs(int cols, int rows, double cell)
{
    QList<QPolygonF> polygons;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double cx = (c + 0.5) * cell, cy = (r + 0.5) * cell;
            polygons << ellipse(cx, cy, cell * 0.35, cell * 0.45, 48);
            polygons << ellipse(cx, cy, cell * 0.23, cell * 0.33, 40);
        }
    return polygons;
}

struct Case
{
    const char *name;
    QList<QPolygonF> polygons;
    float spacing;
    int angle;
};

struct Figure
{
    qint64 segments = 0;
    double seconds = 0;    // wall time of the best run
    double cpuSeconds = 0; // the calling thread's CPU time of its best run
    double rate() const { return segments / seconds; }
    double cpuRate() const { return segments / cpuSeconds; }
};

double threadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

// Best of runs of each work (which returns its segment count), the works taking turns for at
// least minSeconds: figures compared with each other meet the same moments of a busy machine.
QList<Figure> bestOfInTurn(double minSeconds, const QList<std::function<qint64()>> &works)
{
    QList<Figure> best(works.size());
    QElapsedTimer total;
    total.start();
    int runs = 0;
    while (runs < 2 || total.elapsed() < minSeconds * 1000) {
        for (qsizetype i = 0; i < works.size(); ++i) {
            QElapsedTimer t;
            const double cpu0 = threadSeconds();
            t.start();
            const qint64 segments = works[i]();
            const double s = t.nsecsElapsed() / 1e9;
            const double cpu = threadSeconds() - cpu0;
            Figure &b = best[i];
            if (b.segments == 0 || s < b.seconds)
                b.seconds = s;
            if (b.segments == 0 || cpu < b.cpuSeconds)
                b.cpuSeconds = cpu;
            b.segments = segments;
        }
        ++runs;
    }
    return best;
}

template<typename Work>
Figure bestOf(double minSeconds, Work work)
{
    return bestOfInTurn(minSeconds, {std::function<qint64()>(work)}).first();
}

// One hatch of the case with the pattern, the pool limited to the given number of threads.
std::function<qint64()> hatchWork(const Case &c, int pattern, int threads)
{
    return [&c, pattern, threads] {
        QThreadPool::globalInstance()->setMaxThreadCount(threads);
        QList<QPointF> points;
        QList<QPolygonF> offsets;
        FillPolygonDry filler;
        filler.listScanLineGetPoints(c.polygons, points, offsets, c.spacing, c.angle, pattern, false);
        return qint64(points.size() / 2);
    };
}

// The reference: the case's scan lines, spanning the region, cut by Clipper as open paths against
// the even-odd region (in its integer grid of 1/1000 unit, as the filler's inset uses it).
Figure measureClipper(const Case &c, double minSeconds)
{
    constexpr double scale = 1000.0;
    const QPointF along = ScanLineHatcher::direction(c.angle);
    const QPointF across(-along.y(), along.x());
    return bestOf(minSeconds, [&] {
        ClipperLib::Paths region;
        double minA = 1e300, maxA = -1e300, minC = 1e300, maxC = -1e300;
        for (const QPolygonF &polygon : c.polygons) {
            ClipperLib::Path path;
            for (const QPointF &p : polygon) {
                path.emplace_back(std::llround(p.x() * scale), std::llround(p.y() * scale));
                const double a = QPointF::dotProduct(p, along), k = QPointF::dotProduct(p, across);
                minA = std::min(minA, a);
                maxA = std::max(maxA, a);
                minC = std::min(minC, k);
                maxC = std::max(maxC, k);
            }
            region.push_back(std::move(path));
        }
        ClipperLib::Paths lines;
        for (double k = minC + 0.001; k <= maxC; k += c.spacing) {
            const QPointF from = along * (minA - 1) + across * k;
            const QPointF to = along * (maxA + 1) + across * k;
            lines.push_back({{std::llround(from.x() * scale), std::llround(from.y() * scale)},
                             {std::llround(to.x() * scale), std::llround(to.y() * scale)}});
        }
        ClipperLib::Clipper clipper;
        clipper.AddPaths(lines, ClipperLib::ptSubject, false);
        clipper.AddPaths(region, ClipperLib::ptClip, true);
        ClipperLib::PolyTree tree;
        clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
        ClipperLib::Paths open;
        ClipperLib::OpenPathsFromPolyTree(tree, open);
        return qint64(open.size());
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const double minSeconds = argc > 1 ? std::atof(argv[1]) : 0.5;
    const int onlyPattern = argc > 2 ? std::atoi(argv[2]) : -1;
    const int onlyCase = argc > 3 ? std::atoi(argv[3]) : -1;

    const QList<Case> cases{
        {"star 10000 vertices, 100 mm, 0.05 mm", {star(100 * kUnitsPerMm, 80 * kUnitsPerMm, 5000)},
         float(0.05 * kUnitsPerMm), 37},
        {"1000 glyphs with holes, 5 mm cells, 0.05 mm", glyphs(40, 25, 5 * kUnitsPerMm),
         float(0.05 * kUnitsPerMm), 45},
        {"300 mm square, 0.01 mm (30000 lines)",
         {QPolygonF(QRectF(0, 0, 300 * kUnitsPerMm, 300 * kUnitsPerMm))}, float(0.01 * kUnitsPerMm), 0},
    };

    QThreadPool *pool = QThreadPool::globalInstance();
    const int poolThreads = pool->maxThreadCount();
    std::printf("segments per second (best run); pool: %d threads\n", poolThreads);
    std::printf("%-44s %-3s %10s %11s %11s %11s %6s %7s %9s\n", "case", "pat", "segments", "1 thr wall",
                "1 thr cpu", "pool", "x", "/pat 0", "/Clipper");
    for (qsizetype k = 0; k < cases.size(); ++k) {
        if (onlyCase >= 0 && k != onlyCase)
            continue;
        const Case &c = cases[k];
        pool->setMaxThreadCount(1);
        const Figure clipper = measureClipper(c, minSeconds);
        std::printf("%-44s %-3s %10lld %11.3e %11.3e\n", c.name, "ref", static_cast<long long>(clipper.segments),
                    clipper.rate(), clipper.cpuRate());
        for (int pattern = 0; pattern <= 4; ++pattern) {
            if (onlyPattern >= 0 && pattern != onlyPattern)
                continue;
            // Pattern 0 on one thread takes turns with each pattern's runs, as the reference of
            // the ratio to pattern 0.
            const QList<Figure> f = bestOfInTurn(minSeconds, {hatchWork(c, pattern, 1), hatchWork(c, pattern, poolThreads),
                                                              hatchWork(c, 0, 1)});
            const Figure &single = f[0], &pooled = f[1], &pattern0 = f[2];
            std::printf("%-44s %-3d %10lld %11.3e %11.3e %11.3e %6.2f %7.2f %9.1f\n", c.name, pattern,
                        static_cast<long long>(single.segments), single.rate(), single.cpuRate(), pooled.rate(),
                        pooled.rate() / single.rate(), pattern0.cpuSeconds / single.cpuSeconds,
                        clipper.cpuSeconds / single.cpuSeconds);
        }
    }
    QThreadPool::globalInstance()->setMaxThreadCount(poolThreads);
    return 0;
}
