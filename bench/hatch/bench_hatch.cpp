// Hatch throughput of the scan-line filler: segments per second for each pattern, with the
// global pool limited to one thread and with its default size.
//   bench_hatch [min seconds per measurement, default 0.5]
#include "fill/FillPolygonDry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include <cmath>
#include <cstdio>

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
    double seconds = 0;
};

Figure measure(const Case &c, int pattern, double minSeconds)
{
    Figure best;
    double bestRate = 0;
    QElapsedTimer total;
    total.start();
    int runs = 0;
    while (runs < 2 || total.elapsed() < minSeconds * 1000) {
        QList<QPointF> points;
        QList<QPolygonF> offsets;
        QElapsedTimer t;
        t.start();
        FillPolygonDry filler;
        filler.listScanLineGetPoints(c.polygons, points, offsets, c.spacing, c.angle, pattern, false);
        const double s = t.nsecsElapsed() / 1e9;
        const qint64 segments = points.size() / 2;
        if (segments / s > bestRate) {
            bestRate = segments / s;
            best = {segments, s};
        }
        ++runs;
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const double minSeconds = argc > 1 ? std::atof(argv[1]) : 0.5;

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
    std::printf("%-44s %-8s %10s %14s %14s %7s\n", "case", "pattern", "segments", "1 thread", "pool", "x");
    for (const Case &c : cases) {
        for (int pattern = 0; pattern <= 4; ++pattern) {
            pool->setMaxThreadCount(1);
            const Figure single = measure(c, pattern, minSeconds);
            pool->setMaxThreadCount(poolThreads);
            const Figure pooled = measure(c, pattern, minSeconds);
            const double r1 = single.segments / single.seconds;
            const double rp = pooled.segments / pooled.seconds;
            std::printf("%-44s %-8d %10lld %14.3e %14.3e %7.2f\n", c.name, pattern,
                        static_cast<long long>(single.segments), r1, rp, rp / r1);
        }
    }
    return 0;
}
