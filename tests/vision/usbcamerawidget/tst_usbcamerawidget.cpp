/*
 * Checks USBCameraWidget against a synthetic camera that plays one blue picture: pixel
 * conversions, numbered saves, edits that drive sliders, texts per camera state and the relay of
 * live frames. One VideoThread is made in initTestCase, registered as a service and shared by the
 * whole run, while each test that needs a panel builds its own on the stack. The camera is
 * described by an environment variable, set before the thread exists. The relay test runs the
 * capture and waits for it to end before it returns, so that the thread is idle again when
 * cleanupTestCase deletes it.
 */
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <opencv2/imgcodecs.hpp>

#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "camera/USBCameraWidget.h"
#include "capture/VideoThread.h"
#include "widgets/MessageDialog.h"

// Lets cv::Mat travel inside a QVariant, which the "mat" column of the conversion table relies on.
Q_DECLARE_METATYPE(cv::Mat)

namespace {

// The save tests plant files here and expect the panel to take them into account, so this path
// must match the one the panel writes to. Those tests also delete the folder with all its
// contents.
QString imagesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/images");
}

} // namespace

class TestUSBCameraWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void conversionsKeepColoursAndOwnTheirPixels_data();
    void conversionsKeepColoursAndOwnTheirPixels();
    void imageToMatKeepsTheImageByteOrder();
    void savesContinueAfterEarlierFrames();
    void failedSaveIsReportedAndNotCounted();
    void editsDriveTheSliders_data();
    void editsDriveTheSliders();
    void stateShowsTextsAndButtons_data();
    void stateShowsTextsAndButtons();
    void escapeClosesThePanel();
    void framesAreRelayedWhileTheCameraRuns();

private:
    QTemporaryDir m_dir;
    // Owned by this class through a raw pointer: created in initTestCase and deleted in
    // cleanupTestCase, while m_dir, which holds its picture, still exists.
    VideoThread *m_thread = nullptr;
};

void TestUSBCameraWidget::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString picture = m_dir.filePath(QStringLiteral("frame.png"));
    // OpenCV stores blue first, so (255, 0, 0) is pure blue; the size is given as rows, then
    // columns, which makes the picture 160 wide and 120 high.
    cv::imwrite(picture.toStdString(), cv::Mat(120, 160, CV_8UC3, cv::Scalar(255, 0, 0)));
    qputenv("VARNEX_TEST_CAMERAS", "panel|Panel camera|" + picture.toUtf8() + "|30");
    m_thread = new VideoThread(m_dir.filePath(QStringLiteral("camera_params.yml")));
    // Exposure 0 leaves pixel values as they are, so the relay test can compare colours exactly.
    m_thread->setExposureTime(0);
    m_thread->setTargetUniqueId(QStringLiteral("panel"));
    ServiceManage::Register(m_thread, QStringLiteral("VideoThread"));
}

void TestUSBCameraWidget::cleanupTestCase()
{
    // Unregistered before the delete, so the registry does not keep a pointer to a destroyed
    // thread.
    ServiceManage::Delete(QStringLiteral("VideoThread"));
    delete m_thread;
}

void TestUSBCameraWidget::conversionsKeepColoursAndOwnTheirPixels_data()
{
    QTest::addColumn<cv::Mat>("mat");
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("pixel");
    // The 3-channel matrix is blue first and Format_RGB888 is red first, so the conversion has to
    // swap the outer channels to keep blue as qRgb(0, 0, 255).
    QTest::newRow("blue stays blue") << cv::Mat(3, 5, CV_8UC3, cv::Scalar(255, 0, 0)) << int(QImage::Format_RGB888)
                                     << qRgb(0, 0, 255);
    QTest::newRow("grey") << cv::Mat(3, 5, CV_8UC1, cv::Scalar(77)) << int(QImage::Format_Grayscale8)
                          << qRgb(77, 77, 77);
    // On a little-endian machine Format_ARGB32 lies in memory as B, G, R, A. The bytes 10, 20, 30,
    // 255 therefore read as red 30, green 20, blue 10 without any swap.
    QTest::newRow("4 channels as stored") << cv::Mat(3, 5, CV_8UC4, cv::Scalar(10, 20, 30, 255))
                                          << int(QImage::Format_ARGB32) << qRgba(30, 20, 10, 255);
    // Format_RGBA64 is red first, so a full first channel that comes out as blue shows that the
    // 16-bit case is swapped too; 65535 reads as 255 through the 8-bit pixel call.
    QTest::newRow("16-bit, 4 channels") << cv::Mat(3, 5, CV_16UC4, cv::Scalar(65535, 0, 0, 65535))
                                        << int(QImage::Format_RGBA64) << qRgba(0, 0, 255, 255);
    QTest::newRow("float is refused") << cv::Mat(3, 5, CV_32FC1, cv::Scalar(1)) << int(QImage::Format_Invalid)
                                      << QRgb(0);
    QTest::newRow("empty") << cv::Mat() << int(QImage::Format_Invalid) << QRgb(0);
}

