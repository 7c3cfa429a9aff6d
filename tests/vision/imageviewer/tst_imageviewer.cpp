/*
 * Drives an ImageViewer with synthetic double clicks, wheel turns and drags, then checks the
 * picked points, the scale and offset, the emitted signals and the pixels of grabbed pictures.
 * Each test builds its own viewer, so no state passes from one test to the next. A function ending
 * in _data fills a table, and Qt Test runs the function of the same name once for each of its
 * rows. Expected positions follow one mapping, window = image × scale + offset, which is why many
 * tests start from a viewer at scale 1.
 */
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

#include "TestEnvironment.h"
#include "viscorrection/ImageViewer.h"

namespace {

// Solid dark grey picture of a given size, for tests that check geometry and picks rather than
// pixels.
QImage filled(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    return image;
}

// A viewer of 800 × 600 showing an 800 × 600 image at scale 1, so window and image pixels agree.
struct Viewer
{
    Viewer()
    {
        // The fit depends on widget size and picture size together: 800 / 800 and 600 / 600 give
        // scale 1 and offset (0, 0), which the tests built on this struct count on.
        viewer.resize(800, 600);
        viewer.show();
        viewer.setImage(filled(800, 600));
    }
    // A pick is a double click. It is delivered before the call returns, so a test can read the
    // points right after it.
    void pick(QPoint at) { QTest::mouseDClick(&viewer, Qt::LeftButton, Qt::NoModifier, at); }
    // Qt reports one usual wheel notch as a delta of 120; a positive delta zooms in here and a
    // negative one zooms out. The default position is the middle of the widget.
    void wheel(int delta, QPointF at = QPointF(400, 300))
    {
        QWheelEvent e(at, viewer.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer, &e);
    }
    ImageViewer viewer;
};

} // namespace

class tst_ImageViewer : public QObject
{
    Q_OBJECT
private slots:
    void picksStopAtTheModesTarget_data();
    void picksStopAtTheModesTarget();
    void clicksOutsideTheImageAreIgnored_data();
    void clicksOutsideTheImageAreIgnored();
    void undoAndRedoStepThroughPicks();
    void newImageClearsPointsButKeepsHistory();
    void fitCentresTheWholeImage_data();
    void fitCentresTheWholeImage();
    void wheelZoomIsBoundedAndKeepsThePointUnderTheCursor();
    void panningNeverLosesTheImage();
    void paintsTheImageAndThePicks();
    void zoomDrawsAtOnceAndSmoothsWhenTheWheelRests();
    void everyStillFormatIsDrawnUnderItsPicks_data();
    void everyStillFormatIsDrawnUnderItsPicks();
    void preparedLevelsShowLikeTheImage();
};

void tst_ImageViewer::picksStopAtTheModesTarget_data()
{
    // The mode is stored as int, so the enum needs no meta type of its own, and is cast back after
    // the fetch.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("target");
    QTest::newRow("nine") << int(PickNine) << 9;
    QTest::newRow("two") << int(PickTwo) << 2;
    QTest::newRow("25") << int(Pick25) << 25;
    QTest::newRow("49") << int(Pick49) << 49;
    QTest::newRow("81") << int(Pick81) << 81;
    QTest::newRow("view only") << int(ViewOnly) << 0;
}

// Sends three clicks more than the mode wants. The list must stop at the target and
// pointsCompleted must have fired once, with exactly that list, whatever the surplus clicks do.
// For a target of 0 the three clicks must leave both the list and the signal empty.
void tst_ImageViewer::picksStopAtTheModesTarget()
{
    QFETCH(int, mode);
    QFETCH(int, target);
    Viewer v;
    v.viewer.setMode(ViewMode(mode));
    QSignalSpy completed(&v.viewer, &ImageViewer::pointsCompleted);
    // Forty clicks to a line, 19 px apart, keep each click distinct and inside the image. With
    // target 81 there are 84 clicks: x goes up to 5 + 39 × 19 = 746 and y up to 5 + 2 × 19 = 43.
    for (int i = 0; i < target + 3; ++i)
        v.pick(QPoint(5 + (i % 40) * 19, 5 + (i / 40) * 19));
    const QList<QPointF> points = v.viewer.getSelectedPoints();
    QCOMPARE(points.size(), target);
    QCOMPARE(completed.size(), target ? 1 : 0);
    if (target) {
        QCOMPARE(completed.first().first().value<QList<QPointF>>(), points);
        QCOMPARE(points.first(), QPointF(5, 5)); // image pixels at scale 1
    }
}

