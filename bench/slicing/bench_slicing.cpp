// Slicing a 10⁶-triangle sphere by 1,000 evenly spaced planes: the many-plane sweep over the
// mesh's edges (sorted once, active set carried from plane to plane) against a naive loop that
// cuts every triangle at every plane. Both run in each round, in turn, best of N; the ratio comes last. The sweep's
// lists are kept across repeats (refilled in place), so from the second repeat on it writes into
// memory already touched; with one repeat it pays for fresh memory.
//   bench_slicing [repeats, default 3] [stacks, default 500: 2 x stacks x 2 x stacks triangles]
#include "MeshFixtures.h"

#include "Voxtra.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Sides of a latitude-longitude mesh, each once, built from the grid (hashing 1.5·10⁶ sides
// would cost more than the benchmark).
QList<Edge> gridSides(int stacks, int slices, float radius)
{
    auto at = [&](int i, int j) {
        const double th = M_PI * i / stacks, ph = 2 * M_PI * j / slices;
        return QVector3D(float(radius * std::sin(th) * std::cos(ph)), float(radius * std::sin(th) * std::sin(ph)),
                         float(radius * std::cos(th)));
    };
    QList<Edge> edges;
    auto add = [&](const QVector3D &a, const QVector3D &b) {
        if (a == b)
            return;
        Edge e;
        e.first.position = a;
        e.second.position = b;
        e.planeNormal = QVector3D(0, 0, 1);
        edges.append(e);
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            add(at(i, j), at(i + 1, j));         // meridian
            add(at(i, j), at(i + 1, j + 1));     // diagonal
            if (i > 0)
                add(at(i, j), at(i, j + 1));     // parallel
        }
    return edges;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int stacks = argc > 2 ? std::max(10, std::atoi(argv[2])) : 500;
    const int slices = 2 * stacks;
    const float radius = 10.0f;
    const QList<Triangle> triangles = MeshFixtures::uvSphere(stacks, slices, radius);
    const QList<Edge> edges = gridSides(stacks, slices, radius);
    const QVector3D n = QVector3D(0.2f, -0.3f, 1.0f).normalized();
    const float stride = 2 * radius / 998.9f; // 1,000 positions over the sphere's extent

    double bestSweep = 1e30, bestNaive = 1e30, bestSort = 0;
    qint64 sweepVertices = 0, naiveSegments = 0;
    QList<float> positions;
    // The sweep's lists live across the repeats, as a viewer slicing again keeps its own: each
    // call writes into memory the one before touched.
    QList<ProjectedEdge> entries;
    QList<Vertex> vertices;
    QList<qint64> counts;
    for (int r = 0; r < repeats; ++r) {
        QElapsedTimer t;
        t.start();
        ModelSlicesProducer producer;
        producer.preprocessModelDataAlongDirection(edges, n, entries);
        const double sorted = t.nsecsElapsed() / 1e9;
        vertices.clear();
        counts.clear();
        positions.clear();
        producer.generateShownVertices(entries, n, stride, vertices, counts, positions);
        if (t.nsecsElapsed() / 1e9 < bestSweep) {
            bestSweep = t.nsecsElapsed() / 1e9;
            bestSort = sorted;
        }
        sweepVertices = vertices.size();

        // The naive pass in the same round, so that a change of load reaches both alike.
        QElapsedTimer tn;
        tn.start();
        qint64 segments = 0;
        QList<Edge> cut;
        for (const float p : positions) {
            h1(triangles, n, p, cut);
            segments += cut.size();
        }
        bestNaive = std::min(bestNaive, tn.nsecsElapsed() / 1e9);
        naiveSegments = segments;
    }
    const double work = double(triangles.size()) * positions.size();
    std::printf("%lld triangles, %lld edges, %lld planes\n", static_cast<long long>(triangles.size()),
                static_cast<long long>(edges.size()), static_cast<long long>(positions.size()));
    std::printf("%-34s %10s %16s %14s\n", "path", "seconds", "triangles/s", "points");
    std::printf("%-34s %10.3f %16.3e %14lld\n", "sweep over edges (sort + planes)", bestSweep, work / bestSweep,
                static_cast<long long>(sweepVertices));
    std::printf("%-34s %10.3f\n", "  of which projecting and sorting", bestSort);
    std::printf("%-34s %10.3f %16.3e %14lld\n", "naive h1 per plane", bestNaive, work / bestNaive,
                static_cast<long long>(naiveSegments * 2));
    std::printf("ratio %.1f\n", bestNaive / bestSweep);
    return 0;
}
