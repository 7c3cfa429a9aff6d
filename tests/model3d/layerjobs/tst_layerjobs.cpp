/*
 * Checks how vertices are regrouped into layers along a direction, by tolerance around a running
 * mean or by bins of fixed thickness, and which spacings between the layers come out. The helpers
 * build one contour from a list of depths and read a result back as sorted depths per layer, so
 * the tables can state plain numbers. The grouping calls rewrite layers and spacings in place, so
 * several tests prefill the spacings or copy the input to tell a replaced result from an untouched
 * one.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QtTest>

#include <cmath>
#include <random>

using namespace MeshFixtures;

namespace {

// Spreads the points over a grid three wide, so index 4 lands at x 1, y 1 and points of equal
// depth still differ in position. The material index records where each vertex stood in the input.
Layers oneContour(const QList<float> &zs)
{
    QList<Vertex> c;
    for (qsizetype i = 0; i < zs.size(); ++i) {
        Vertex v = vertexAt(float(i % 3), float(i / 3), zs[i]);
        v.materialIndex = int(i);
        c << v;
    }
    return Layers{QList<QList<Vertex>>{c}};
}

// Merges the contours of a layer and sorts the depths, so comparisons do not depend on the order
// in which a layer is walked. A layer without vertices still adds an empty list, which keeps the
// layer count visible.
QList<QList<float>> depthsOf(const Layers &layers)
{
    QList<QList<float>> out;
    for (const auto &layer : layers) {
        QList<float> zs;
        for (const auto &contour : layer)
            for (const Vertex &v : contour)
                zs << v.position.z();
        std::sort(zs.begin(), zs.end());
        out << zs;
    }
    return out;
}

// The sizes must match first, because the loop reads both lists by the length of a. The limit is
// absolute: near 1000, where neighbouring floats lie about 6e-5 apart, it amounts to demanding
// equal values.
bool closeTo(const QList<float> &a, const QList<float> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-6f)
            return false;
    return true;
}

} // namespace

class TestLayerJobs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these private slots itself; a slot ending in _data fills the table for the slot
    // of the same name, which then runs once per row.
    void toleranceGroupsFollowRunningMean_data();
    void toleranceGroupsFollowRunningMean();
    void fixedBinsSkipEmptyOnes();
    void scalingAppliesBeforeGrouping_data();
    void scalingAppliesBeforeGrouping();
    void emptyInputKeepsOrClearsLayers();
    void eachLayerStartsNearPreviousEnd();
    void everyLayerHoldsOneContour();
    void stopLeavesInputUnchanged();
    void unusableThicknessIsRefused_data();
    void unusableThicknessIsRefused();
    void fineBinsOverWideRangeFinish();
};

void TestLayerJobs::toleranceGroupsFollowRunningMean_data()
{
    QTest::addColumn<QList<float>>("depths");
    QTest::addColumn<float>("tolerance");
    QTest::addColumn<QList<QList<float>>>("layers");
    QTest::addColumn<QList<float>>("spacings");
    // The mean of 0 and 0.0009 is 0.00045, and 0.0018 lies 0.00135 from it, beyond 0.001, so it
    // opens a layer. Measured from its neighbour 0.0009 it would have joined.
    QTest::newRow("tolerance example") << QList<float>{0.0018f, 0.0f, 0.0009f} << 0.001f
                                       << QList<QList<float>>{{0.0f, 0.0009f}, {0.0018f}} << QList<float>{0.00135f};
    // Two equal depths are 0 apart, which already exceeds -1, so they part with a spacing of 0.
    QTest::newRow("negative tolerance splits equal depths")
        << QList<float>{1, 1, 2} << -1.0f << QList<QList<float>>{{1}, {1}, {2}} << QList<float>{0, 1};
    QTest::newRow("all within tolerance") << QList<float>{0.1f, 0.3f, 0.2f} << 0.5f
                                          << QList<QList<float>>{{0.1f, 0.2f, 0.3f}} << QList<float>{};
}

void TestLayerJobs::toleranceGroupsFollowRunningMean()
{
    QFETCH(QList<float>, depths);
    QFETCH(float, tolerance);
    QFETCH(QList<QList<float>>, layers);
    QFETCH(QList<float>, spacings);
    Layers l = oneContour(depths);
    // The stale 42 has to vanish, even in the row that expects no spacings at all.
    QList<float> s{42};
    reserveJob(l, QVector3D(0, 0, 1), s, QVector3D(1, 0, 0), QVector3D(0, 1, 0), tolerance);
    const auto got = depthsOf(l);
    QCOMPARE(got.size(), layers.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY(closeTo(got[i], layers[i]));
    QVERIFY(closeTo(s, spacings));
}

void TestLayerJobs::fixedBinsSkipEmptyOnes()
{
    Layers l = oneContour({3.2f, 0, 1.0f, 0.5f});
    QList<float> s;
    job4(l, QVector3D(0, 0, 1), s, QVector3D(1, 0, 0), QVector3D(0, 1, 0), 1.0f);
    // A depth on a boundary belongs to the higher bin, so 1.0 is parted from 0.5. Nothing lies
    // between 2 and 3, and that bin leaves no empty layer behind.
    QCOMPARE(depthsOf(l), (QList<QList<float>>{{0, 0.5f}, {1.0f}, {3.2f}}));
    // Spacings are differences of layer means: 1.0 - 0.25 = 0.75 and 3.2 - 1.0 = 2.2.
    QVERIFY(closeTo(s, {0.75f, 2.2f}));
}

void TestLayerJobs::scalingAppliesBeforeGrouping_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("layers");
    QTest::addColumn<float>("top");
    QTest::newRow("0 leaves points") << 0.0f << 1 << 0.0008f;
    QTest::newRow("almost 1 leaves points") << 1.0000005f << 1 << 0.0008f;
    // Doubling turns 0.0008 into 0.0016, which exceeds the tolerance of 0.001; scaling after the
    // grouping would still give one layer.
    QTest::newRow("2 doubles first") << 2.0f << 2 << 0.0016f;
}

void TestLayerJobs::scalingAppliesBeforeGrouping()
{
    QFETCH(float, scale);
    QFETCH(int, layers);
    QFETCH(float, top);
    Layers l = oneContour({0.0f, 0.0008f});
    QList<float> s;
    job3(l, QVector3D(0, 0, 1), s, QVector3D(1, 0, 0), QVector3D(0, 1, 0), scale, 0.001f);
    QCOMPARE(l.size(), layers);
    QCOMPARE(depthsOf(l).constLast().constLast(), top);
}

void TestLayerJobs::emptyInputKeepsOrClearsLayers()
{
    // Two layers that hold no vertex: the tolerance grouping keeps both and clears just the
    // spacings, while the binning clears the layers as well.
    Layers l{QList<QList<Vertex>>{QList<Vertex>{}}, QList<QList<Vertex>>{}};
    QList<float> s{1, 2};
    reserveJob(l, QVector3D(0, 0, 1), s, {}, {}, 0.1f);
    QCOMPARE(l.size(), 2);
    QVERIFY(s.isEmpty());
    s = {1};
    job4(l, QVector3D(0, 0, 1), s, {}, {}, 0.1f);
    QVERIFY(l.isEmpty() && s.isEmpty());
}

void TestLayerJobs::eachLayerStartsNearPreviousEnd()
{
    // Two layers of a small line each; the second is walked from the end of the first.
    QList<Vertex> c;
    for (int i = 0; i < 5; ++i)
        c << vertexAt(float(i), 0, 0);
    for (int i = 0; i < 5; ++i)
        c << vertexAt(float(i), 0, 1);
    // Puts x = 4 first in the input, so starting at the first point can be told from starting at
    // the smallest x.
    std::reverse(c.begin(), c.begin() + 5);
    Layers l{QList<QList<Vertex>>{c}};
    QList<float> s;
    reserveJob(l, QVector3D(0, 0, 1), s, QVector3D(1, 0, 0), QVector3D(0, 1, 0), 0.1f);
    QCOMPARE(l.size(), 2);
    QCOMPARE(l[0][0].constFirst().position.x(), 4.0f); // the first input point
    QCOMPARE(l[0][0].constLast().position.x(), 0.0f);
    QCOMPARE(l[1][0].constFirst().position.x(), 0.0f);
}

void TestLayerJobs::everyLayerHoldsOneContour()
{
    std::mt19937 gen(4);
    std::uniform_real_distribution<float> d(0, 5);
    QList<Vertex> c;
    // Rounding to quarters makes many vertices share a depth, with at most 21 different depths
    // from 0 to 5.
    for (int i = 0; i < 3000; ++i)
        c << vertexAt(d(gen), d(gen), std::round(d(gen) * 4) / 4);
    // Depths are mixed across both input contours, so a layer must gather vertices from the two
    // and join them into one.
    Layers l{QList<QList<Vertex>>{c.mid(0, 1000), c.mid(1000)}};
    QList<float> s;
    job4(l, QVector3D(0, 0, 1), s, QVector3D(1, 0, 0), QVector3D(0, 1, 0), 0.25f);
    qsizetype total = 0;
    for (const auto &layer : l) {
        QCOMPARE(layer.size(), 1);
        total += layer[0].size();
    }
    QCOMPARE(total, c.size());
    QCOMPARE(s.size(), l.size() - 1);
    for (float v : s)
        QVERIFY(v >= 0);
}

void TestLayerJobs::stopLeavesInputUnchanged()
{
    Layers l = oneContour({0, 1, 2, 3});
    const Layers before = l;
    QList<float> s{7};
    g_stop_signal = true;
    reserveJob(l, QVector3D(0, 0, 1), s, {}, {}, 0.1f);
    job4(l, QVector3D(0, 0, 1), s, {}, {}, 0.5f);
    // Lowered before the checks: a failing QCOMPARE returns from the function, and a flag left set
    // would reach the tests that run later.
    g_stop_signal = false;
    QCOMPARE(l, before);
    QCOMPARE(s, QList<float>{7});
}

void TestLayerJobs::unusableThicknessIsRefused_data()
{
    QTest::addColumn<float>("thickness");
    QTest::addColumn<float>("depth");
    QTest::newRow("zero") << 0.0f << 1.0f;
    QTest::newRow("negative") << -1.0f << 1.0f;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 1.0f;
    QTest::newRow("infinite") << std::numeric_limits<float>::infinity() << 1.0f;
    // Neighbouring floats at 1e6 are 0.0625 apart, so adding 0.001 gives 1e6 again and a bin
    // boundary would never advance.
    QTest::newRow("too small to move the boundary") << 1e-3f << 1e6f;
}

void TestLayerJobs::unusableThicknessIsRefused()
{
    QFETCH(float, thickness);
    QFETCH(float, depth);
    Layers l = oneContour({depth, depth + 0.5f});
    const Layers before = l;
    QList<float> s{7};
    // Must be registered before the call; the test also fails if the warning does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("job4: layer thickness"));
    job4(l, QVector3D(0, 0, 1), s, {}, {}, thickness);
    QCOMPARE(l, before);
    QCOMPARE(s, QList<float>{7});
}

void TestLayerJobs::fineBinsOverWideRangeFinish()
{
    Layers l = oneContour({0, 1000, 2000});
    QList<float> s;
    job4(l, QVector3D(0, 0, 1), s, {}, {}, 1e-4f); // 2·10⁷ empty bins are jumped, not stepped
    QCOMPARE(l.size(), 3);
    QVERIFY(closeTo(s, {1000, 1000}));
}

VARNEX_TEST_MAIN(TestLayerJobs)
#include "tst_layerjobs.moc"
