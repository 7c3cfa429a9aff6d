/*
 * Runs CircleDetector on rendered dot targets, hand-made contours and blank images, and checks
 * which circles it keeps and what it reports about them. The whole path goes from a rendered frame
 * through detectCircles to a found list that is compared with the frame's known centres. The
 * filters, validateCircles and filterByDistanceClustering, are also called directly, with the
 * detector's public limits set so that one rule at a time decides. Each test makes its own
 * detector, so limits do not carry over; the pictures kept by DebugView are shared and have to be
 * cleared.
 */
#include <QtTest>

#include <QSignalSpy>

#include "GridTargetRenderer.h"
#include "TestEnvironment.h"
#include "debugview/DebugView.h"
#include "viscorrection/CircleDetector.h"

namespace {

// The limits the correction window derives from the expected radius in pixels.
void setLimitsFor(CircleDetector &detector, double r)
{
    // The casts cut off the fraction. For r = 10 the limits are radius 5 to 14 and area 201 to
    // 804; for r = 12 they are radius 6 to 16 and area 289 to 1158.
    detector.m_minRadius = int(0.5 * r);
    detector.m_maxRadius = int(1.4 * r);
    detector.m_minArea = int(CV_PI * (0.8 * r) * (0.8 * r));
    detector.m_maxArea = int(CV_PI * (1.6 * r) * (1.6 * r));
    detector.m_minCircularity = 0.5f;
}

std::vector<cv::Point2f> centresOf(const std::vector<CircleInfo> &circles)
{
    std::vector<cv::Point2f> out;
    for (const CircleInfo &c : circles)
        out.push_back(c.center);
    return out;
}

std::vector<CircleInfo> infosAt(const std::vector<cv::Point2f> &centres)
{
    std::vector<CircleInfo> out;
    for (const cv::Point2f &c : centres) {
        CircleInfo info;
        info.center = c;
        info.radius = 5;
        out.push_back(info);
    }
    return out;
}

} // namespace

// Lets a QVariant hold the list, which QSignalSpy needs to record the argument of
// detectionCompleted. The tests that spy on the signal also register the type at run time.
Q_DECLARE_METATYPE(std::vector<CircleInfo>)

class TestCircleDetector : public QObject
{
    Q_OBJECT
private slots:
    void markedPatternIsFoundToSubPixel_data();
    void markedPatternIsFoundToSubPixel();
    void areaLimitsAreInclusive();
    void radiusLimitsBoundTheEnclosingCircle_data();
    void radiusLimitsBoundTheEnclosingCircle();
    void spacingFilterBandIsInclusive();
    void houghVariantRefusesGridSizesItCannotSpace_data();
    void houghVariantRefusesGridSizesItCannotSpace();
    void emptyAndUnsupportedImagesGiveNothing();
    void resultPictureFillsTheDebugBox_data();
    void resultPictureFillsTheDebugBox();
};

void TestCircleDetector::markedPatternIsFoundToSubPixel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("angle");
    QTest::newRow("3x3 grey") << 3 << 10.0 << 1 << 0.0;
    QTest::newRow("5x5 bgr turned") << 5 << 12.0 << 3 << 3.0;
    QTest::newRow("9x9 grey turned") << 9 << 10.0 << 1 << -2.0;
}

