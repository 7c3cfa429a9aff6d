// The untextured extraction run on a 20 mm sphere at the default density (about 4·10⁶ points),
// stage by stage, with two references measured in the same run: a plain loop of nanoflann
// 12-NN queries on the thickened cloud's input (the thickening's floor), and the exhaustive
// nearest-neighbour walk on a scattered layer (the tree walk must give the same order).
//   bench_extraction [sphere stacks, default 200] [radius mm, default 10]
// A smaller radius shrinks the cloud and the scattered layers alike (by the area), for a quick run.
#include "MeshFixtures.h"

#include "Voxtra.h"
#include "algo/PointCloud.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

double seconds(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e9;
}

long peakMiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

void row(const char *stage, double s, qint64 points)
{
    std::printf("%-40s %10.3f %14lld %14.3e %10ld\n", stage, s, static_cast<long long>(points), points / s, peakMiB());
}

// The thickening's floor: the tree over the points and one 12-NN query a point, in list order, on
// one thread. Seconds.
double plainQueries(const QList<Vertex> &points)
{
    QElapsedTimer t;
    t.start();
    PointCloud cloud;
    cloud.points.reserve(points.size());
    for (const Vertex &v : points)
        cloud.points.push_back({v.position.x(), v.position.y(), v.position.z()});
    PointCloudTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    std::vector<size_t> idx(12);
    std::vector<float> dist(12);
    double sink = 0;
    for (const PointCloud::Point &p : cloud.points) {
        nanoflann::KNNResultSet<float, size_t> result{12};
        result.init(idx.data(), dist.data());
        const float q[3] = {p.x, p.y, p.z};
        tree.findNeighbors(result, q, KnnSearchParameters(32, 0.0f, true));
        sink += dist[11];
    }
    if (sink < 0)
        std::printf("?\n");
    return seconds(t);
}

QList<Vertex> scatteredLayer(int n, unsigned seed)
{
    std::mt19937 gen(seed);
    const float extent = std::sqrt(float(n)); // unit mean spacing
    std::uniform_real_distribution<float> d(0, extent);
    QList<Vertex> points;
    points.reserve(n);
    for (int i = 0; i < n; ++i) {
        Vertex v;
        v.position = QVector3D(d(gen), d(gen), 0);
        v.materialIndex = i;
        points << v;
    }
    return points;
}

bool sameOrder(const QList<Vertex> &a, const QList<Vertex> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].materialIndex != b[i].materialIndex)
            return false;
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int stacks = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;
    const double radius = argc > 2 ? std::clamp(std::atof(argv[2]), 0.5, 10.0) : 10.0;
    const double area = radius * radius / 100.0;
    const extractionParams defaults;
    const QList<Triangle> sphere = MeshFixtures::uvSphere(stacks, 2 * stacks, float(radius));
    std::printf("sphere: %lld triangles, radius %g mm, density %.2f per mm²\n",
                static_cast<long long>(sphere.size()), radius, double(defaults.untexturedDensity));
    std::printf("%-40s %10s %14s %14s %10s\n", "stage", "seconds", "points", "points/s", "peak MiB");

    QElapsedTimer t;
    t.start();
    QList<Vertex> samples;
    samplePointsOnMesh(sphere, float(std::sqrt(1.0 / double(defaults.untexturedDensity))), samples);
    row("sampling", seconds(t), samples.size());

    t.restart();
    QList<Vertex> thick = incrassationKD_noEigen(samples, 12, defaults.untexturedThickeningLayers);
    const double thickening = seconds(t);
    row("thickening (12-NN directions)", thickening, thick.size());

    const double reference = plainQueries(samples);
    row("  reference: tree + plain 12-NN loop", reference, samples.size());
    samples = QList<Vertex>();

    t.restart();
    Layers layers{QList<QList<Vertex>>{thick}};
    thick = QList<Vertex>();
    QList<float> spacings;
    job3(layers, defaults.viewDirection.isNull() ? QVector3D(0, 0, 1) : defaults.viewDirection, spacings,
         QVector3D(1, 0, 0), QVector3D(0, 1, 0), 1.0f, defaults.mergeCoefficient);
    qint64 layered = 0;
    for (const auto &l : layers)
        layered += l[0].size();
    row("layering and ordering (job3)", seconds(t), layered);
    std::printf("%-40s %lld layers\n", "", static_cast<long long>(layers.size()));

    t.restart();
    const Stacks stacks2d =
        ContourProcessing::ContourProcessor::convertToStacksFormation(layers, QVector3D(1, 0, 0), QVector3D(0, 1, 0));
    row("projection to 2D", seconds(t), layered);
    std::printf("thickening / reference %.2f (goal at most 1.3)\n", thickening / reference);

    // A block of twelve triangles (20 x 20 x 12 mm at the full radius): each face's samples come
    // in random order over the whole face, where a query in list order finds nothing of the tree
    // in the cache.
    {
        const float side = float(2 * radius);
        QList<Triangle> block = MeshFixtures::unitCube();
        const QVector3D size(side, side, float(1.2 * radius));
        for (Triangle &tri : block) {
            tri.p0 *= size;
            tri.p1 *= size;
            tri.p2 *= size;
        }
        QList<Vertex> faces;
        t.restart();
        samplePointsOnMesh(block, float(std::sqrt(1.0 / double(defaults.untexturedDensity))), faces);
        row("block: sampling", seconds(t), faces.size());
        t.restart();
        const QList<Vertex> shell = incrassationKD_noEigen(faces, 12, defaults.untexturedThickeningLayers);
        const double blockThickening = seconds(t);
        row("block: thickening", blockThickening, shell.size());
        const double blockReference = plainQueries(faces);
        row("  reference: tree + 12-NN in list order", blockReference, faces.size());
        std::printf("block thickening / reference %.2f\n", blockThickening / blockReference);
    }

    std::printf("\n%-40s %10s %10s %10s\n", "scattered layer", "tree walk", "exhaustive", "ratio");
    for (int full : {20000, 100000, 1000000}) {
        const int n = std::max(1000, int(full * area));
        const QList<Vertex> layer = scatteredLayer(n, 17);
        t.restart();
        const QList<Vertex> tree = kdTreeNearestNeighborOrdering(layer, layer[0].position);
        const double treeSeconds = seconds(t);
        if (full == 20000) {
            t.restart();
            const QList<Vertex> exhaustive = nearestNeighborOrdering(layer);
            const double exhaustiveSeconds = seconds(t);
            std::printf("%-40d %10.3f %10.3f %10.1f%s\n", n, treeSeconds, exhaustiveSeconds,
                        exhaustiveSeconds / treeSeconds, sameOrder(tree, exhaustive) ? "" : "  (orders differ!)");
        } else {
            std::printf("%-40d %10.3f %10s %10s\n", n, treeSeconds, "-", "-");
        }
    }
    return 0;
}
