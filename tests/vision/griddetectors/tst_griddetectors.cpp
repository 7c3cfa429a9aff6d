/*
 * Runs the circle detectors of Widget on rendered grid targets whose true mark centres are known,
 * and compares the found centres with that truth by RMS distance. A test fills a
 * gridtarget::Target, renders it to a Frame, and passes the frame's image to detectCircles for
 * large marks or detectMoreCircles for n×n grids of small ones. The neighbour filter, the bounding
 * box and the drawing helper are fed hand-made circles instead. Side effects are observed through
 * two process-wide stores, the pictures kept by DebugView and the captured Qt log, so a test that
 * reads either one clears it first.
 */
#include <QtTest>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>

#include "GridTargetRenderer.h"
#include "TestEnvironment.h"
#include "debugview/DebugView.h"
#include "gridcorrection/Widget.h"

namespace {

// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own.
QStringList g_lines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}

// Collects log lines for the lifetime of the object. Restoring in the destructor matters because a
// failing QVERIFY or QCOMPARE returns from the test early, and the handler would otherwise stay
// installed for later tests. While active, messages go only to g_lines and are not forwarded to
// the previous handler.
struct LogCapture
{
    LogCapture()
    {
        g_lines.clear();
        previous = qInstallMessageHandler(captureMessages);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

std::vector<cv::Point2f> centresOf(const std::vector<Circle> &circles)
{
    std::vector<cv::Point2f> out;
    for (const Circle &c : circles)
        out.push_back(c.center);
    return out;
}

// Nine marks of radius 30 on a 250 px pitch, seen through the given view.
gridtarget::Target nineMarkTarget(const cv::Mat &view)
{
    gridtarget::Target t;
    t.size = cv::Size(1280, 960);
    t.planeCentres = gridtarget::gridCentres(3, 250, {390, 230});
    t.radius = 30;
    t.homography = view;
    return t;
}

// Keeps the input order, so index i of the result belongs to centre i; the filter test relies on
// that. The shared radius of 10 also enters the expected size in the bounding box test.
std::vector<Circle> circlesAt(const std::vector<cv::Point2f> &centres)
{
    std::vector<Circle> out;
    for (const cv::Point2f &c : centres)
        out.push_back({10.0f, c});
    return out;
}

} // namespace

class TestGridDetectors : public QObject
{
    Q_OBJECT
private slots:
    void nineMarksAreFoundToSubPixel_data();
    void nineMarksAreFoundToSubPixel();
    void marksBelowTheAreaLimitAreNeverFound();
    void gridOfSmallMarksIsFoundByTheNxNDetector_data();
    void gridOfSmallMarksIsFoundByTheNxNDetector();
    void neighbourFilterKeepsCirclesWithTwoGridNeighbours_data();
    void neighbourFilterKeepsCirclesWithTwoGridNeighbours();
    void unsupportedImagesGiveAnEmptyResult_data();
    void unsupportedImagesGiveAnEmptyResult();
    void nxnDetectorWindowsAlternateAndContourLinesAreOffByDefault();
    void circleViewDrawsRingsOfFixedSize();
    void boundingRectangleOfAGridIsAxisAligned();
};

// Each row varies the channel count and the distortions of the view; limit is the highest RMS
// error in pixels that still passes.
void TestGridDetectors::nineMarksAreFoundToSubPixel_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("keystone");
    QTest::addColumn<double>("k1");
    QTest::addColumn<double>("blur");
    QTest::addColumn<double>("noise");
    QTest::addColumn<double>("limit");
    QTest::newRow("grey, square") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.3;
    QTest::newRow("bgr, turned, keystone") << 3 << 4.0 << 2e-5 << 0.0 << 0.0 << 0.0 << 0.3;
    QTest::newRow("bgra, lens distortion") << 4 << -3.0 << 1e-5 << 0.03 << 0.0 << 0.0 << 0.3;
    QTest::newRow("blurred, light noise") << 1 << 2.0 << 1e-5 << 0.0 << 1.5 << 1.0 << 0.3;
}