void TestCircleDetector::markedPatternIsFoundToSubPixel()
{
    QFETCH(int, n);
    QFETCH(double, radius);
    QFETCH(int, channels);
    QFETCH(double, angle);
    gridtarget::Target t;
    t.size = cv::Size(1000, 1000);
    t.planeCentres = gridtarget::gridCentres(n, 90, {130, 110});
    t.radius = radius;
    t.channels = channels;
    t.homography = gridtarget::mildPerspective(angle, 1.0, {10, 15}, 0);
    const gridtarget::Frame frame = gridtarget::render(t);
    CircleDetector detector;
    setLimitsFor(detector, radius);
    qRegisterMetaType<std::vector<CircleInfo>>();
    QSignalSpy completed(&detector, &CircleDetector::detectionCompleted);
    const std::vector<CircleInfo> found = detector.detectCircles(frame.image, n);
    // An exact count comes first: a missed dot or an extra blob fails here, before the distance to
    // the nearest centre is averaged.
    QCOMPARE(found.size(), size_t(n * n));
    QCOMPARE(completed.size(), 1);
    // The list comes back with the highest confidence first; equal neighbours are allowed.
    for (size_t i = 1; i < found.size(); ++i)
        QVERIFY(found[i - 1].confidence >= found[i].confidence);
    const double rms = gridtarget::rmsToNearest(frame.centres, centresOf(found));
    qInfo() << "CircleDetector RMS" << rms << "px";
    QVERIFY2(rms <= 0.15, qPrintable(QString::number(rms)));
    // The result picture has three channels for the one-channel rows too, so coloured marks can be
    // drawn on it.
    QCOMPARE(detector.m_resultImage.channels(), 3);
}

void TestCircleDetector::areaLimitsAreInclusive()
{
    // A five-point blob of whole area, so that the limits can be met exactly.
    const std::vector<std::vector<cv::Point>> contour{{{80, 80}, {80, 120}, {120, 120}, {120, 80}}};
    CircleDetector detector;
    // Circularity 0 and a radius band of 0 to 100 let this blob through, which leaves the area as
    // the deciding limit.
    detector.m_minCircularity = 0;
    detector.m_minRadius = 0;
    detector.m_maxRadius = 100;
    std::vector<std::vector<cv::Point>> five {{{80, 80}, {80, 120}, {100, 121}, {120, 120}, {120, 80}}};
    const double area5 = cv::contourArea(five[0]);
    // The 40 by 40 square gives 1600 and the flat triangle on its side 20, so the area is 1620.
    // With both limits at 1620 the blob passes only if neither comparison is strict.
    detector.m_minArea = detector.m_maxArea = int(area5);
    QVERIFY(area5 == int(area5));
    QCOMPARE(detector.validateCircles(five).size(), size_t(1));
    // A lower limit of 1621 is one above the area and must drop the same blob.
    detector.m_minArea = int(area5) + 1;
    detector.m_maxArea = 100000;
    QVERIFY(detector.validateCircles(five).empty());
    // Fewer than five points: circularity 0, refused as soon as any circularity is asked for.
    detector.m_minArea = 0;
    detector.m_minCircularity = 0.01f;
    QVERIFY(detector.validateCircles(contour).empty());
}

void TestCircleDetector::radiusLimitsBoundTheEnclosingCircle_data()
{
    QTest::addColumn<int>("minRadius");
    QTest::addColumn<int>("maxRadius");
    QTest::addColumn<bool>("kept");
    // The enclosing radius of the blob below is a hair over 20 px.
    QTest::newRow("just inside the band") << 20 << 21 << true;
    QTest::newRow("below the lower limit") << 21 << 100 << false;
    // The circle is slightly larger than 20, so an upper limit of exactly 20 already refuses it.
    QTest::newRow("above the upper limit") << 0 << 20 << false;
}

void TestCircleDetector::radiusLimitsBoundTheEnclosingCircle()
{
    QFETCH(int, minRadius);
    QFETCH(int, maxRadius);
    QFETCH(bool, kept);
    // A diamond of half-diagonal 20 about (100, 100); OpenCV's enclosing circle is the oracle.
    const std::vector<std::vector<cv::Point>> diamond{{{100, 80}, {80, 100}, {100, 120}, {120, 100}}};
    cv::Point2f centre;
    float radius = 0;
    cv::minEnclosingCircle(diamond[0], centre, radius);
    QVERIFY(radius > 20.0f && radius < 20.01f);
    CircleDetector detector;
    // The diamond has four points and therefore circularity 0, so any higher minimum would refuse
    // it before the radius counts. Its area of 800 also lies well inside the limits set below.
    detector.m_minCircularity = 0;
    detector.m_minArea = 0;
    detector.m_maxArea = 100000;
    detector.m_minRadius = minRadius;
    detector.m_maxRadius = maxRadius;
    const std::vector<CircleInfo> found = detector.validateCircles(diamond);
    QCOMPARE(found.size(), size_t(kept ? 1 : 0));
    if (kept) {
        QCOMPARE(found.front().radius, radius);
        QCOMPARE(found.front().center, centre);
    }
}

