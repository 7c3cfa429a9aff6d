/*
 * Checks the geometry helpers with inputs small enough to work out by hand: area-weighted
 * centroid, main direction, a 3 x 3 eigenvalue solver, and the push of coloured vertices away from
 * a vertical axis. The push tests build on each other: projectVertexToCylinder moves one point,
 * job1 applies the move to a mesh and collects its sides, and job2 moves cut vertices back by way
 * of the two corners they lie between, the fraction between corners being what job0 measures.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QtTest>

#include <opencv2/core.hpp>

#include <cmath>
#include <random>

using namespace MeshFixtures;

namespace {

bool near(const QVector3D &a, const QVector3D &b, float tol = 1e-5f)
{
    return (a - b).length() <= tol;
}

// Colour and normal default to zero vectors. Shared ownership matches the sideStart and sideEnd
// members these corners are assigned to.
std::shared_ptr<Vertex> corner(const QVector3D &p, const QVector4D &c = {}, const QVector3D &n = {})
{
    auto v = std::make_shared<Vertex>();
    v->position = p;
    v->color = c;
    v->normal = n;
    return v;
}

} // namespace

class TestModelAttributes : public QObject
{
    Q_OBJECT

private slots:
    void centroidIsAreaWeighted();
    void principalDirectionFollowsSpread();
    void jacobiAgreesWithOpenCv();
    void jacobiLeavesDiagonalAlone();
    void cylinderPushGrowsWithBrightnessAndFacing_data();
    void cylinderPushGrowsWithBrightnessAndFacing();
    void sideFractionIsClamped_data();
    void sideFractionIsClamped();
    void meshPushKeepsSidesOnce();
    void cutVerticesFollowPulledCorners();
};

void TestModelAttributes::centroidIsAreaWeighted()
{
    QCOMPARE(ModelAttributesCalculator::calModelCentroid({}), QVector3D());
    // Three points on one line have no area, so the total weight is zero; the result must be the
    // origin and not a division by zero.
    QCOMPARE(ModelAttributesCalculator::calModelCentroid({triangle({1, 1, 1}, {2, 2, 2}, {3, 3, 3})}), QVector3D());
    const Triangle big = triangle({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
    const Triangle tiny = triangle({10, 10, 0}, {10.03f, 10, 0}, {10, 10.03f, 0});
    // The areas are 4.5 and 0.00045, so the small triangle near (10, 10) shifts the mean by only
    // about 0.0009. An unweighted mean would land near (5.5, 5.5).
    const QVector3D c = ModelAttributesCalculator::calModelCentroid({big, tiny});
    QVERIFY(near(c, QVector3D(1, 1, 0), 0.01f));
    QVERIFY(near(ModelAttributesCalculator::calModelCentroid(unitCube()), QVector3D(0.5f, 0.5f, 0.5f)));
    QCOMPARE(ModelAttributesCalculator::ComputeTriangleArea3D({0, 0, 0}, {2, 0, 0}, {0, 3, 0}), 3.0);
}

void TestModelAttributes::principalDirectionFollowsSpread()
{
    const QList<Triangle> alongX = {triangle({-5, 0, 0}, {5, 0.1f, 0}, {0, 0, 0.1f}),
                                    triangle({-4, 0.1f, 0}, {4, 0, 0.1f}, {1, 0, 0})};
    const QVector3D d = ModelAttributesCalculator::calModelInitPhaseNorm(alongX);
    // An axis has no preferred sign, so both x = 1 and x = -1 pass.
    QVERIFY(std::abs(std::abs(d.x()) - 1) < 1e-3f);
    // Without triangles there is no spread to follow, and z is the fallback.
    QCOMPARE(ModelAttributesCalculator::calModelInitPhaseNorm({}), QVector3D(0, 0, 1));
}

void TestModelAttributes::jacobiAgreesWithOpenCv()
{
    // The fixed seed gives the same 50 matrices on each run, so a reported trial number can be
    // reproduced.
    std::mt19937 gen(11);
    std::uniform_real_distribution<float> d(-3, 3);
    for (int trial = 0; trial < 50; ++trial) {
        float A[3][3];
        // Only the upper triangle is drawn and then mirrored, because the method needs a symmetric
        // matrix.
        for (int i = 0; i < 3; ++i)
            for (int j = i; j < 3; ++j)
                A[i][j] = A[j][i] = d(gen);
        // Copied before the solver gets A, so the residual below is measured against the original
        // values even if the solver works in place.
        cv::Mat m(3, 3, CV_32F);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m.at<float>(i, j) = A[i][j];
        cv::Mat values, vectors;
        cv::eigen(m, values, vectors);
        float eig[3], V[3][3];
        // Sorts a copy, since cv::eigen returns its values in descending order while eig must keep
        // its order to stay paired with the columns of V.
        jacobiEigenDecomposition(A, eig, V);
        // Same spectrum; each of our columns is an eigenvector of the original matrix.
        std::vector<float> ours(eig, eig + 3);
        std::sort(ours.begin(), ours.end(), std::greater<float>());
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(ours[i] - values.at<float>(i)) < 1e-4f, qPrintable(QString::number(trial)));
        for (int k = 0; k < 3; ++k) {
            const cv::Mat v = (cv::Mat_<float>(3, 1) << V[0][k], V[1][k], V[2][k]);
            // Checks m * v = eig[k] * v directly. Comparing with OpenCV's vectors would fail on
            // mere sign differences.
            const cv::Mat residual = m * v - eig[k] * v;
            QVERIFY(cv::norm(residual) < 1e-4);
            QVERIFY(std::abs(cv::norm(v) - 1) < 1e-5);
        }
    }
}

void TestModelAttributes::jacobiLeavesDiagonalAlone()
{
    float A[3][3] = {{3, 0, 0}, {0, 1, 0}, {0, 0, 2}};
    float eig[3], V[3][3];
    jacobiEigenDecomposition(A, eig, V);
    // The eigenvalues stay in the order of the diagonal, 3, 1, 2: the solver does not sort, so
    // callers that want the largest must look for it.
    QCOMPARE(eig[0], 3.0f);
    QCOMPARE(eig[1], 1.0f);
    QCOMPARE(eig[2], 2.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            QCOMPARE(V[i][j], i == j ? 1.0f : 0.0f);
}

void TestModelAttributes::cylinderPushGrowsWithBrightnessAndFacing_data()
{
    QTest::addColumn<QVector3D>("position");
    QTest::addColumn<QVector4D>("color");
    QTest::addColumn<QVector3D>("normal");
    QTest::addColumn<QVector3D>("expected");
    // The expected values fit step * (exp(brightness + facing) - 1). White and facing gives 1 + 1,
    // so the push is 0.1 * 6.389 and x goes from 2 to about 2.639; black and side-on gives exp(0)
    // - 1 = 0.
    const float e2 = std::exp(2.0f) - 1.0f;
    QTest::newRow("black, side-on") << QVector3D(2, 5, 0) << QVector4D(0, 0, 0, 1) << QVector3D(0, 1, 0)
                                    << QVector3D(2, 5, 0);
    // The normal points backwards and has length 3, yet counts as fully facing: neither its sign
    // nor its length matters.
    QTest::newRow("white, facing") << QVector3D(2, 5, 0) << QVector4D(1, 1, 1, 1) << QVector3D(0, 0, -3)
                                   << QVector3D(2 + 0.1f * e2, 5, 0);
    // On the axis there is no outward direction, so the point stays where it is.
    QTest::newRow("on the axis") << QVector3D(0, 7, 0) << QVector4D(1, 1, 1, 1) << QVector3D(0, 0, 1)
                                 << QVector3D(0, 7, 0);
}

void TestModelAttributes::cylinderPushGrowsWithBrightnessAndFacing()
{
    QFETCH(QVector3D, position);
    QFETCH(QVector4D, color);
    QFETCH(QVector3D, normal);
    QFETCH(QVector3D, expected);
    const QVector3D got = projectVertexToCylinder(position, color, QVector3D(0, 3, 0), QVector3D(0, 0, 1), 0.1f, normal);
    QVERIFY2(near(got, expected, 1e-5f), qPrintable(QStringLiteral("%1 %2 %3").arg(got.x()).arg(got.y()).arg(got.z())));
    // The push is horizontal only; the height is compared separately from the tolerance check
    // above.
    QCOMPARE(got.y(), position.y());
}

void TestModelAttributes::sideFractionIsClamped_data()
{
    QTest::addColumn<QVector3D>("p");
    QTest::addColumn<float>("fraction");
    QTest::newRow("at sideEnd") << QVector3D(0, 0, 0) << 0.0f;
    QTest::newRow("at sideStart") << QVector3D(2, 0, 0) << 1.0f;
    QTest::newRow("beyond sideStart") << QVector3D(5, 0, 0) << 1.0f;
    QTest::newRow("before sideEnd") << QVector3D(-1, 0, 0) << 0.0f;
    // The point lies one unit off the line, and only its position along the line counts: 0.5 / 2 =
    // 0.25.
    QTest::newRow("a quarter") << QVector3D(0.5f, 1, 0) << 0.25f;
}

void TestModelAttributes::sideFractionIsClamped()
{
    QFETCH(QVector3D, p);
    QFETCH(float, fraction);
    Vertex v;
    v.position = p;
    v.sideEnd = corner({0, 0, 0});
    v.sideStart = corner({2, 0, 0});
    QCOMPARE(job0(v), fraction);
    // With both corners at one place the length is zero, and the middle, 0.5, stands in for the
    // undefined ratio. A missing corner gives the same value.
    v.sideStart = corner({0, 0, 0});
    QCOMPARE(job0(v), 0.5f);
    v.sideStart.reset();
    QCOMPARE(job0(v), 0.5f); // no sources
}

void TestModelAttributes::meshPushKeepsSidesOnce()
{
    Triangle t = triangle({1, 0, 0}, {2, 1, 0}, {1, 0, 2});
    t.c0 = QVector4D(1, 0, 0, 1);
    const auto [pushed, edges] = job1({t}, {}, QVector3D(), QVector3D(0, 0, 1), 0.5f, 0);
    QCOMPARE(pushed.size(), 1);
    QCOMPARE(pushed[0].c0, t.c0);
    // Moving the corners leaves the stored normal as it was; it is not computed again.
    QCOMPARE(pushed[0].normal, t.normal);
    QCOMPARE(edges.size(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            QVERIFY(!(edges[i] == edges[j]));
    // The sides come back in ascending order, which is what puts equal ones next to each other.
    for (int i = 0; i + 1 < 3; ++i)
        QVERIFY(!(edges[i + 1] < edges[i]));
    // A side stored twice in the same direction meets its copy in the directed order and
    // survives once; stored in opposite directions, both copies stay.
    const QVector3D A(1, 0, 0), B(2, 0, 0), C(1, 0, 1), D(2, 0, -1);
    // The sides are AB, BC, CA, AB, BD, DA: six, with AB twice, so five remain. The step of 0
    // keeps the corners where they are. In the next call BA replaces the second AB and all six
    // differ.
    QCOMPARE(job1({triangle(A, B, C), triangle(A, B, D)}, {}, QVector3D(), QVector3D(0, 0, 1), 0.0f, 0).second.size(), 5);
    QCOMPARE(job1({triangle(A, B, C), triangle(B, A, D)}, {}, QVector3D(), QVector3D(0, 0, 1), 0.0f, 0).second.size(), 6);
}

void TestModelAttributes::cutVerticesFollowPulledCorners()
{
    Vertex v;
    v.position = QVector3D(0, 0.5f, 0);
    v.sideEnd = corner({0, 0, 0}, {1, 1, 1, 1});
    v.sideStart = corner({0, 1, 0}, {1, 1, 1, 1});
    Vertex bare;
    bare.position = QVector3D(4, 4, 4);
    Layers layers{{{v, bare}}};
    job2(layers, QVector3D(), QVector3D(0, 0, 1), 0.3f, 0);
    QCOMPARE(layers[0][0][0].position, QVector3D(0, 0.5f, 0)); // both corners on the axis
    // The sources are released after use. A second pull would then treat the vertex like the bare
    // one and leave it alone.
    QVERIFY(!layers[0][0][0].sideEnd && !layers[0][0][0].sideStart);
    QCOMPARE(layers[0][0][1].position, QVector3D(4, 4, 4)); // no sources: left alone

    // Corners off the axis move inward by the same rule the push uses outward.
    Vertex w;
    w.position = QVector3D(2, 0.25f, 0);
    w.sideEnd = corner({2, 0, 0}, {0, 0, 0, 1}, {0, 0, 1});
    w.sideStart = corner({2, 1, 0}, {0, 0, 0, 1}, {0, 0, 1});
    Layers l2{{{w}}};
    job2(l2, QVector3D(), QVector3D(0, 0, 1), 0.1f, 0);
    // Black but fully facing corners give exp(0 + 1) - 1, about 1.718, so both move in by 0.172
    // and x becomes about 1.828. As both corners move alike, the vertex keeps its quarter position
    // and y stays 0.25.
    const float k = std::exp(1.0f) - 1.0f;
    QVERIFY(near(l2[0][0][0].position, QVector3D(2 - 0.1f * k, 0.25f, 0)));
}

VARNEX_TEST_MAIN(TestModelAttributes)
#include "tst_modelattributes.moc"
