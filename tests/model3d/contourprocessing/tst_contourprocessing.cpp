/*
 * Checks the numbers that ContourProcessor and ColorUtils produce, from colour to 16-bit intensity
 * through thresholding and point insertion to statistics, flattening and projection. Most expected
 * values can be worked out by hand from tiny contours; the colour conversions are compared with
 * OpenCV instead. processContours leaves its counts in processingStats and globalStats, which the
 * tests read after the call. Tests share only constant colours and build their own processor where
 * they need one, so they can run in any order.
 */
#include "MeshFixtures.h"
#include "TestEnvironment.h"

#include "Voxtra.h"

#include <QApplication>
#include <QtTest>

#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>

using namespace ContourProcessing;
using namespace MeshFixtures;

namespace {

Vertex coloured(float x, float y, const QVector4D &c)
{
    Vertex v = vertexAt(x, y);
    v.color = c;
    return v;
}

const QVector4D white(1, 1, 1, 1), black(0, 0, 0, 1);

} // namespace

class TestContourProcessing : public QObject
{
    Q_OBJECT

private slots:
    void intensitiesQuantiseTo16Bits_data();
    void intensitiesQuantiseTo16Bits();
    void lightnessAndHsvAgreeWithOpenCv();
    void thresholdIncludesItsValue();
    void insertionScoreSteps_data();
    void insertionScoreSteps();
    void highContourGainsPointsLowContourShrinks();
    void highSegmentAtReferenceGetsMostPoints();
    void statisticsCountClosingSegment();
    void unknownModeHasNoIntensity();
    void flatteningRecordsStarts();
    void projectionUsesTheTwoAxes();
};

void TestContourProcessing::intensitiesQuantiseTo16Bits_data()
{
    QTest::addColumn<QVector4D>("colour");
    QTest::addColumn<int>("grey");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("hybrid");
    QTest::newRow("white") << white << 65535 << 65535 << 65535;
    QTest::newRow("black") << black << 0 << 0 << 0;
    // 0.5 × 65535 is 32767.5 and must round up to 32768. The hybrid value is a quarter of the
    // range here, while in the other rows all three modes agree.
    QTest::newRow("mid grey") << QVector4D(0.5f, 0.5f, 0.5f, 0) << 32768 << 32768 << 16384;
    // Without clamping, 2 × 65535 = 131070 would wrap to 65534 in 16 bits.
    QTest::newRow("above range clamps") << QVector4D(2, 2, 2, 1) << 65535 << 65535 << 65535;
    QTest::newRow("below range clamps") << QVector4D(-1, -1, -1, 1) << 0 << 0 << 0;
}

void TestContourProcessing::intensitiesQuantiseTo16Bits()
{
    QFETCH(QVector4D, colour);
    QFETCH(int, grey);
    QFETCH(int, value);
    QFETCH(int, hybrid);
    ContourProcessor p;
    QCOMPARE(int(ColorUtils::rgbaToGray16(colour)), grey);
    // The processor's own path for each mode must agree with the plain colour helper, so both are
    // held to the same column.
    QCOMPARE(int(p.calculateIntensity<Gray16>(colour)), grey);
    QCOMPARE(int(ColorUtils::rgbaToHSV_V_16bit(colour)), value);
    QCOMPARE(int(p.calculateIntensity<HsvValue16>(colour)), value);
    QCOMPARE(int(p.calculateIntensity<Hybrid>(colour)), hybrid);
}

void TestContourProcessing::lightnessAndHsvAgreeWithOpenCv()
{
    // A fixed seed gives the same 500 colours on every run, so a failure can be repeated.
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> d(0, 1);
    for (int i = 0; i < 500; ++i) {
        // OpenCV's float path approximates the sRGB curve with a spline: agreement to a quarter unit of 100.
        const float r = d(gen), g = d(gen), b = d(gen);
        // OpenCV expects the channels as blue, green, red, hence the reversed order.
        cv::Mat bgr(1, 1, CV_32FC3, cv::Scalar(b, g, r)), lab, hsv;
        cv::cvtColor(bgr, lab, cv::COLOR_BGR2Lab);
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        const cv::Vec3f L = lab.at<cv::Vec3f>(0, 0), H = hsv.at<cv::Vec3f>(0, 0);
        QVERIFY2(std::abs(ColorUtils::rgbaToLAB_L({r, g, b, 1}) - L[0]) < 0.25f, qPrintable(QStringLiteral("%1 %2 %3: %4 vs %5").arg(r).arg(g).arg(b).arg(ColorUtils::rgbaToLAB_L({r, g, b, 1})).arg(L[0])));
        float h, s, v;
        ColorUtils::rgbToHSV(r, g, b, h, s, v);
        QVERIFY(std::abs(v - H[2]) < 1e-5f);
        QVERIFY(std::abs(s - H[1]) < 1e-4f);
        // The helper gives hue as a fraction of a turn, OpenCV in degrees. Hue is circular: 359.99
        // against 0.01 differs by 359.98 one way but only 0.02 the other, so the shorter way
        // counts.
        const float dh = std::abs(h * 360 - H[0]);
        QVERIFY2(std::min(dh, 360 - dh) < 0.05f, qPrintable(QStringLiteral("%1 vs %2").arg(h * 360).arg(H[0])));
    }
    // With equal channels the spread between them is zero and hue has no meaning; both hue and
    // saturation must come out as 0, not NaN.
    float h, s, v;
    ColorUtils::rgbToHSV(0.4f, 0.4f, 0.4f, h, s, v);
    QCOMPARE(h, 0.0f);
    QCOMPARE(s, 0.0f);
    QCOMPARE(ColorUtils::binaryToRGBA(65535), QVector4D(1, 1, 1, 1));
    // Only the full value 65535 is white; one less is already black.
    QCOMPARE(ColorUtils::binaryToRGBA(65534), QVector4D(0, 0, 0, 1));
}

