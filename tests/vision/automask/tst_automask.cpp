/*
 * Checks how AutoMask separates a bright part from a dark background, using drawn blocks and rings
 * whose contour areas are known. candidateScore rates a binary picture, and a score of -1 rules it
 * out; autoMask keeps holes open when a candidate qualifies and otherwise gives the filled result
 * of the grey method, adaptiveMaskFromGray. The remaining tests cover unusual channel counts and
 * depths through closedAutoMask, and the scaling of a picture onto a label. Masks are probed at
 * single pixels with at(row, column), so y comes before x.
 */
#include <QtTest>

#include <QLabel>

#include <opencv2/imgproc.hpp>

#include "TestEnvironment.h"
#include "window/AutoMask.h"

namespace {

// A filled rectangle covers exactly width x height pixels, but its contour runs through the border
// pixels, so the area measured later is smaller.
cv::Mat blobs(const std::vector<cv::Rect> &rects, cv::Size size = cv::Size(100, 100))
{
    cv::Mat m(size, CV_8UC1, cv::Scalar(0));
    for (const cv::Rect &r : rects)
        cv::rectangle(m, r, cv::Scalar(255), cv::FILLED);
    return m;
}

// A ring: a disc with a hole, and an island in the hole.
cv::Mat ringPart(cv::Size size, int outer, int hole, int island)
{
    cv::Mat m(size, CV_8UC1, cv::Scalar(0));
    const cv::Point c(size.width / 2, size.height / 2);
    cv::circle(m, c, outer, cv::Scalar(255), cv::FILLED);
    cv::circle(m, c, hole, cv::Scalar(0), cv::FILLED);
    if (island > 0)
        cv::circle(m, c, island, cv::Scalar(255), cv::FILLED);
    return m;
}

} // namespace

class TestAutoMask : public QObject
{
    Q_OBJECT

private slots:
    void candidateScoreTable_data();
    void candidateScoreTable();
    void greyMaskDropsContoursBelowFifthOfMedian_data();
    void greyMaskDropsContoursBelowFifthOfMedian();
    void colourMaskKeepsHolesGreyMaskFillsThem();
    void smallPartFallsBackToGreyMethod();
    void unusualPicturesGiveAMaskOfTheirSize_data();
    void unusualPicturesGiveAMaskOfTheirSize();
    void labelShowsOnlyOneOrThreeChannels();
};

void TestAutoMask::candidateScoreTable_data()
{
    QTest::addColumn<cv::Mat>("binary");
    // The score is 1 - 2 * |share - 0.5|, highest at half coverage. The first row's block measures
    // 101 x 100 = 10100 of 20200 pixels, exactly half, hence 1.0.
    QTest::addColumn<double>("score");
    // Contour areas are polygon areas through the border pixels: a w x h block has (w-1)(h-1).
    QTest::newRow("half filled") << blobs({cv::Rect(0, 0, 102, 101)}, cv::Size(200, 101)) << 1.0;
    // 17 x 17 = 289 of 10000 pixels, just under 3 %.
    QTest::newRow("3 % disqualified") << blobs({cv::Rect(10, 10, 18, 18)}) << -1.0;
    // 99 x 97 = 9603 of 10000 pixels, about 96 % by contour area.
    QTest::newRow("97 % disqualified") << blobs({cv::Rect(0, 0, 100, 98)}) << -1.0;
    // Five and six blocks of the same total share (5 x 1000 = 6 x 833.3 ... close enough with 10 x 101).
    QTest::newRow("five contours") << blobs({cv::Rect(0, 0, 11, 101), cv::Rect(20, 0, 11, 101), cv::Rect(40, 0, 11, 101),
                                             cv::Rect(60, 0, 11, 101), cv::Rect(80, 0, 11, 101)},
                                            cv::Size(100, 101))
                                   << 1.0 - 2.0 * std::abs(5000.0 / 10100 - 0.5);
    // Each block measures 10 x 100 = 1000. Five cover 5000 / 10100 and score about 0.990 without a
    // penalty; six cover 6000 / 10100, giving about 0.812, which the factor 0.8 lowers to about
    // 0.650. The gaps of six columns keep the blocks separate contours.
    QTest::newRow("six contours x 0.8")
        << blobs({cv::Rect(0, 0, 11, 101), cv::Rect(17, 0, 11, 101), cv::Rect(34, 0, 11, 101), cv::Rect(51, 0, 11, 101),
                  cv::Rect(68, 0, 11, 101), cv::Rect(85, 0, 11, 101)},
                 cv::Size(100, 101))
        << 0.8 * (1.0 - 2.0 * std::abs(6000.0 / 10100 - 0.5));
}

void TestAutoMask::candidateScoreTable()
{
    QFETCH(cv::Mat, binary);
    QFETCH(double, score);
    QCOMPARE(AutoMask::candidateScore(binary), score);
}

void TestAutoMask::greyMaskDropsContoursBelowFifthOfMedian_data()
{
    QTest::addColumn<int>("firstSide"); // the first block is 2 + firstSide... wide, 6 high
    QTest::addColumn<bool>("firstKept");
    // Areas 10, 40, 50, 200: median 50 (index 2 of 4), limit 10, all kept. With 5 the first goes.
    QTest::newRow("area 10 kept") << 3 << true;
    // The first block's area is (firstSide - 1) x 5, so a width of 2 gives 5. The sorted areas 5,
    // 40, 50, 200 still have median 50, and 5 is below the limit 50 / 5 = 10.
    QTest::newRow("area 5 dropped") << 2 << false;
}