void TestUSBCameraWidget::conversionsKeepColoursAndOwnTheirPixels()
{
    QFETCH(cv::Mat, mat);
    QFETCH(int, format);
    QFETCH(QRgb, pixel);
    QImage image = USBCameraWidget::cvMatToQImage(mat);
    QCOMPARE(int(image.format()), format);
    // Refused input has no pixels to compare, so these rows end once the image is known to be
    // null.
    if (format == QImage::Format_Invalid) {
        QVERIFY(image.isNull());
        return;
    }
    mat.setTo(cv::Scalar::all(0)); // the image must not share the matrix's pixels
    // Mat(3, 5) means 3 rows and 5 columns, hence a 5 by 3 image. A row takes 15 bytes at three
    // bytes a pixel, which QImage pads to 16 in images it allocates, so the last pixel of the last
    // row is the one most sensitive to the row stride.
    QCOMPARE(image.size(), QSize(5, 3));
    QCOMPARE(image.pixel(4, 2), pixel);
}

// This direction does not swap channels: red ends up in channel 0. Passing the result to
// cvMatToQImage, which takes channel 0 as blue, would exchange red and blue.
void TestUSBCameraWidget::imageToMatKeepsTheImageByteOrder()
{
    QImage rgb(4, 2, QImage::Format_RGB888);
    rgb.fill(qRgb(200, 100, 50));
    const cv::Mat mat = USBCameraWidget::QImageTocvMat(rgb);
    QCOMPARE(mat.type(), CV_8UC3);
    QCOMPARE(mat.at<cv::Vec3b>(1, 3), cv::Vec3b(200, 100, 50));
    QImage rgb32(4, 2, QImage::Format_RGB32);
    rgb32.fill(qRgb(1, 2, 3));
    // Format_RGB32 keeps blue in the lowest byte on little-endian machines, so reading 1, 2, 3
    // shows that the pixels were rearranged to red first and not merely wrapped.
    QCOMPARE(USBCameraWidget::QImageTocvMat(rgb32).at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
    QImage grey(4, 2, QImage::Format_Grayscale8);
    grey.fill(9);
    QCOMPARE(USBCameraWidget::QImageTocvMat(grey).type(), CV_8UC1);
    QVERIFY(USBCameraWidget::QImageTocvMat(QImage()).empty());
}

// One panel does all the saves, yet the numbers jump from 1 to 42 and from 43 to 1000. The next
// number thus follows from the files found in the folder at each save, not from a count kept in
// the panel.
void TestUSBCameraWidget::savesContinueAfterEarlierFrames()
{
    QDir(imagesFolder()).removeRecursively();
    // The braces matter: with parentheses this line would declare a function that returns a panel.
    USBCameraWidget panel{QString()};
    QImage frame(8, 6, QImage::Format_RGB888);
    frame.fill(Qt::red);
    // The folder is created when missing.
    QCOMPARE(QFileInfo(panel.saveOneImg(frame)).fileName(), QStringLiteral("img_001.png"));
    // An earlier run's frames are kept: numbering goes on after the highest.
    QDir(imagesFolder()).mkpath(QStringLiteral("."));
    QVERIFY(frame.save(imagesFolder() + "/img_041.png"));
    // A name without a number must be passed over when the highest number is looked up.
    QVERIFY(frame.save(imagesFolder() + "/img_x.png"));
    QCOMPARE(QFileInfo(panel.saveOneImg(frame)).fileName(), QStringLiteral("img_042.png"));
    QCOMPARE(QFileInfo(panel.saveOneImg(frame)).fileName(), QStringLiteral("img_043.png"));
    QVERIFY(frame.save(imagesFolder() + "/img_999.png"));
    // Three digits are a minimum width, not a limit: after 999 the name simply grows to four
    // digits.
    QCOMPARE(QFileInfo(panel.saveOneImg(frame)).fileName(), QStringLiteral("img_1000.png"));
    QCOMPARE(QImage(imagesFolder() + "/img_1000.png").pixelColor(0, 0), QColor(Qt::red));
}

// Covers two ways to fail, no frame at all and a folder that cannot be made. In both cases
// savedImageCount stays at 0, and saveOneImg signals failure by returning an empty path.
void TestUSBCameraWidget::failedSaveIsReportedAndNotCounted()
{
    QDir(imagesFolder()).removeRecursively();
    USBCameraWidget panel{QString()};
    // No frame yet: nothing written, the operator told, the counter kept.
    panel.on_GrabImgBtn_clicked();
    QCOMPARE(panel.savedImageCount(), 0);
    QVERIFY(QDir(imagesFolder()).entryList(QDir::Files).isEmpty());
    MessageDialog *prompt = panel.findChild<MessageDialog *>();
    QVERIFY(prompt);
    // Polled, because the prompt may become visible only after the event loop has turned.
    QTRY_VERIFY(prompt->isVisible());
    prompt->close();

    // A file standing where the folder should be.
    QFile blocker(imagesFolder());
    // This creates a plain file at the folder's path. It can succeed only while no folder stands
    // there, so it also shows that the grab without a frame did not create one.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QImage frame(8, 6, QImage::Format_RGB888);
    frame.fill(Qt::green);
    QVERIFY(panel.saveOneImg(frame).isEmpty());
    QCOMPARE(panel.savedImageCount(), 0);
    // Removed so that a later save can create the folder again.
    QFile::remove(imagesFolder());
}

void TestUSBCameraWidget::editsDriveTheSliders_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("shown");
    // In double arithmetic 0.29 * 100 is 28.999999999999996. Dropping the fraction gives slider
    // value 28, and the edit is rewritten from the slider as 0.28.
    QTest::newRow("0.29 truncates to 0.28") << "lineEditGain" << "0.29" << 28 << "0.28";
    // 7 would be slider value 700; the slider stops at its maximum of 600, and the edit follows it
    // back to 6.00.
    QTest::newRow("above range stops at 6.00") << "lineEditExposure" << "7" << 600 << "6.00";
    QTest::newRow("negative exposure") << "lineEditExposure" << "-3.5" << -350 << "-3.50";
    QTest::newRow("cleared edit is 0") << "lineEditFrame" << "" << 0 << "0.00";
    QTest::newRow("not a number is 0") << "lineEditGain" << "abc" << 0 << "0.00";
}

