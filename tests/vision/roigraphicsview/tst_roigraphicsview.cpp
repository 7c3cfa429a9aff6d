/*
 * Drives an ROIGraphicsView with synthetic pointer and wheel events, then checks the region it
 * reports, the picture and mask cut from it, and its signals. Tests that need pointer positions go
 * through ViewFixture, which shows the view at a scale of one; the others call a bare view
 * directly. Pictures made by columnRamp let a single pixel tell which column a cut started at.
 * Region types are plain integers here: 0 is a rectangle, 1 a circle, 2 an ellipse, and 4 is what
 * the view reports when it has no region.
 */
#include <QtTest>

#include <QGraphicsEllipseItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWheelEvent>

#include <opencv2/imgproc.hpp>

#include "TestEnvironment.h"
#include "roi/ROIGraphicsView.h"

namespace {

// A picture whose every pixel holds its column (mod 256), so a cut tells its columns.
cv::Mat columnRamp(int rows, int cols)
{
    // Columns repeat after 255, so expected values past that need the same modulo: column 580
    // reads 580 - 512 = 68.
    cv::Mat m(rows, cols, CV_8UC1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            m.at<uchar>(y, x) = uchar(x % 256);
    return m;
}

// A view with scene units = viewport pixels, so pointer positions are exact.
struct ViewFixture
{
    ROIGraphicsView view;
    explicit ViewFixture(const cv::Mat &image = columnRamp(400, 600))
    {
        view.resize(700, 500);
        view.setImage(image);
        // Has to come after setImage, so that any scaling set while the picture was loaded is
        // dropped and one scene unit is one pixel again.
        view.resetTransform();
        // The 600 x 400 picture is smaller than the 700 x 500 view, which would centre it by
        // default; this puts the scene's corner in the viewport's corner.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    // Sends one mouse event at a scene position. It goes to the viewport, because that is the
    // widget through which a graphics view receives its mouse input. mapFromScene returns whole
    // pixels, so use whole-number scene points: a fraction would be rounded before the view sees
    // it. sendEvent is synchronous, so results can be checked as soon as this returns.
    void send(QEvent::Type type, QPointF scene, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        const QPointF local = view.mapFromScene(scene);
        QMouseEvent e(type, local, view.viewport()->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &e);
    }
    // Plays a full left-button drag with two moves, one halfway and one at the end. Moves name no
    // changed button but keep the left one held; the release names it and leaves none held. Tests
    // that check the state in the middle of a drag call send themselves.
    void drag(QPointF from, QPointF to)
    {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        const QPointF mid = (from + to) / 2;
        send(QEvent::MouseMove, mid, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    // Sends a wheel turn at viewport point (50, 50), which lies inside the regions used by the
    // wheel test. Only the angle delta is filled in; 120 is one notch of a usual mouse wheel.
    void wheel(int deltaY)
    {
        const QPointF local(50, 50);
        QWheelEvent e(local, view.viewport()->mapToGlobal(local), QPoint(), QPoint(0, deltaY), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &e);
    }
    // Gives nullptr when there is no region or more than one, so callers that verify the pointer
    // also verify the count.
    QGraphicsItem *onlyRegion() const
    {
        const auto items = view.regionItems();
        return items.size() == 1 ? items.first() : nullptr;
    }
};

} // namespace

class TestROIGraphicsView : public QObject
{
    Q_OBJECT

private slots:
    void drawingGivesNormalisedRegion_data();
    void drawingGivesNormalisedRegion();
    void regionSurvivesManyReadBackCycles_data();
    void regionSurvivesManyReadBackCycles();
    void handleDragResizesFromPressRectangle_data();
    void handleDragResizesFromPressRectangle();
    void handleRadiusFollowsPictureSize_data();
    void handleRadiusFollowsPictureSize();
    void wheelScalesOnlySelectedEllipses_data();
    void wheelScalesOnlySelectedEllipses();
    void smallPointerTravelIsNoMove();
    void movedRegionIsCutWhereShown();
    void greyValueRoundsHalvesAwayFromZero_data();
    void greyValueRoundsHalvesAwayFromZero();
    void cutIsIntersectedWithPicture_data();
    void cutIsIntersectedWithPicture();
    void unusualPicturesAreShownOrRefusedQuietly_data();
    void unusualPicturesAreShownOrRefusedQuietly();
    void addRoiIgnoresUnusableDefinitions();
    void viewWithHandlesIsDestroyedCleanly();
};

void TestROIGraphicsView::drawingGivesNormalisedRegion_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("rectangle drawn backwards") << 0 << QPointF(50, 40) << QPointF(10, 10) << 0 << QRectF(10, 10, 40, 30);
    // The drag spans 40 x 30; the circle takes 40 for both sides and keeps the top-left corner at
    // (10, 10).
    QTest::newRow("circle keeps the larger side") << 1 << QPointF(50, 40) << QPointF(10, 10) << 1 << QRectF(10, 10, 40, 40);
    QTest::newRow("ellipse") << 2 << QPointF(20, 30) << QPointF(120, 90) << 2 << QRectF(20, 30, 100, 60);
}

void TestROIGraphicsView::drawingGivesNormalisedRegion()
{
    QFETCH(int, tool);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, type);
    QFETCH(QRectF, rect);
    ViewFixture f;
    QSignalSpy changed(&f.view, &ROIGraphicsView::templateChanged);
    QSignalSpy moved(&f.view, &ROIGraphicsView::mouseMoved);
    f.view.setTool(ROIGraphicsView::ToolType(tool));
    f.drag(from, to);
    QCOMPARE(changed.count(), 1);
    // drag sends two moves, and both have to be reported. The lower bound leaves room for further
    // reports.
    QVERIFY(moved.count() >= 2);
    // A tool serves for one region: after the release the view is back to no tool, so the next
    // drag would not draw again.
    QCOMPARE(f.view.tool(), ROIGraphicsView::ToolNone);
    const ROIGraphicsView::ROIDef def = f.view.getROIDef();
    QCOMPARE(def.type, type);
    QCOMPARE(def.rect, rect);
    QCOMPARE(f.view.getTemplateCenter(), rect.center());
    // The cut covers exactly the region's columns.
    const cv::Mat cut = f.view.getTemplateImage();
    QCOMPARE(cut.cols, int(rect.width()));
    QCOMPARE(cut.rows, int(rect.height()));
    // Works without the modulo because the regions in the table start at columns 10 and 20, below
    // 256.
    QCOMPARE(int(cut.at<uchar>(0, 0)), int(rect.x()));
}

void TestROIGraphicsView::regionSurvivesManyReadBackCycles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("rect");
    QTest::newRow("rectangle") << 0 << QRectF(10, 10, 100, 50);
    // Quarter and half positions would show at once if the region were rounded to whole pixels on
    // its way in or out.
    QTest::newRow("circle") << 1 << QRectF(33.5, 12.25, 80, 80);
    QTest::newRow("ellipse") << 2 << QRectF(0, 0, 120, 40);
}

void TestROIGraphicsView::regionSurvivesManyReadBackCycles()
{
    QFETCH(int, type);
    QFETCH(QRectF, rect);
    ViewFixture f;
    ROIGraphicsView::ROIDef def{type, rect};
    // Feeds the reported region back in again and again, so that a tiny error per cycle adds up: a
    // growth of one unit each time would end 100 units off. The final count of one also shows that
    // addROI replaces the earlier region instead of adding to it.
    for (int i = 0; i < 100; ++i) {
        f.view.addROI(def);
        def = f.view.getROIDef();
    }
    QCOMPARE(def.type, type);
    QCOMPARE(def.rect, rect);
    QCOMPARE(f.view.regionItems().size(), 1);
}

void TestROIGraphicsView::handleDragResizesFromPressRectangle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("start");
    // Handles are numbered row by row from the top left, skipping the middle: 0 to 2 along the
    // top, 3 left, 4 right, 5 to 7 along the bottom.
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("delta");
    QTest::addColumn<QRectF>("result");
    // The corner follows the pointer from 100 to 140, past the right side at 130. The width would
    // be 30 - 40 = -10 and is raised to 10, so the far side ends up at 150.
    QTest::newRow("top-left past the far side stops at 10") << 0 << QRectF(100, 100, 30, 30) << 0
                                                            << QPointF(40, 40) << QRectF(140, 140, 10, 10);
    // An edge handle uses one direction only: the 7 sideways is dropped, while the 10 upwards
    // moves the top to 90 and the height to 50.
    QTest::newRow("top") << 0 << QRectF(100, 100, 60, 40) << 1 << QPointF(7, -10) << QRectF(100, 90, 60, 50);
    QTest::newRow("top-right") << 0 << QRectF(100, 100, 60, 40) << 2 << QPointF(10, 10)
                               << QRectF(100, 110, 70, 30);
    QTest::newRow("left") << 0 << QRectF(100, 100, 60, 40) << 3 << QPointF(-20, 5) << QRectF(80, 100, 80, 40);
    QTest::newRow("right") << 0 << QRectF(100, 100, 60, 40) << 4 << QPointF(15, 0) << QRectF(100, 100, 75, 40);
    QTest::newRow("bottom-left") << 0 << QRectF(100, 100, 60, 40) << 5 << QPointF(10, 10)
                                 << QRectF(110, 100, 50, 50);
    QTest::newRow("bottom") << 0 << QRectF(100, 100, 60, 40) << 6 << QPointF(3, 25) << QRectF(100, 100, 60, 65);
    QTest::newRow("bottom-right") << 0 << QRectF(100, 100, 60, 40) << 7 << QPointF(20, 10)
                                  << QRectF(100, 100, 80, 50);
    // The pointer alone would give 80 x 55; the larger side wins and both become 80.
    QTest::newRow("circle stays a circle") << 1 << QRectF(100, 100, 50, 50) << 7 << QPointF(30, 5)
                                           << QRectF(100, 100, 80, 80);
    QTest::newRow("ellipse follows both sides") << 2 << QRectF(100, 100, 60, 30) << 7 << QPointF(30, 5)
                                                << QRectF(100, 100, 90, 35);
}