void TestGridDetectors::nineMarksAreFoundToSubPixel()
{
    QFETCH(int, channels);
    QFETCH(double, angle);
    QFETCH(double, keystone);
    QFETCH(double, k1);
    QFETCH(double, blur);
    QFETCH(double, noise);
    QFETCH(double, limit);
    gridtarget::Target t = nineMarkTarget(gridtarget::mildPerspective(angle, 1.0, {30, 20}, keystone));
    t.channels = channels;
    t.k1 = k1;
    t.blurSigma = blur;
    t.noiseSigma = noise;
    const gridtarget::Frame frame = gridtarget::render(t);
    Widget detector;
    const std::vector<Circle> found = detector.detectCircles(frame.image, 20, 10, 0.7f);
    // Must come before the loop: a mismatch returns here, so front() is never called on an empty
    // result.
    QCOMPARE(found.size(), size_t(9));
    // The detector is expected to report one common radius for the whole grid, not a separate
    // measurement for each mark.
    for (const Circle &c : found)
        QCOMPARE(c.radius, found.front().radius);
    const double rms = gridtarget::rmsToNearest(frame.centres, centresOf(found));
    qInfo() << "engine detector RMS" << rms << "px";
    QVERIFY2(rms <= limit, qPrintable(QString::number(rms)));

    // Second opinion on the same frame; it also vouches for the renderer's truth.
    cv::Mat grey;
    // The reference runs on a single channel. A grey frame is shared rather than copied, and the
    // conversion branch covers just the three and four channel rows of the data table.
    if (frame.image.channels() == 1)
        grey = frame.image;
    else
        cv::cvtColor(frame.image, grey, frame.image.channels() == 3 ? cv::COLOR_BGR2GRAY : cv::COLOR_BGRA2GRAY);
    std::vector<cv::Point2f> reference;
    cv::SimpleBlobDetector::Params params;
    // Raises the blob detector's upper area limit far above a mark, which covers about 2827 px² at
    // radius 30 before the view scales it.
    params.maxArea = 1e6;
    // Clustering is the variant of the grid search that copes better with perspective, which the
    // keystone rows need.
    QVERIFY(cv::findCirclesGrid(grey, cv::Size(3, 3), reference,
                                cv::CALIB_CB_SYMMETRIC_GRID | cv::CALIB_CB_CLUSTERING,
                                cv::SimpleBlobDetector::create(params)));
    const double agreement = gridtarget::rmsToNearest(frame.centres, reference);
    qInfo() << "findCirclesGrid RMS" << agreement << "px";
    QVERIFY(agreement <= 0.5);
}

void TestGridDetectors::marksBelowTheAreaLimitAreNeverFound()
{
    // Radius 24: about 1810 px², under the 2000 px² floor whatever the other limits say.
    gridtarget::Target t = nineMarkTarget(cv::Mat::eye(3, 3, CV_64F));
    // The other nine-mark frames use radius 30, about 2827 px², and so lie above that floor.
    t.radius = 24;
    const gridtarget::Frame frame = gridtarget::render(t);
    Widget detector;
    QVERIFY(detector.detectCircles(frame.image, 20, 0, 0).empty());
}

void TestGridDetectors::gridOfSmallMarksIsFoundByTheNxNDetector_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("keystone");
    QTest::newRow("8x8 square") << 8 << 0.0 << 0.0;
    QTest::newRow("8x8 turned, keystone") << 8 << 3.0 << 1e-5;
    QTest::newRow("5x5") << 5 << -2.0 << 0.0;
}

