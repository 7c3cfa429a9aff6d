/*
 * Checks the path from triangles to a thickened point cloud: samplePointsOnMesh scatters vertices
 * over a mesh, incrassationKD_noEigen copies them along a direction taken from their nearest
 * neighbours, and the direction estimators and the eigenvector solver are also called on their
 * own. Expected values come from closed formulas, a brute-force neighbour search or OpenCV. Random
 * results can be held to fixed bounds because the sampler repeats itself for the same input. The
 * tests share the global g_stop_signal, which has to be false again when a test ends.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"
#include "algo/PointCloud.h"

#include <QApplication>
#include <QtTest>

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <random>

using namespace MeshFixtures;

namespace {

// True for a point within e of the unit cube that also has at least one coordinate at 0 or 1:
// (0.5, 0.5, 1) passes, (0.5, 0.5, 0.5) lies inside and fails.
bool onCubeFace(const QVector3D &p)
{
    const float e = 1e-5f;
    for (int a = 0; a < 3; ++a)
        if (p[a] < -e || p[a] > 1 + e)
            return false;
    for (int a = 0; a < 3; ++a)
        if (std::abs(p[a]) <= e || std::abs(p[a] - 1) <= e)
            return true;
    return false;
}

QList<Vertex> spherePoints(int level)
{
    QList<Vertex> out;
    samplePointsOnMesh(icosphere(level), 0.02f, out);
    return out;
}

} // namespace

class TestSurfaceSampling : public QObject
{
    Q_OBJECT

private slots:
    void generatorIsTheStandardMersenneTwister();
    void cubeGetsExpectedCountOnItsFaces();
    void samplingRepeatsAndSkipsFlatTriangles();
    void fractionalCountsRoundStochastically();
    void unusableSpacingGivesNoSamples_data();
    void unusableSpacingGivesNoSamples();
    void copiesFollowLayerCount_data();
    void copiesFollowLayerCount();
    void sphereIsThickenedInward();
    void weightedDirectionUsesTrueNearestNeighbours();
    void thickeningInPiecesGivesEveryPointItsOwnDirection();
    void estimatorsUseOnlyNeighboursFound();
    void smallestEigenvectorPicksSmallestDiagonal_data();
    void smallestEigenvectorPicksSmallestDiagonal();
    void smallestEigenvectorAgreesWithOpenCv();
    void stopEndsThickeningEmpty();
    void nonFiniteInputGivesNoFault();
};

void TestSurfaceSampling::generatorIsTheStandardMersenneTwister()
{
    std::mt19937 gen;
    // The C++ standard fixes the 10000th output of a default-seeded mt19937 at 4123659995;
    // discarding 9999 makes the next call that one.
    gen.discard(9999);
    QCOMPARE(quint32(gen()), 4123659995u);
}

void TestSurfaceSampling::cubeGetsExpectedCountOnItsFaces()
{
    const double density = 3238.67;
    QList<Vertex> out;
    samplePointsOnMesh(unitCube(), float(std::sqrt(1 / density)), out);
    const double n = 6 * density;
    // Six faces of area 1 give n ≈ 19432, and four times √n allows about 558 either way.
    QVERIFY2(std::abs(out.size() - n) <= 4 * std::sqrt(n), qPrintable(QString::number(out.size())));
    for (const Vertex &v : out)
        QVERIFY(onCubeFace(v.position));
    // Normals are the faces' own.
    QCOMPARE(out.constFirst().normal.length(), 1.0f);
}

void TestSurfaceSampling::samplingRepeatsAndSkipsFlatTriangles()
{
    const QList<Triangle> cube = unitCube();
    QList<Vertex> a, b, c;
    samplePointsOnMesh(cube, 0.05f, a);
    samplePointsOnMesh(cube, 0.05f, b);
    QCOMPARE(a, b);
    QList<Triangle> withFlat = cube;
    // Three points on one line have no area. Placed among the cube's triangles and not at the end,
    // a draw made for it would shift the samples that follow.
    withFlat.insert(3, triangle({0, 0, 0}, {1, 1, 1}, {2, 2, 2}));
    samplePointsOnMesh(withFlat, 0.05f, c);
    QCOMPARE(c, a); // a flat triangle draws no random number
}

void TestSurfaceSampling::fractionalCountsRoundStochastically()
{
    // Area 2.5 · spacing² per triangle: 2 or 3 samples each, 2.5 on average.
    const float s = 0.1f;
    QList<Triangle> ts;
    // Legs of 0.5 and 0.1 give an area of 0.025, which is 2.5 · 0.1². Triangle i stays between x =
    // i and i + 0.5, so the floor of a sample's x names its triangle.
    for (int i = 0; i < 2000; ++i)
        ts << triangle({float(i), 0, 0}, {float(i) + 0.5f, 0, 0}, {float(i), 0.1f, 0});
    QList<Vertex> out;
    samplePointsOnMesh(ts, s, out);
    QList<int> perTriangle(ts.size(), 0);
    for (const Vertex &v : out)
        ++perTriangle[int(std::floor(v.position.x()))];
    for (int k : perTriangle)
        QVERIFY(k == 2 || k == 3);
    // With 2 and 3 equally likely, the mean over 2000 triangles scatters by about 0.5/√2000 ≈
    // 0.011, so 0.05 is a wide margin that still catches rounding always one way.
    QVERIFY(std::abs(double(out.size()) / ts.size() - 2.5) < 0.05);
}

void TestSurfaceSampling::unusableSpacingGivesNoSamples_data()
{
    QTest::addColumn<float>("spacing");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("tiny") << 1e-30f;
}

void TestSurfaceSampling::unusableSpacingGivesNoSamples()
{
    QFETCH(float, spacing);
    // Starts with one vertex to show that the list is emptied and not merely left without
    // additions.
    QList<Vertex> out{vertexAt(1, 1)};
    samplePointsOnMesh(unitCube(), spacing, out);
    QVERIFY(out.isEmpty());
}

void TestSurfaceSampling::copiesFollowLayerCount_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<QList<float>>("offsets"); // multiples of the offset along the direction
    // Three copies are the most there are. Fewer layers drop the +1 copy first, then the one at 0,
    // so a single layer is the copy at -1.
    QTest::newRow("5 makes three") << 5 << QList<float>{1, 0, -1};
    QTest::newRow("3") << 3 << QList<float>{1, 0, -1};
    QTest::newRow("2") << 2 << QList<float>{0, -1};
    QTest::newRow("1") << 1 << QList<float>{-1};
    QTest::newRow("0") << 0 << QList<float>{};
}

void TestSurfaceSampling::copiesFollowLayerCount()
{
    QFETCH(int, layers);
    QFETCH(QList<float>, offsets);
    // A flat cloud (z = 0 everywhere): the smallest extent is 0, so the offset is 1e-6.
    QList<Vertex> flat;
    for (int i = 0; i < 30; ++i)
        flat << vertexAt(float(i % 6), float(i / 6), 0);
    flat[0].materialIndex = 5;
    const QList<Vertex> out = incrassationKD_noEigen(flat, 12, layers);
    QCOMPARE(out.size(), flat.size() * offsets.size());
    // The copies of one point stand together, so the first offsets.size() entries belong to point
    // 0.
    for (qsizetype j = 0; j < offsets.size(); ++j) {
        const Vertex &v = out[j];
        QCOMPARE(v.materialIndex, 5);
        // Point 0 is the origin, where a step of 1e-6 survives in float; at a coordinate of 5
        // neighbouring floats are already about 5e-7 apart.
        const QVector3D expected = flat[0].position + offsets[j] * 1e-6f * v.normal;
        QVERIFY((v.position - expected).length() < 1e-9f);
    }
}

void TestSurfaceSampling::sphereIsThickenedInward()
{
    // The corners of a fine icosphere: every neighbourhood is nearly symmetric, so the weighted
    // pull of the neighbours is the curvature's, toward the centre.
    QList<Vertex> samples;
    QSet<QByteArray> seen;
    for (const Triangle &t : icosphere(5, 10.0f))
        for (const QVector3D &p : {t.p0, t.p1, t.p2}) {
            // Neighbouring triangles share corners. Keying on the raw bytes of the position keeps
            // one of each, but only when the copies agree bit for bit.
            const QByteArray key(reinterpret_cast<const char *>(&p), sizeof p);
            if (!seen.contains(key)) {
                seen.insert(key);
                samples << vertexAt(p.x(), p.y(), p.z());
            }
        }
    QVERIFY(samples.size() > 10000);
    const QList<Vertex> out = incrassationKD_noEigen(samples, 12, 1);
    QCOMPARE(out.size(), samples.size());
    int inward = 0;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (QVector3D::dotProduct(out[i].normal, samples[i].position) < 0)
            ++inward;
    QVERIFY2(inward >= out.size() * 0.99, qPrintable(QStringLiteral("%1 of %2").arg(inward).arg(out.size())));
}

void TestSurfaceSampling::weightedDirectionUsesTrueNearestNeighbours()
{
    const QList<Vertex> samples = spherePoints(2).mid(0, 5000);
    PointCloud cloud;
    for (const Vertex &v : samples)
        cloud.points.push_back({v.position.x(), v.position.y(), v.position.z()});
    // nanoflann indexes the cloud's points in place, so the cloud has to be filled before the tree
    // is built and must outlive it.
    PointCloudTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    for (int q = 0; q < 5000; q += 97) {
        const QVector3D query = samples[q].position;
        std::vector<std::pair<float, int>> all;
        for (qsizetype i = 0; i < samples.size(); ++i)
            all.push_back({(samples[i].position - query).lengthSquared(), int(i)});
        // Pairs sort by squared distance first. The query is itself a sample, so it turns up at
        // distance 0 and adds a zero vector below, where 1e-6 keeps the division defined.
        std::partial_sort(all.begin(), all.begin() + 12, all.end());
        QVector3D v;
        for (int j = 0; j < 12; ++j)
            v += (samples[all[j].second].position - query) / (all[j].first + 1e-6f);
        const QVector3D got = computeNormal_WeightedDirection(tree, cloud, query, 12);
        QVERIFY2((got - v.normalized()).length() < 1e-3f, qPrintable(QString::number(q)));
    }
}

// The thickening asks the tree in its own order and in pieces side by side: every point must
// still get the direction asked for it, in the input's order.
void TestSurfaceSampling::thickeningInPiecesGivesEveryPointItsOwnDirection()
{
    QList<Vertex> samples;
    samplePointsOnMesh(icosphere(3), 0.012f, samples);
    QVERIFY(samples.size() > 40000); // several pieces
    const QList<Vertex> thick = incrassationKD_noEigen(samples, 12, 1);
    QCOMPARE(thick.size(), samples.size());
    PointCloud cloud;
    QVector3D lo(1e9f, 1e9f, 1e9f), hi(-1e9f, -1e9f, -1e9f);
    for (const Vertex &v : samples) {
        cloud.points.push_back({v.position.x(), v.position.y(), v.position.z()});
        for (int a = 0; a < 3; ++a) {
            lo[a] = std::min(lo[a], v.position[a]);
            hi[a] = std::max(hi[a], v.position[a]);
        }
    }
    PointCloudTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    // The step is a thousandth of the smallest extent, so an extent of 2 makes it 0.002.
    const float offset = std::min({hi.x() - lo.x(), hi.y() - lo.y(), hi.z() - lo.z()}) / 1000.0f;
    for (qsizetype i = 0; i < samples.size(); i += 7) {
        QVector3D d = computeNormal_WeightedDirection(tree, cloud, samples[i].position, 12);
        if (QVector3D::dotProduct(d, d) < 1e-12f)
            d = QVector3D(0, 0, 1);
        // QVector3D compares exactly, so the thickening must arrive at the very same floats as
        // this separate query, not just close ones.
        QCOMPARE(thick[i].normal, d);
        QCOMPARE(thick[i].position, samples[i].position - offset * d);
    }
}

void TestSurfaceSampling::estimatorsUseOnlyNeighboursFound()
{
    // Three points, twelve asked for: unfilled slots must not count as point 0 at distance 0.
    PointCloud cloud;
    cloud.points = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    PointCloudTree tree(3, cloud, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    const QVector3D q(1, 0, 0);
    // From x = 1 the neighbours pull with -1/1 and 2/4, together -0.5, so the weighted direction
    // is -x; the farthest point, at x = 3, gives +x.
    QVERIFY((computeNormal_WeightedDirection(tree, cloud, q, 12) - QVector3D(-1, 0, 0)).length() < 1e-5f);
    QVERIFY((computeNormal_FarthestDirection(tree, cloud, q, 12) - QVector3D(1, 0, 0)).length() < 1e-5f);
    QCOMPARE(computeNormal_FarthestDirection(tree, cloud, q, 0), QVector3D(0, 0, 1));
    // The points lie on the x axis, so every direction across it has the same least spread; only
    // the x component can be checked.
    const QVector3D n = computeNormal_PCA_noEigen(tree, cloud, q, 12);
    QVERIFY(std::abs(n.x()) < 1e-5f);
    PointCloud same;
    same.points = {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}};
    PointCloudTree sameTree(3, same, nanoflann::KDTreeSingleIndexAdaptorParams(10));
    QCOMPARE(computeNormal_WeightedDirection(sameTree, same, QVector3D(2, 2, 2), 12), QVector3D(0, 0, 1));
}

void TestSurfaceSampling::smallestEigenvectorPicksSmallestDiagonal_data()
{
    QTest::addColumn<QList<float>>("m");
    QTest::addColumn<QVector3D>("expected");
    QTest::newRow("zero") << QList<float>(9, 0.0f) << QVector3D(1, 0, 0);
    QTest::newRow("diag(3,1,2)") << QList<float>{3, 0, 0, 0, 1, 0, 0, 0, 2} << QVector3D(0, 1, 0);
    QTest::newRow("identity") << QList<float>{1, 0, 0, 0, 1, 0, 0, 0, 1} << QVector3D(1, 0, 0);
    // Eigenvalues 1 (along (1,-1,0)/√2), 3 and 5.
    QTest::newRow("full") << QList<float>{2, 1, 0, 1, 2, 0, 0, 0, 5}
                          << QVector3D(1, -1, 0) / std::sqrt(2.0f);
}

void TestSurfaceSampling::smallestEigenvectorPicksSmallestDiagonal()
{
    QFETCH(QList<float>, m);
    QFETCH(QVector3D, expected);
    Mat3 mat;
    std::copy(m.begin(), m.end(), mat.m);
    const QVector3D v = smallestEigenVec(mat);
    QVERIFY2(std::abs(std::abs(QVector3D::dotProduct(v, expected)) - 1) < 1e-5f,
             qPrintable(QStringLiteral("%1 %2 %3").arg(v.x()).arg(v.y()).arg(v.z())));
}

void TestSurfaceSampling::smallestEigenvectorAgreesWithOpenCv()
{
    std::mt19937 gen(21);
    std::uniform_real_distribution<float> d(-2, 2);
    int compared = 0;
    for (int trial = 0; trial < 200; ++trial) {
        // Scatter matrices of random point sets, like the normal estimate's.
        Mat3 mat;
        cv::Mat m(3, 3, CV_32F, cv::Scalar(0));
        for (int k = 0; k < 12; ++k) {
            // The third coordinate is drawn five times flatter, so its variance is 25 times
            // smaller and the least eigenvalue tends to stand clear of the others.
            const float p[3] = {d(gen), d(gen), 0.2f * d(gen)};
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) {
                    mat.m[i * 3 + j] += p[i] * p[j];
                    m.at<float>(i, j) += p[i] * p[j];
                }
        }
        cv::Mat values, vectors;
        // For a symmetric matrix cv::eigen returns the eigenvalues in descending order and the
        // eigenvectors as rows, so index 2 is the smallest.
        cv::eigen(m, values, vectors);
        // The gap is measured against the largest eigenvalue: with 10, 0.55 and 0.5 the gap of
        // 0.05 is under 0.1 and the trial is skipped.
        if (values.at<float>(1) - values.at<float>(2) < 1e-2f * values.at<float>(0))
            continue; // nearly equal smallest eigenvalues: any vector of their plane is right
        ++compared;
        const QVector3D expected(vectors.at<float>(2, 0), vectors.at<float>(2, 1), vectors.at<float>(2, 2));
        const QVector3D v = smallestEigenVec(mat);
        QVERIFY2(std::abs(std::abs(QVector3D::dotProduct(v, expected)) - 1) < 1e-4f, qPrintable(QString::number(trial)));
    }
    QVERIFY(compared > 150);
}

void TestSurfaceSampling::stopEndsThickeningEmpty()
{
    // Sampled before the flag goes up, because samplePointsOnMesh gives nothing while it is set.
    const QList<Vertex> samples = spherePoints(1).mid(0, 500);
    g_stop_signal = true;
    const QList<Vertex> out = incrassationKD_noEigen(samples, 12, 3);
    QList<Vertex> sampled;
    samplePointsOnMesh(unitCube(), 0.05f, sampled);
    // Cleared before the checks, since a failing QVERIFY leaves the function at once and later
    // tests would find the flag still set.
    g_stop_signal = false;
    QVERIFY(out.isEmpty());
    QVERIFY(sampled.isEmpty());
}

void TestSurfaceSampling::nonFiniteInputGivesNoFault()
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    QList<Vertex> cloud;
    for (int i = 0; i < 100; ++i)
        cloud << vertexAt(float(i % 10), float(i / 10), i % 7 == 0 ? nan : (i % 11 == 0 ? inf : 0.0f));
    const QList<Vertex> out = incrassationKD_noEigen(cloud, 12, 2);
    QCOMPARE(out.size(), 2 * cloud.size());
    QList<Triangle> ts = {triangle({0, 0, 0}, {nan, 0, 0}, {0, 1, 0}), triangle({0, 0, 0}, {inf, 0, 0}, {0, 1, 0}),
                          triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0})};
    QList<Vertex> samples;
    samplePointsOnMesh(ts, 0.1f, samples);
    for (const Vertex &v : samples)
        QVERIFY(std::isfinite(v.position.x()) && std::isfinite(v.position.y()));
    // The finite triangle has area 0.5, so about 0.5/0.1² = 50 samples are expected from it in
    // spite of the two before it.
    QVERIFY(samples.size() > 20);
}

VARNEX_TEST_MAIN(TestSurfaceSampling)
#include "tst_surfacesampling.moc"