// Handles sit on the item's own rectangle: a drag changes only what the pointer moved (no growth by
// the pen width).
void TestROIGraphicsView::handleDragResizesFromPressRectangle()
{
    QFETCH(int, type);
    QFETCH(QRectF, start);
    QFETCH(int, handle);
    QFETCH(QPointF, delta);
    QFETCH(QRectF, result);
    ViewFixture f;
    f.view.addROI({type, start});
    QGraphicsItem *item = f.onlyRegion();
    QVERIFY(item);
    // Selecting the item is what brings up its eight handles, so this must come before any handle
    // is looked up.
    item->setSelected(true);
    QCOMPARE(f.view.handles().size(), 8);
    QCOMPARE(f.view.handleOwner(), item);
    // The table's sizes put the handles used on whole coordinates, so the press lands exactly on
    // the handle's centre.
    const QPointF at = f.view.handles().at(handle)->scenePos();
    QCOMPARE(f.view.handleAtPoint(at), handle);

    QSignalSpy changed(&f.view, &ROIGraphicsView::templateChanged);
    f.send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    f.send(QEvent::MouseMove, at + delta, Qt::NoButton, Qt::LeftButton);
    // Moving alone stays silent; the change is announced once, at the release.
    QCOMPARE(changed.count(), 0);
    f.send(QEvent::MouseButtonRelease, at + delta, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.view.getROIDef().rect, result);
    // The handles moved with the region.
    QCOMPARE(f.view.handles().at(0)->scenePos(), result.topLeft());
    QCOMPARE(f.view.handles().at(7)->scenePos(), result.bottomRight());
}

