/*
 * Drives MaskEditorDialog with synthetic mouse events and checks the mask it hands back against
 * the overlay picture it shows. The tests build a small cv::Mat, pass it to a dialog, send
 * presses, moves and releases, then count pixels in the edited mask. The dialog is never shown in
 * the painting tests, because events are delivered to it directly. Widget positions are mask
 * pixels one to one, so the points in the data table can be read as columns and rows.
 */
#include <QtTest>

#include <QMouseEvent>
#include <QPushButton>

#include "TestEnvironment.h"
#include "roi/MaskEditorDialog.h"

namespace {

// sendEvent delivers the event synchronously, so the dialog has handled it by the time this
// returns and the tests need no event loop. button is the one that changed, buttons the set still
// held; a move therefore passes Qt::NoButton for the first.
void mouse(QWidget *w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Opaque white stands for a set pixel; whatever else the overlay shows counts as unset. Takes x
// before y, the reverse of cv::Mat::at.
bool white(const QImage &img, int x, int y)
{
    return img.pixel(x, y) == qRgba(255, 255, 255, 255);
}

} // namespace

class TestMaskEditorDialog : public QObject
{
    Q_OBJECT

private slots:
    void overlayThresholdsAt128();
    void dragsPaintWholeRectangle_data();
    void dragsPaintWholeRectangle();
    void confirmAccepts();
};

void TestMaskEditorDialog::overlayThresholdsAt128()
{
    cv::Mat mask(20, 30, CV_8UC1, cv::Scalar(0));
    // at() takes row, column: these are the pixels x=1 and x=2 of row 1, one on each side of the
    // threshold.
    mask.at<uchar>(1, 1) = 128;
    mask.at<uchar>(1, 2) = 129;
    MaskEditorDialog dialog(mask);
    QVERIFY(!white(dialog.overlay(), 1, 1));
    QVERIFY(white(dialog.overlay(), 2, 1));
    // Only the picture is thresholded; the mask keeps its values until painted.
    QCOMPARE(int(dialog.getEditedMask().at<uchar>(1, 1)), 128);
    QCOMPARE(dialog.width(), 30);
    // A colour mask is edited as one channel.
    MaskEditorDialog colour(cv::Mat(8, 9, CV_8UC3, cv::Scalar(255, 255, 255)));
    QCOMPARE(colour.getEditedMask().type(), CV_8UC1);
    QVERIFY(white(colour.overlay(), 0, 0));
}

void TestMaskEditorDialog::dragsPaintWholeRectangle_data()
{
    QTest::addColumn<int>("start");         // initial mask value
    QTest::addColumn<int>("button");        // 1 left, 2 right, 3 both
    QTest::addColumn<QList<QPoint>>("path"); // press at the first point, then moves
    QTest::addColumn<int>("painted");       // pixels holding the painted value afterwards
    QTest::addColumn<int>("value");
    // Both end points belong to the rectangle: columns 10 to 20 are 11, rows 5 to 10 are 6, and 11
    // * 6 = 66.
    QTest::newRow("left 66 pixels corners included") << 0 << 1 << QList<QPoint>{{10, 10}, {20, 5}} << 66 << 255;
    QTest::newRow("moving back keeps the larger rectangle") << 0 << 1 << QList<QPoint>{{10, 10}, {20, 20}, {12, 12}}
                                                            << 121 << 255;
    QTest::newRow("right erases") << 255 << 2 << QList<QPoint>{{0, 0}, {4, 4}} << 25 << 0;
    QTest::newRow("both buttons paint white") << 0 << 3 << QList<QPoint>{{3, 3}, {4, 4}} << 4 << 255;
    // On a 40 x 40 mask the part inside runs from 35 to 39 both ways, 5 * 5 = 25 pixels.
    QTest::newRow("leaving the picture paints what is inside") << 0 << 1 << QList<QPoint>{{35, 35}, {45, 45}} << 25
                                                               << 255;
    QTest::newRow("a click paints one pixel") << 0 << 1 << QList<QPoint>{{7, 8}} << 1 << 255;
}

// A drag drawn up and to the right painted a rectangle one row and one column short.
void TestMaskEditorDialog::dragsPaintWholeRectangle()
{
    QFETCH(int, start);
    QFETCH(int, button);
    QFETCH(QList<QPoint>, path);
    QFETCH(int, painted);
    QFETCH(int, value);
    const cv::Mat mask(40, 40, CV_8UC1, cv::Scalar(start));
    MaskEditorDialog dialog(mask);
    // With both buttons, the first press already reports the full held set, so the two presses
    // differ just in the button that changed.
    const Qt::MouseButtons held = button == 3 ? (Qt::LeftButton | Qt::RightButton)
                                              : (button == 1 ? Qt::LeftButton : Qt::RightButton);
    if (button & 1)
        mouse(&dialog, QEvent::MouseButtonPress, path.first(), Qt::LeftButton, held);
    if (button & 2)
        mouse(&dialog, QEvent::MouseButtonPress, path.first(), Qt::RightButton, held);
    for (int i = 1; i < path.size(); ++i)
        mouse(&dialog, QEvent::MouseMove, path.at(i), Qt::NoButton, held);
    // Both releases are sent whichever buttons were pressed, so the dialog also has to cope with
    // the release of a button that started nothing.
    mouse(&dialog, QEvent::MouseButtonRelease, path.last(), Qt::LeftButton, Qt::NoButton);
    mouse(&dialog, QEvent::MouseButtonRelease, path.last(), Qt::RightButton, Qt::NoButton);
    // A move after the release paints nothing.
    mouse(&dialog, QEvent::MouseMove, QPoint(39, 0), Qt::NoButton, Qt::NoButton);

    const cv::Mat edited = dialog.getEditedMask();
    // For erasing, the zero pixels are counted: 1600 in total minus 1575 still set leaves 25.
    const int matching = value == 255 ? cv::countNonZero(edited) : edited.rows * edited.cols - cv::countNonZero(edited);
    QCOMPARE(matching, painted);
    // The overlay shows what the mask holds.
    for (int y = 0; y < edited.rows; ++y)
        for (int x = 0; x < edited.cols; ++x)
            QCOMPARE(white(dialog.overlay(), x, y), edited.at<uchar>(y, x) > 128);
}

void TestMaskEditorDialog::confirmAccepts()
{
    MaskEditorDialog dialog(cv::Mat(10, 10, CV_8UC1, cv::Scalar(0)));
    // exec() blocks, so the click is queued beforehand and runs inside the dialog's own event
    // loop.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.findChild<QPushButton *>()->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
}

// The moc include has to follow, since a Q_OBJECT class declared in a .cpp file gets its
// meta-object code that way.
VARNEX_TEST_MAIN(TestMaskEditorDialog)
#include "tst_maskeditordialog.moc"