void TestUSBCameraWidget::editsDriveTheSliders()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(int, slider);
    QFETCH(QString, shown);
    USBCameraWidget panel{QString()};
    auto *line = panel.findChild<QLineEdit *>(edit);
    QVERIFY(line);
    // Every name other than the two tested here falls through to SliderFrame, so a row for a
    // further edit needs its own branch.
    QSlider *bar = edit == QLatin1String("lineEditExposure") ? panel.form()->SliderExposure
                   : edit == QLatin1String("lineEditGain")   ? panel.form()->SliderGain
                                                              : panel.form()->SliderFrame;
    line->setText(QStringLiteral("5")); // away from the form value, so that clearing changes it
    // setText emits textChanged but not textEdited, so the panel has to react to changes made by
    // code as well as to typing.
    line->setText(text);
    QCOMPARE(bar->value(), slider);
    QCOMPARE(line->text(), shown);
}

void TestUSBCameraWidget::stateShowsTextsAndButtons_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("hint");
    QTest::newRow("ready") << 0 << "当前状态：相机就绪" << "操作提示：标定完毕，请启动相机";
    QTest::newRow("unavailable") << 1 << "当前状态：相机不可用" << "操作提示：请先完成标定后启动相机";
    QTest::newRow("suspended") << 2 << "当前状态：相机挂起" << "操作提示：ROI编辑完毕后相机重连";
    QTest::newRow("disconnected") << 3 << "当前状态：相机断开" << "操作提示：点击相机启动可使相机";
    QTest::newRow("running, thread idle") << 4 << "当前状态：相机运行中" << "操作提示：可以截图，可以停止";
    // The panel is new and receives only this state, so the texts expected here are the ones it
    // already shows after construction.
    QTest::newRow("calibrating keeps the texts") << 5 << "当前状态：相机断开" << "操作提示：点击相机启动可使相机";
}

