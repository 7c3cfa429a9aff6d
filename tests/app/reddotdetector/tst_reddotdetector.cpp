/*
 * Checks that the dot finder measures synthetic frames correctly, and that the property bar's
 * helpers turn its answers into a direction and a display size. The frame tests draw dots at known
 * places, run the detector and compare centres, distance, position word and marked picture with
 * what was drawn. The position tests need no picture: they write m_redCenter and m_blueCenter
 * directly, since the words are worked out from those two fields. Slots ending in _data fill a
 * table, and Qt Test runs the slot of the same name once per row.
 */
#include "LaserDotFrames.h"
#include "TestEnvironment.h"
#include "TopCommonWindows/RedDotDetector.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QtTest>

#include <opencv2/imgproc.hpp>

class TestRedDotDetector : public QObject
{
    Q_OBJECT
private slots:
    void drawnDotsAreFoundWhereTheyWereDrawn_data();
    void drawnDotsAreFoundWhereTheyWereDrawn();
    void oneDetectorMeasuresFrameAfterFrame();
    void missingDotsAreToldApartByTheDistance_data();
    void missingDotsAreToldApartByTheDistance();
    void masksKeepToTheirHues_data();
    void masksKeepToTheirHues();
    void relativePositionWords_data();
    void relativePositionWords();
    void detailedPositionUsesEightSectors();
    void resultImageFitsTheScreen_data();
    void resultImageFitsTheScreen();
};

void TestRedDotDetector::drawnDotsAreFoundWhereTheyWereDrawn_data()
{
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("direction");
    // Image y grows downwards, so red at y 200 lies above blue at y 240. The direction is -1 for
    // above and left, 1 for right and below.
    QTest::newRow("red 40 px above") << QPointF(300, 200) << QPointF(300, 240) << "上方" << -1;
    QTest::newRow("red to the right") << QPointF(355.5, 240) << QPointF(300, 240) << "右方" << 1;
    // The larger offset names the side: 20 px across against 60 px down gives below, while 560 px
    // left against 400 px up in the last row gives left.
    QTest::newRow("red below, slanted") << QPointF(320, 300) << QPointF(300, 240) << "下方" << 1;
    QTest::newRow("red to the left") << QPointF(120, 250) << QPointF(300, 240) << "左方" << -1;
    QTest::newRow("far apart") << QPointF(40, 40) << QPointF(600, 440) << "左方" << -1;
}

void TestRedDotDetector::drawnDotsAreFoundWhereTheyWereDrawn()
{
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    const cv::Point2f r(float(red.x()), float(red.y()));
    const cv::Point2f b(float(blue.x()), float(blue.y()));
    cv::Mat bgr = LaserDotFrames::bgrFrame(cv::Size(640, 480), r, 12, b, 12);
    // Distractors the finder must pass over: a red patch far too large, a red speck too small and
    // a red stroke that is not round.
    cv::rectangle(bgr, cv::Rect(500, 10, 120, 60), cv::Scalar(30, 30, 240), cv::FILLED);
    cv::circle(bgr, cv::Point(560, 300), 3, cv::Scalar(30, 30, 240), cv::FILLED);
    cv::line(bgr, cv::Point(20, 400), cv::Point(160, 410), cv::Scalar(30, 30, 240), 6);
    // No distractor touches a dot in any row of the table, so the drawn centres stay the true
    // ones.
    RedDotDetector detector;
    QImage result;
    double distance = -1;
    QVERIFY(detector.detectRedBlueLaserDots(LaserDotFrames::toImage(bgr), result, distance));
    // The centres are measured from pixels, so up to one pixel of error is allowed; "far apart"
    // expects sqrt(560² + 400²), about 688.2.
    QVERIFY2(std::abs(distance - QLineF(red, blue).length()) < 1.0, qPrintable(QString::number(distance)));
    QVERIFY(cv::norm(detector.m_redCenter - r) < 1.0);
    QVERIFY(cv::norm(detector.m_blueCenter - b) < 1.0);
    QCOMPARE(result.size(), QSize(640, 480));
    QTEST(detector.getRedBlueRelativePosition(), "word");
    QTEST(TopPropertyBar::directionOf(detector.getRedBlueRelativePosition()), "direction");
}

