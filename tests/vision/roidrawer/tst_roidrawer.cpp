/*
 * Checks the region shapes of the vision code as plain geometry, without a window: resizing and
 * moving, hit tests, the rectangle cut from a picture, and drawing into a cv::Mat. Expected values
 * are worked out by hand from small integer coordinates. Hit tests are table driven, with an index
 * choosing the shape, while the other tests build their shapes inline.
 */
#include <QtTest>

#include <memory>

#include "TestEnvironment.h"
#include "roi/ROIDrawer.h"

// Qt Test runs the private slots as tests; containsTable_data only fills the rows that
// containsTable then fetches one by one.
class TestROIDrawer : public QObject
{
    Q_OBJECT

private slots:
    void shapesFollowThePointer();
    void containsTable_data();
    void containsTable();
    void regionsToCut();
    void drawingPaintsRedOutlinesOnly();
};

void TestROIDrawer::shapesFollowThePointer()
{
    // The pointer sets the radius by its distance from the centre, not by adding to the old 30:
    // offsets 3 and 4 give 5.
    CircleShape circle({100, 100}, 30);
    circle.resize({103, 104});
    QCOMPARE(circle.radius(), 5);
    circle.resize({101, 101});
    QCOMPARE(circle.radius(), 1); // sqrt(2) truncated
    RotatedRectangleShape rotated(cv::RotatedRect({50, 50}, {100, 50}, 0));
    // The pointer is 60 straight below the centre, so both sides become 60 and the angle 90
    // degrees.
    rotated.resize({50, 110});
    QCOMPARE(rotated.rect().size, cv::Size2f(60, 60));
    QCOMPARE(rotated.rect().angle, 90.0f);
    EllipseShape ellipse(cv::RotatedRect({0, 0}, {100, 50}, 0));
    // The width becomes half of the pointer's x offset, 40 / 2 = 20; the height stays 50.
    ellipse.resize({40, 0});
    QCOMPARE(ellipse.rect().size, cv::Size2f(20, 50));
    RectangleShape rect({5, 5}, {5, 5});
    rect.resize({20, 30});
    rect.move({1, 2});
    QCOMPARE(rect.getROI(), cv::Rect(6, 7, 15, 25));
}

void TestROIDrawer::containsTable_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");
    // 0: rectangle drawn backwards, 1: ellipse 40 x 25 semi-axes, 2: freehand, 3: rotated square
    QTest::newRow("backwards rectangle contains nothing") << 0 << QPoint(20, 20) << false;
    QTest::newRow("ellipse end of x axis") << 1 << QPoint(40, 0) << true;
    QTest::newRow("ellipse end of y axis") << 1 << QPoint(0, 25) << true;
    QTest::newRow("ellipse past x axis") << 1 << QPoint(41, 0) << false;
    QTest::newRow("freehand near a segment") << 2 << QPoint(50, 4) << true;
    QTest::newRow("freehand beyond the segment's end") << 2 << QPoint(150, 0) << false;
    QTest::newRow("rotated border counts") << 3 << QPoint(60, 50) << true;
    QTest::newRow("rotated outside") << 3 << QPoint(61, 50) << false;
}

void TestROIDrawer::containsTable()
{
    QFETCH(int, shape);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);
    std::unique_ptr<ROIDrawer> s;
    if (shape == 0) {
        s = std::make_unique<RectangleShape>(cv::Point(50, 40), cv::Point(10, 10));
    } else if (shape == 1) {
        s = std::make_unique<EllipseShape>(cv::RotatedRect({0, 0}, {40, 25}, 0));
    } else if (shape == 2) {
        auto f = std::make_unique<FreehandShape>();
        // Points are added through the concrete type before ownership passes to the base pointer.
        f->addPoint({0, 0});
        f->addPoint({100, 0});
        s = std::move(f);
    } else {
        s = std::make_unique<RotatedRectangleShape>(cv::RotatedRect({50, 50}, {20, 20}, 0));
    }
    QCOMPARE(s->contains({point.x(), point.y()}), inside);
}

void TestROIDrawer::regionsToCut()
{
    // The same backwards corners that contain no point still give a normalised cut.
    QCOMPARE(RectangleShape({50, 40}, {10, 10}).getROI(), cv::Rect(10, 10, 40, 30));
    QCOMPARE(CircleShape({100, 100}, 5).getROI(), cv::Rect(95, 95, 10, 10));
    // The ellipse's cut takes its semi-axes as full sides: the middle of the drawn ellipse.
    QCOMPARE(EllipseShape(cv::RotatedRect({100, 100}, {40, 20}, 0)).getROI(), cv::Rect(80, 90, 41, 21));
    QCOMPARE(FreehandShape().getROI(), cv::Rect());
    QCOMPARE(RotatedRectangleShape(cv::RotatedRect({5, 5}, {2, 2}, 0)).getROI(), cv::Rect());
}

void TestROIDrawer::drawingPaintsRedOutlinesOnly()
{
    cv::Mat image(200, 200, CV_8UC3, cv::Scalar(0, 0, 0));
    EllipseShape(cv::RotatedRect({100, 100}, {40, 25}, 0)).draw(image);
    // Drawn 80 x 50: the outline passes through (140, 100) and (100, 75), the centre stays clear.
    QCOMPARE(image.at<cv::Vec3b>(100, 140), cv::Vec3b(0, 0, 255));
    QCOMPARE(image.at<cv::Vec3b>(75, 100), cv::Vec3b(0, 0, 255));
    QCOMPARE(image.at<cv::Vec3b>(100, 100), cv::Vec3b(0, 0, 0));
    cv::Mat once(50, 50, CV_8UC3, cv::Scalar(0, 0, 0));
    FreehandShape single;
    single.addPoint({10, 10});
    single.draw(once);
    // countNonZero takes one channel only, hence reshape(1). A single point has no segment, so
    // nothing is painted.
    QCOMPARE(cv::countNonZero(once.reshape(1)), 0);
}

VARNEX_TEST_MAIN(TestROIDrawer)
#include "tst_roidrawer.moc"
