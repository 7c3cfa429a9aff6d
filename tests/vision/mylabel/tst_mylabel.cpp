/*
 * Checks how a MyLabel scales and places its picture, how a mouse drag turns into a template cut,
 * and how templates are saved and read. Pictures are generated in memory, and their pixel values
 * encode their own coordinates, so a cut can be traced to its place. Drags are sent as press, move
 * and release events after setROIType and startDraw. Files go below the TestEnvironment root.
 */
#include <QtTest>

#include <QMouseEvent>

#include <opencv2/imgcodecs.hpp>

#include "TestEnvironment.h"
#include "roi/MyLabel.h"
#include "widgets/VisionPrompt.h"

namespace {

// Blue holds the column and green the row, both modulo 256, so one pixel tells where it came from
// as long as the coordinate stays below 256.
cv::Mat ramp(int rows, int cols)
{
    cv::Mat m(rows, cols, CV_8UC3);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            m.at<cv::Vec3b>(y, x) = cv::Vec3b(uchar(x % 256), uchar(y % 256), 0);
    return m;
}

void mouse(MyLabel &l, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // button is the one that caused the event and buttons the ones held afterwards: a move passes
    // NoButton with LeftButton held, a release the reverse. sendEvent delivers at once, so the
    // label has reacted on return.
    QMouseEvent e(type, QPointF(p), l.mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&l, &e);
}

// Widget point of an image point for a wide picture.
QPoint widgetPoint(const MyLabel &l, QPointF image)
{
    // Multiplies by the scale, adds the offset of the drawn picture and rounds, since mouse
    // positions are whole pixels.
    return QPoint(int(std::lround(l.displayRect().x() + image.x() * l.scaleFactor())),
                  int(std::lround(l.displayRect().y() + image.y() * l.scaleFactor())));
}

} // namespace

class TestMyLabel : public QObject
{
    Q_OBJECT

private slots:
    void displayParametersTable_data();
    void displayParametersTable();
    void drawnRegionsCutTheTemplate_data();
    void drawnRegionsCutTheTemplate();
    void templateFilesAndRefusals();
};

void TestMyLabel::displayParametersTable_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QPoint>("widget");
    QTest::addColumn<QPointF>("mapped");
    // 640 / 1280 gives 0.5, so the picture is 480 high and sits (640 - 480) / 2 = 80 down. Widget
    // point (320, 320) maps to (320 / 0.5, 240 / 0.5).
    QTest::newRow("wide") << QSize(1280, 960) << 0.5 << QRectF(0, 80, 640, 480) << QPoint(320, 320)
                          << QPointF(640, 480);
    // For a tall picture the factor is the other way round, image pixels per widget pixel: 1280 /
    // 640 = 2. The picture is 960 / 2 = 480 wide and stays at the left edge.
    QTest::newRow("tall") << QSize(960, 1280) << 2.0 << QRectF(0, 0, 480, 640) << QPoint(100, 100)
                          << QPointF(200, 200);
    // x = 500 lies right of the 480 wide picture, which is answered with (-1, -1).
    QTest::newRow("tall, outside") << QSize(960, 1280) << 2.0 << QRectF(0, 0, 480, 640) << QPoint(500, 100)
                                   << QPointF(-1, -1);
}

void TestMyLabel::displayParametersTable()
{
    QFETCH(QSize, image);
    QFETCH(double, scale);
    QFETCH(QRectF, rect);
    QFETCH(QPoint, widget);
    QFETCH(QPointF, mapped);
    MyLabel l;
    l.setFixedSize(640, 640);
    QLabel sizeLabel;
    l.getSrcSizeLabel(&sizeLabel);
    l.setSourceImage(cv::Mat(image.height(), image.width(), CV_8UC3, cv::Scalar(1, 2, 3)));
    QCOMPARE(l.scaleFactor(), scale);
    QCOMPARE(l.displayRect(), rect);
    QCOMPARE(l.mapToImageCoordinates(widget), mapped);
    QCOMPARE(sizeLabel.text(), QString("Source Image Size：%1 X %2").arg(image.width()).arg(image.height()));
}