void tst_ImageViewer::clicksOutsideTheImageAreIgnored_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<bool>("accepted");
    // A 200 × 100 image fitted into 400 × 400: scale 2, image at (0, 100) … (400, 300).
    QTest::newRow("inside") << QSize(400, 400) << QPoint(200, 200) << true;
    // Window x 400 maps to 400 / 2 = 200, which equals the image width: the edge line itself still
    // counts as inside.
    QTest::newRow("right edge line") << QSize(400, 400) << QPoint(400, 200) << true;
    // A height of 401 leaves 201 px to share above and below the 200 px tall drawing, so y 300 is
    // on or just inside its bottom edge, while 302 in the last row is past it.
    QTest::newRow("bottom edge line") << QSize(400, 401) << QPoint(200, 300) << true;
    QTest::newRow("above") << QSize(400, 400) << QPoint(200, 99) << false;
    QTest::newRow("below") << QSize(400, 401) << QPoint(200, 302) << false;
}

void tst_ImageViewer::clicksOutsideTheImageAreIgnored()
{
    QFETCH(QSize, widget);
    QFETCH(QPoint, click);
    QFETCH(bool, accepted);
    ImageViewer viewer;
    viewer.resize(widget);
    viewer.show();
    viewer.setImage(filled(200, 100));
    // Nine picks are allowed and one is tried, so a refusal can only come from the position of the
    // click.
    viewer.setMode(PickNine);
    QTest::mouseDClick(&viewer, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(viewer.getSelectedPoints().size(), accepted ? 1 : 0);
}

// Follows the list length through the history: two picks give 2, undo 1, redo 2, two undos 0. At 0
// there is nothing left to undo but still something to redo, until a new pick cuts that branch
// off.
void tst_ImageViewer::undoAndRedoStepThroughPicks()
{
    Viewer v;
    v.viewer.setMode(PickNine);
    QSignalSpy status(&v.viewer, &ImageViewer::updateUndoRedoStatus);
    QVERIFY(!v.viewer.canUndo() && !v.viewer.canRedo());
    v.viewer.undo(); // empty history: nothing, no signal
    QCOMPARE(status.size(), 0);

    v.pick(QPoint(10, 10));
    v.pick(QPoint(20, 20));
    v.viewer.undo();
    QCOMPARE(v.viewer.getSelectedPoints(), QList<QPointF>{QPointF(10, 10)});
    QVERIFY(v.viewer.canRedo());
    v.viewer.redo();
    QCOMPARE(v.viewer.getSelectedPoints().size(), 2);
    v.viewer.undo();
    v.viewer.undo();
    QVERIFY(v.viewer.getSelectedPoints().isEmpty());
    QVERIFY(!v.viewer.canUndo() && v.viewer.canRedo());
    // A new pick after undo drops what could have been redone.
    v.pick(QPoint(30, 30));
    QVERIFY(!v.viewer.canRedo());
    QCOMPARE(v.viewer.getSelectedPoints(), QList<QPointF>{QPointF(30, 30)});

    // Clearing is not a step that undo can take back: it empties both directions of the history
    // along with the list.
    v.viewer.clearPoints();
    QVERIFY(!v.viewer.canUndo() && !v.viewer.canRedo() && v.viewer.getSelectedPoints().isEmpty());
}

void tst_ImageViewer::newImageClearsPointsButKeepsHistory()
{
    Viewer v;
    v.viewer.setMode(PickTwo);
    v.pick(QPoint(10, 10));
    v.viewer.setImage(filled(400, 300));
    QVERIFY(v.viewer.getSelectedPoints().isEmpty());
    // The list is empty, yet the history from before the new picture is still there, so an empty
    // list does not imply that undo is unavailable.
    QVERIFY(v.viewer.canUndo());
    // A mode with fewer points keeps the longer list and only blocks further picks.
    v.viewer.setImage(filled(800, 600));
    // The second setImage has emptied the list and brought the scale back to 1, so the three picks
    // that follow are the only points.
    v.viewer.setMode(Pick25);
    for (int i = 0; i < 3; ++i)
        v.pick(QPoint(10 + 50 * i, 10));
    v.viewer.setMode(PickTwo);
    // Three points already exceed the two of this mode; the click must neither add a fourth nor
    // trim the list.
    v.pick(QPoint(300, 300));
    QCOMPARE(v.viewer.getSelectedPoints().size(), 3);
}

// The scale is the smaller of widget / image in both directions, and the spare room is halved. For
// the wide row: min(800 / 2000, 600 / 1000) = 0.4, drawn 800 × 400, so the offset is (600 - 400) /
// 2 = 100 from the top.
void tst_ImageViewer::fitCentresTheWholeImage_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("wide") << QSize(2000, 1000) << 0.4 << QPointF(0, 100);
    // min(80, 60) = 60 and (800 - 600) / 2 = 100. The fit may go beyond the wheel's upper limit of
    // 20.
    QTest::newRow("tiny") << QSize(10, 10) << 60.0 << QPointF(100, 0);
    QTest::newRow("tall") << QSize(300, 1200) << 0.5 << QPointF(325, 0);
}