void TestAutoMask::greyMaskDropsContoursBelowFifthOfMedian()
{
    QFETCH(int, firstSide);
    QFETCH(bool, firstKept);
    const cv::Mat grey = blobs({cv::Rect(5, 5, firstSide, 6), cv::Rect(20, 5, 5, 11), cv::Rect(40, 5, 6, 11),
                                cv::Rect(60, 5, 11, 21)});
    const cv::Mat mask = AutoMask::adaptiveMaskFromGray(grey);
    QCOMPARE(mask.type(), CV_8UC1);
    QCOMPARE(mask.size(), grey.size());
    QCOMPARE(int(mask.at<uchar>(7, 5)), firstKept ? 255 : 0);
    QCOMPARE(int(mask.at<uchar>(10, 22)), 255);
    QCOMPARE(int(mask.at<uchar>(15, 65)), 255);
    QCOMPARE(int(mask.at<uchar>(50, 50)), 0);
    // A black picture has no contours and so no median to take; the result must be an empty mask,
    // not a failure.
    QVERIFY(cv::countNonZero(AutoMask::adaptiveMaskFromGray(cv::Mat(20, 20, CV_8UC1, cv::Scalar(0)))) == 0);
}

void TestAutoMask::colourMaskKeepsHolesGreyMaskFillsThem()
{
    const cv::Size size(120, 120);
    // Radii 55, 20 and 8 around (60, 60): 40 pixels right of the centre is ring, 14 is hole, and
    // the centre is island.
    const cv::Mat part = ringPart(size, 55, 20, 8);
    cv::Mat colour;
    cv::cvtColor(part, colour, cv::COLOR_GRAY2BGR);
    const cv::Point c(60, 60);
    const cv::Mat m = AutoMask::autoMask(colour);
    QCOMPARE(m.size(), size);
    QCOMPARE(int(m.at<uchar>(c.y, c.x + 40)), 255); // the ring
    QCOMPARE(int(m.at<uchar>(c.y, c.x + 14)), 0);   // the hole stays open
    QCOMPARE(int(m.at<uchar>(c)), 255);             // the island is part again
    QCOMPARE(int(m.at<uchar>(2, 2)), 0);
    const cv::Mat g = AutoMask::adaptiveMaskFromGray(part);
    QCOMPARE(int(g.at<uchar>(c.y, c.x + 14)), 255); // outer contours only: the hole is filled
}

void TestAutoMask::smallPartFallsBackToGreyMethod()
{
    // A ring covering about 3 % disqualifies every candidate: the grey method fills its hole.
    const cv::Size size(200, 200);
    // The ring covers about 3.14 x (400 - 64) = 1056 of 40000 pixels, under 3 %. With no island
    // the centre is hole, so white there shows that the grey method was used.
    const cv::Mat part = ringPart(size, 20, 8, 0);
    cv::Mat colour;
    cv::cvtColor(part, colour, cv::COLOR_GRAY2BGR);
    const cv::Mat m = AutoMask::autoMask(colour);
    QCOMPARE(int(m.at<uchar>(100, 100)), 255);
    QCOMPARE(int(m.at<uchar>(100, 115)), 255);
    QCOMPARE(int(m.at<uchar>(5, 5)), 0);
}

void TestAutoMask::unusualPicturesGiveAMaskOfTheirSize_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("grey") << CV_8UC1;
    QTest::newRow("two channels") << CV_8UC2;
    QTest::newRow("four channels") << CV_8UC4;
    QTest::newRow("16-bit colour") << CV_16UC3;
}

void TestAutoMask::unusualPicturesGiveAMaskOfTheirSize()
{
    QFETCH(int, type);
    const cv::Mat part = ringPart(cv::Size(80, 60), 25, 0, 0);
    std::vector<cv::Mat> planes(CV_MAT_CN(type), part);
    cv::Mat image;
    cv::merge(planes, image);
    // 255 x 257 = 65535, so white stays full scale in 16 bits.
    if (CV_MAT_DEPTH(type) == CV_16U)
        image.convertTo(image, CV_16U, 257.0);
    // Guards the setup: a wrongly built picture would test another case than the row names.
    QCOMPARE(image.type(), type);
    const cv::Mat m = AutoMask::closedAutoMask(image);
    QCOMPARE(m.type(), CV_8UC1);
    QCOMPARE(m.size(), image.size());
    QCOMPARE(int(m.at<uchar>(30, 40)), 255);
    QCOMPARE(int(m.at<uchar>(1, 1)), 0);
}

void TestAutoMask::labelShowsOnlyOneOrThreeChannels()
{
    QLabel label;
    label.resize(50, 50);
    AutoMask::showImageOnLabel(cv::Mat(10, 10, CV_8UC4, cv::Scalar::all(9)), &label);
    QVERIFY(label.pixmap().isNull());
    AutoMask::showImageOnLabel(cv::Mat(10, 20, CV_8UC1, cv::Scalar(200)), &label);
    // A 20 x 10 picture in a 50 x 50 label is scaled by 2.5 with its proportions kept, giving 50 x
    // 25.
    QCOMPARE(label.pixmap().size(), QSize(50, 25));
    QCOMPARE(qGray(label.pixmap().toImage().pixel(10, 10)), 200);
}

VARNEX_TEST_MAIN(TestAutoMask)
#include "tst_automask.moc"