void TestROIGraphicsView::handleRadiusFollowsPictureSize_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<double>("radius");
    // The radius is a hundredth of the height, which is also the shorter side in these rows, held
    // between 3 and 12: 200 gives 2, raised to 3, and 3000 gives 30, lowered to 12.
    QTest::newRow("small clamps up to 3") << 200 << 1000 << 3.0;
    QTest::newRow("800 gives 8") << 800 << 1000 << 8.0;
    QTest::newRow("large clamps down to 12") << 3000 << 4000 << 12.0;
}

void TestROIGraphicsView::handleRadiusFollowsPictureSize()
{
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(double, radius);
    ROIGraphicsView view;
    view.setImage(cv::Mat(rows, cols, CV_8UC3, cv::Scalar(10, 20, 30)));
    QCOMPARE(view.handleRadius(), radius);
    view.addROI({0, QRectF(5, 5, 50, 50)});
    view.regionItems().first()->setSelected(true);
    // The handle's rectangle is centred on its own origin, which is why scenePos can be read as
    // the handle's centre elsewhere.
    QCOMPARE(view.handles().first()->rect(), QRectF(-radius, -radius, 2 * radius, 2 * radius));
    // A radius set by hand has a lower limit of 1, not the 3 used for the automatic one, and the
    // handles already shown take it over at once.
    view.setHandleRadius(0.2);
    QCOMPARE(view.handleRadius(), 1.0);
    QCOMPARE(view.handles().first()->rect(), QRectF(-1, -1, 2, 2));
}