namespace {

// Mean position of the result's pixels of exactly this colour; (-1, -1) when there are none.
QPointF centreOf(const QImage &image, QRgb colour)
{
    // Only an exact colour match counts, so a pixel blended with the background is left out of the
    // mean.
    double x = 0, y = 0;
    int n = 0;
    for (int row = 0; row < image.height(); ++row)
        for (int col = 0; col < image.width(); ++col)
            if (image.pixel(col, row) == colour) {
                x += col;
                y += row;
                ++n;
            }
    // The (-1, -1) avoids a division by zero and lies far from the shots' dots, so a missing mark
    // fails the callers' distance checks.
    return n ? QPointF(x / n, y / n) : QPointF(-1, -1);
}

} // namespace

void TestRedDotDetector::oneDetectorMeasuresFrameAfterFrame()
{
    // One detector keeps its buffers from frame to frame: each measurement equals a new
    // detector's, and a result the caller keeps is not overwritten by the next frame.
    struct Shot
    {
        cv::Size size;
        cv::Point2f red, blue;
    };
    // The third shot changes the frame size and the fourth repeats the first, so buffers left over
    // from another size or another picture would show up as a difference.
    const Shot shots[] = {{{640, 480}, {300, 200}, {300, 240}},
                          {{640, 480}, {120, 250}, {400, 240}},
                          {{800, 600}, {700, 500}, {100, 80}},
                          {{640, 480}, {300, 200}, {300, 240}}};
    RedDotDetector kept;
    QImage first;
    QImage firstCopy;
    for (const Shot &shot : shots) {
        const QImage frame = LaserDotFrames::frame(shot.size, shot.red, 12, shot.blue, 12);
        QImage result;
        double distance = -1;
        QVERIFY(kept.detectRedBlueLaserDots(frame, result, distance));
        RedDotDetector fresh;
        QImage expected;
        double expectedDistance = -1;
        QVERIFY(fresh.detectRedBlueLaserDots(frame, expected, expectedDistance));
        QCOMPARE(distance, expectedDistance);
        QCOMPARE(result, expected);
        // The marks: yellow around the red dot, cyan around the blue one.
        QVERIFY(QLineF(centreOf(result, qRgb(255, 255, 0)), QPointF(shot.red.x, shot.red.y)).length() < 2);
        QVERIFY(QLineF(centreOf(result, qRgb(0, 255, 255)), QPointF(shot.blue.x, shot.blue.y)).length() < 2);
        // The assignment may share pixels with the detector, while copy() owns its own. If a later
        // frame were drawn into the shared pixels, the two would differ at the end.
        if (first.isNull()) {
            first = result;
            firstCopy = result.copy();
        }
    }
    QCOMPARE(first, firstCopy);
}

void TestRedDotDetector::missingDotsAreToldApartByTheDistance_data()
{
    QTest::addColumn<int>("redRadius");
    QTest::addColumn<int>("blueRadius");
    QTest::addColumn<double>("distance");
    // A radius of -1 leaves that dot out. The distance doubles as the reason: -2 when one dot is
    // found, whichever it is, and -1 when none is.
    QTest::newRow("only red") << 12 << -1 << -2.0;
    QTest::newRow("only blue") << -1 << 12 << -2.0;
    QTest::newRow("neither") << -1 << -1 << -1.0;
    QTest::newRow("both too small to be dots") << 4 << 4 << -1.0;
}

void TestRedDotDetector::missingDotsAreToldApartByTheDistance()
{
    QFETCH(int, redRadius);
    QFETCH(int, blueRadius);
    RedDotDetector detector;
    QImage result;
    double distance = -1;
    QVERIFY(!detector.detectRedBlueLaserDots(
        LaserDotFrames::frame(cv::Size(320, 240), {100, 100}, redRadius, {200, 100}, blueRadius), result, distance));
    QTEST(distance, "distance");
    // After a failed measurement the position word must map to 0, neither of the two directions.
    QCOMPARE(TopPropertyBar::directionOf(detector.getRedBlueRelativePosition()), 0);
    // A null frame is refused the same way.
    distance = -1;
    // The distance had to be reset first: in the rows with one dot it still held -2 from the call
    // before.
    QVERIFY(!detector.detectRedBlueLaserDots(QImage(), result, distance));
    QCOMPARE(distance, -1.0);
}

void TestRedDotDetector::masksKeepToTheirHues_data()
{
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("hue");
    QTest::addColumn<bool>("passes");
    // OpenCV's 8-bit hue runs from 0 to 179 and red sits on both sides of the wrap, so 170 and 5
    // must both pass.
    QTest::newRow("red 170") << true << 170 << true;
    QTest::newRow("red 5") << true << 5 << true;
    QTest::newRow("red 12") << true << 12 << false;
    QTest::newRow("blue 90") << false << 90 << true;
    QTest::newRow("blue 124") << false << 124 << true;
    QTest::newRow("blue 125") << false << 125 << false;
}