void TestCircleDetector::spacingFilterBandIsInclusive()
{
    CircleDetector detector;
    // With an expected spacing of 100, the origin has neighbours at 70 and 140, the two ends of
    // the band. The other four circles have one neighbour each at such a distance: (70, 0) and (0,
    // 140) are about 156.5 apart, and the pair near (500, 500) is far from the rest.
    const std::vector<CircleInfo> circles = infosAt({{0, 0}, {70, 0}, {0, 140}, {500, 500}, {570, 500}});
    const std::vector<CircleInfo> kept = detector.filterByDistanceClustering(circles, 100);
    QCOMPARE(kept.size(), size_t(1));
    QCOMPARE(kept.front().center, cv::Point2f(0, 0));
    QVERIFY(detector.filterByDistanceClustering({}, 100).empty());
}

void TestCircleDetector::houghVariantRefusesGridSizesItCannotSpace_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("gridSize");
    QTest::newRow("grid 4") << 400 << 4;
    QTest::newRow("grid 0") << 400 << 0;
    QTest::newRow("grid 1") << 400 << 1;
    // Five columns across 3 px leave less than a pixel between neighbours.
    QTest::newRow("spacing below 1 px") << 3 << 5;
}

void TestCircleDetector::houghVariantRefusesGridSizesItCannotSpace()
{
    QFETCH(int, size);
    QFETCH(int, gridSize);
    gridtarget::Target t;
    t.size = cv::Size(500, 500);
    t.planeCentres = gridtarget::gridCentres(3, 150, {100, 100});
    t.radius = 20;
    CircleDetector detector;
    // The picture really holds a 3x3 pattern, so the empty list comes from the size arguments and
    // not from a lack of circles.
    QVERIFY(detector.detectCirclesEnhanced(gridtarget::render(t).image, size, gridSize).empty());
}

void TestCircleDetector::emptyAndUnsupportedImagesGiveNothing()
{
    CircleDetector detector;
    qRegisterMetaType<std::vector<CircleInfo>>();
    QSignalSpy completed(&detector, &CircleDetector::detectionCompleted);
    QVERIFY(detector.detectCircles(cv::Mat(), 3).empty());
    QVERIFY(detector.detectCircles(cv::Mat(100, 100, CV_32FC1, cv::Scalar(1)), 3).empty());
    QVERIFY(detector.detectCircles(cv::Mat(100, 100, CV_16UC3, cv::Scalar::all(1)), 3).empty());
    // None of the three refused calls may announce a completed detection.
    QCOMPARE(completed.size(), 0);
}

void TestCircleDetector::resultPictureFillsTheDebugBox_data()
{
    QTest::addColumn<QSize>("input");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("4000x3000") << QSize(4000, 3000) << QSize(1333, 1000);
    // The smaller of 2000/1920 and 1000/1080 is the scale, so the height becomes 1000 and the
    // width 1777.8, cut to 1777. The 500x200 row is enlarged four times by the same rule.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1777, 1000);
    QTest::newRow("500x200") << QSize(500, 200) << QSize(2000, 800);
}

void TestCircleDetector::resultPictureFillsTheDebugBox()
{
    QFETCH(QSize, input);
    QFETCH(QSize, shown);
    CircleDetector detector;
    // The pictures are looked up by name, so one left by an earlier row could otherwise be taken
    // for this one.
    DebugView::clear();
    detector.showResult("result", cv::Mat(input.height(), input.width(), CV_8UC3, cv::Scalar::all(90)));
    QCOMPARE(DebugView::lastPicture("result").size(), shown);
}

VARNEX_TEST_MAIN(TestCircleDetector)
#include "tst_circledetector.moc"