void TestROIGraphicsView::wheelScalesOnlySelectedEllipses_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("start");
    QTest::addColumn<bool>("select");
    QTest::addColumn<int>("delta");
    QTest::addColumn<QRectF>("result");
    QTest::addColumn<int>("emitted");
    // One notch changes the size by 5 percent and leaves the top-left corner in place: 100 * 1.05
    // = 105 upwards, 100 * 0.95 = 95 and 60 * 0.95 = 57 downwards.
    QTest::newRow("circle up") << 1 << QRectF(10, 10, 100, 100) << true << 120 << QRectF(10, 10, 105, 105) << 1;
    QTest::newRow("ellipse down") << 2 << QRectF(10, 10, 100, 60) << true << -120 << QRectF(10, 10, 95, 57) << 1;
    QTest::newRow("rectangle untouched") << 0 << QRectF(10, 10, 100, 60) << true << 120 << QRectF(10, 10, 100, 60)
                                         << 0;
    QTest::newRow("nothing selected scrolls") << 2 << QRectF(10, 10, 100, 60) << false << 120
                                              << QRectF(10, 10, 100, 60) << 0;
}

void TestROIGraphicsView::wheelScalesOnlySelectedEllipses()
{
    QFETCH(int, type);
    QFETCH(QRectF, start);
    QFETCH(bool, select);
    QFETCH(int, delta);
    QFETCH(QRectF, result);
    QFETCH(int, emitted);
    ViewFixture f;
    f.view.addROI({type, start});
    if (select)
        f.onlyRegion()->setSelected(true);
    // Created after the selection, so that only signals caused by the wheel are counted.
    QSignalSpy changed(&f.view, &ROIGraphicsView::templateChanged);
    f.wheel(delta);
    QCOMPARE(changed.count(), emitted);
    const QRectF got = f.view.getROIDef().rect;
    // Factors such as 1.05 have no exact binary form, so the sizes are compared with a small
    // tolerance.
    QVERIFY2(qAbs(got.x() - result.x()) < 1e-9 && qAbs(got.width() - result.width()) < 1e-9
                 && qAbs(got.height() - result.height()) < 1e-9,
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

void TestROIGraphicsView::smallPointerTravelIsNoMove()
{
    ViewFixture f;
    f.view.addROI({0, QRectF(100, 100, 60, 40)});
    QSignalSpy changed(&f.view, &ROIGraphicsView::templateChanged);
    // The pointer travels one pixel each way, as in a click with a slightly unsteady hand; that
    // must not be announced as a change.
    f.drag(QPointF(130, 120), QPointF(131, 121));
    QCOMPARE(changed.count(), 0);
}

void TestROIGraphicsView::movedRegionIsCutWhereShown()
{
    ViewFixture f;
    f.view.addROI({0, QRectF(100, 100, 60, 40)});
    QSignalSpy changed(&f.view, &ROIGraphicsView::templateChanged);
    // The press hits the middle of the region, away from its border, and the drag shifts it by
    // (30, 20), from (100, 100) to (130, 120).
    f.drag(QPointF(130, 120), QPointF(160, 140));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.view.getROIDef().rect, QRectF(130, 120, 60, 40));
    const cv::Mat cut = f.view.getTemplateImage();
    // The first pixel holds its column number: 130 means the cut follows the moved region, where
    // the old place would read 100.
    QCOMPARE(int(cut.at<uchar>(0, 0)), 130);
    // The item is selected by the press: its handles follow it.
    QCOMPARE(f.view.handles().size(), 8);
    QCOMPARE(f.view.handles().at(0)->scenePos(), QPointF(130, 120));
}

void TestROIGraphicsView::greyValueRoundsHalvesAwayFromZero_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("value");
    QTest::newRow("-0.4 reads column 0") << QPointF(-0.4, 3) << 0;
    QTest::newRow("-0.6 is outside") << QPointF(-0.6, 3) << -1;
    // Halves go away from zero, giving column 3; rounding to the nearest even number, as cvRound
    // does, would give 2.
    QTest::newRow("2.5 reads column 3") << QPointF(2.5, 3) << 3;
    QTest::newRow("last column") << QPointF(599.4, 0) << 87; // 599 % 256
    // 399.5 rounds to row 400, one past the last row of a picture with 400 rows.
    QTest::newRow("past the bottom") << QPointF(5, 399.5) << -1;
}