// Marks of radius 10 cover only about 314 px², far below the floor that applies to detectCircles,
// so these grids belong to detectMoreCircles. The side n is passed in and exactly n * n circles
// must come back, 64 for the 8x8 rows and 25 for 5x5.
void TestGridDetectors::gridOfSmallMarksIsFoundByTheNxNDetector()
{
    QFETCH(int, n);
    QFETCH(double, angle);
    QFETCH(double, keystone);
    gridtarget::Target t;
    t.size = cv::Size(1100, 1000);
    t.planeCentres = gridtarget::gridCentres(n, 110, {150, 130});
    t.radius = 10;
    t.homography = gridtarget::mildPerspective(angle, 1.0, {20, 10}, keystone);
    const gridtarget::Frame frame = gridtarget::render(t);
    Widget detector;
    const std::vector<Circle> found = detector.detectMoreCircles(frame.image, 50, 10, 0.5f, n);
    QCOMPARE(found.size(), size_t(n * n));
    const double rms = gridtarget::rmsToNearest(frame.centres, centresOf(found));
    qInfo() << "n×n detector RMS" << rms << "px";
    QVERIFY2(rms <= 0.3, qPrintable(QString::number(rms)));
}

// The kept column lists indices into centres, in the order the filter must return them. A circle
// stays when it has at least two neighbours at grid distance; at pitch 100 the corner (100, 100)
// just makes it with (200, 100) and (100, 200).
void TestGridDetectors::neighbourFilterKeepsCirclesWithTwoGridNeighbours_data()
{
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<QList<int>>("kept");
    QList<QPointF> grid;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            grid.append(QPointF(100 + 100 * c, 100 + 100 * r));
    QTest::newRow("3x3 of pitch 100 keeps all, corners too") << grid << QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8};
    QList<QPointF> lone = grid;
    // Index 9, at least 400 px from the grid on both axes, so it has no neighbour and must be
    // missing from the kept list.
    lone.append(QPointF(700, 700));
    QTest::newRow("a lone circle goes") << lone << QList<int> {0, 1, 2, 3, 4, 5, 6, 7, 8};
    QList<QPointF> wide;
    for (const QPointF &p : grid)
        wide.append(p * 1.5);
    // Direct neighbours are now 150 px apart, beyond the window end of 140.
    QTest::newRow("pitch 150 loses everything") << wide << QList<int> {};
    // The origin has neighbours at exactly 80 and 140 and stays. The other two are about 161 px
    // from each other, so each has the origin as its single neighbour and goes.
    QTest::newRow("window ends 80 and 140 are inside")
        << QList<QPointF> {{0, 0}, {80, 0}, {0, 140}} << QList<int> {0};
}

void TestGridDetectors::neighbourFilterKeepsCirclesWithTwoGridNeighbours()
{
    QFETCH(QList<QPointF>, centres);
    QFETCH(QList<int>, kept);
    std::vector<cv::Point2f> points;
    for (const QPointF &p : centres)
        points.emplace_back(float(p.x()), float(p.y()));
    const std::vector<Circle> input = circlesAt(points);
    Widget detector;
    // The large second argument must not widen the window: the pitch 150 row still expects an
    // empty result with it.
    const std::vector<Circle> result = detector.filterByDistanceClustering(input, 999);
    QCOMPARE(int(result.size()), kept.size());
    for (int i = 0; i < kept.size(); ++i)
        QCOMPARE(result[i].center, input[kept[i]].center);
}

void TestGridDetectors::unsupportedImagesGiveAnEmptyResult_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("16-bit") << CV_16UC1;
    QTest::newRow("float") << CV_32FC1;
    QTest::newRow("two channels") << CV_8UC2;
}

void TestGridDetectors::unsupportedImagesGiveAnEmptyResult()
{
    QFETCH(int, type);
    const cv::Mat image(400, 400, type, cv::Scalar::all(100));
    Widget detector;
    LogCapture capture;
    QVERIFY(detector.detectCircles(image, 20, 10, 0.7f).empty());
    QVERIFY(detector.detectMoreCircles(image, 50, 10, 0.5f, 3).empty());
    // One "unsupported image type" line per detector. The count is taken before the empty image is
    // tried, so it says nothing about what that call logs.
    QCOMPARE(g_lines.filter("不支持的图像类型").size(), 2);
    QVERIFY(detector.detectCircles(cv::Mat(), 20, 10, 0.7f).empty());
}