void TestContourProcessing::thresholdIncludesItsValue()
{
    ContourProcessor p;
    // The last argument turns the comparison round: false keeps values from the threshold up, true
    // keeps values from the threshold down. A value equal to the threshold is kept both ways.
    QCOMPARE(int(p.gray16ToBinary(100, 100, false)), 65535);
    QCOMPARE(int(p.gray16ToBinary(100, 100, true)), 65535);
    QCOMPARE(int(p.gray16ToBinary(99, 100, false)), 0);
    QCOMPARE(int(p.gray16ToBinary(101, 100, true)), 0);
}

void TestContourProcessing::insertionScoreSteps_data()
{
    QTest::addColumn<float>("length");
    QTest::addColumn<int>("intensity");
    QTest::addColumn<float>("lengthWeight");
    QTest::addColumn<int>("added");
    // The score is length over longest length times its weight, plus intensity over highest
    // intensity times its weight. The last row gives 1/1 × 1 + 100/100 × 1 = 2, the highest step.
    QTest::newRow("score 0 adds 5") << 0.0f << 0 << 1.0f << 5;
    // Sits exactly on a step: a score equal to the limit already belongs to the higher step, so 6
    // are added and not 5.
    QTest::newRow("score exactly 0.2 adds 6") << 1.0f << 0 << 0.2f << 6;
    QTest::newRow("score 0.5") << 1.0f << 0 << 0.5f << 7;
    QTest::newRow("score 2") << 1.0f << 100 << 1.0f << 9;
}

void TestContourProcessing::insertionScoreSteps()
{
    QFETCH(float, length);
    QFETCH(int, intensity);
    QFETCH(float, lengthWeight);
    QFETCH(int, added);
    ContourProcessor p;
    QCOMPARE(p.calculateInterpolationCount(length, quint16(intensity), 1.0f, 100, 3, lengthWeight, 1.0f), 3 + added);
    // With a longest length of 0 there is nothing to divide by, and the count falls back to the
    // base of 3.
    QCOMPARE(p.calculateInterpolationCount(length, quint16(intensity), 0.0f, 100, 3, lengthWeight, 1.0f), 3);
}

void TestContourProcessing::highContourGainsPointsLowContourShrinks()
{
    ContourProcessor p;
    ProcessingParams params;
    // White is 65535 and black 0, so this threshold puts each contour wholly on one side.
    params.threshold = 30000;
    const QList<Vertex> high = {coloured(0, 0, white), coloured(1, 0, white), coloured(1, 1, white)};
    const QList<Vertex> low = {coloured(0, 0, black), coloured(1, 0, black), coloured(2, 0, black),
                               coloured(3, 0, black)};
    const Layers out = p.processContours(Layers{{high, low, {}}, {{coloured(5, 5, white)}}}, params);
    QCOMPARE(out.size(), 2);
    QCOMPARE(out[0].size(), 3);
    QVERIFY(out[0][0].size() > 3);
    // The original vertices keep their places at the front; inserted points follow them.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(out[0][0][i].position, high[i].position);
    QCOMPARE(out[0][1].size(), 1);
    // The survivor is the vertex at index 4 / 2 = 2, not the average, which would lie at x = 1.5.
    QCOMPARE(out[0][1][0].position, QVector3D(2, 0, 0));
    // An empty contour stays as an empty entry, so contour indices still match the input.
    QVERIFY(out[0][2].isEmpty());
    QCOMPARE(out[1][0].size(), 1);
    QCOMPARE(out[1][0][0].position, QVector3D(5, 5, 0));
    // The lone vertex went in white and comes out black: position is kept, colour is not.
    QCOMPARE(out[1][0][0].color, QVector4D(0, 0, 0, 1));
    const ProcessingStats &s = p.processingStats;
    // 3 + 4 + 0 + 1 vertices go in. The black contour loses 3 of its 4, and the single white
    // vertex counts as high although nothing can be inserted beside it.
    QCOMPARE(s.inputPoints, 8);
    QCOMPARE(s.lowPoints, 4);
    QCOMPARE(s.highPoints, 4);
    QCOMPARE(s.removedPoints, 3);
    QCOMPARE(s.processedPoints, s.inputPoints - s.removedPoints + s.insertedPoints);
}

