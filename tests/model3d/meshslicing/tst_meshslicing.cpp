/*
 * Tests plane cuts of triangle meshes along two routes, one cutting triangles into segments that
 * are chained into contours, the other projecting edges onto a direction and sweeping planes
 * through the sorted list. Small tables fix the edge cases, and spheres and random triangles
 * compare the routes with each other or with a plain reference rule. The projection has to run
 * before slice positions are asked for, because the producer keeps the extremes it has seen.
 * Further tests cover inserting extra slices and reading sample positions from a JSON file.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

using namespace MeshFixtures;

namespace {

// Moves x up through adjacent float values, so a distance can be given in representable steps at
// whatever magnitude. From 0 it walks through the denormals: 41 steps give 41 times the smallest
// positive float.
float stepsAway(float x, int steps)
{
    for (int i = 0; i < steps; ++i)
        x = std::nextafter(x, std::numeric_limits<float>::infinity());
    return x;
}

Edge edge(const QVector3D &a, const QVector3D &b)
{
    Edge e;
    e.first.position = a;
    e.second.position = b;
    e.planeNormal = QVector3D(0, 0, 1);
    return e;
}

// Sums the cross products of neighbouring points, wrapping from the last to the first, in double
// to limit rounding. It reads x and y alone, so the contour must lie in a plane of constant z; the
// absolute value makes the winding direction irrelevant.
double shoelaceArea(const QList<Vertex> &c)
{
    double s = 0;
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QVector3D &a = c[i].position, &b = c[(i + 1) % c.size()].position;
        s += double(a.x()) * b.y() - double(b.x()) * a.y();
    }
    return std::abs(s) / 2;
}

// Includes the link from the last point back to the first, so a closed contour must not repeat its
// starting point as a separate requirement: a repeat would just add a link of length 0.
double ringLength(const QList<Vertex> &c)
{
    double s = 0;
    for (qsizetype i = 0; i < c.size(); ++i)
        s += (c[i].position - c[(i + 1) % c.size()].position).length();
    return s;
}

// Positions rounded to 1e-4 and sorted, duplicates dropped: an order-free point set.
QList<QVector3D> pointSet(QList<QVector3D> points)
{
    for (QVector3D &p : points)
        p = QVector3D(std::round(p.x() * 1e4f) / 1e4f, std::round(p.y() * 1e4f) / 1e4f, std::round(p.z() * 1e4f) / 1e4f);
    // Sorting on all three coordinates brings equal points together, which std::unique needs
    // because it drops adjacent repeats only.
    std::sort(points.begin(), points.end(), [](const QVector3D &a, const QVector3D &b) {
        return std::make_tuple(a.x(), a.y(), a.z()) < std::make_tuple(b.x(), b.y(), b.z());
    });
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

// The file is flushed and closed when f goes out of scope, so the returned path can be opened at
// once by the code under test.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

class TestMeshSlicing : public QObject
{
    Q_OBJECT

private slots:
    void isEqualCountsRepresentableSteps_data();
    void isEqualCountsRepresentableSteps();
    void edgeHashIsQtIntegerHashCombined();
    void triangleCutFollowsCandidateRules_data();
    void triangleCutFollowsCandidateRules();
    void touchingTriangleIsPicked();
    void segmentEndingAtOriginIsKept();
    void quickRejectionDropsNoSegment();
    void cubeSliceChainsIntoUnitSquare();
    void icosphereSliceLiesOnCircle_data();
    void icosphereSliceLiesOnCircle();
    void chainingPutsEveryEdgeInAContour_data();
    void chainingPutsEveryEdgeInAContour();
    void removeDuplicatesKeepsFirstOfCloseGroup();
    void evenPositionsRunFromHighToLow_data();
    void evenPositionsRunFromHighToLow();
    void tooManySlicePositionsAreRefused();
    void siftFindsEdgesSpanningPosition();
    void refilledListEqualsANewOne();
    void edgeCutsFollowTolerance();
    void sweepEqualsTriangleCutsAtEveryPlane();
    void sweepEqualsBinarySiftPerPlane();
    void insertCountGrowsWithLog_data();
    void insertCountGrowsWithLog();
    void insertedSlicesKeepMinimumGap_data();
    void insertedSlicesKeepMinimumGap();
    void adaptiveSamplingFileIsRead_data();
    void adaptiveSamplingFileIsRead();
    void onlyRegularFilesUpTo64MiBAreRead();
};

void TestMeshSlicing::isEqualCountsRepresentableSteps_data()
{
    QTest::addColumn<float>("a");
    QTest::addColumn<float>("b");
    QTest::addColumn<bool>("equal");
    // The limit is exclusive: with 84 passed as the step count, 83 steps are equal and 84 are not.
    QTest::newRow("83 steps") << 1.0f << stepsAway(1.0f, 83) << true;
    QTest::newRow("84 steps") << 1.0f << stepsAway(1.0f, 84) << false;
    QTest::newRow("+0 and -0") << 0.0f << -0.0f << true;
    // Steps are counted across zero: 41 on each side make 82, below 84, while 42 on each side make
    // exactly 84 and fail.
    const float tiny = stepsAway(0.0f, 41);
    QTest::newRow("x and -x near zero") << tiny << -tiny << true;
    const float small = stepsAway(0.0f, 42);
    QTest::newRow("x and -x at 42 steps") << small << -small << false;
    QTest::newRow("1 and -1") << 1.0f << -1.0f << false;
}

void TestMeshSlicing::isEqualCountsRepresentableSteps()
{
    QFETCH(float, a);
    QFETCH(float, b);
    QFETCH(bool, equal);
    QCOMPARE(IsEqual(a, b, 84), equal);
    QCOMPARE(IsEqual(b, a, 84), equal);
}

void TestMeshSlicing::edgeHashIsQtIntegerHashCombined()
{
    // Rebuilds the hash of one end independently. Each coordinate is mixed into the running value
    // with shifts, so x, y and z are not interchangeable within a point.
    auto end = [](const QVector3D &p) {
        // The cast truncates to steps of 1e-5, so 0.000019 and 0.00001 hash alike. With
        // coordinates up to 500 the product stays near 5e7, well inside int.
        auto H = [](float c) { return quint32(qHash(int(c * 100000.0f), 0)); };
        quint32 h = H(p.x());
        h ^= H(p.y()) + 0x9e3779b9u + (h << 6) + (h >> 2);
        h ^= H(p.z()) + 0x9e3779b9u + (h << 6) + (h >> 2);
        return h;
    };
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> d(-500, 500);
    for (int i = 0; i < 200; ++i) {
        const QVector3D a(d(gen), d(gen), d(gen)), b(d(gen), d(gen), d(gen));
        const Edge ab = edge(a, b), ba = edge(b, a);
        // XOR of the two end hashes is symmetric, which gives an edge and its reverse the same
        // hash, as their equality requires in a hash container.
        QCOMPARE(ab.hash(), end(a) ^ end(b));
        QCOMPARE(ba.hash(), ab.hash());
        QVERIFY(ab == ba);
        // Ordering, unlike equality, does see the direction: exactly one of the two comparisons
        // may hold, so a sorted container would keep both directions apart.
        QVERIFY((ab < ba) != (ba < ab));
    }
}

void TestMeshSlicing::triangleCutFollowsCandidateRules_data()
{
    QTest::addColumn<Triangle>("t");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QVector3D>("first");
    QTest::addColumn<QVector3D>("second");
    const QVector3D z;
    // The plane z = 0 passes through the first corner and crosses the side opposite, yet this
    // counts as no segment.
    QTest::newRow("corner and opposite side") << triangle({0, 0, 0}, {1, 0, 1}, {0, 1, -1}) << false << z << z;
    QTest::newRow("one corner only") << triangle({0, 0, 0}, {1, 0, 1}, {0, 1, 1}) << false << z << z;
    // The ends come in side order: the first side rises from -1 to 1 and is crossed halfway at
    // (0.5, 0, 0), then the last side at (0, 0.5, 0).
    QTest::newRow("two sides crossed") << triangle({0, 0, -1}, {1, 0, 1}, {0, 1, 1}) << true
                                       << QVector3D(0.5f, 0, 0) << QVector3D(0, 0.5f, 0);
    QTest::newRow("lying in the plane") << triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}) << false << z << z;
    QTest::newRow("above the plane") << triangle({0, 0, 1}, {1, 0, 2}, {0, 1, 3}) << false << z << z;
    // The side at z = -1 never meets the plane, so the ends come from the other two, again in side
    // order.
    QTest::newRow("side parallel to plane") << triangle({0, 0, -1}, {1, 0, -1}, {0, 1, 1}) << true
                                            << QVector3D(0.5f, 0.5f, 0) << QVector3D(0, 0.5f, 0);
}

void TestMeshSlicing::triangleCutFollowsCandidateRules()
{
    QFETCH(Triangle, t);
    QFETCH(bool, made);
    QFETCH(QVector3D, first);
    QFETCH(QVector3D, second);
    // Three different corner colours make an interpolation along the wrong side, or with the wrong
    // weight, show up in the result.
    t.c0 = QVector4D(0, 0, 0, 1);
    t.c1 = QVector4D(1, 0, 0, 1);
    t.c2 = QVector4D(0, 1, 0, 1);
    Edge e;
    e.first.materialIndex = 7; // fields g0 does not set keep the caller's values
    g0(t, QVector3D(0, 0, 1), 0.0f, e);
    // A planeNormal left at its default zero is the sign that no segment was made; the random test
    // below counts on the same sign.
    QCOMPARE(e.planeNormal, made ? QVector3D(0, 0, 1) : QVector3D());
    // qFuzzyCompare is relative and hardly accepts anything but 0 next to 0, so both sides are
    // shifted by 1 to compare coordinates near zero sensibly.
    QVERIFY(qFuzzyCompare(e.first.position + QVector3D(1, 1, 1), first + QVector3D(1, 1, 1)));
    QVERIFY(qFuzzyCompare(e.second.position + QVector3D(1, 1, 1), second + QVector3D(1, 1, 1)));
    QCOMPARE(e.first.materialIndex, 7);
    if (made) {
        // Colours are interpolated along each crossed side, whose corners the ends point to.
        for (const Vertex *v : {&e.first, &e.second}) {
            QVERIFY(v->sideStart && v->sideEnd);
            const float f = job0(*v);
            // A factor of 1 gives the colour at sideStart and 0 the colour at sideEnd; swapping
            // the two would mirror the gradient.
            const QVector4D expect = v->sideEnd->color + f * (v->sideStart->color - v->sideEnd->color);
            QVERIFY(qFuzzyCompare(v->color + QVector4D(1, 1, 1, 1), expect + QVector4D(1, 1, 1, 1)));
        }
    }
}

void TestMeshSlicing::touchingTriangleIsPicked()
{
    // The first triangle touches z = 0 with one corner, the second stays at 1 or higher, and the
    // third crosses. Touching is enough to be picked, even though the table above expects no
    // segment from a single corner.
    const QList<Triangle> ts = {triangle({0, 0, 0}, {1, 0, 1}, {0, 1, 1}), triangle({0, 0, 1}, {1, 0, 1}, {0, 1, 2}),
                                triangle({0, 0, -1}, {1, 0, 1}, {0, 1, 1})};
    const QList<Triangle> picked = h0(ts, QVector3D(0, 0, 1), 0.0f);
    QCOMPARE(picked.size(), 2);
    QCOMPARE(picked[0].p0, QVector3D(0, 0, 0));
    QCOMPARE(picked[1].p0, QVector3D(0, 0, -1));
}

void TestMeshSlicing::segmentEndingAtOriginIsKept()
{
    // A segment with an end exactly at the origin was taken for "no segment" and dropped.
    const QList<Triangle> ts = {triangle({-1, 0, -1}, {1, 0, 1}, {-1, 1, 1})};
    Edge probe;
    g0(ts[0], QVector3D(0, 0, 1), 0.0f, probe);
    // Confirms that the triangle really produces an end at the origin; otherwise the count below
    // would prove nothing about that case.
    QVERIFY(probe.first.position == QVector3D() || probe.second.position == QVector3D());
    QList<Edge> edges;
    h1(ts, QVector3D(0, 0, 1), 0.0f, edges);
    QCOMPARE(edges.size(), 1);
}

void TestMeshSlicing::quickRejectionDropsNoSegment()
{
    // h1 skips triangles by a sign test before cutting; it must keep whatever g0 would make,
    // also for corners on or within rounding of the plane.
    std::mt19937 gen(12);
    std::uniform_int_distribution<int> grid(-4, 4);
    std::uniform_real_distribution<float> jitter(-2e-6f, 2e-6f);
    QList<Triangle> ts;
    // Corners sit on a quarter grid from -1 to 1, so many fall exactly on the tested planes. Every
    // third triangle gets a height error of up to 2e-6, which puts corners just beside a plane.
    for (int i = 0; i < 20000; ++i) {
        auto corner = [&] {
            return QVector3D(grid(gen) * 0.25f, grid(gen) * 0.25f, grid(gen) * 0.25f + (i % 3 ? 0.0f : jitter(gen)));
        };
        ts << triangle(corner(), corner(), corner());
    }
    // The last normal has length 1000, which magnifies the height errors to as much as 2e-3 and
    // shows whether a tolerance quietly assumes unit length.
    for (const QVector3D &n : {QVector3D(0, 0, 1), QVector3D(1, 2, 3).normalized(), QVector3D(0, 0, 1000)}) {
        for (float d : {0.0f, 0.25f, -0.5f, 1e-7f, 0.3f}) {
            int made = 0;
            for (const Triangle &t : ts) {
                Edge e;
                g0(t, n, d, e);
                // The edge is new for each triangle, so its normal equals n just when this cut
                // made a segment.
                made += e.planeNormal == n;
            }
            QList<Edge> edges;
            h1(ts, n, d, edges);
            QCOMPARE(edges.size(), made);
        }
    }
}

void TestMeshSlicing::cubeSliceChainsIntoUnitSquare()
{
    QList<Edge> edges;
    h1(unitCube(), QVector3D(0, 0, 1), 0.37f, edges);
    // The plane crosses four faces of two triangles each, and each triangle gives one segment: 4 *
    // 2 = 8.
    QCOMPARE(edges.size(), 8);
    QList<QList<Vertex>> contours;
    h2(edges, contours);
    QCOMPARE(contours.size(), 1);
    // Area and length complement each other: points joined in the wrong order change the area, and
    // a path that runs back over itself adds length without adding area.
    QVERIFY(std::abs(shoelaceArea(contours[0]) - 1.0) < 1e-5);
    QVERIFY(std::abs(ringLength(contours[0]) - 4.0) < 1e-5);
    for (const Vertex &v : contours[0])
        QVERIFY(std::abs(v.position.z() - 0.37f) < 1e-6f);
}

void TestMeshSlicing::icosphereSliceLiesOnCircle_data()
{
    QTest::addColumn<float>("c");
    for (float c : {0.05f, 0.31f, -0.55f, 0.8f})
        QTest::newRow(qPrintable(QString::number(c))) << c;
}

void TestMeshSlicing::icosphereSliceLiesOnCircle()
{
    QFETCH(float, c);
    const QList<Triangle> sphere = icosphere(4);
    QList<Edge> edges;
    h1(sphere, QVector3D(0, 0, 1), c, edges);
    QVERIFY(!edges.isEmpty());
    // Radius of the circle that the plane z = c cuts from a unit sphere, for example 0.6 at c =
    // 0.8.
    const float r = std::sqrt(1 - c * c);
    for (const Edge &e : edges)
        for (const Vertex *v : {&e.first, &e.second}) {
            const float radius = QVector2D(v->position.x(), v->position.y()).length();
            // Flat triangles lie slightly inside the sphere between their corners, so the cut
            // points fall a little short of the circle and need this allowance.
            QVERIFY2(std::abs(radius - r) < 2e-3f, qPrintable(QString::number(radius)));
            QCOMPARE(v->position.z(), c);
        }
    QList<QList<Vertex>> contours;
    h2(edges, contours);
    QCOMPARE(contours.size(), 1);
    // A closed ring has as many vertices as edges, so the starting vertex is not repeated at the
    // end.
    QCOMPARE(contours[0].size(), edges.size());
}

void TestMeshSlicing::chainingPutsEveryEdgeInAContour_data()
{
    QTest::addColumn<QList<Edge>>("edges");
    QTest::addColumn<QList<int>>("sizes");
    const QVector3D A(0, 0, 0), B(1, 0, 0), C(1, 1, 0), D(0, 1, 0), Z(2, 2, 0);
    const QVector3D o(5, 5, 0);
    QTest::newRow("square in ring order") << QList<Edge>{edge(A, B), edge(B, C), edge(C, D), edge(D, A)}
                                          << QList<int>{4};
    // The third square side is also stored backwards, as C to B, so chaining may rely neither on
    // list order nor on edge direction.
    QTest::newRow("square shuffled") << QList<Edge>{edge(C, D), edge(A, B), edge(D, A), edge(C, B)} << QList<int>{4};
    QTest::newRow("two squares") << QList<Edge>{edge(A, B), edge(B, C), edge(C, D), edge(D, A), edge(A + o, B + o),
                                                edge(B + o, C + o), edge(C + o, D + o), edge(D + o, A + o)}
                                 << QList<int>{4, 4};
    // An open chain has one vertex more than it has edges: one edge gives 2, the A, B, C path
    // below gives 3.
    QTest::newRow("lone edge") << QList<Edge>{edge(A, B)} << QList<int>{2};
    // A branch edge used to be consumed without reaching any contour.
    QTest::newRow("branch") << QList<Edge>{edge(A, B), edge(B, C), edge(B, Z)} << QList<int>{3, 2};
}

void TestMeshSlicing::chainingPutsEveryEdgeInAContour()
{
    QFETCH(QList<Edge>, edges);
    QFETCH(QList<int>, sizes);
    QList<QList<Vertex>> contours;
    h2(edges, contours);
    QList<int> got;
    for (const auto &c : contours)
        got << int(c.size());
    // The order of the contours is checked too: in the branch row the path of three vertices comes
    // before the leftover edge.
    QCOMPARE(got, sizes);
    // Each input edge joins two vertices that follow each other in some contour (the closing
    // link of a ring included).
    for (const Edge &e : edges) {
        bool found = false;
        for (const auto &c : contours)
            for (qsizetype i = 0; i < c.size() && !found; ++i) {
                const Vertex &a = c[i], &b = c[(i + 1) % c.size()];
                found = (a == e.first && b == e.second) || (a == e.second && b == e.first);
            }
        QVERIFY2(found, qPrintable(QStringLiteral("edge (%1,%2)-(%3,%4) in no contour")
                                       .arg(e.first.position.x()).arg(e.first.position.y())
                                       .arg(e.second.position.x()).arg(e.second.position.y())));
    }
}

void TestMeshSlicing::removeDuplicatesKeepsFirstOfCloseGroup()
{
    QList<QVector3D> p = {{0, 0, 0}, {0.1f, 0, 0}, {1, 0, 0}};
    removeDuplicates(p, 0.5f);
    QCOMPARE(p, (QList<QVector3D>{{0, 0, 0}, {1, 0, 0}}));

    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // NaN and infinity are close to nothing, so they stay, whereas 0.1 is dropped for the 0 before
    // it. The second 3e38 is dropped as well, being at distance 0 from the first.
    QList<QVector3D> odd = {{nan, 0, 0}, {0, 0, 0}, {inf, 0, 0}, {0.1f, 0, 0}, {3e38f, 0, 0}, {3e38f, 0, 0}};
    removeDuplicates(odd, 0.5f);
    QCOMPARE(odd.size(), 4);
    QVERIFY(std::isnan(odd[0].x()));
    QCOMPARE(odd[1], QVector3D(0, 0, 0));
    QCOMPARE(odd[3], QVector3D(3e38f, 0, 0));

    // Against the plain pairwise rule on a random cloud.
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> d(0, 10);
    QList<QVector3D> cloud;
    for (int i = 0; i < 3000; ++i)
        cloud << QVector3D(d(gen), d(gen), d(gen));
    QList<QVector3D> expected;
    // Compares with the points kept so far, not with dropped ones: with a limit of 0.3, the points
    // 0, 0.2 and 0.4 on a line keep 0 and 0.4. The test is strict, so a distance equal to the
    // limit is no duplicate.
    for (const QVector3D &q : cloud)
        if (std::none_of(expected.cbegin(), expected.cend(), [&](const QVector3D &k) {
                const QVector3D v = k - q;
                return v.x() * v.x() + v.y() * v.y() + v.z() * v.z() < 0.3f * 0.3f;
            }))
            expected << q;
    removeDuplicates(cloud, 0.3f);
    // Equality of the lists also requires the survivors to stay in input order.
    QCOMPARE(cloud, expected);
}

void TestMeshSlicing::evenPositionsRunFromHighToLow_data()
{
    QTest::addColumn<float>("stride");
    QTest::addColumn<QList<float>>("positions");
    QTest::newRow("2.5") << 2.5f << QList<float>{10, 7.5f, 5, 2.5f, 0};
    // 10 / 3 is not whole, so the stride shrinks to give four equal gaps of 2.5. Both extremes
    // stay in the list and no gap exceeds the stride asked for.
    QTest::newRow("3") << 3.0f << QList<float>{10, 7.5f, 5, 2.5f, 0};
}

void TestMeshSlicing::evenPositionsRunFromHighToLow()
{
    QFETCH(float, stride);
    QFETCH(QList<float>, positions);
    ModelSlicesProducer producer;
    // Prefilled to show that a call which yields nothing still clears the list.
    QList<float> out{42};
    producer.generateSlicesLambda({}, 1.0f, out);
    QVERIFY(out.isEmpty()); // nothing projected yet
    const auto entries = producer.preprocessModelDataAlongDirection({edge({0, 0, 0}, {0, 0, 10})}, {0, 0, 1});
    producer.generateSlicesLambda(entries, stride, out);
    QCOMPARE(out, positions);
    // A stride of 0 is replaced instead of being divided by: 1001 positions over a length of 10
    // are steps of 0.01.
    producer.generateSlicesLambda(entries, 0.0f, out);
    QCOMPARE(out.size(), 1001);
    QCOMPARE(out.constLast(), 0.0f);

    ModelSlicesProducer flat;
    flat.preprocessModelDataAlongDirection({edge({0, 0, 3}, {1, 0, 3})}, {0, 0, 1});
    // The list passed is empty and still gives 3: the positions follow the extremes recorded by
    // the projection call, not the entries. With highest and lowest equal, a single position
    // remains.
    flat.generateSlicesLambda({}, stride, out);
    QCOMPARE(out, QList<float>{3});
}

void TestMeshSlicing::tooManySlicePositionsAreRefused()
{
    ModelSlicesProducer producer;
    // At the 0.01 step used for a stride of 0, this length would need about 1e8 positions.
    const auto entries = producer.preprocessModelDataAlongDirection({edge({0, 0, 0}, {0, 0, 1e6f})}, {0, 0, 1});
    QList<float> out;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing"));
    producer.generateSlicesLambda(entries, 0.0f, out);
    QVERIFY(out.isEmpty());
    QList<Vertex> vertices;
    QList<qint64> counts;
    QList<float> positions;
    // Each ignoreMessage covers one warning, so the second refusal needs its own registration.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("refusing"));
    producer.generateShownVertices(entries, {0, 0, 1}, 1e-5f, vertices, counts, positions);
    QVERIFY(vertices.isEmpty() && counts.isEmpty() && positions.isEmpty());
}

void TestMeshSlicing::refilledListEqualsANewOne()
{
    const QList<Edge> first{edge({0, 0, 0}, {0, 0, 2}), edge({0, 0, 1}, {0, 0, 5}), edge({0, 0, 3}, {0, 0, 4})};
    const QList<Edge> second{edge({0, 0, 7}, {0, 0, 6}), edge({0, 0, -1}, {0, 0, 8})};
    // One producer refills the same list while the other returns a new one, and the two results
    // must agree after each projection.
    ModelSlicesProducer a, b;
    QList<ProjectedEdge> kept;
    a.preprocessModelDataAlongDirection(first, {0, 0, 1}, kept);
    QCOMPARE(kept, b.preprocessModelDataAlongDirection(first, {0, 0, 1}));
    // Refilled while a copy of the earlier list is still held: the copy keeps its entries.
    const QList<ProjectedEdge> held = kept;
    a.preprocessModelDataAlongDirection(second, {0, 0, 1}, kept);
    QCOMPARE(kept, b.preprocessModelDataAlongDirection(second, {0, 0, 1}));
    QCOMPARE(held.size(), 3);
    QCOMPARE(held[0].first, std::make_pair(5.0f, 1.0f));
    // Refilled again with nobody else holding it: the storage stays, the extremes only widen.
    a.preprocessModelDataAlongDirection(first, {0, 0, 1}, kept);
    QCOMPARE(kept, b.preprocessModelDataAlongDirection(first, {0, 0, 1}));
    // The extremes come from the second set, although the first, spanning 0 to 5, was projected
    // last. They accumulate over the producer's life, so one producer used for several meshes
    // slices their combined range.
    QCOMPARE(a.maxProjection, 8.0f);
    QCOMPARE(a.minProjection, -1.0f);
}

void TestMeshSlicing::siftFindsEdgesSpanningPosition()
{
    ModelSlicesProducer producer;
    const auto entries = producer.preprocessModelDataAlongDirection(
        {edge({0, 0, 0}, {0, 0, 2}), edge({0, 0, 1}, {0, 0, 5}), edge({0, 0, 3}, {0, 0, 4})}, {0, 0, 1});
    // An entry starts with the pair of highest and lowest projection, and the entries are sorted
    // by the highest, descending: the edge from 1 to 5 moves ahead of the one from 0 to 2.
    QCOMPARE(entries[0].first.first, 5.0f);
    // Both ends count as inside: at 2 the edges 0 to 2 and 1 to 5 match, at 3 the edges 1 to 5 and
    // 3 to 4.
    QCOMPARE(binarySiftPartitions(entries, 2.0f).size(), 2); // at exactly a high and above a low
    QCOMPARE(binarySiftPartitions(entries, 3.0f).size(), 2); // at exactly a low
    QCOMPARE(binarySiftPartitions(entries, 6.0f).size(), 0);
    QCOMPARE(binarySiftPartitions({}, 1.0f).size(), 0);
}

void TestMeshSlicing::edgeCutsFollowTolerance()
{
    const QVector3D n(0, 0, 1);
    // This edge ends exactly on the plane, which counts as a cut at that end. The new vertex takes
    // its normal from the planeNormal of the edge, set here to differ from the cutting direction.
    Edge a = edge({0, 0, -1}, {1, 0, 0});
    a.planeNormal = QVector3D(0, 1, 0);
    QList<Vertex> v = intersectEdgesWithPlane({a}, n, 0.0f);
    QCOMPARE(v.size(), 1);
    QCOMPARE(v[0].position, QVector3D(1, 0, 0));
    QCOMPARE(v[0].normal, QVector3D(0, 1, 0));
    // Both edges meet the plane at (1, 0, 0), and both vertices are returned; shared points are
    // not merged.
    QCOMPARE(intersectEdgesWithPlane({a, edge({2, 0, 1}, {1, 0, 0})}, n, 0.0f).size(), 2);
    // An edge lying in the plane has no single crossing point and yields nothing.
    QCOMPARE(intersectEdgesWithPlane({edge({0, 0, 1}, {1, 0, 1})}, n, 1.0f).size(), 0);
}

void TestMeshSlicing::sweepEqualsTriangleCutsAtEveryPlane()
{
    // Planes at 0.0999 steps miss the corners of a level-3 icosphere.
    const QList<Triangle> sphere = icosphere(3);
    ModelSlicesProducer producer;
    const QVector3D n(0, 0, 1);
    const auto entries = producer.preprocessModelDataAlongDirection(sides(sphere), n);
    QList<Vertex> vertices;
    QList<qint64> counts;
    QList<float> positions;
    producer.generateShownVertices(entries, n, 0.0999f, vertices, counts, positions);
    QCOMPARE(counts.size(), positions.size());
    qsizetype offset = 0;
    for (qsizetype k = 0; k < positions.size(); ++k) {
        QList<Edge> segments;
        h1(sphere, n, positions[k], segments);
        // A side shared by two triangles gives the same point more than once in both lists, and in
        // a different order, so they are compared as point sets.
        QList<QVector3D> fromTriangles, fromEdges;
        for (const Edge &e : segments)
            fromTriangles << e.first.position << e.second.position;
        for (qsizetype i = 0; i < counts[k]; ++i)
            fromEdges << vertices[offset + i].position;
        // The vertices of the planes lie one after another in a single list, with counts giving
        // the length of each run. The offset must advance before the skip below, or later planes
        // would read the wrong run.
        offset += counts[k];
        if (k == 0 || k + 1 == positions.size())
            continue; // the extreme planes touch a single corner
        QCOMPARE(pointSet(fromEdges), pointSet(fromTriangles));
    }
    QCOMPARE(offset, vertices.size());
}

void TestMeshSlicing::sweepEqualsBinarySiftPerPlane()
{
    const QList<Triangle> sphere = uvSphere(17, 23, 3.0f);
    ModelSlicesProducer producer;
    // A tilted direction gives projections that mix all three coordinates, so the comparison does
    // not rest on planes aligned with an axis.
    const QVector3D n = QVector3D(0.3f, -0.2f, 1).normalized();
    const auto entries = producer.preprocessModelDataAlongDirection(sides(sphere), n);
    QList<Vertex> vertices;
    QList<qint64> counts;
    QList<float> positions;
    producer.generateShownVertices(entries, n, 0.05f, vertices, counts, positions);
    qsizetype offset = 0;
    for (qsizetype k = 0; k < positions.size(); ++k) {
        // Reference route: look up the matching entries afresh for this plane and cut them. The
        // sweep must return the same vertices in the same order, the two extreme planes included.
        const QList<Vertex> expect = intersectEdgesWithPlane(binarySiftPartitions(entries, positions[k]), n, positions[k]);
        QCOMPARE(counts[k], qint64(expect.size()));
        for (qsizetype i = 0; i < expect.size(); ++i)
            QCOMPARE(vertices[offset + i].position, expect[i].position);
        offset += counts[k];
    }
}

void TestMeshSlicing::insertCountGrowsWithLog_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    // From 3 on, the counts match the whole part of ln(k + 1), capped at 5: ln 7 = 1.95 gives 1
    // for k = 6, ln 8 = 2.08 gives 2 for k = 7, and ln 100001 = 11.5 is held at 5. The rows for -5
    // and 2 expect 0, even though ln 3 is 1.10.
    const int table[][2] = {{-5, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2}, {19, 2}, {20, 3}, {54, 4}, {147, 4}, {148, 5}, {100000, 5}};
    for (const auto &row : table)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TestMeshSlicing::insertCountGrowsWithLog()
{
    QFETCH(int, k);
    QFETCH(int, count);
    QCOMPARE(calculateInsertCount(k), count);
}

void TestMeshSlicing::insertedSlicesKeepMinimumGap_data()
{
    QTest::addColumn<QList<float>>("positions");
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<float>("minGap");
    QTest::addColumn<QList<float>>("expected");
    QTest::newRow("one between") << QList<float>{0, 1} << QList<int>{1} << 0.1f << QList<float>{0, 0.5f, 1};
    // Three inserted slices divide the gap into quarters, and the result is ascending although the
    // input was not.
    QTest::newRow("descending") << QList<float>{1, 0} << QList<int>{3} << 0.1f << QList<float>{0, 0.25f, 0.5f, 0.75f, 1};
    // The midpoint would lie 0.5 from both neighbours, less than the required 1.2, so it is left
    // out while the original positions stay.
    QTest::newRow("blocked by gap") << QList<float>{0, 1} << QList<int>{1} << 1.2f << QList<float>{0, 1};
    QTest::newRow("single position") << QList<float>{4} << QList<int>{} << 0.1f << QList<float>{4};
    QTest::newRow("repeats collapse") << QList<float>{2, 2, 1} << QList<int>{0, 0} << 0.1f << QList<float>{1, 2};
    // A count belongs to the gap between two neighbouring positions; the gap from 1 to 2 has none
    // and stays empty.
    QTest::newRow("missing counts insert nothing") << QList<float>{0, 1, 2} << QList<int>{1} << 0.1f
                                                   << QList<float>{0, 0.5f, 1, 2};
}

void TestMeshSlicing::insertedSlicesKeepMinimumGap()
{
    QFETCH(QList<float>, positions);
    QFETCH(QList<int>, counts);
    QFETCH(float, minGap);
    QFETCH(QList<float>, expected);
    insertSlicesBasedOnCounts(positions, counts, minGap);
    QCOMPARE(positions, expected);
}

void TestMeshSlicing::adaptiveSamplingFileIsRead_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<float>>("positions");
    QTest::addColumn<QList<qint64>>("added");
    QTest::addColumn<QString>("warning");
    // The second result holds indices into the positions, not values: 0.5 and 1.5 are entries 1
    // and 3.
    QTest::newRow("complete") << QByteArray(R"({"adaptive_sampling":{"all_points":{"x_position":[0,0.5,1,1.5]},
        "added_points":{"x_position":[0.5,1.5]}},"statistics":{"position_range":[0,1.5]}})")
                              << QList<float>{0, 0.5f, 1, 1.5f} << QList<qint64>{1, 3} << QString();
    QTest::newRow("no added points") << QByteArray(R"({"adaptive_sampling":{"all_points":{"x_position":[1,2]}}})")
                                     << QList<float>{1, 2} << QList<qint64>{} << "缺少 added_points";
    // An added point 1e-5 away from its nearest position is too far to match. It is skipped with a
    // warning, and the 2 after it is still found at index 1.
    QTest::newRow("unmatched added") << QByteArray(R"({"adaptive_sampling":{"all_points":{"x_position":[1,2]},
        "added_points":{"x_position":[1.00001,2]}},"statistics":{"position_range":[1,2]}})")
                                     << QList<float>{1, 2} << QList<qint64>{1} << "未找到匹配项";
    // The value 1 matches index 1, since 1.0000005 is within tolerance and comes before the exact
    // 1 at index 2. Indices follow the order of the added points, and 1e39, beyond the range of
    // float, matches nothing.
    QTest::newRow("first match in file order") << QByteArray(R"({"adaptive_sampling":{"all_points":{"x_position":[5,1.0000005,1,1]},
        "added_points":{"x_position":[1,5,1e39]}},"statistics":{"position_range":[1,5]}})")
                                               << QList<float>{5, 1.0000005f, 1, 1} << QList<qint64>{1, 0}
                                               << "未找到匹配项";
    QTest::newRow("not json") << QByteArray("{oops") << QList<float>{} << QList<qint64>{} << "无效的JSON格式";
    QTest::newRow("no all points") << QByteArray(R"({"adaptive_sampling":{}})") << QList<float>{} << QList<qint64>{}
                                   << "缺少 all_points 字段";
    QTest::newRow("array top level") << QByteArray("[1,2]") << QList<float>{} << QList<qint64>{}
                                     << "缺少 adaptive_sampling";
}

void TestMeshSlicing::adaptiveSamplingFileIsRead()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<float>, positions);
    QFETCH(QList<qint64>, added);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = writeFile(dir, "sampling.json", json);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
    // The 9s must disappear even when the file is rejected, so a caller never goes on with
    // positions from an earlier load.
    QList<float> outPositions{9};
    QList<qint64> outAdded{9};
    loadAdaptiveSamplingPoints(path, outPositions, outAdded);
    QCOMPARE(outPositions, positions);
    QCOMPARE(outAdded, added);
}

void TestMeshSlicing::onlyRegularFilesUpTo64MiBAreRead()
{
    QTemporaryDir dir;
    const QByteArray good = R"({"adaptive_sampling":{"all_points":{"x_position":[1]}}})";
    const QString big = writeFile(dir, "big.json", good);
    QFile f(big);
    QVERIFY(f.resize(64LL * 1024 * 1024 + 1)); // sparse: no 64 MiB written
    QList<float> positions{9};
    QList<qint64> added;
    // The expected warning is the one for a file that cannot be opened, not the one for invalid
    // JSON, so the size has to be rejected before parsing.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("无法打开自适应采样文件"));
    loadAdaptiveSamplingPoints(big, positions, added);
    QVERIFY(positions.isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("无法打开自适应采样文件"));
    // A directory exists as a path but is no regular file, and it gets the same warning as the
    // missing file below.
    loadAdaptiveSamplingPoints(dir.path(), positions, added);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("无法打开自适应采样文件"));
    loadAdaptiveSamplingPoints(dir.filePath("missing.json"), positions, added);
    QVERIFY(positions.isEmpty());
}

VARNEX_TEST_MAIN(TestMeshSlicing)
#include "tst_meshslicing.moc"
