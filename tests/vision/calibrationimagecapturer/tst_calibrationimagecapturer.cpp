/*
 * Checks the bookkeeping of calibration shots: a fixed array of picture slots, a counter that says
 * how many are in use, and corner and id lists that grow beside it. Corners are added before the
 * matching runCapture(), and decrementCapture() has to take back both. Frames and corners carry
 * their own number, so a test can tell which shot sits in a slot.
 */
#include <QtTest>

#include "TestEnvironment.h"
#include "calibration/CalibrationImageCapturer.h"

namespace {

cv::Mat frameNo(int n)
{
    return cv::Mat(4, 4, CV_8UC1, cv::Scalar(n));
}

std::vector<cv::Point2f> cornersNo(int n)
{
    return {cv::Point2f(float(n), float(n))};
}

} // namespace

class TestCalibrationImageCapturer : public QObject
{
    Q_OBJECT

private slots:
    void twelveFramesThenRefused();
    void decrementReplacesTheSlotAndDropsItsCorners();
    void resetEmptiesTheListsButKeepsSlots();
    void saveImageStopsAtTheLastSlot();
};

void TestCalibrationImageCapturer::twelveFramesThenRefused()
{
    CalibrationImageCapturer capturer(0, 15);
    QCOMPARE(capturer.getTargetCapCount(), 12);
    QCOMPARE(capturer.getCurrentCapCount(), 0);
    // There are 20 slots but the target is 12; runCapture() stops at the target, saveImage() at
    // the slots.
    QCOMPARE(int(capturer.getMatList().size()), 20);
    for (int i = 1; i <= 12; ++i) {
        cv::Mat frame = frameNo(i);
        // The return value means "more shots wanted": true for shots 1 to 11, false for the 12th,
        // which is still stored.
        QCOMPARE(capturer.runCapture(frame), i < 12);
    }
    cv::Mat extra = frameNo(99);
    QVERIFY(!capturer.runCapture(extra));
    QCOMPARE(capturer.getCurrentCapCount(), 12);
    const std::vector<cv::Mat> frames = capturer.getMatList();
    QCOMPARE(int(frames[11].at<uchar>(0, 0)), 12);
    QVERIFY(frames[12].empty());
}

void TestCalibrationImageCapturer::decrementReplacesTheSlotAndDropsItsCorners()
{
    CalibrationImageCapturer capturer(0, 15);
    // Withdrawing with nothing captured stays at 0 instead of going negative.
    QCOMPARE(capturer.decrementCapture(), 0);
    for (int i = 1; i <= 5; ++i) {
        capturer.addCharucoConnersIds(cornersNo(i), {i});
        cv::Mat frame = frameNo(i);
        capturer.runCapture(frame);
    }
    QCOMPARE(capturer.decrementCapture(), 4);
    // The withdrawn view's corners would otherwise still enter the calibration.
    QCOMPARE(int(capturer.getAllCharucoCorners().size()), 4);
    QCOMPARE(int(capturer.getAllCharucoIds().size()), 4);
    capturer.addCharucoConnersIds(cornersNo(50), {50});
    cv::Mat replacement = frameNo(50);
    capturer.runCapture(replacement);
    // After the withdrawal the count is 4, so the replacement overwrites slot index 4, which held
    // frame 5.
    QCOMPARE(int(capturer.getMatList()[4].at<uchar>(0, 0)), 50);
    const auto corners = capturer.getAllCharucoCorners();
    QCOMPARE(int(corners.size()), 5);
    QCOMPARE(corners.back().front().x, 50.f);
    QCOMPARE(capturer.getAllCharucoIds().back(), std::vector<int>{50});
}

void TestCalibrationImageCapturer::resetEmptiesTheListsButKeepsSlots()
{
    CalibrationImageCapturer capturer(0, 15);
    capturer.addArucoConnersIds({cornersNo(1)}, {1});
    capturer.addCharucoConnersIds(cornersNo(2), {2});
    // Aruco and charuco calls append to the same id list, so it holds two entries while each
    // corner list holds one.
    QCOMPARE(int(capturer.getAllCharucoIds().size()), 2);
    QCOMPARE(int(capturer.getAllArucoCorners().size()), 1);
    QCOMPARE(int(capturer.getAllCharucoCorners().size()), 1);
    cv::Mat frame = frameNo(7);
    capturer.runCapture(frame);
    capturer.resetCapture();
    QCOMPARE(capturer.getCurrentCapCount(), 0);
    QVERIFY(capturer.getAllCharucoCorners().empty());
    QVERIFY(capturer.getAllCharucoIds().empty());
    QVERIFY(capturer.getAllArucoCorners().empty());
    // Reset leaves the old picture in its slot; the counter, not the slot's content, says what is
    // valid.
    QCOMPARE(int(capturer.getMatList()[0].at<uchar>(0, 0)), 7);
}

void TestCalibrationImageCapturer::saveImageStopsAtTheLastSlot()
{
    CalibrationImageCapturer capturer(0, 15);
    for (int i = 1; i <= 21; ++i)
        capturer.saveImage(frameNo(i));
    QCOMPARE(capturer.getCurrentCapCount(), 20);
    QCOMPARE(int(capturer.getMatList().size()), 20);
    // The 21st save is dropped: the last slot still shows frame 20.
    QCOMPARE(int(capturer.getMatList()[19].at<uchar>(0, 0)), 20);
}

VARNEX_TEST_MAIN(TestCalibrationImageCapturer)
#include "tst_calibrationimagecapturer.moc"
