/*
 * Runs the point-ordering functions on small point sets and compares the paths they return with
 * known ones. Test points carry their input position as a tag, so a path is mostly read back as a
 * list of indices and checked against a hand-written order, a brute-force walk or the sorted input
 * tags. Where the visiting pattern matters more than identity, the coordinates are compared
 * instead. The orderings share the global g_stop_signal, which has to be down except in the one
 * test that raises it.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <random>

using namespace MeshFixtures;

namespace {

using Ordering = std::function<QList<Vertex>(const QList<Vertex> &)>;

// Each vertex carries its input index in materialIndex, so an output can be read as indices.
QList<Vertex> tagged(QList<Vertex> points)
{
    // Existing tags are overwritten, so a list joined from several tagged lists has to go through
    // here again. Otherwise two points could carry the same index and a permutation check would
    // mean little.
    for (qsizetype i = 0; i < points.size(); ++i)
        points[i].materialIndex = int(i);
    return points;
}

QList<int> indices(const QList<Vertex> &points)
{
    QList<int> out;
    for (const Vertex &v : points)
        out << v.materialIndex;
    return out;
}

// Compares the tags and not the positions, because a NaN coordinate is unequal even to itself. A
// lost and a doubled point both show: tags 2, 0, 0 sort to 0, 0, 2, which differs from 0, 1, 2
// although the sizes agree.
bool isPermutation(const QList<Vertex> &in, const QList<Vertex> &out)
{
    if (in.size() != out.size())
        return false;
    QList<int> a = indices(in), b = indices(out);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

// A depth of 0 gives a flat layer with z exactly 0; a positive depth spreads z as well. The
// standard leaves the distribution's algorithm and the order of the two x and y draws open, so the
// points may differ between toolchains. Expectations must be computed from the same list, not
// written down as coordinates.
QList<Vertex> scattered(int n, unsigned seed, float extent = 100.0f, float depth = 0.0f)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<float> d(0, extent), z(0, depth > 0 ? depth : 1e-30f);
    QList<Vertex> points;
    for (int i = 0; i < n; ++i)
        points << vertexAt(d(gen), d(gen), depth > 0 ? z(gen) : 0.0f);
    return tagged(points);
}

// Points run row by row, so the tag of a point is y * side + x. The extent is (side - 1) *
// spacing: 20 points at spacing 1 cover 0 to 19.
QList<Vertex> lattice(int side, float spacing, QVector2D origin = {})
{
    QList<Vertex> points;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            points << vertexAt(origin.x() + x * spacing, origin.y() + y * spacing);
    return tagged(points);
}

// The greedy walk written out: from the point nearest the start, always the nearest unvisited
// point, ties to the lower index.
QList<int> bruteForceWalk(const QList<Vertex> &points, const QVector3D &start)
{
    // Squared distances rank points in the same order as true ones, so no root is needed.
    auto d2 = [](const QVector3D &a, const QVector3D &b) {
        const float x = a.x() - b.x(), y = a.y() - b.y(), z = a.z() - b.z();
        return x * x + y * y + z * z;
    };
    QList<bool> used(points.size(), false);
    QList<int> order;
    QVector3D here = start;
    for (qsizetype step = 0; step < points.size(); ++step) {
        int best = -1;
        float bestD = FLT_MAX;
        // Because i rises and the comparison is strict, a later point at the same distance can't
        // replace an earlier one. That is what gives ties to the lower index.
        for (qsizetype i = 0; i < points.size(); ++i)
            if (!used[i] && d2(points[i].position, here) < bestD) {
                bestD = d2(points[i].position, here);
                best = int(i);
            }
        // Positions must be finite. A NaN distance is not below bestD, so best could stay -1 and
        // index outside the list.
        used[best] = true;
        order << best;
        here = points[best].position;
    }
    return order;
}

// Raises the global stop for one scope. The destructor lowers it even when a failed check returns
// early from the test, so later tests don't run with the stop still up.
struct StopFlag
{
    StopFlag() { g_stop_signal = true; }
    ~StopFlag() { g_stop_signal = false; }
};

} // namespace

// Makes the function type known to Qt's meta-type system, so it can be stored in a test data
// column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Ordering)

class TestPointOrderings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name ending in _data, and calls it once for
    // each row that slot adds. Renaming one of the two breaks the pair.
    void everyOrderingIsAPermutation_data();
    void everyOrderingIsAPermutation();
    void exhaustiveWalkVisitsLineInOrder();
    void treeWalkEqualsBruteForceGreedyWalk();
    void treeWalkStartsNearStartPoint();
    void treeOverOnePointAnswersUntilVisited();
    void gridWalkFallsBackAcrossDistantClusters();
    void chunksAreOrderedSeparatelyAndJoined();
    void stopEmptiesOnlyPollingOrderings();
    void zigZagRowsAlternate();
    void singleDirectionRowsShareDirection();
    void startPointNearEndReversesRows();
    void flatLayerFormsOneRow();
    void gridWalkStartsNearestInSpaceAndStepsInPlane();
    void distributionSeparatesDenseFromSparse_data();
    void distributionSeparatesDenseFromSparse();
    void scanlineRowsFollowLongestAxis_data();
    void scanlineRowsFollowLongestAxis();
    void scanlineOnNearEqualRowsStaysAPermutation();
    void bidirectionalRowsAlternate();
    void gridScanWalksRowsInAlternatingDirections();
    void previewColoursRampAlongPath();
};

void TestPointOrderings::everyOrderingIsAPermutation_data()
{
    QTest::addColumn<Ordering>("ordering");
    QTest::addColumn<QList<Vertex>>("points");
    // u and v span the layer plane and s is the start point, a place that need not coincide with
    // an input point.
    const QVector3D u(1, 0, 0), v(0, 1, 0), s(3, 3, 0);
    // The wrappers give all orderings one signature. Those that rearrange a list in place take
    // their argument by value and return it, so the input stays intact for the comparison. Cell
    // sizes of 1e-9 and -1 and a chunk size of 0 are there to show that unusable settings still
    // lose no point.
    const QList<std::pair<const char *, Ordering>> orderings = {
        {"exhaustive", [](const QList<Vertex> &p) { return nearestNeighborOrdering(p); }},
        {"grid 3d", [](const QList<Vertex> &p) { return fastNearestNeighborOrdering(p, 2.0f); }},
        {"grid 3d tiny cells", [](const QList<Vertex> &p) { return fastNearestNeighborOrdering(p, 1e-9f); }},
        {"grid 3d no cell size", [](const QList<Vertex> &p) { return fastNearestNeighborOrdering(p, -1.0f); }},
        {"chunked", [](const QList<Vertex> &p) { return chunkedParallelNN(p, 7); }},
        {"chunked size 0", [](const QList<Vertex> &p) { return chunkedParallelNN(p, 0); }},
        {"tree", [s](const QList<Vertex> &p) { return kdTreeNearestNeighborOrdering(p, s); }},
        {"zig-zag", [=](const QList<Vertex> &p) { return gridZigZagOrdering(p, u, v, s); }},
        {"single direction", [=](const QList<Vertex> &p) { return gridSingleDirectionOrdering(p, u, v, s, false); }},
        {"grid 2d", [=](const QList<Vertex> &p) { return gridNearestNeighborOrdering(p, u, v, s); }},
        {"adaptive", [=](const QList<Vertex> &p) { return adaptiveNearestNeighbor(p, s, u, v); }},
        {"scan-line", [](QList<Vertex> p) { reorderPointsScanline(p); return p; }},
        {"bidirectional", [](QList<Vertex> p) { reorderPointsBidirectionalScanline(p); return p; }},
        {"grid scan", [](QList<Vertex> p) { reorderPointsGridScan(p); return p; }},
    };
    // NaN makes ordinary comparisons false and infinity has no finite grid cell, so sorting and
    // cell arithmetic are both put under strain by this set.
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    QList<Vertex> nonFinite = tagged({vertexAt(0, 0), vertexAt(nan, 1), vertexAt(2, inf), vertexAt(1, 1),
                                      vertexAt(-inf, nan, nan), vertexAt(3, 0)});
    QList<Vertex> thin;
    // x reaches 299000 while y alternates between 0 and 0.001, a ratio of about 300 million to
    // one. A grid with square cells fitted to the short side would need an enormous number of
    // them.
    for (int i = 0; i < 300; ++i)
        thin << vertexAt(i * 1000.0f, 0.001f * (i % 2));
    // The 60 coincident points have zero extent on every axis, so a division by the extent or a
    // split by position has nothing to work with.
    const QList<std::pair<const char *, QList<Vertex>>> sets = {
        {"empty", {}},
        {"one", tagged({vertexAt(1, 2)})},
        {"two", tagged({vertexAt(1, 2), vertexAt(0, 0)})},
        {"scattered", scattered(500, 1)},
        {"dense lattice", lattice(20, 1)},
        {"coincident", tagged(QList<Vertex>(60, vertexAt(4, 4, 4)))},
        {"non-finite", nonFinite},
        {"long thin", tagged(thin)},
    };
    // Crosses 14 orderings with 8 point sets into 112 rows. A new entry in either list is combined
    // with the whole other list, and a failing row names both, as in "tree / non-finite".
    for (const auto &[oname, o] : orderings)
        for (const auto &[sname, pts] : sets)
            QTest::newRow(qPrintable(QStringLiteral("%1 / %2").arg(oname, sname))) << o << pts;
}

void TestPointOrderings::everyOrderingIsAPermutation()
{
    QFETCH(Ordering, ordering);
    QFETCH(QList<Vertex>, points);
    const QList<Vertex> out = ordering(points);
    // This settles that no point is lost or doubled and says nothing about the quality of the
    // path; the tests below look at the order itself.
    QVERIFY(isPermutation(points, out));
}

void TestPointOrderings::exhaustiveWalkVisitsLineInOrder()
{
    // The x values by index are 0, 3, 1, 4, 2. Starting from index 0, the nearest steps lead to x
    // = 1, 2, 3 and 4, which are the indices 2, 4, 1 and 3.
    const QList<Vertex> line = tagged({vertexAt(0, 0), vertexAt(3, 0), vertexAt(1, 0), vertexAt(4, 0), vertexAt(2, 0)});
    QCOMPARE(indices(nearestNeighborOrdering(line)), (QList<int>{0, 2, 4, 1, 3}));
    // Equal distances: the lower index wins.
    const QList<Vertex> tie = tagged({vertexAt(0, 0), vertexAt(1, 0), vertexAt(-1, 0)});
    // Indices 1 and 2 both lie at distance 1 from the start. Comparing the first two entries is
    // enough, since the third follows from them.
    QCOMPARE(indices(nearestNeighborOrdering(tie)).mid(0, 2), (QList<int>{0, 1}));
}

void TestPointOrderings::treeWalkEqualsBruteForceGreedyWalk()
{
    // Seed 3 adds a depth of 20, so the tree is also compared on points that differ along all
    // three axes.
    for (unsigned seed : {1u, 2u, 3u}) {
        const QList<Vertex> points = scattered(1500, seed, 50.0f, seed == 3 ? 20.0f : 0.0f);
        const QVector3D start(25, 25, 0);
        QCOMPARE(indices(kdTreeNearestNeighborOrdering(points, start)), bruteForceWalk(points, start));
    }
    // The exhaustive ordering takes no start point and begins at point 0. The reference walk is
    // therefore started from that point's own position, where its distance is 0.
    const QList<Vertex> points = scattered(800, 9);
    QCOMPARE(indices(nearestNeighborOrdering(points)), bruteForceWalk(points, points[0].position));
}

void TestPointOrderings::treeWalkStartsNearStartPoint()
{
    // From (9, 9) the squared distances are 162, 2 and 32, so index 1 comes first. From (10, 10)
    // the point (5, 5) is nearer than the origin, which leaves index 0 for last.
    const QList<Vertex> points = tagged({vertexAt(0, 0), vertexAt(10, 10), vertexAt(5, 5)});
    QCOMPARE(indices(kdTreeNearestNeighborOrdering(points, QVector3D(9, 9, 0))), (QList<int>{1, 2, 0}));
}

void TestPointOrderings::treeOverOnePointAnswersUntilVisited()
{
    const QList<Vertex> one = {vertexAt(2, 3)};
    // A single point makes a root without children, the smallest tree that can be searched.
    KDTree tree(one);
    QVERIFY(tree.root && !tree.root->left && !tree.root->right);
    std::priority_queue<Candidate> q;
    // The query lies far from the point on purpose: with one candidate wanted and none found yet,
    // distance must not rule the point out. The flags are looked up by point index, and root.get()
    // only lends the node, so the tree has to outlive the search.
    tree.searchKNearest(tree.root.get(), QVector3D(100, 100, 100), {false}, 1, q);
    QCOMPARE(q.size(), size_t(1));
    QCOMPARE(q.top().index, 0);
    std::priority_queue<Candidate> empty;
    // With its one point marked as visited the tree has nothing left to offer, and the caller has
    // to cope with an empty queue.
    tree.searchKNearest(tree.root.get(), QVector3D(), {true}, 1, empty);
    QVERIFY(empty.empty());
}

void TestPointOrderings::gridWalkFallsBackAcrossDistantClusters()
{
    // With cells of 2 units, the step from x = 1 to x = 50 crosses more than twenty empty cells.
    // The walk must look beyond its surroundings there and still take 50 before 100, hence the
    // indices 0, 1, 4, 3, 2.
    QList<Vertex> points = {vertexAt(0, 0), vertexAt(0.5f, 0), vertexAt(100, 0), vertexAt(50, 0), vertexAt(1, 0)};
    points = tagged(points);
    QCOMPARE(indices(fastNearestNeighborOrdering(points, 2.0f)), (QList<int>{0, 1, 4, 3, 2}));
}

void TestPointOrderings::chunksAreOrderedSeparatelyAndJoined()
{
    const QList<Vertex> points = scattered(10, 5, 3.0f);
    // Ten points in chunks of 4 give sizes 4, 4 and 2. Qt Test fails the test if the announced
    // message doesn't appear, so the wording of this debug line is part of what is checked.
    QTest::ignoreMessage(QtDebugMsg, "Split into 3 chunks");
    const QList<Vertex> out = chunkedParallelNN(points, 4);
    // mid() copies the vertices with their tags, so the expected indices still refer to the whole
    // list. The path may jump where chunks meet, since nothing is optimised across the joins.
    QList<int> expected = indices(fastNearestNeighborOrdering(points.mid(0, 4), 2.0f));
    expected << indices(fastNearestNeighborOrdering(points.mid(4, 4), 2.0f));
    expected << indices(fastNearestNeighborOrdering(points.mid(8), 2.0f));
    QCOMPARE(indices(out), expected);
    // A chunk as large as the list must give the same path as no chunking at all.
    QCOMPARE(indices(chunkedParallelNN(points, 10)), indices(fastNearestNeighborOrdering(points, 2.0f)));
}

void TestPointOrderings::stopEmptiesOnlyPollingOrderings()
{
    const QList<Vertex> points = scattered(200, 4);
    StopFlag stop;
    // These three give up when the stop is raised and return an empty list, not the part walked so
    // far. A caller must not take that empty list for a finished path.
    QVERIFY(nearestNeighborOrdering(points).isEmpty());
    QVERIFY(kdTreeNearestNeighborOrdering(points, QVector3D()).isEmpty());
    QVERIFY(gridZigZagOrdering(points, {1, 0, 0}, {0, 1, 0}, {}).isEmpty());
    // These three finish with all points although the stop is up, so a caller that wants to cancel
    // has to look at the flag itself.
    QCOMPARE(fastNearestNeighborOrdering(points, 2.0f).size(), points.size());
    QCOMPARE(chunkedParallelNN(points, 1000).size(), points.size());
    QCOMPARE(gridNearestNeighborOrdering(points, {1, 0, 0}, {0, 1, 0}, {}).size(), points.size());
}

namespace {
// Rows and columns are both shuffled, so a correct path cannot come from keeping the input order
// along either axis.
QList<Vertex> nine()
{
    QList<Vertex> p;
    for (float y : {20.0f, 0.0f, 10.0f})
        for (float x : {2.0f, 0.0f, 1.0f})
            p << vertexAt(x, y);
    return tagged(p);
}
QList<QPointF> xy(const QList<Vertex> &p)
{
    QList<QPointF> out;
    for (const Vertex &v : p)
        out << QPointF(v.position.x(), v.position.y());
    return out;
}
} // namespace

void TestPointOrderings::zigZagRowsAlternate()
{
    // Rows climb in y. The first runs from x = 0 to 2, the next from 2 back to 0, so the path
    // moves straight up between rows instead of crossing the layer.
    const QList<QPointF> expected = {{0, 0}, {1, 0}, {2, 0}, {2, 10}, {1, 10}, {0, 10}, {0, 20}, {1, 20}, {2, 20}};
    QCOMPARE(xy(gridZigZagOrdering(nine(), {1, 0, 0}, {0, 1, 0}, {})), expected);
}

void TestPointOrderings::singleDirectionRowsShareDirection()
{
    // With the last argument false, each row runs from high x to low x while the rows still climb
    // in y.
    const QList<QPointF> expected = {{2, 0}, {1, 0}, {0, 0}, {2, 10}, {1, 10}, {0, 10}, {2, 20}, {1, 20}, {0, 20}};
    QCOMPARE(xy(gridSingleDirectionOrdering(nine(), {1, 0, 0}, {0, 1, 0}, {}, false)), expected);
}

void TestPointOrderings::startPointNearEndReversesRows()
{
    const QList<QPointF> forward = xy(gridZigZagOrdering(nine(), {1, 0, 0}, {0, 1, 0}, {}));
    QList<QPointF> reversed = forward;
    std::reverse(reversed.begin(), reversed.end());
    // The forward path ends at (2, 20), only 0.1 from this start, while its first point is about
    // 20 away. The whole path is then turned round, rows and row order together. The start in the
    // check below lies 0.1 from the first point, so there the path stays as it is.
    QCOMPARE(xy(gridZigZagOrdering(nine(), {1, 0, 0}, {0, 1, 0}, {2.1f, 20, 0})), reversed);
    QCOMPARE(xy(gridZigZagOrdering(nine(), {1, 0, 0}, {0, 1, 0}, {0.1f, 0, 0})), forward);
}

void TestPointOrderings::flatLayerFormsOneRow()
{
    // All y values are equal, so the extent across the rows is zero. The points must still share
    // one row and come out by x.
    const QList<Vertex> points = tagged({vertexAt(3, 5), vertexAt(1, 5), vertexAt(2, 5), vertexAt(0, 5)});
    QCOMPARE(indices(gridZigZagOrdering(points, {1, 0, 0}, {0, 1, 0}, {})), (QList<int>{3, 1, 2, 0}));
}

void TestPointOrderings::gridWalkStartsNearestInSpaceAndStepsInPlane()
{
    const QList<Vertex> two = tagged({vertexAt(5, 5), vertexAt(0, 0)});
    QCOMPARE(indices(gridNearestNeighborOrdering(two, {1, 0, 0}, {0, 1, 0}, {})), (QList<int>{0, 1}));
    // Point 1 is nearer in space (z), point 2 nearer in the plane: the plane decides after the start.
    const QList<Vertex> p = tagged({vertexAt(0, 0, 0), vertexAt(0.5f, 0, 0), vertexAt(0.2f, 0.1f, 50)});
    // Seen in the plane, point 2 is about 0.22 from point 0 and point 1 is 0.5 away. In space
    // point 2 is 50 away, so a walk using 3D distance would give 0, 1, 2.
    QCOMPARE(indices(gridNearestNeighborOrdering(p, {1, 0, 0}, {0, 1, 0}, {0, 0, 0})), (QList<int>{0, 2, 1}));
}

void TestPointOrderings::distributionSeparatesDenseFromSparse_data()
{
    QTest::addColumn<QList<Vertex>>("points");
    QTest::addColumn<bool>("adaptive");
    QTest::addColumn<int>("fixedGrid");
    QTest::addColumn<float>("fill");
    QTest::addColumn<bool>("dense");
    // A negative fill means that the ratio isn't compared. Fewer than 50 points count as too few
    // to analyse, hence 0 and not dense.
    QTest::newRow("49 points") << lattice(7, 1) << true << 20 << 0.0f << false;
    // Thirteen cells over a width of 19 are about 1.46 wide, more than the spacing of 1. Every
    // cell therefore holds a point and the ratio is 1.
    QTest::newRow("20x20 lattice, 13x13 grid") << lattice(20, 1) << true << 20 << 1.0f << true;
    QList<Vertex> clusters = lattice(14, 0.01f);
    clusters << lattice(14, 0.01f, {100, 100});
    // Both lattices number their points from 0, so the joined list is tagged anew. It holds 2 *
    // 196 = 392 points, all kept by mid(), in two opposite corners of a square about 100 wide.
    QTest::newRow("two far clusters") << tagged(clusters.mid(0, 400)) << true << 20 << -1.0f << false;
    // After clamping there are 256 * 256 = 65536 cells. Neighbouring points lie about 13 cells
    // apart, so the 400 points fill 400 different cells, a ratio near 0.006.
    QTest::newRow("fixed 300 clamps to 256") << lattice(20, 1) << false << 300 << 400.0f / 65536 << false;
    QTest::newRow("fixed 2 clamps to 5") << lattice(20, 1) << false << 2 << 1.0f << true;
}

void TestPointOrderings::distributionSeparatesDenseFromSparse()
{
    QFETCH(QList<Vertex>, points);
    QFETCH(bool, adaptive);
    QFETCH(int, fixedGrid);
    QFETCH(float, fill);
    QFETCH(bool, dense);
    AnalysisConfig config;
    config.adaptiveGrid = adaptive;
    config.fixedGridSize = fixedGrid;
    const SliceDistribution d = analyzeSliceDistribution(points, {1, 0, 0}, {0, 1, 0}, config);
    if (fill >= 0)
        QVERIFY2(std::abs(d.fillRatio - fill) < 1e-6f, qPrintable(QString::number(d.fillRatio)));
    QCOMPARE(d.isDense, dense);
    // The true centre of the 7x7 lattice is (3, 3, 0), so a zero centroid shows that the analysis
    // was skipped and didn't just happen to land there.
    if (points.size() < 50)
        QCOMPARE(d.centroid, QVector3D());
    // An empty list must give 0, not the NaN of zero divided by zero. The braces fill
    // AnalysisConfig by position, so reordering its fields changes the meaning of this call.
    QCOMPARE(analyzeSliceDistribution({}, {1, 0, 0}, {0, 1, 0}, AnalysisConfig{true, 1.5f, 20, 0.45f, 0}).fillRatio, 0.0f);
}

void TestPointOrderings::scanlineRowsFollowLongestAxis_data()
{
    QTest::addColumn<QList<Vertex>>("points");
    QTest::addColumn<QList<int>>("order");
    // rangeX = rangeY = 2 > rangeZ: rows keyed by y, scanning x.
    QTest::newRow("x wins tie with y") << tagged({vertexAt(2, 0), vertexAt(0, 2), vertexAt(0, 0), vertexAt(1, 2)})
                                       << QList<int>{2, 0, 1, 3};
    // rangeZ = rangeX = 2 > rangeY: still x; rows keyed by y.
    QTest::newRow("x wins tie with z") << tagged({vertexAt(2, 0, 2), vertexAt(0, 1, 0), vertexAt(0, 0, 0)})
                                       << QList<int>{2, 0, 1};
    // y spans 5 and x spans 1, so the walk follows y inside rows of equal x: (0, 0), (0, 5), then
    // (1, 0).
    QTest::newRow("y longest: rows keyed by x") << tagged({vertexAt(0, 5), vertexAt(1, 0), vertexAt(0, 0)})
                                                << QList<int>{2, 0, 1};
    // z spans 8. Sorting by z alone would put index 2 first; grouping into rows by x puts it last.
    QTest::newRow("z longest") << tagged({vertexAt(0, 0, 9), vertexAt(0, 0, 1), vertexAt(1, 0, 0)})
                               << QList<int>{1, 0, 2};
    QTest::newRow("y within 1e-5 share a row") << tagged({vertexAt(3, 0.000008f), vertexAt(1, 0), vertexAt(2, 1)})
                                               << QList<int>{1, 0, 2};
}

void TestPointOrderings::scanlineRowsFollowLongestAxis()
{
    QFETCH(QList<Vertex>, points);
    QFETCH(QList<int>, order);
    reorderPointsScanline(points);
    QCOMPARE(indices(points), order);
}

void TestPointOrderings::scanlineOnNearEqualRowsStaysAPermutation()
{
    // Rows 5e-6 apart chain into one another under the 1e-5 rule; the sort used to receive an
    // order that was not a strict weak one.
    QList<Vertex> points;
    // The 300 y levels span about 0.0015, some 150 times the row tolerance, while x reaches into
    // the thousands and so is the scan axis. The raw output of mt19937 is fixed by the standard,
    // which makes these points the same on every platform.
    std::mt19937 gen(2);
    for (int i = 0; i < 5000; ++i)
        points << vertexAt(float(gen() % 1000) * 10.0f, float(i % 300) * 5e-6f);
    points = tagged(points);
    QList<Vertex> out = points;
    reorderPointsScanline(out);
    QVERIFY(isPermutation(points, out));
    // Every y chains to the next within 1e-5: one row, walked along x.
    for (qsizetype i = 1; i < out.size(); ++i)
        QVERIFY(out[i].position.x() >= out[i - 1].position.x());
}

void TestPointOrderings::bidirectionalRowsAlternate()
{
    // Row y = 0 runs left to right (1, 0), row y = 1 right to left (2, 3), and the last row holds
    // index 4 alone. The offsets of 0.001 must not split a row.
    QList<Vertex> p = tagged({vertexAt(2, 0), vertexAt(1, 0.001f), vertexAt(3, 1), vertexAt(0, 1.001f), vertexAt(5, 2)});
    reorderPointsBidirectionalScanline(p);
    QCOMPARE(indices(p), (QList<int>{1, 0, 2, 3, 4}));
    // |y - key| equal to the tolerance opens a new row; within two rows' reach the lower key wins.
    QList<Vertex> q = tagged({vertexAt(0, 0), vertexAt(1, 0.5f), vertexAt(2, 50), vertexAt(3, 100), vertexAt(4, 0.25f)});
    // Inside the first row x decides, so index 1 at x = 1 comes before index 4 at x = 4 although
    // its y is larger.
    reorderPointsBidirectionalScanline(q);
    // t = 1: rows {0: 0, 4 (0.25), 1 (0.5)}, {50}, {100}
    QCOMPARE(indices(q), (QList<int>{0, 1, 4, 2, 3}));
    // With no extent in y there is still one row, walked by rising x.
    QList<Vertex> flat = tagged({vertexAt(3, 7), vertexAt(1, 7), vertexAt(2, 7)});
    reorderPointsBidirectionalScanline(flat);
    QCOMPARE(indices(flat), (QList<int>{1, 2, 0}));
}

void TestPointOrderings::gridScanWalksRowsInAlternatingDirections()
{
    // The column has no extent in x, so the cell width can't be derived from it; the points must
    // still come out by rising y.
    QList<Vertex> column = tagged({vertexAt(1, 19), vertexAt(1, 0), vertexAt(1, 7)});
    reorderPointsGridScan(column);
    QCOMPARE(indices(column), (QList<int>{1, 2, 0}));
    // y = 0.5 falls into the same row as y = 0, which places index 4 at x = 10 between the two
    // corner points.
    QList<Vertex> p = tagged({vertexAt(0, 0), vertexAt(20, 0), vertexAt(0, 20), vertexAt(20, 20), vertexAt(10, 0.5f)});
    reorderPointsGridScan(p);
    // Row 0 left to right (0, 4, 1), row 19 right to left (3, 2).
    QCOMPARE(indices(p), (QList<int>{0, 4, 1, 3, 2}));
}

void TestPointOrderings::previewColoursRampAlongPath()
{
    QList<Vertex> p = tagged({vertexAt(0, 0), vertexAt(1, 0), vertexAt(2, 0), vertexAt(3, 0), vertexAt(4, 0)});
    optimizeContourOrderWithColor(p);
    // The greys follow 0.3 + 0.7 * i / 4 for i = 1, 2, 3: the first is 0.3 + 0.175 = 0.475. The
    // two ends have colours of their own and stand outside the ramp.
    const QList<float> greys = {0.475f, 0.65f, 0.825f};
    QCOMPARE(p[0].color, QVector4D(1, 0, 0, 1));
    for (int i = 0; i < 3; ++i)
        QVERIFY(qFuzzyCompare(p[i + 1].color, QVector4D(greys[i], greys[i], greys[i], 1)));
    QCOMPARE(p[4].color, QVector4D(1, 1, 0, 1));
    // Two points are both ends, so no grey appears. The path begins at the first input point, not
    // at the lowest x.
    QList<Vertex> two = tagged({vertexAt(5, 0), vertexAt(0, 0)});
    optimizeContourOrderWithColor(two);
    QCOMPARE(indices(two), (QList<int>{0, 1}));
    QCOMPARE(two[0].color, QVector4D(1, 0, 0, 1));
    QCOMPARE(two[1].color, QVector4D(1, 1, 0, 1));
    // A single point is first and last at once, and the end colour wins.
    QList<Vertex> one = {vertexAt(0, 0)};
    optimizeContourOrderWithColor(one);
    QCOMPARE(one[0].color, QVector4D(1, 1, 0, 1));
}

VARNEX_TEST_MAIN(TestPointOrderings)
#include "tst_pointorderings.moc"