void tst_ImageViewer::fitCentresTheWholeImage()
{
    QFETCH(QSize, image);
    QFETCH(double, scale);
    QFETCH(QPointF, offset);
    ImageViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.setImage(filled(image.width(), image.height()));
    QCOMPARE(viewer.scale(), scale);
    QCOMPARE(viewer.offset(), offset);
}

// One notch multiplies or divides the scale by 1.5, held between 0.1 and 20, and the image point
// under the cursor has to stay there.
void tst_ImageViewer::wheelZoomIsBoundedAndKeepsThePointUnderTheCursor()
{
    Viewer v;
    const QPointF cursor(300, 200);
    const QPointF under = v.viewer.windowToImage(cursor.toPoint());
    v.wheel(120, cursor);
    QCOMPARE(v.viewer.scale(), 1.5);
    QVERIFY((v.viewer.imageToWindow(under) - cursor).manhattanLength() < 1.0);
    // Nine notches in total would give 1.5^9, about 38, so the limit of 20 is reached on the way
    // and must hold.
    for (int i = 0; i < 8; ++i)
        v.wheel(120, cursor);
    QCOMPARE(v.viewer.scale(), 20.0);
    // From 20 down to 0.1 is a factor of 200, which takes 14 notches; the other six must change
    // nothing.
    for (int i = 0; i < 20; ++i)
        v.wheel(-120, cursor);
    QCOMPARE(v.viewer.scale(), 0.1);
    // A purely horizontal wheel turn zooms out.
    v.viewer.fitToWindow();
    v.wheel(0);
    QCOMPARE(v.viewer.scale(), 1.0 / 1.5);
    // From the fitted 60× of a tiny image, one step either way is capped at 20.
    v.viewer.setImage(filled(10, 10));
    // Dividing would give 60 / 1.5 = 40, still above the limit, so even a step out lands on 20.
    v.wheel(-120);
    QCOMPARE(v.viewer.scale(), 20.0);
}