void TestGridDetectors::nxnDetectorWindowsAlternateAndContourLinesAreOffByDefault()
{
    gridtarget::Target t;
    t.size = cv::Size(500, 500);
    t.planeCentres = gridtarget::gridCentres(3, 100, {150, 150});
    t.radius = 10;
    const gridtarget::Frame frame = gridtarget::render(t);
    Widget detector;
    // Pictures left by earlier tests could otherwise satisfy the checks on lastPicture below.
    DebugView::clear();
    LogCapture capture;
    // The suffix depends on the process-wide call count; two calls see both.
    detector.detectMoreCircles(cv::Mat(), 50, 10, 0.5f, 3);
    // Two calls in a row get both suffixes whichever one comes first, so the test does not depend
    // on how many detector calls ran before it.
    detector.detectMoreCircles(frame.image, 50, 10, 0.5f, 3);
    detector.detectMoreCircles(frame.image, 50, 10, 0.5f, 3);
    QVERIFY(!DebugView::lastPicture("binary1").isNull());
    QVERIFY(!DebugView::lastPicture("binary0").isNull());
    QVERIFY(!DebugView::lastPicture("Final Detected Circles 1").isNull());
    QVERIFY(!DebugView::lastPicture("Final Detected Circles 0").isNull());
    // The per-contour area lines must be absent by default, while the summary with the circle
    // count after filtering must still be logged.
    QVERIFY(g_lines.filter("面积：").isEmpty());
    QVERIFY(!g_lines.filter("过滤后圆形数量：").isEmpty());
    QVERIFY(!g_lines.filter("个圆才能达到3x3网格").isEmpty());
}

void TestGridDetectors::circleViewDrawsRingsOfFixedSize()
{
    cv::Mat image(200, 200, CV_8UC1, cv::Scalar(0));
    Widget detector;
    DebugView::clear();
    // The circle has radius 40, but its ring is expected at 15: (115, 100) lies on the ring, and
    // (140, 100), where a true-to-size ring would pass, must stay black.
    detector.drawCircles(image, {{40.0f, cv::Point2f(100, 100)}}, "view");
    const QImage shown = DebugView::lastPicture("view");
    QCOMPARE(shown.size(), QSize(200, 200));
    // Green ring at radius 15 whatever the circle's radius; nothing green at radius 40.
    QCOMPARE(qGreen(shown.pixel(115, 100)), 255);
    QCOMPARE(qRed(shown.pixel(115, 100)), 0);
    QCOMPARE(shown.pixel(140, 100), qRgb(0, 0, 0));
    QCOMPARE(qRed(shown.pixel(100, 100)), 255);
}

void TestGridDetectors::boundingRectangleOfAGridIsAxisAligned()
{
    std::vector<cv::Point2f> centres;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            centres.emplace_back(200 + 100 * c, 300 + 100 * r);
    Widget detector;
    const cv::RotatedRect box = detector.minBoundingRectangle(circlesAt(centres), 1, 5);
    // The centres span 200 px on each axis; one radius of 10 on either side makes 220.
    QVERIFY(std::abs(box.size.width - 220) < 0.5);
    QVERIFY(std::abs(box.size.height - 220) < 0.5);
    QVERIFY(std::abs(box.center.x - 300) < 0.5);
    QVERIFY(std::abs(box.center.y - 400) < 0.5);
    // An axis-aligned box may be reported with an angle near 0 or near 90. Adding 0.01 before the
    // modulo lets a value just under 90 wrap round: 89.995 becomes 90.005 and leaves 0.005.
    QVERIFY(std::fmod(std::abs(box.angle) + 0.01, 90.0) < 0.1);
    QCOMPARE(detector.minBoundingRectangle({}, 1, 5).size.area(), 0.0f);
}

VARNEX_TEST_MAIN(TestGridDetectors)
#include "tst_griddetectors.moc"
