#include <QtTest>

#include <opencv2/imgcodecs.hpp>

#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "capture/VideoThread.h"
#include "widgets/VisionPrompt.h"
#include "window/MainWindow.h"

// The vision window and the capture thread's reports when runs end and start close together.
class tst_WindowCamera : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void staleLossReportLeavesANewerRunGoing();
    void endingRunEmptiesTheFrame();

private:
    VideoThread *video() const { return static_cast<VideoThread *>(ServiceManage::Get("VideoThread")); }
    MainWindow *w = nullptr;
};

void tst_WindowCamera::initTestCase()
{
    const QString picture = TestEnvironment::root() + "/scene.png";
    QVERIFY(cv::imwrite(picture.toStdString(), cv::Mat(120, 160, CV_8UC3, cv::Scalar(10, 20, 30))));
    const QString cameras = TestEnvironment::root() + "/cameras.txt";
    QFile file(cameras);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("scene|Scene|" + picture.toUtf8() + "|30");
    file.close();
    qputenv("VARNEX_TEST_CAMERAS", "@" + cameras.toUtf8());
    VisionPrompt::setHandler([](const QString &) {});
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    w = new MainWindow;
    w->updateCameraExposure(0);
}

void tst_WindowCamera::cleanupTestCase()
{
    w->CloseCamera();
    QTRY_VERIFY_WITH_TIMEOUT(!video()->isRunning(), 10000);
    delete w;
}

void tst_WindowCamera::staleLossReportLeavesANewerRunGoing()
{
    // A loss reported by a run that had ended reached the window after a new run had started and
    // closed that one: the camera opened, then stopped without a frame.
    VideoThread *thread = video();
    thread->setTargetUniqueId("absent");
    thread->start();
    QVERIFY(thread->wait(10000)); // its loss report waits in the window's queue
    QSignalSpy status(w, &MainWindow::SendCameraConnectedStatus);
    thread->setTargetUniqueId("scene");
    w->OpenCamera();
    QVERIFY(thread->isRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    QCOMPARE(status.first().first().toBool(), false); // the old run's report still reaches the application
    QCOMPARE(status.last().first().toBool(), true);
    QTest::qWait(200);
    QVERIFY(thread->isRunning());
    QVERIFY(!w->currentImage().empty());
}

void tst_WindowCamera::endingRunEmptiesTheFrame()
{
    VideoThread *thread = video();
    QTRY_VERIFY_WITH_TIMEOUT(!w->currentImage().empty(), 10000);
    QSignalSpy status(w, &MainWindow::SendCameraConnectedStatus);
    // The run that ends reports it; the window drops its frame.
    w->setTargetUniqueId("scene");
    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), 10000);
    QCOMPARE(status.last().first().toBool(), false);
    QTRY_VERIFY_WITH_TIMEOUT(!thread->isRunning(), 10000);
    QVERIFY(w->currentImage().empty());
}

VARNEX_TEST_MAIN(tst_WindowCamera)
#include "tst_windowcamera.moc"