void tst_ImageViewer::panningNeverLosesTheImage()
{
    Viewer v;
    QTest::mousePress(&v.viewer, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    // A drag is recognised by the held button, so the move carries LeftButton among its pressed
    // buttons; its own button is NoButton, as for any move event in Qt.
    QMouseEvent move(QEvent::MouseMove, QPointF(380, 290), v.viewer.mapToGlobal(QPointF(380, 290)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v.viewer, &move);
    QCOMPARE(v.viewer.offset(), QPointF(-20, -10));
    // Followed without a limit, this drag would shift the image by (-5400, -5300) from the press
    // and put its bottom right corner at (-4600, -4700), far outside the widget.
    QMouseEvent far(QEvent::MouseMove, QPointF(-5000, -5000), v.viewer.mapToGlobal(QPointF(-5000, -5000)),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&v.viewer, &far);
    QTest::mouseRelease(&v.viewer, Qt::LeftButton, Qt::NoModifier, QPoint(0, 0));
    // Some of the image stays inside the widget.
    const QPointF corner = v.viewer.imageToWindow(QPointF(800, 600));
    QVERIFY(corner.x() > 0 && corner.y() > 0);
}

void tst_ImageViewer::paintsTheImageAndThePicks()
{
    ImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::blue);
    viewer.setImage(image);
    viewer.setMode(PickNine);
    QTest::mouseDClick(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    const QImage shot = viewer.grab().toImage();
    // The picture fills the widget at scale 0.25, so this pixel must be blue; it lies well away
    // from the marker at the centre.
    QCOMPARE(shot.pixelColor(50, 250), QColor(Qt::blue));
    QCOMPARE(shot.pixelColor(200, 150), QColor(Qt::red)); // the pick's marker
    // Zoomed in and panned, the cached drawing still shows the image where it belongs.
    QWheelEvent e(QPointF(200, 150), viewer.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&viewer, &e);
    const QImage zoomed = viewer.grab().toImage();
    // Zooming by 1.5 about the centre moves the offset to (-100, -75) and the drawing to 600 ×
    // 450, so the widget is still covered and this pixel stays blue.
    QCOMPARE(zoomed.pixelColor(20, 250), QColor(Qt::blue));
}

void tst_ImageViewer::zoomDrawsAtOnceAndSmoothsWhenTheWheelRests()
{
    // A one-pixel checkerboard shown at 2/3: unsmoothed it stays black and white, smoothed it greys.
    QImage board(600, 450, QImage::Format_RGB32);
    for (int y = 0; y < board.height(); ++y)
        for (int x = 0; x < board.width(); ++x)
            board.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    Viewer v;
    v.viewer.setImage(board);
    // At 600 × 450 the board is shown at scale 1, so the single notch that follows gives exactly
    // 2/3.
    v.viewer.resize(600, 450);
    v.viewer.fitToWindow();
    v.viewer.grab(); // the picture as first shown, then one wheel step
    v.wheel(-120, QPointF(300, 225));
    // Counts clearly grey pixels in a 40 × 50 window at the middle of the picture, 2000 pixels in
    // all. Near black and near white do not count.
    const auto greys = [](const QImage &shot) {
        int n = 0;
        for (int y = 200; y < 250; ++y)
            for (int x = 280; x < 320; ++x)
                n += qGray(shot.pixel(x, y)) > 40 && qGray(shot.pixel(x, y)) < 215;
        return n;
    };
    // This grab has to come before the smoothing does, so nothing that runs the event loop may be
    // put between the wheel step and here.
    QCOMPARE(greys(v.viewer.grab().toImage()), 0);
    QTRY_VERIFY(greys(v.viewer.grab().toImage()) > 1000);
}

void tst_ImageViewer::everyStillFormatIsDrawnUnderItsPicks_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("RGB888 (camera stills)") << int(QImage::Format_RGB888);
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
}

void tst_ImageViewer::everyStillFormatIsDrawnUnderItsPicks()
{
    // Blocks of 10 px in distinct colours; after each zoom step (unsmoothed, then smoothed) and a
    // pan, the window pixel where a picked image point is drawn shows that point's block.
    QFETCH(int, format);
    QImage blocks(1230, 870, QImage::Format_RGB32);
    for (int y = 0; y < blocks.height(); ++y)
        for (int x = 0; x < blocks.width(); ++x)
            blocks.setPixel(x, y, qRgb((x / 10) * 37 % 256, (y / 10) * 53 % 256, ((x / 10) * 11 + (y / 10) * 7) % 256));
    const QImage image = blocks.convertToFormat(QImage::Format(format));
    ImageViewer viewer;
    viewer.resize(400, 300);
    viewer.show();
    viewer.setImage(image);
    // Window pixels whose centre maps well inside a block must show that block's colour; `smooth`
    // widens the margin by the bilinear blend's reach.
    const auto agrees = [&](const char *when, bool smooth = true) {
        // The macros below return from this lambda without a value, so it has to stay void. Scale
        // and offset are read afresh on each call, because every zoom or pan changes them.
        const QImage shot = viewer.grab().toImage();
        const double scale = viewer.scale();
        // A quick zoom step below full size draws from a halved copy up to 2/scale pixels coarse.
        const double margin = smooth ? 0.5 / scale + 0.6 : scale >= 1 ? 0.5 / scale + 0.05 : 2.5 / scale;
        int compared = 0;
        for (int wy = 100; wy < 200; wy += 3)
            for (int wx = 150; wx < 250; wx += 3) {
                // The inverse of the drawing: the centre of a window pixel, hence the 0.5, taken
                // back to image coordinates.
                const QPointF m = (QPointF(wx + 0.5, wy + 0.5) - viewer.offset()) / scale;
                const double ex = m.x() - 10 * std::floor(m.x() / 10), ey = m.y() - 10 * std::floor(m.y() / 10);
                if (m.x() < 0 || m.y() < 0 || m.x() >= image.width() || m.y() >= image.height()
                    || std::min(ex, 10 - ex) < margin || std::min(ey, 10 - ey) < margin)
                    continue;
                ++compared;
                const QColor want = image.pixelColor(int(m.x()), int(m.y())), got = shot.pixelColor(wx, wy);
                const bool close = std::abs(want.red() - got.red()) <= 3 && std::abs(want.green() - got.green()) <= 3
                                   && std::abs(want.blue() - got.blue()) <= 3;
                QVERIFY2(close, qPrintable(QString("%1, scale %2: window (%3, %4) shows %5, image (%6, %7) is %8")
                                               .arg(when)
                                               .arg(scale)
                                               .arg(wx)
                                               .arg(wy)
                                               .arg(got.name())
                                               .arg(m.x())
                                               .arg(m.y())
                                               .arg(want.name())));
            }
        // At least 21 compared pixels show that the check was not empty. Quick steps below full
        // size are exempt, since their margin can rule out every pixel.
        QVERIFY2(compared > 20 || (!smooth && scale < 1), when);
    };
    agrees("fitted");
    for (int step = 0; step < 8; ++step) {
        QWheelEvent e(QPointF(200, 150), viewer.mapToGlobal(QPointF(200, 150)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer, &e);
        agrees("zoom step", false);
    }
    // The smooth picture follows once the wheel rests: when the viewer's refine timer has run out.
    const QList<QTimer *> timers = viewer.findChildren<QTimer *>();
    // The refine timer is found by being the viewer's only QTimer child, so a second timer in the
    // viewer means this lookup has to change too.
    QCOMPARE(timers.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!timers.first()->isActive(), 30000);
    agrees("smoothed");
    QTest::mousePress(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    // Moves the picture by (-30, -10) at the magnification the eight steps have reached, so a
    // drawing kept from before the pan would be caught out of place.
    QTest::mouseMove(&viewer, QPoint(170, 140));
    QTest::mouseRelease(&viewer, Qt::LeftButton, Qt::NoModifier, QPoint(170, 140));
    agrees("panned");
}

void tst_ImageViewer::preparedLevelsShowLikeTheImage()
{
    QImage image(3000, 2000, QImage::Format_RGB888);
    image.fill(QColor(20, 120, 220));
    const std::vector<QImage> levels = ImageViewer::levelsOf(image);
    // The next halving would give 375, which is under 512.
    QCOMPARE(levels.size(), size_t(3)); // 3000, 1500 and 750 wide: halving stops at 512
    QCOMPARE(levels[2].size(), QSize(750, 500));
    QVERIFY(ImageViewer::levelsOf(QImage()).empty());
    Viewer v;
    v.pick(QPoint(10, 10));
    v.viewer.setLevels(levels);
    QCOMPARE(v.viewer.image().size(), image.size());
    QVERIFY(v.viewer.getSelectedPoints().isEmpty());
    // The levels count as one picture of the first one's size: fitted at 800 / 3000 it is about
    // 533 px high, so the widget's centre lies inside it.
    QCOMPARE(v.viewer.grab().toImage().pixelColor(400, 300), QColor(20, 120, 220));
    // An empty list of levels is accepted and leaves the viewer without a picture.
    v.viewer.setLevels({});
    QVERIFY(v.viewer.image().isNull());
}

// The Q_OBJECT class is declared in this source file, so the generated moc code has to be included
// at its end.
VARNEX_TEST_MAIN(tst_ImageViewer)
#include "tst_imageviewer.moc"