void TestROIGraphicsView::greyValueRoundsHalvesAwayFromZero()
{
    QFETCH(QPointF, point);
    QFETCH(int, value);
    ROIGraphicsView view;
    // Without a picture the answer is -1 too, a value no grey level from 0 to 255 can have.
    QCOMPARE(view.grayValueAt(point), -1);
    view.setImage(columnRamp(400, 600));
    QCOMPARE(view.grayValueAt(point), value);
}

void TestROIGraphicsView::cutIsIntersectedWithPicture_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRect>("cut");
    QTest::newRow("inside") << 0 << QRectF(10, 20, 30, 40) << QRect(10, 20, 30, 40);
    // The region reaches from -10 to 90; the part left of the picture is dropped, leaving columns
    // 0 to 89.
    QTest::newRow("past the left edge") << 0 << QRectF(-10, 5, 100, 50) << QRect(0, 5, 90, 50);
    QTest::newRow("past the top edge") << 0 << QRectF(5, -20, 10, 50) << QRect(5, 0, 10, 30);
    QTest::newRow("past the right and bottom") << 0 << QRectF(580, 390, 50, 50) << QRect(580, 390, 20, 10);
    // Position and size are rounded separately: 10.5 gives 11 and 30.5 gives 31. Rounding the
    // right edge, 41, and subtracting 11 would give a width of 30 instead.
    QTest::newRow("halves round away from zero") << 0 << QRectF(10.5, 20.4, 30.5, 40.5) << QRect(11, 20, 31, 41);
    QTest::newRow("ellipse past the corner") << 2 << QRectF(-20, -10, 60, 40) << QRect(0, 0, 40, 30);
}

void TestROIGraphicsView::cutIsIntersectedWithPicture()
{
    QFETCH(int, type);
    QFETCH(QRectF, rect);
    QFETCH(QRect, cut);
    ROIGraphicsView view;
    view.setImage(columnRamp(400, 600));
    view.addROI({type, rect});
    const cv::Mat templ = view.getTemplateImage();
    const cv::Mat mask = view.getTemplateMask();
    QCOMPARE(templ.cols, cut.width());
    QCOMPARE(templ.rows, cut.height());
    QCOMPARE(int(templ.at<uchar>(0, 0)), cut.x() % 256);
    QCOMPARE(int(templ.at<uchar>(0, templ.cols - 1)), (cut.x() + cut.width() - 1) % 256);
    QCOMPARE(mask.size(), templ.size());
    QCOMPARE(mask.type(), CV_8UC1);
    if (type == 0) {
        QCOMPARE(cv::countNonZero(mask), mask.rows * mask.cols);
    } else {
        // The mask is the inscribed ellipse of the cut: centre set, corners clear.
        QCOMPARE(int(mask.at<uchar>(mask.rows / 2, mask.cols / 2)), 255);
        QCOMPARE(int(mask.at<uchar>(0, 0)), 0);
        QCOMPARE(int(mask.at<uchar>(mask.rows - 1, mask.cols - 1)), 0);
    }
    // The centre belongs to the whole region, not to the clipped cut: for the region past the left
    // edge it is x = 40, while the cut's middle is at 45.
    QCOMPARE(view.getTemplateCenter(), rect.center());
}