void TestMyLabel::drawnRegionsCutTheTemplate_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QRect>("cut"); // empty: template unchanged
    QTest::addColumn<QPoint>("centre");
    // The cut is 300 - 10 by 200 - 10, and its centre 10 + 290 / 2, 10 + 190 / 2.
    QTest::newRow("rectangle") << 0 << QPointF(10, 10) << QPointF(300, 200) << QRect(10, 10, 290, 190)
                               << QPoint(155, 105);
    // The press sets the centre and the drag the radius, 20. The square from -10 to 30 is clipped
    // to 0 to 30, while the reported centre stays at the press point.
    QTest::newRow("circle past the corner") << 2 << QPointF(10, 10) << QPointF(30, 10) << QRect(0, 0, 30, 30)
                                            << QPoint(10, 10);
    QTest::newRow("rotated rectangle cuts nothing") << 1 << QPointF(100, 100) << QPointF(150, 100) << QRect()
                                                    << QPoint(0, 0);
}

void TestMyLabel::drawnRegionsCutTheTemplate()
{
    QFETCH(int, kind);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QRect, cut);
    QFETCH(QPoint, centre);
    MyLabel l;
    // Label and picture have the same size, so the scale is 1 and rounding to widget pixels loses
    // nothing.
    l.setFixedSize(640, 480);
    QLabel model;
    model.resize(100, 100);
    l.getModelLabel(&model);
    l.setSourceImage(ramp(480, 640));
    QCOMPARE(l.scaleFactor(), 1.0);
    QSignalSpy preview(&l, &MyLabel::SendNewModelSignal);
    l.setROIType(kind);
    l.startDraw();
    QVERIFY(l.isDrawing());
    mouse(l, QEvent::MouseButtonPress, widgetPoint(l, from), Qt::LeftButton, Qt::LeftButton);
    mouse(l, QEvent::MouseMove, widgetPoint(l, to), Qt::NoButton, Qt::LeftButton);
    mouse(l, QEvent::MouseButtonRelease, widgetPoint(l, to), Qt::LeftButton, Qt::NoButton);
    QVERIFY(!l.isDrawing()); // one region per startDraw
    const cv::Mat templ = l.GetTemplateMat();
    if (cut.isEmpty()) {
        QVERIFY(templ.empty());
        QCOMPARE(preview.count(), 0);
        return;
    }
    QCOMPARE(preview.count(), 1);
    QCOMPARE(templ.cols, cut.width());
    QCOMPARE(templ.rows, cut.height());
    QCOMPARE(int(templ.at<cv::Vec3b>(0, 0)[0]), cut.x());
    // QRect::bottom() is top + height - 1, the last row inside: 10 + 190 - 1 = 199 for the
    // rectangle.
    QCOMPARE(int(templ.at<cv::Vec3b>(templ.rows - 1, 0)[1]), cut.bottom());
    QCOMPARE(QPoint(int(l.GetRoiCenterX()), int(l.GetRoiCenterY())), centre);
}

void TestMyLabel::templateFilesAndRefusals()
{
    QStringList prompts;
    VisionPrompt::setHandler([&](const QString &t) { prompts << t; });
    MyLabel l;
    l.startDraw();
    QCOMPARE(prompts, QStringList{"还未添加源图像"});
    VisionPrompt::setHandler({});
    const QString path = TestEnvironment::root() + "/templ.png";
    // Without a template nothing may be written; the failing read below depends on the file being
    // absent.
    QVERIFY(!l.SaveTemplate(path));
    QVERIFY(!QFile::exists(path));
    QVERIFY(!l.ReadTemplate(path));
    l.SetTemplate(ramp(20, 30));
    QVERIFY(l.SaveTemplate(path));
    QVERIFY(l.ReadTemplate(path));
    QCOMPARE(l.GetTemplateMat().type(), CV_8UC1); // read back as grey
    QCOMPARE(l.GetTemplateMat().cols, 30);
    QFile junk(TestEnvironment::root() + "/junk.png");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    QVERIFY(!l.ReadTemplate(junk.fileName()));
    // No source image was ever set in this test, so even pixel (0, 0) is out of range.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, l.grayValueAt(0, 0));
}

VARNEX_TEST_MAIN(TestMyLabel)
#include "tst_mylabel.moc"