void TestUSBCameraWidget::stateShowsTextsAndButtons()
{
    QFETCH(int, state);
    QFETCH(QString, status);
    QFETCH(QString, hint);
    USBCameraWidget panel{QString()};
    panel.updateCameraState(USBCameraWidget::CameraStatus(state));
    QCOMPARE(panel.form()->labelCurrentStatus->text(), status);
    QCOMPARE(panel.form()->labelHint->text(), hint);
    // The capture thread is not running here, so no state counts as grabbing.
    QVERIFY(!panel.grabState());
    // The same buttons are expected for every row, "running" included, because they follow the
    // thread and not the state passed in.
    QVERIFY(panel.form()->StartGrabBtn->isEnabled());
    QVERIFY(!panel.form()->StopGrabBtn->isEnabled());
    QVERIFY(panel.form()->GrabImgBtn->isEnabled());
}

void TestUSBCameraWidget::escapeClosesThePanel()
{
    USBCameraWidget panel{QString()};
    QVERIFY(panel.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(panel.windowModality(), Qt::ApplicationModal);
    panel.show();
    // The key press is sent only once the window is exposed, since a window that is not up yet may
    // miss it.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QTest::keyClick(&panel, Qt::Key_Escape);
    QTRY_VERIFY(!panel.isVisible());
}

// Follows one capture from the first request to the end of the thread. The spy is attached before
// getInstantFrame starts the capture, so no early frame is missed.
void TestUSBCameraWidget::framesAreRelayedWhileTheCameraRuns()
{
    USBCameraWidget panel{QString()};
    QSignalSpy relayed(&panel, &USBCameraWidget::sendImgSignal);
    QVERIFY(panel.ReturnOneImage().isNull());
    QVERIFY(!panel.isCameraOpened());
    QVERIFY(panel.getInstantFrame().isNull()); // starts the capture; the frame comes later
    QTRY_VERIFY(relayed.size() >= 2);
    QVERIFY(m_thread->isRunning());
    QVERIFY(panel.isCameraOpened());
    panel.onStartGrabCamera(); // already running: not started twice
    QVERIFY(panel.grabState());
    QVERIFY(!panel.form()->StartGrabBtn->isEnabled());
    QVERIFY(panel.form()->StopGrabBtn->isEnabled());
    QCOMPARE(panel.ReturnOneImage().pixel(0, 0), qRgb(0, 0, 255));
    // The camera's matrix holds blue in channel 0, but this one comes back red first, with blue in
    // channel 2, the same order that QImageTocvMat gives.
    QCOMPARE(panel.ReadOneFrameImage().at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 255));

    // Stopping the grab changes the buttons but not the thread: frames are still relayed
    // afterwards, which is why the thread is stopped separately below.
    panel.onStopGrabCamera();
    QVERIFY(panel.form()->StartGrabBtn->isEnabled());
    QVERIFY(!panel.form()->StopGrabBtn->isEnabled());
    const qsizetype before = relayed.size();
    QTRY_VERIFY(relayed.size() > before); // frames keep arriving
    m_thread->requestStop();
    // Waits for the run to end while the panel that receives its frames still exists.
    QVERIFY(m_thread->wait(5000));
}

// The Q_OBJECT class is defined in this .cpp file, so its moc output has to be included after it.
VARNEX_TEST_MAIN(TestUSBCameraWidget)
#include "tst_usbcamerawidget.moc"
