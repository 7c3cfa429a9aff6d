/*
 * Checks the two contour viewers by reading pixels and labels out of the windows they return. A
 * helper builds triangles at known places on a white image, the viewer draws them, and pictureOf
 * fetches the result from the label named contourPicture. The plain viewer comes back hidden and
 * without a summary; the k-means viewer is already shown, counts its contours and deletes itself
 * when closed. Windows that are not closed have to be deleted by the test.
 */
#include "TestEnvironment.h"
#include "TopCommonWindows/ExtractOutlineFromColor.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using Outline = TopCommonWindows::ExtractOutlineFromColor;

// The application's contour viewers, driven directly: nothing in the program opens them.
class TestExtractOutlineFromColor : public QObject
{
    Q_OBJECT
private slots:
    void viewerDrawsEachGroupInItsColour_data();
    void viewerDrawsEachGroupInItsColour();
    void closedPolygonsGetTheirClosingEdge();
    void kMeansViewerIsShownWithItsCountsAndCloses();
};

namespace {

// Nine groups of one triangle each, side by side on white; the triangle of group g has its
// corners at (x, 20), (x + 30, 20), (x + 30, 50) with x = 10 + 50 g.
Outline::Groups nineTriangles()
{
    Outline::Groups groups;
    for (int g = 0; g < 9; ++g) {
        const double x = 10 + 50 * g;
        // The braces nest as group, polygon, points: one group holding one polygon of three
        // points.
        groups.push_back({{QPointF(x, 20), QPointF(x + 30, 20), QPointF(x + 30, 50)}});
    }
    return groups;
}

QImage white()
{
    // Wide and high enough for all nine triangles: the last starts at x = 10 + 50 * 8 = 410 and
    // ends at 440, and none goes below y = 50.
    QImage image(470, 70, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A missing label gives a null image, so the caller's size check fails instead of the test
// crashing. The fixed format keeps the colour comparison independent of the pixmap's own format.
QImage pictureOf(QMainWindow *window)
{
    auto *label = window->findChild<QLabel *>(QStringLiteral("contourPicture"));
    return label ? label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

} // namespace

void TestExtractOutlineFromColor::viewerDrawsEachGroupInItsColour_data()
{
    QTest::addColumn<bool>("kMeans");
    QTest::addColumn<int>("group");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("first") << false << 0 << QColor(Qt::red);
    QTest::newRow("grey") << false << 4 << QColor(Qt::gray);
    QTest::newRow("sixth") << false << 5 << QColor(Qt::magenta);
    // The plain viewer has six colours, so group 6 takes colour 6 % 6 = 0, red again.
    QTest::newRow("seventh starts over") << false << 6 << QColor(Qt::red);
    QTest::newRow("k-means cyan") << true << 4 << QColor(Qt::cyan);
    QTest::newRow("k-means eighth") << true << 7 << QColor(Qt::darkRed);
    // The k-means viewer has eight colours: group 7 gets the last one and group 8 wraps to 8 % 8 =
    // 0.
    QTest::newRow("k-means ninth starts over") << true << 8 << QColor(Qt::red);
}

void TestExtractOutlineFromColor::viewerDrawsEachGroupInItsColour()
{
    QFETCH(bool, kMeans);
    QFETCH(int, group);
    QFETCH(QColor, colour);
    const Outline outline;
    QPointer<QMainWindow> window =
        kMeans ? outline.validateKMeansContours(white(), nineTriangles()) : outline.validateContours(white(), nineTriangles());
    QVERIFY(window);
    const QImage picture = pictureOf(window);
    QCOMPARE(picture.size(), QSize(470, 70));
    // Has to match the spacing in nineTriangles, or the points below miss the triangle.
    const int x = 10 + 50 * group;
    QCOMPARE(picture.pixelColor(x, 20), colour);          // a corner, drawn as a point
    QCOMPARE(picture.pixelColor(x + 15, 20), colour);     // an edge
    // At x + 22 the slanted edge is at y = 42, so y = 28 lies 14 above it, 8 below the top edge
    // and 8 left of the right edge. A filled polygon would colour it.
    QCOMPARE(picture.pixelColor(x + 22, 28), QColor(Qt::white)); // the inside stays as it was
    delete window;
}

void TestExtractOutlineFromColor::closedPolygonsGetTheirClosingEdge()
{
    const Outline outline;
    // A triangle is closed back to its first point.
    const Outline::Groups groups{{{QPointF(10, 10), QPointF(50, 10), QPointF(50, 50)}}};
    QMainWindow *window = outline.validateContours(white(), groups);
    // The plain viewer leaves showing the window to its caller.
    QVERIFY(!window->isVisible());
    // Both sides go through translate, so the check holds whichever translation is loaded.
    QCOMPARE(window->windowTitle(), QCoreApplication::translate("ExtractOutlineFromColor", "轮廓提取验证"));
    QCOMPARE(window->size(), QSize(800, 600));
    QVERIFY(window->findChild<QLabel *>(QStringLiteral("contourSummary"))->text().isEmpty());
    const QImage picture = pictureOf(window);
    // The point is 20 pixels away from the other two edges, so the closing edge alone can colour
    // it.
    QCOMPARE(picture.pixelColor(30, 30), QColor(Qt::red)); // on the edge from (50, 50) back to (10, 10)
    delete window;
}

void TestExtractOutlineFromColor::kMeansViewerIsShownWithItsCountsAndCloses()
{
    const Outline outline;
    Outline::Groups groups = nineTriangles();
    groups.resize(3);
    // Three triangles and this square make 4 contours and 3 * 3 + 4 = 13 points, the numbers
    // expected in the summary.
    groups[1].push_back({QPointF(1, 1), QPointF(5, 1), QPointF(5, 5), QPointF(1, 5)});
    QPointer<QMainWindow> window = outline.validateKMeansContours(white(), groups);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QCoreApplication::translate("ExtractOutlineFromColor", "K-Means轮廓提取验证"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("contourSummary"))->text(),
             QCoreApplication::translate("ExtractOutlineFromColor", "检测到 %1 个颜色聚类，共 %2 个轮廓，%3 个轮廓点")
                 .arg(3)
                 .arg(4)
                 .arg(13));
    window->findChild<QPushButton *>(QStringLiteral("closeButton"))->click();
    QVERIFY(!window->isVisible());
    // Closing hides the window at once but only posts its deletion, so the event is delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window); // it deleted itself
}

VARNEX_TEST_MAIN(TestExtractOutlineFromColor)
#include "tst_extractoutlinefromcolor.moc"