void TestContourProcessing::highSegmentAtReferenceGetsMostPoints()
{
    ContourProcessor p;
    GlobalStats stats;
    stats.maxSegmentLength = 2;
    stats.maxIntensity = 65535;
    ProcessingParams params;
    params.baseInterpolationCount = 1;
    // Length and intensity both equal the reference values, so the score is 2: 9 points on top of
    // the base of 1 make 10.
    const auto out = p.insertPointsForHighIntensity({{0, 0, 0}, {2, 0, 0}}, {65535, 65535}, {65535, 65535}, stats, params);
    QCOMPARE(out.size(), 2 + 10);
    // Ten points cut the segment into 11 equal parts, so the first lies at 2/11. They start at
    // index 2, after the two originals, and the way back from the second point to the first gets
    // none.
    for (int j = 1; j <= 10; ++j)
        QVERIFY(std::abs(out[1 + j].first.x() - 2.0f * j / 11) < 1e-6f);
}

void TestContourProcessing::statisticsCountClosingSegment()
{
    // A 3-4-5 triangle: the side of length 5 exists only if the contour is closed. The mean is 12
    // / 3 = 4 and the deviation is the root of (1 + 0 + 1) / 3. The single vertex of the other
    // contour adds no segment but does count as a vertex and a contour.
    const QList<Vertex> tri = {coloured(0, 0, white), coloured(3, 0, black), coloured(3, 4, black)};
    const GlobalStats s = ContourProcessor::calculateGlobalStats(Layers{{tri, {coloured(9, 9, white)}}}, Gray16);
    QCOMPARE(s.segmentCount, 3);
    QCOMPARE(s.maxSegmentLength, 5.0f);
    QCOMPARE(s.meanSegmentLength, 4.0f);
    QVERIFY(std::abs(s.segmentLengthStdDev - std::sqrt(2.0f / 3)) < 1e-6f);
    QCOMPARE(int(s.maxGray16), 65535);
    QCOMPARE(s.vertexCount, 4);
    QCOMPARE(s.contourCount, 2);
}

void TestContourProcessing::unknownModeHasNoIntensity()
{
    // A mode outside the enumeration's range was undefined behaviour (seen under UBSan).
    ContourProcessor p;
    ProcessingParams params;
    params.mode = InterpolationMode(7);
    // The lowest threshold that an intensity of 0 fails. Both white vertices therefore count as
    // low, and the contour shrinks to one point.
    params.threshold = 1;
    const Layers out = p.processContours(Layers{{{coloured(0, 0, white), coloured(1, 0, white)}}}, params);
    QCOMPARE(p.globalStats.maxIntensity, quint16(0));
    QCOMPARE(p.processingStats.lowPoints, 2);
    QCOMPARE(out[0][0].size(), 1);
}

void TestContourProcessing::flatteningRecordsStarts()
{
    const QList<Vertex> a = {vertexAt(0, 0), vertexAt(1, 0)}, b = {vertexAt(2, 0)};
    const auto r = ContourProcessor::convertToFlatVertices(Layers{{a, {}, b}, {}, {b}});
    QCOMPARE(r.vertices.size(), 4);
    // An empty group or contour shares its start with the one after it: the second group has no
    // vertices, so both it and the third start at 3. Empty contours still count, which makes four.
    QCOMPARE(r.groupStarts, (QList<int>{0, 3, 3}));
    QCOMPARE(r.contourStarts, (QList<int>{0, 2, 2, 3}));
    QCOMPARE(r.groupCount, 3);
    QCOMPARE(r.contourCount, 4);
    QCOMPARE(ContourProcessor::convertToFlatVertices({}).groupCount, 0);
}

void TestContourProcessing::projectionUsesTheTwoAxes()
{
    const Layers l{{{vertexAt(1, 2, 3), vertexAt(-4, 5, 6)}}};
    const Stacks s = ContourProcessor::convertToStacksFormation(l, {1, 0, 0}, {0, 1, 0});
    QCOMPARE(s[0][0], (QList<QPointF>{{1, 2}, {-4, 5}}));
    // Each coordinate is a dot product with an axis, and the axes are not normalised: (1, 2, 3) on
    // (1, 1, 0) gives 3, not 3 / √2.
    const Stacks t = ContourProcessor::convertToStacksFormation(l, {0, 0, 1}, {1, 1, 0});
    QCOMPARE(t[0][0], (QList<QPointF>{{3, 3}, {6, 1}}));
}

VARNEX_TEST_MAIN(TestContourProcessing)
#include "tst_contourprocessing.moc"
