/*
 * Draws textured rectangles on black, runs the border removal on them and compares the result
 * pixel by pixel. The main region must keep its pixels while everything around it, smaller regions
 * included, turns white at an unchanged picture size. A second test covers pictures in which no
 * region is found and pixel formats that are refused, each with its expected warning. The helpers
 * build the input and the masks, so expected areas are given only as rectangles.
 */
#include "BlackBorderCrop.h"

#include <QRect>
#include <QRegularExpression>
#include <QtTest>

#include <opencv2/imgproc.hpp>

using ColourOutline::cropImageWithoutBlackBorder;

namespace {

cv::Rect cvRect(const QRect &r)
{
    // Width and height are passed, not right() and bottom(), since QRect's right edge is x + width
    // - 1.
    return cv::Rect(r.x(), r.y(), r.width(), r.height());
}

// A black picture with a textured region in each rectangle (a gradient, so "unchanged" means
// every pixel, not one flat colour).
cv::Mat picture(int channels, const QList<QRect> &regions)
{
    // OpenCV takes rows first, so this is 90 wide and 60 high.
    cv::Mat m(60, 90, CV_8UC(channels), cv::Scalar::all(0));
    for (const QRect &r : regions)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                // v runs from 60 to 209, so the three colour values stay within 60..209, 46..195
                // and 70..144. No region pixel is pure black or pure white, which keeps it
                // distinct from the frame and from the white fill.
                const uchar v = uchar(60 + (x * 3 + y * 2) % 150);
                if (channels == 1)
                    m.at<uchar>(y, x) = v;
                else
                    m.at<cv::Vec3b>(y, x) = cv::Vec3b(v, uchar(255 - v), uchar(40 + v / 2));
            }
    return m;
}

bool allWhiteOutside(const cv::Mat &m, const QRect &kept)
{
    // The mask is 255 outside the kept rectangle and 0 inside. A pixel counts as white only when
    // every channel is 255, and a single non-white pixel outside makes the result false.
    cv::Mat outside = cv::Mat::ones(m.size(), CV_8UC1) * 255;
    outside(cvRect(kept)).setTo(0);
    cv::Mat white;
    cv::inRange(m, cv::Scalar::all(255), cv::Scalar::all(255), white);
    return cv::countNonZero(outside & ~white) == 0;
}

} // namespace

class TestBlackBorderCrop : public QObject
{
    Q_OBJECT
private slots:
    void everythingButTheMainRegionTurnsWhite_data();
    void everythingButTheMainRegionTurnsWhite();
    void picturesWithoutARegionOrOfAnotherKind_data();
    void picturesWithoutARegionOrOfAnotherKind();
};

void TestBlackBorderCrop::everythingButTheMainRegionTurnsWhite_data()
{
    QTest::addColumn<int>("channels");
    QTest::addColumn<QList<QRect>>("regions");
    QTest::addColumn<QRect>("kept");
    const QRect photo(15, 10, 50, 40);
    QTest::newRow("photo on a black frame") << 3 << QList<QRect>{photo} << photo;
    QTest::newRow("grey photo on a black frame") << 1 << QList<QRect>{photo} << photo;
    // The areas are 25 * 25 = 625 and 40 * 40 = 1600, so the second region is kept.
    QTest::newRow("smaller of two regions") << 3 << QList<QRect>{QRect(5, 5, 25, 25), QRect(40, 10, 40, 40)}
                                            << QRect(40, 10, 40, 40);
    // The strip is 6 pixels wide, so a 9 x 9 opening wipes it out although it is taller than the
    // photo.
    QTest::newRow("strip narrower than the opening") << 3 << QList<QRect>{QRect(5, 5, 6, 50), photo} << photo;
}

void TestBlackBorderCrop::everythingButTheMainRegionTurnsWhite()
{
    QFETCH(int, channels);
    QFETCH(QList<QRect>, regions);
    QFETCH(QRect, kept);
    const cv::Mat in = picture(channels, regions);
    // A deep copy is needed: plain assignment of a cv::Mat shares the pixels, and the check below
    // would compare the input with itself.
    const cv::Mat before = in.clone();
    const cv::Mat out = cropImageWithoutBlackBorder(in);
    QCOMPARE(out.size(), in.size());
    QCOMPARE(out.type(), in.type());
    QCOMPARE(cv::norm(in, before, cv::NORM_INF), 0.0); // the input is left alone
    QVERIFY(allWhiteOutside(out, kept));
    // The 9 x 9 opening rounds the region's corners; the rest of it keeps every pixel.
    cv::Mat inside = cv::Mat::zeros(in.size(), CV_8UC1);
    inside(cvRect(kept)).setTo(255);
    // The offsets of 3 keep each 4 x 4 corner square inside the kept rectangle; with right() = 64
    // it covers columns 61 to 64.
    for (const QPoint &corner : {kept.topLeft(), kept.topRight() - QPoint(3, 0), kept.bottomLeft() - QPoint(0, 3),
                                 kept.bottomRight() - QPoint(3, 3)})
        inside(cv::Rect(corner.x(), corner.y(), 4, 4)).setTo(0);
    // The masked infinity norm is the largest single difference, so 0 means that every compared
    // pixel is equal.
    QCOMPARE(cv::norm(out, in, cv::NORM_INF, inside), 0.0);
}

void TestBlackBorderCrop::picturesWithoutARegionOrOfAnotherKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("unchanged"); // else empty
    QTest::addColumn<QString>("warning");
    QTest::newRow("uniform") << int(CV_8UC3) << true << QStringLiteral("No valid contour found");
    QTest::newRow("uniform grey") << int(CV_8UC1) << true << QStringLiteral("No valid contour found");
    QTest::newRow("four channels") << int(CV_8UC4) << false << QStringLiteral("1 or 3 channels");
    QTest::newRow("16-bit") << int(CV_16UC3) << false << QStringLiteral("1 or 3 channels");
}

void TestBlackBorderCrop::picturesWithoutARegionOrOfAnotherKind()
{
    QFETCH(int, type);
    QFETCH(bool, unchanged);
    QFETCH(QString, warning);
    const cv::Mat in(40, 40, type, cv::Scalar::all(9));
    // Must come before the call; Qt Test fails the row if the announced warning never appears.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(warning)));
    const cv::Mat out = cropImageWithoutBlackBorder(in);
    if (unchanged) {
        QCOMPARE(out.data, in.data); // the same pixels, not a copy
    } else {
        QVERIFY(out.empty());
    }
    QVERIFY(cropImageWithoutBlackBorder(cv::Mat()).empty());
}

QTEST_GUILESS_MAIN(TestBlackBorderCrop)
#include "tst_blackbordercrop.moc"