void TestROIGraphicsView::unusualPicturesAreShownOrRefusedQuietly_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("grey");
    // Dividing by 257 maps 65535 to 255, so 0x8080 = 32896 becomes 128, the same grey as 0x80 in
    // the 8-bit rows.
    QTest::newRow("16-bit grey") << CV_16UC1 << 0x8080 / 257;
    QTest::newRow("two channels") << CV_8UC2 << 0x80;
    QTest::newRow("four channels") << CV_8UC4 << 0x80;
}

void TestROIGraphicsView::unusualPicturesAreShownOrRefusedQuietly()
{
    QFETCH(int, type);
    QFETCH(int, grey);
    ROIGraphicsView view;
    const cv::Mat image(50, 60, type, cv::Scalar::all(CV_MAT_DEPTH(type) == CV_16U ? 0x8080 : 0x80));
    view.setImage(image);
    // The stored picture and the cut keep the original type; only the grey value is brought down
    // to 8 bits.
    QCOMPARE(view.getSourceImage().type(), type);
    QCOMPARE(view.grayValueAt(QPointF(3, 3)), grey);
    view.addROI({0, QRectF(5, 5, 10, 10)});
    QCOMPARE(view.getTemplateImage().type(), type);
    QCOMPARE(view.getTemplateMask().rows, 10);
}

void TestROIGraphicsView::addRoiIgnoresUnusableDefinitions()
{
    ROIGraphicsView view;
    view.setImage(columnRamp(100, 100));
    view.addROI({0, QRectF(5, 5, 10, 10)});
    // Type 4 is also what getROIDef reports for an empty view. Such a definition, like one with
    // zero width, leaves the existing region alone.
    view.addROI({4, QRectF(5, 5, 10, 10)});
    view.addROI({0, QRectF(5, 5, 0, 10)});
    QCOMPARE(view.regionItems().size(), 1);
    // A positive size with type 3 clears the regions and adds nothing.
    QSignalSpy changed(&view, &ROIGraphicsView::templateChanged);
    view.addROI({3, QRectF(5, 5, 10, 10)});
    QCOMPARE(changed.count(), 1);
    QVERIFY(view.regionItems().isEmpty());
    const ROIGraphicsView::ROIDef none = view.getROIDef();
    QCOMPARE(none.type, 4);
    QCOMPARE(none.rect, QRectF(0, 0, 0, 0));
    QVERIFY(view.getTemplateImage().empty());
    QCOMPARE(view.getTemplateCenter(), QPointF(0, 0));
}

// Destroying a view whose region was selected deleted its handles twice (scene and view).
void TestROIGraphicsView::viewWithHandlesIsDestroyedCleanly()
{
    for (int i = 0; i < 20; ++i) {
        auto *view = new ROIGraphicsView;
        view->setImage(columnRamp(50, 50));
        view->addROI({2, QRectF(5, 5, 20, 20)});
        view->regionItems().first()->setSelected(true);
        QCOMPARE(view->handles().size(), 8);
        // Deleted while the region is still selected, so its handles exist at that moment;
        // clearing the selection first would miss the case under test.
        delete view;
    }
    // The heap is still sound: another view works as before.
    ROIGraphicsView after;
    after.setImage(columnRamp(50, 50));
    after.addROI({0, QRectF(1, 1, 10, 10)});
    QCOMPARE(after.getROIDef().rect, QRectF(1, 1, 10, 10));
}

VARNEX_TEST_MAIN(TestROIGraphicsView)
#include "tst_roigraphicsview.moc"
