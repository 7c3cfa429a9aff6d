/*
 * Checks that GrayImageContent reduces colour input to one grey channel and rejects bad input with
 * standard exceptions. Invalid construction or scaling must throw std::invalid_argument, while
 * reading outside the pixel area must throw std::out_of_range. The transforms are probed at
 * hand-picked pixels of the returned images. The file test writes a PNG first, so it needs a
 * writable TestEnvironment root.
 */
#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include "GrayImageContent.h"
#include "TestEnvironment.h"

class TestGrayImageContent : public QObject
{
    Q_OBJECT

private slots:
    void refusedInputsThrow();
    void valuesAndBounds_data();
    void valuesAndBounds();
    void transformsKeepTheContent();
    void fileIsReadAsGrey();
};

void TestGrayImageContent::refusedInputsThrow()
{
    // Braces matter here: with round brackets the statement could be parsed as a declaration
    // instead of a constructor call.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GrayImageContent{cv::Mat()});
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GrayImageContent(QString("/no/such/picture.png")));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, GrayImageContent(cv::Mat(4, 4, CV_8UC2)));
    const GrayImageContent content(cv::Mat(80, 100, CV_8UC1, cv::Scalar(5)));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, content.scaled(0));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, content.scaled(1, -1));
}

void TestGrayImageContent::valuesAndBounds_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("inside");
    QTest::newRow("corner") << 0 << 0 << true;
    QTest::newRow("last pixel") << 99 << 79 << true;
    QTest::newRow("left of the image") << -1 << 0 << false;
    QTest::newRow("width") << 100 << 0 << false;
    QTest::newRow("height") << 0 << 80 << false;
}

void TestGrayImageContent::valuesAndBounds()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, inside);
    cv::Mat colour(80, 100, CV_8UC3, cv::Scalar(10, 20, 30));
    const GrayImageContent content(colour);
    QCOMPARE(content.getImage().channels(), 1);
    // OpenCV orders the channels BGR, so the expected grey is 1.14 + 11.74 + 8.97 = 21.85;
    // saturate_cast rounds that to 22, where a plain cast would give 21.
    if (inside)
        QCOMPARE(content.grayValueAt(x, y), int(cv::saturate_cast<uchar>(0.114 * 10 + 0.587 * 20 + 0.299 * 30)));
    else
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, content.grayValueAt(x, y));
}

void TestGrayImageContent::transformsKeepTheContent()
{
    cv::Mat image(100, 200, CV_8UC1, cv::Scalar(0));
    image(cv::Rect(0, 0, 20, 100)).setTo(200);
    const GrayImageContent content(image);
    QCOMPARE(content.scaled(0.5f).size(), cv::Size(100, 50));
    const cv::Mat moved = content.translated(10, 0);
    // The 20 px band now covers columns 10 to 29: column 25 shows what was column 15, and the
    // strip it left must be black.
    QCOMPARE(cv::countNonZero(moved(cv::Rect(0, 0, 10, 100))), 0);
    QCOMPARE(int(moved.at<uchar>(50, 25)), 200);
    const cv::Mat turned = content.rotated(100, 50, 90);
    QCOMPARE(turned.size(), cv::Size(100, 200));
    // Turned counter-clockwise: the bright left band ends up at the bottom.
    QCOMPARE(int(turned.at<uchar>(190, 50)), 200);
    QCOMPARE(int(turned.at<uchar>(10, 50)), 0);
}

void TestGrayImageContent::fileIsReadAsGrey()
{
    const QString path = TestEnvironment::root() + "/grey.png";
    QVERIFY(cv::imwrite(path.toStdString(), cv::Mat(10, 12, CV_8UC3, cv::Scalar(0, 0, 255))));
    const GrayImageContent content(path);
    QCOMPARE(content.getImage().size(), cv::Size(12, 10));
    // PNG is lossless, so pure red arrives intact and gives 0.299 * 255 = 76.245, hence 76.
    QCOMPARE(content.grayValueAt(3, 3), 76);
}

VARNEX_TEST_MAIN(TestGrayImageContent)
#include "tst_grayimagecontent.moc"