void TestRedDotDetector::masksKeepToTheirHues()
{
    QFETCH(bool, red);
    QFETCH(int, hue);
    // Saturation and value stay at 200 in every row, so the hue alone decides.
    const cv::Mat hsv(20, 20, CV_8UC3, cv::Scalar(hue, 200, 200));
    RedDotDetector detector;
    const cv::Mat mask = red ? detector.detectRedColor(hsv) : detector.detectBlueColor(hsv);
    // The whole picture has one colour, so a single pixel in the middle is enough to judge the
    // mask.
    QTEST(mask.at<uchar>(10, 10) == 255, "passes");
}

void TestRedDotDetector::relativePositionWords_data()
{
    QTest::addColumn<QPointF>("red");
    QTest::addColumn<QPointF>("blue");
    QTest::addColumn<QString>("word");
    // Each axis differs by 4 px although the dots are about 5.7 px apart, so the limit cannot be
    // on the straight-line distance.
    QTest::newRow("within 5 px") << QPointF(100, 100) << QPointF(104, 96) << "重合";
    QTest::newRow("above") << QPointF(100, 100) << QPointF(100, 120) << "上方";
    QTest::newRow("right") << QPointF(120, 100) << QPointF(100, 100) << "右方";
    QTest::newRow("below") << QPointF(100, 130) << QPointF(100, 100) << "下方";
    QTest::newRow("left") << QPointF(80, 100) << QPointF(100, 100) << "左方";
    // Both offsets are 10 px here; a tie goes to the vertical word.
    QTest::newRow("45 degrees is below") << QPointF(110, 110) << QPointF(100, 100) << "下方";
    // One negative coordinate is enough to mark a dot as not found, even with a valid y.
    QTest::newRow("not found") << QPointF(-1, 5) << QPointF(100, 100) << "点未检测到";
}

void TestRedDotDetector::relativePositionWords()
{
    QFETCH(QPointF, red);
    QFETCH(QPointF, blue);
    RedDotDetector detector;
    detector.m_redCenter = cv::Point2f(float(red.x()), float(red.y()));
    detector.m_blueCenter = cv::Point2f(float(blue.x()), float(blue.y()));
    QTEST(detector.getRedBlueRelativePosition(), "word");
}

void TestRedDotDetector::detailedPositionUsesEightSectors()
{
    RedDotDetector detector;
    // Red is 10 px right of and 10 px below blue. With y growing downwards that is +45 degrees, at
    // a distance of sqrt(200), about 14.14.
    detector.m_redCenter = {110, 110};
    detector.m_blueCenter = {100, 100};
    double angle = 0;
    double distance = 0;
    QString text;
    detector.getRedBlueDetailedPosition(angle, distance, text);
    QCOMPARE(angle, 45.0);
    QVERIFY(std::abs(distance - std::sqrt(200.0)) < 1e-9);
    QCOMPARE(text, QStringLiteral("右下方"));
    detector.m_redCenter = {100, 90};
    detector.getRedBlueDetailedPosition(angle, distance, text);
    QCOMPARE(text, QStringLiteral("正上方"));
    // The call before left a distance of 10, so the 0 below proves that the outputs are written
    // for a missing dot too.
    detector.m_redCenter = {-1, 90};
    detector.getRedBlueDetailedPosition(angle, distance, text);
    QCOMPARE(text, QStringLiteral("点未检测到"));
    QCOMPARE(distance, 0.0);
}

void TestRedDotDetector::resultImageFitsTheScreen_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("shown");
    QTest::newRow("fits") << QSize(1280, 720) << QSize(1280, 720);
    // On a 1920 x 1080 screen the limit works out at 70 percent, 1344 x 756. Height binds here:
    // 756 / 800 = 0.945, and 1000 * 0.945 = 945.
    QTest::newRow("too tall") << QSize(1000, 800) << QSize(945, 756);
    // Width binds here: 1344 / 2000 = 0.672, which gives a height of 672.
    QTest::newRow("too wide") << QSize(2000, 1000) << QSize(1344, 672);
}

void TestRedDotDetector::resultImageFitsTheScreen()
{
    QFETCH(QSize, image);
    QTEST(TopPropertyBar::fittedResultSize(image, QSize(1920, 1080)), "shown");
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file.
VARNEX_TEST_MAIN(TestRedDotDetector)
#include "tst_reddotdetector.moc"
