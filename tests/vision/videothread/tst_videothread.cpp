/*
 * Runs VideoThread against synthetic cameras and compares what it delivers with known pictures and
 * with the same steps done directly in OpenCV. The camera list is a text file named by an
 * environment variable, and plugCameras rewrites it, so a test can unplug a camera while a thread
 * runs. init puts the list, the stored settings and the size bounds back to a known state, and
 * cleanup removes the correction service and its settings. Tests that need calibration write it to
 * disk before they build the VideoThread. Frames reach the spies only while the test's event loop
 * turns, so whether a test blocks or polls decides how many it sees.
 */
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtConcurrent>

#include <atomic>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

#include "CameraDevices.h"
#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "TestEnvironment.h"
#include "calibration/SymmetricCircleCalibrator.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"

// Needed to read matrices back from the spies' QVariant arguments; the cv::Rect declaration serves
// the "expected" column of the crop table.
Q_DECLARE_METATYPE(cv::Mat)
Q_DECLARE_METATYPE(cv::Rect)

namespace {

// Null until initTestCase has run, so the path helpers below can be used only from then on.
QTemporaryDir *g_dir = nullptr;

QString camerasFile()
{
    return g_dir->filePath(QStringLiteral("cameras.txt"));
}

// Replaces the whole list, one camera per line; an empty list means no camera is plugged in. A
// failed open marks the test as failed but returns only from this helper, not from the test that
// called it.
void plugCameras(const QStringList &entries)
{
    QFile file(camerasFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(entries.join(QLatin1Char('\n')).toUtf8());
}

// A folder of uniform grey B, G, R pictures valued 10, 20, 30, ...
QString pictureFolder(const QString &name, int count, cv::Size size = cv::Size(320, 240))
{
    const QString folder = g_dir->filePath(name);
    QDir().mkpath(folder);
    for (int i = 1; i <= count; ++i) {
        // The number is padded to three digits (f001, f002, ...) so that sorting by name gives the
        // same order as sorting by number.
        const QString path = QStringLiteral("%1/f%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        // Each picture can be told from the others by its value up to the 25th (250); from the
        // 26th on, 10 * i saturates at 255.
        cv::imwrite(path.toStdString(), cv::Mat(size, CV_8UC3, cv::Scalar::all(10 * i)));
    }
    return folder;
}

QString settingsPath(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/MarkConfig/") + name;
}

QString cameraParamsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/USB_camera_info/camera_params.yml");
}

// Focal lengths of 500 pixels and a principal point at (320, 240), the centre of the 640x480
// frames that the correction tests use.
const cv::Matx33d kCamera(500, 0, 320, 0, 500, 240, 0, 0, 1);
// In OpenCV's order: k1, k2, p1, p2, k3.
const cv::Vec<double, 5> kDistortion(-0.25, 0.08, 0.001, -0.001, 0);
// The tests store the same matrix as the text "0.98,0.03,6.5;-0.02,1.01,4;1e-05,-2e-05,1", rows
// split by semicolons. Change both together, or the expected pictures no longer match.
const cv::Matx33d kPerspective(0.98, 0.03, 6.5, -0.02, 1.01, 4.0, 1e-5, -2e-5, 1.0);

// The folder is made first because cv::FileStorage does not create missing folders. The file is
// complete once fs goes out of scope at the end of this function.
void writeCameraParams()
{
    QDir().mkpath(QFileInfo(cameraParamsPath()).absolutePath());
    cv::FileStorage fs(cameraParamsPath().toStdString(), cv::FileStorage::WRITE);
    fs << "camera_matrix" << cv::Mat(kCamera) << "dist_coeffs" << cv::Mat(kDistortion) << "reprojection_error" << 0.1;
}

// Reads one channel of one pixel, which is enough because the pictures from pictureFolder are
// uniform and grey.
int firstValue(const QSignalSpy &spy, int i)
{
    return qvariant_cast<cv::Mat>(spy.at(i).at(0)).at<cv::Vec3b>(0, 0)[0];
}

// The camera's history in emission order: {true, false, false} is a camera that opened, was lost,
// and whose run then ended.
QList<bool> statuses(const QSignalSpy &spy)
{
    QList<bool> out;
    for (const QList<QVariant> &args : spy)
        out.append(args.at(0).toBool());
    return out;
}

} // namespace

class TestVideoThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void camerasGetIndexesBySortedId();
    void supportedResolutionsAreDistinctLargestFirst();
    void resolutionIsTheLargestWithinTheBounds_data();
    void resolutionIsTheLargestWithinTheBounds();
    void exposureGainScalesAndSaturates_data();
    void exposureGainScalesAndSaturates();
    void exposureIsStoredOnFirstStart();
    void rawModeDeliversEveryFrameThenReportsTheLoss();
    void lostCameraFallsBackToAnotherOne();
    void syntheticCamerasPlayVideosAndOddPictures();
    void processingModeHonoursItsFlags();
    void absentOrUnreadableCameraEndsTheRun();
    void stopWhileOpeningEndsTheRunAndDestructorReturns();
    void stopBeforeTheRunBeginsIsKept();
    void correctionEqualsTheOpenCvSteps();
    void heldResultsOutliveTheNextCorrection();
    void cropFollowsTheStoredRegion_data();
    void cropFollowsTheStoredRegion();
    void missingCalibrationPassesFramesThrough();
    void reloadWaitsForARunningCorrection();

private:
    void storeCorrection(const QString &matrix, const QString &roi);
    // Has this object as its parent and lives for the whole run; only its VisionCorrection group
    // is cleared between tests.
    ConfigSettings *m_vision = nullptr;
    // Non-null exactly while the correction is registered as a service; storeCorrection creates it
    // and cleanup deletes it.
    NinePointsCorrection *m_correction = nullptr;
};

void TestVideoThread::initTestCase()
{
    g_dir = new QTemporaryDir;
    QVERIFY(g_dir->isValid());
    // The "@" makes the value the name of a file that holds the list, instead of the list itself.
    // That is what allows the cameras to change after the variable has been set.
    qputenv("VARNEX_TEST_CAMERAS", "@" + camerasFile().toUtf8());
    QDir().mkpath(QFileInfo(settingsPath("x")).absolutePath());
    m_vision = new ConfigSettings(settingsPath(QStringLiteral("VisionSeting.ini")), this);
    ServiceManage::Register(m_vision, QStringLiteral("ConfigSettings"));
}

// Runs before every test function and every data row. Without the removals, a camera id or an
// exposure stored by one test would be picked up by the next VideoThread.
void TestVideoThread::init()
{
    plugCameras({});
    QFile::remove(settingsPath(QStringLiteral("SystemSeting.ini")));
    QFile::remove(cameraParamsPath());
    ImageWidth = 5000;
    ImageHeight = 5000;
}

// The correction is taken out of the registry before it is deleted, and the pointer is reset so
// that the next storeCorrection makes a new one from the new settings.
void TestVideoThread::cleanup()
{
    if (m_correction) {
        ServiceManage::Delete(QStringLiteral("NinePointsCorrection"));
        delete m_correction;
        m_correction = nullptr;
    }
    m_vision->removeGroup(QStringLiteral("VisionCorrection"));
    m_vision->sync();
}

// Stores the matrix as text and the region as "x,y,width,height". The values are synced to disk
// before the correction object is created, so they are already there when it starts.
void TestVideoThread::storeCorrection(const QString &matrix, const QString &roi)
{
    m_vision->Set(QStringLiteral("VisionCorrection"), QStringLiteral("rotationMatrix"), matrix);
    m_vision->Set(QStringLiteral("VisionCorrection"), QStringLiteral("m_roiRect"), roi);
    m_vision->sync();
    if (!m_correction) {
        m_correction = new NinePointsCorrection;
        ServiceManage::Register(m_correction, QStringLiteral("NinePointsCorrection"));
    }
}

// The listing keeps the order of the file, but an index counts the ids in sorted order: "alpha" is
// 0 although "zeta" is listed first. Ids are matched with their case, an unknown id gives -1 and
// an empty one gives 0.
void TestVideoThread::camerasGetIndexesBySortedId()
{
    const QString folder = pictureFolder(QStringLiteral("sorted"), 1);
    plugCameras({"zeta|Camera Z|" + folder, "alpha|Camera A|" + folder});
    const QList<CameraDeviceInfo> listed = enumAllCameras();
    QCOMPARE(listed.size(), 2);
    QCOMPARE(listed.at(0).uniqueId, QStringLiteral("zeta"));
    VideoThread thread(cameraParamsPath());
    QCOMPARE(thread.findIndexByUniqueId(QStringLiteral("alpha")), 0);
    QCOMPARE(thread.findIndexByUniqueId(QStringLiteral("zeta")), 1);
    QCOMPARE(thread.findIndexByUniqueId(QStringLiteral("ALPHA")), -1);
    QCOMPARE(thread.findIndexByUniqueId(QString()), 0);

    // Index 0 opens "alpha" although the listing names "zeta" first.
    thread.setExposureTime(0);
    thread.setTargetUniqueId(QStringLiteral("alpha"));
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    thread.start();
    QTRY_VERIFY(frames.size() >= 1);
    thread.requestStop();
    QVERIFY(thread.wait(60000));
}

void TestVideoThread::supportedResolutionsAreDistinctLargestFirst()
{
    // The path does not exist, so the sizes have to come from the entry's last field without
    // opening the camera. 800x600 is listed twice on purpose.
    plugCameras({"cam|Cam|/nowhere|30|640x480,800x600,1920x1080,800x600,720x1280"});
    // The index 7 fits no camera here, so it is the id that selects the device. Sizes are ordered
    // by area: 720x1280 (921600 pixels) comes before 800x600 (480000) although it is narrower.
    const QList<ResolutionInfo> list = getSupportedResolutions(7, QStringLiteral("cam"));
    QCOMPARE(list.size(), 4);
    QCOMPARE(list.at(0).width, 1920);
    QCOMPARE(list.at(1).width, 720);
    QCOMPARE(list.at(2).width, 800);
    QCOMPARE(list.at(3).height, 480);
    QVERIFY(getSupportedResolutions(0, QStringLiteral("CAM")).isEmpty());
    // An empty id finds nothing here, unlike in findIndexByUniqueId, where it means index 0.
    QVERIFY(getSupportedResolutions(0, QString()).isEmpty());
}

void TestVideoThread::resolutionIsTheLargestWithinTheBounds_data()
{
    QTest::addColumn<QString>("sizes");
    QTest::addColumn<int>("boundW");
    QTest::addColumn<int>("boundH");
    QTest::addColumn<QSize>("expected");
    const QString three = QStringLiteral("1920x1080,1280x720,640x480");
    // 1920 is wider than 1280, so the first size is out; 1280x720 is the largest one that fits in
    // both directions.
    QTest::newRow("1280x1024 asked") << three << 1280 << 1024 << QSize(1280, 720);
    QTest::newRow("5000x5000 asked") << three << 5000 << 5000 << QSize(1920, 1080);
    // Even 640x480 exceeds 600x400, so no size is requested and the frame keeps the 320x240 of the
    // pictures themselves.
    QTest::newRow("nothing fits: driver default") << three << 600 << 400 << QSize(320, 240);
    QTest::newRow("no sizes reported") << QString() << 1280 << 1024 << QSize(320, 240);
}

void TestVideoThread::resolutionIsTheLargestWithinTheBounds()
{
    QFETCH(QString, sizes);
    QFETCH(int, boundW);
    QFETCH(int, boundH);
    QFETCH(QSize, expected);
    plugCameras({"res|Res|" + pictureFolder(QStringLiteral("res"), 1) + "|60|" + sizes});
    VideoThread thread(cameraParamsPath());
    thread.setTargetUniqueId(QStringLiteral("res"));
    // The bounds are set before start(), so they already apply when the camera is opened.
    thread.setImageSize(boundW, boundH);
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    thread.start();
    QTRY_VERIFY(frames.size() >= 1);
    const cv::Mat frame = qvariant_cast<cv::Mat>(frames.at(0).at(0));
    QCOMPARE(QSize(frame.cols, frame.rows), expected);
}

// The scaled rows fit a gain of 2^((exposure + 8) / 2) for negative exposures: -3 gives 2^2.5 =
// 5.657, so 40 becomes 226 and 100 stops at 255; -8 gives exactly 1. Exposures of 0 and above
// leave the frame alone.
void TestVideoThread::exposureGainScalesAndSaturates_data()
{
    QTest::addColumn<double>("exposure");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("expected");
    QTest::newRow("-3 scales by 5.657") << -3.0 << 40 << 226;
    QTest::newRow("-3 saturates") << -3.0 << 100 << 255;
    QTest::newRow("-2 scales by 8") << -2.0 << 20 << 160;
    // 101 * 0.5 is 50.5, which ends up as 50.
    QTest::newRow("-10 halves") << -10.0 << 101 << 50;
    QTest::newRow("-8 unchanged") << -8.0 << 100 << 100;
    QTest::newRow("0 unchanged") << 0.0 << 100 << 100;
    QTest::newRow("3 unchanged") << 3.0 << 100 << 100;
}

void TestVideoThread::exposureGainScalesAndSaturates()
{
    QFETCH(double, exposure);
    QFETCH(int, input);
    QFETCH(int, expected);
    VideoThread thread(cameraParamsPath());
    thread.setExposureTime(exposure);
    const cv::Mat frame(4, 4, CV_8UC3, cv::Scalar::all(input));
    const cv::Mat out = thread.applySoftwareExposure(frame);
    QCOMPARE(out.type(), CV_8UC3);
    QCOMPARE(int(out.at<cv::Vec3b>(2, 2)[1]), expected);
    // The result has its own pixels even where the gain changes nothing, so a caller may write to
    // it without touching the input.
    QVERIFY(out.data != frame.data);
    QVERIFY(thread.applySoftwareExposure(cv::Mat()).empty());
}

// The first VideoThread finds no settings file, uses -3 and writes it down. The inner scope
// destroys that thread before the file is opened here, and the sync below puts the new values on
// disk before the second thread's constructor reads them.
void TestVideoThread::exposureIsStoredOnFirstStart()
{
    {
        VideoThread thread(cameraParamsPath());
        QCOMPARE(thread.exposureTime(), -3.0);
    }
    ConfigSettings system(settingsPath(QStringLiteral("SystemSeting.ini")));
    QCOMPARE(system.Get(QStringLiteral("System"), QStringLiteral("CameraExposure")).toInt(), -3);
    system.Set(QStringLiteral("System"), QStringLiteral("CameraExposure"), 2);
    system.Set(QStringLiteral("System"), QStringLiteral("CameraUniqueID"), QStringLiteral("stored-id"));
    system.sync();
    VideoThread thread(cameraParamsPath());
    QCOMPARE(thread.exposureTime(), 2.0);
    QCOMPARE(thread.targetUniqueId(), QStringLiteral("stored-id"));
}

void TestVideoThread::rawModeDeliversEveryFrameThenReportsTheLoss()
{
    const QString folder = pictureFolder(QStringLiteral("raw"), 6);
    // "once:" plays the pictures a single time and then gives empty reads, which the thread treats
    // as a lost camera. The number at the end is the frame rate.
    plugCameras({"raw|Raw|once:" + folder + "|60", "slow|Slow|once:" + folder + "|4"});
    VideoThread thread(cameraParamsPath());
    thread.setExposureTime(0);
    thread.setTargetUniqueId(QStringLiteral("raw"));
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    QSignalSpy ready(&thread, &VideoThread::frameReady);
    QSignalSpy status(&thread, &VideoThread::cameraStatusChanged);
    thread.start();
    // Nothing handled while the receiver's thread is blocked: one frame waits, the newest.
    QVERIFY(thread.wait(60000));
    // Opened, lost after ten empty reads, and the run's end.
    QCOMPARE(statuses(status), (QList<bool>{true, false, false}));
    // A spy records at the moment of emission, on the emitting thread. It is still empty although
    // the run is over, so frameSingle is emitted only when this thread's event loop turns, whereas
    // the status changes were emitted during the run.
    QCOMPARE(frames.size(), 0);
    QTRY_COMPARE(frames.size(), 1);
    QCOMPARE(firstValue(frames, 0), 60);
    // Six frames were read and each newer one took the place of the one waiting: 10 to 50 were
    // replaced and 60 was left to deliver.
    QCOMPARE(thread.framesReplaced(), quint64(5));
    QCOMPARE(thread.framesRead(), quint64(6));
    // In raw mode frames go out through frameSingle only; frameReady belongs to the calibration
    // mode.
    QCOMPARE(ready.size(), 0);
    // The lost camera is still listed: the target stays.
    QCOMPARE(thread.targetUniqueId(), QStringLiteral("raw"));

    // Delivered one by one to a receiver that keeps up (four frames a second, slow enough for a
    // loaded machine): every frame, in order.
    VideoThread again(cameraParamsPath());
    again.setExposureTime(0);
    again.setTargetUniqueId(QStringLiteral("slow"));
    QSignalSpy all(&again, &VideoThread::frameSingle);
    again.start();
    // Polling keeps the event loop turning, so each frame is taken before the next arrives 250 ms
    // later; the blocking wait above had the opposite effect.
    QTRY_VERIFY_WITH_TIMEOUT(again.isFinished(), 10000);
    QTRY_COMPARE(all.size(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(firstValue(all, i), 10 * (i + 1));
    QCOMPARE(again.framesReplaced(), quint64(0));
}

void TestVideoThread::lostCameraFallsBackToAnotherOne()
{
    const QString folder = pictureFolder(QStringLiteral("fallback"), 3);
    plugCameras({"first|First|once:" + folder + "|20", "second|Second|" + folder});
    VideoThread thread(cameraParamsPath());
    thread.setTargetUniqueId(QStringLiteral("first"));
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    QSignalSpy status(&thread, &VideoThread::cameraStatusChanged);
    thread.start();
    // A first frame proves that "first" was opened before it is unplugged, so the run really loses
    // a camera and does not just fail to find one.
    QTRY_VERIFY(frames.size() >= 1);
    plugCameras({"second|Second|" + folder}); // "first" unplugged
    QVERIFY(thread.wait(60000));
    // The run still ends after the loss. "second" becomes the target for the next start and is
    // stored in the settings; the current run does not switch over to it.
    QTRY_COMPARE(statuses(status), (QList<bool>{true, false, false}));
    QCOMPARE(thread.targetUniqueId(), QStringLiteral("second"));
    ConfigSettings system(settingsPath(QStringLiteral("SystemSeting.ini")));
    QCOMPARE(system.Get(QStringLiteral("System"), QStringLiteral("CameraUniqueID")).toString(),
             QStringLiteral("second"));
}

void TestVideoThread::syntheticCamerasPlayVideosAndOddPictures()
{
    const QString video = g_dir->filePath(QStringLiteral("clip.avi"));
    {
        // The inner scope closes the writer, which completes the file before the camera plays it.
        // The codec is lossy, so for the video only the frame count and type are compared.
        cv::VideoWriter writer(video.toStdString(), cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, cv::Size(160, 120));
        QVERIFY(writer.isOpened());
        for (int i = 1; i <= 4; ++i)
            writer.write(cv::Mat(120, 160, CV_8UC3, cv::Scalar::all(40 * i)));
    }
    const QString folder = g_dir->filePath(QStringLiteral("odd"));
    QDir().mkpath(folder);
    // 257 * 100 in 16 bits corresponds to 100 in 8 bits, as 65535 / 257 is 255. The single grey
    // channel is expected back as three equal ones.
    cv::imwrite((folder + "/a.png").toStdString(), cv::Mat(60, 80, CV_16UC1, cv::Scalar(257 * 100)));
    // A file that cannot be decoded is passed over, so this folder of three files yields two
    // frames.
    QFile junk(folder + "/b.png");
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    cv::imwrite((folder + "/c.png").toStdString(), cv::Mat(60, 80, CV_8UC4, cv::Scalar(1, 2, 3, 4)));
    plugCameras({"video|Video|once:" + video + "|20", "odd|Odd|once:" + folder + "|20"});

    for (const QString &id : {QStringLiteral("video"), QStringLiteral("odd")}) {
        VideoThread thread(cameraParamsPath());
        thread.setExposureTime(0);
        thread.setTargetUniqueId(id);
        QSignalSpy frames(&thread, &VideoThread::frameSingle);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 10000);
        // On a busy machine a waiting frame may be replaced by a newer one, so delivered and
        // replaced frames are counted together.
        QTRY_COMPARE(frames.size() + int(thread.framesReplaced()), id == QLatin1String("video") ? 4 : 2);
        for (const QList<QVariant> &args : frames)
            QCOMPARE(qvariant_cast<cv::Mat>(args.at(0)).type(), CV_8UC3);
        // The values can be matched by position only if neither picture was replaced on the way.
        if (id == QLatin1String("odd") && frames.size() == 2) {
            QCOMPARE(qvariant_cast<cv::Mat>(frames.at(0).at(0)).at<cv::Vec3b>(0, 0), cv::Vec3b(100, 100, 100));
            QCOMPARE(qvariant_cast<cv::Mat>(frames.at(1).at(0)).at<cv::Vec3b>(0, 0), cv::Vec3b(1, 2, 3));
        }
    }
}

// In calibration mode nothing is sent unasked: requestSingleFrame yields exactly one unprocessed
// frame, and setCorrectedOutput then starts a steady flow of corrected ones.
void TestVideoThread::processingModeHonoursItsFlags()
{
    writeCameraParams();
    storeCorrection(QStringLiteral("0.98,0.03,6.5;-0.02,1.01,4;1e-05,-2e-05,1"), QStringLiteral("0,0,0,0"));
    cv::Mat picture(480, 640, CV_8UC3);
    // Noise makes a small difference in the correction visible, and PNG is lossless, so the
    // comparisons below can demand equality in every pixel.
    cv::randu(picture, 0, 256);
    const QString path = g_dir->filePath(QStringLiteral("processing.png"));
    cv::imwrite(path.toStdString(), picture);
    plugCameras({"proc|Proc|" + path + "|100"});

    VideoThread thread(cameraParamsPath());
    thread.setExposureTime(0);
    thread.setTargetUniqueId(QStringLiteral("proc"));
    thread.setCalibrationMode(true);
    QSignalSpy single(&thread, &VideoThread::frameSingle);
    QSignalSpy ready(&thread, &VideoThread::frameReady);
    QSignalSpy status(&thread, &VideoThread::cameraStatusChanged);
    thread.start();
    QTRY_COMPARE(status.size(), 1);
    // At 100 frames a second, about 20 frames pass in this time, enough to show that none is sent
    // without a request.
    QTest::qWait(200);
    QCOMPARE(ready.size(), 0);

    thread.requestSingleFrame();
    QTRY_COMPARE(ready.size(), 1);
    QTest::qWait(200);
    QCOMPARE(ready.size(), 1);
    QCOMPARE(cv::norm(qvariant_cast<cv::Mat>(ready.at(0).at(0)), picture, cv::NORM_INF), 0.0);

    thread.setCorrectedOutput(true);
    QTRY_VERIFY(ready.size() >= 4);
    // Computes the expected picture separately: undistort with the same parameter file, then warp.
    // There is no blur in this path, unlike in calibraionImage.
    SymmetricCircleCalibrator oracle(cv::Size(8, 8), 25.0f);
    oracle.loadParameters(cameraParamsPath().toStdString());
    cv::Mat undistorted, expected;
    QVERIFY(oracle.undistort(picture, undistorted));
    cv::warpPerspective(undistorted, expected, cv::Mat(kPerspective), picture.size(), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar::all(0));
    const cv::Mat corrected = qvariant_cast<cv::Mat>(ready.last().at(0));
    QCOMPARE(cv::norm(corrected, expected, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(thread.currentFrame(), expected, cv::NORM_INF), 0.0);
    QCOMPARE(single.size(), 0);

    thread.requestStop();
    QVERIFY(thread.wait(60000));
    // Every run ends in raw mode.
    single.clear();
    // The same object is started again without touching its flags; frames on frameSingle show that
    // the calibration mode did not carry over.
    thread.start();
    QTRY_VERIFY(single.size() >= 1);
    thread.requestStop();
    QVERIFY(thread.wait(60000));
}

// Three ways to have no usable camera: an id that is not listed, a missing picture and a file that
// is not a picture. Each run ends with one false status, and the target is kept even though other
// cameras are listed; the switch to another camera happens only after one that had opened is lost.
void TestVideoThread::absentOrUnreadableCameraEndsTheRun()
{
    plugCameras({"broken|Broken|" + g_dir->filePath(QStringLiteral("missing.png")),
                 "undecodable|Undecodable|" + g_dir->filePath(QStringLiteral("cameras.txt"))});
    for (const QString &id : {QStringLiteral("nobody"), QStringLiteral("broken"), QStringLiteral("undecodable")}) {
        VideoThread thread(cameraParamsPath());
        thread.setTargetUniqueId(id);
        QSignalSpy status(&thread, &VideoThread::cameraStatusChanged);
        QSignalSpy frames(&thread, &VideoThread::frameSingle);
        thread.start();
        QVERIFY(thread.wait(60000));
        QTRY_COMPARE(status.size(), 1);
        QCOMPARE(status.at(0).at(0).toBool(), false);
        QCOMPARE(frames.size(), 0);
        QCOMPARE(thread.targetUniqueId(), id);
    }
}

void TestVideoThread::stopWhileOpeningEndsTheRunAndDestructorReturns()
{
    // A camera that takes a while to open: a folder of large noisy pictures to decode.
    const QString slow = g_dir->filePath(QStringLiteral("slowopen"));
    QDir().mkpath(slow);
    // Random pixels hardly compress, which makes these large pictures slow to decode and the
    // opening long enough for a stop to arrive during it.
    cv::Mat noise(1500, 1500, CV_8UC3);
    for (int i = 0; i < 10; ++i) {
        cv::randu(noise, 0, 256);
        cv::imwrite(QStringLiteral("%1/n%2.png").arg(slow).arg(i).toStdString(), noise);
    }
    plugCameras({"slowopen|Slow to open|" + slow + "|30", "live|Live|" + pictureFolder(QStringLiteral("live"), 2) + "|30"});
    VideoThread thread(cameraParamsPath());
    thread.setTargetUniqueId(QStringLiteral("slowopen"));
    QSignalSpy status(&thread, &VideoThread::cameraStatusChanged);
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    thread.start();
    // Raised over and over while the camera opens (a request before the run starts is cleared by it).
    QElapsedTimer clock;
    clock.start();
    while (!thread.isFinished() && clock.elapsed() < 20000) {
        thread.requestStop();
        QThread::usleep(500);
    }
    QVERIFY(thread.wait(60000));
    // Gives a frame that might still be waiting the chance to arrive; without this, the empty spy
    // below would prove nothing.
    QCoreApplication::processEvents();
    // Opened, then ended at the loop's first check: no frame was read.
    QCOMPARE(statuses(status), (QList<bool>{true, false}));
    QCOMPARE(thread.framesRead(), quint64(0));
    QCOMPARE(frames.size(), 0);

    auto *running = new VideoThread(cameraParamsPath());
    running->setTargetUniqueId(QStringLiteral("live"));
    QSignalSpy runningFrames(running, &VideoThread::frameSingle);
    running->start();
    QTRY_VERIFY(runningFrames.size() >= 1);
    delete running; // stops the loop and waits for it
}

void TestVideoThread::stopBeforeTheRunBeginsIsKept()
{
    // A stop raised between start() and the first line of the run was cleared by the run: the
    // camera stayed open and a waiting caller (or the destructor) waited for ever.
    plugCameras({"live|Live|" + pictureFolder(QStringLiteral("early"), 2) + "|30"});
    // Whether the stop lands before the run's first line depends on timing, so it is tried twenty
    // times.
    for (int i = 0; i < 20; ++i) {
        VideoThread thread(cameraParamsPath());
        thread.setTargetUniqueId(QStringLiteral("live"));
        // A low priority tends to delay the new thread where the system honours it, which makes it
        // likelier that requestStop comes first.
        thread.start(QThread::IdlePriority);
        thread.requestStop();
        QVERIFY2(thread.wait(60000), qPrintable(QString("round %1").arg(i)));
    }
    // A stop while no run is going on does not cancel the next run.
    VideoThread thread(cameraParamsPath());
    thread.setTargetUniqueId(QStringLiteral("live"));
    thread.requestStop();
    QSignalSpy frames(&thread, &VideoThread::frameSingle);
    thread.start();
    QTRY_VERIFY(frames.size() >= 1);
}

// Rebuilds the correction step by step: undistort, blur, warp, crop. A maximum difference of 0
// means equality in every pixel, so a change of order, interpolation, map type or border in
// VideoThread shows up here.
void TestVideoThread::correctionEqualsTheOpenCvSteps()
{
    writeCameraParams();
    storeCorrection(QStringLiteral("0.98,0.03,6.5;-0.02,1.01,4;1e-05,-2e-05,1"), QStringLiteral("20.5,11.5,400,300"));
    VideoThread thread(cameraParamsPath());
    cv::Mat frame(480, 640, CV_8UC3);
    cv::randu(frame, 0, 256);

    cv::Mat K(kCamera), D(kDistortion);
    // An alpha of 1 keeps all source pixels in view, at the price of black areas where the frame
    // has no data.
    const cv::Mat newK = cv::getOptimalNewCameraMatrix(K, D, frame.size(), 1.0, frame.size());
    cv::Mat map1, map2, undistorted, blurred, warped;
    cv::initUndistortRectifyMap(K, D, cv::Mat(), newK, frame.size(), CV_32FC1, map1, map2);
    cv::remap(frame, undistorted, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
    cv::GaussianBlur(undistorted, blurred, cv::Size(13, 13), 1.5);
    cv::warpPerspective(blurred, warped, cv::Mat(kPerspective), frame.size(), cv::INTER_LINEAR, cv::BORDER_CONSTANT,
                        cv::Scalar::all(0));
    const cv::Mat cut = warped(cv::Rect(20, 12, 400, 300)); // 20.5 and 11.5 round to even

    const cv::Mat full = thread.calibraionImageFull(frame);
    QCOMPARE(cv::norm(full, warped, cv::NORM_INF), 0.0);
    const cv::Mat image = thread.calibraionImage(frame);
    QCOMPARE(image.size(), cut.size());
    QCOMPARE(cv::norm(image, cut, cv::NORM_INF), 0.0);
    // Pixels whose source lies outside the frame are black.
    QCOMPARE(full.at<cv::Vec3b>(0, 0), cv::Vec3b(0, 0, 0));

    QVERIFY(thread.calibraionImage(cv::Mat()).empty());
    QVERIFY(thread.calibraionImageFull(cv::Mat()).empty());
    // A frame OpenCV cannot warp is refused with an empty image, not an exception.
    const int dims[3] = {4, 4, 4};
    // A three-dimensional matrix is not empty, so it passes a plain check for emptiness and fails
    // only inside OpenCV.
    QVERIFY(thread.calibraionImage(cv::Mat(3, dims, CV_8UC1, cv::Scalar(1))).empty());
}

void TestVideoThread::heldResultsOutliveTheNextCorrection()
{
    // The correction reuses its buffers: a full result the caller still holds stays as it was
    // through the next corrections, and a repeat gives the same picture again.
    writeCameraParams();
    storeCorrection(QStringLiteral("0.98,0.03,6.5;-0.02,1.01,4;1e-05,-2e-05,1"), QStringLiteral("20.5,11.5,400,300"));
    VideoThread thread(cameraParamsPath());
    cv::Mat frame(480, 640, CV_8UC3), other(480, 640, CV_8UC3);
    cv::randu(frame, 0, 256);
    cv::randu(other, 0, 256);
    const cv::Mat full = thread.calibraionImageFull(frame);
    // A plain assignment would share the pixels of full and change along with it; only a clone can
    // show whether they were overwritten.
    const cv::Mat kept = full.clone();
    const cv::Mat second = thread.calibraionImageFull(other);
    QVERIFY(second.data != full.data);
    // This result is dropped at once, so the correction gets a further chance to reuse a buffer
    // while full and second are still held.
    thread.calibraionImageFull(other);
    QCOMPARE(cv::norm(full, kept, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(thread.calibraionImageFull(frame), kept, cv::NORM_INF), 0.0);
    QCOMPARE(cv::norm(thread.calibraionImage(frame), kept(cv::Rect(20, 12, 400, 300)), cv::NORM_INF), 0.0);
}

void TestVideoThread::cropFollowsTheStoredRegion_data()
{
    QTest::addColumn<QString>("roi");
    QTest::addColumn<cv::Rect>("expected"); // empty: the input itself, no copy
    // Halves go to the even neighbour: 10.5 becomes 10, 11.5 becomes 12 and 99.5 becomes 100.
    QTest::newRow("x 10.5 from column 10") << "10.5,0,50,40" << cv::Rect(10, 0, 50, 40);
    QTest::newRow("x 11.5 from column 12") << "11.5,0,50,40" << cv::Rect(12, 0, 50, 40);
    QTest::newRow("width 99.5 is 100") << "0,0,99.5,40" << cv::Rect(0, 0, 100, 40);
    // The region is cut to the image: columns -10 to 90 leave 0 to 90, so the width shrinks from
    // 100 to 90. Likewise, a region from (600, 450) leaves 40 by 30 of the 640x480 image.
    QTest::newRow("partly outside") << "-10,0,100,50" << cv::Rect(0, 0, 90, 50);
    QTest::newRow("beyond the corner") << "600,450,100,100" << cv::Rect(600, 450, 40, 30);
    QTest::newRow("wholly outside") << "700,500,50,50" << cv::Rect();
    QTest::newRow("no region") << "0,0,0,0" << cv::Rect();
}

void TestVideoThread::cropFollowsTheStoredRegion()
{
    QFETCH(QString, roi);
    QFETCH(cv::Rect, expected);
    storeCorrection(QString(), roi);
    VideoThread thread(cameraParamsPath());
    cv::Mat image(480, 640, CV_8UC1);
    cv::randu(image, 0, 256);
    const cv::Mat cut = thread.cropToROI(image);
    if (expected.empty()) {
        // Without a usable region the very same pixels come back, so writing to the result would
        // change the input.
        QCOMPARE(cut.data, image.data);
        QCOMPARE(cut.size(), image.size());
    } else {
        QCOMPARE(cut.size(), expected.size());
        QCOMPARE(cv::norm(cut, image(expected), cv::NORM_INF), 0.0);
        // At one byte per pixel, this is the address of the region's first pixel inside the input.
        // A different address means that the crop is a copy.
        QVERIFY(cut.data != image.data + expected.y * image.step + expected.x);
    }
}

void TestVideoThread::missingCalibrationPassesFramesThrough()
{
    // The file exists but is empty, as it is created at start.
    QDir().mkpath(QFileInfo(cameraParamsPath()).absolutePath());
    QFile(cameraParamsPath()).open(QIODevice::WriteOnly);
    storeCorrection(QString(), QStringLiteral("0,0,0,0"));
    VideoThread thread(cameraParamsPath());
    QVERIFY(thread.rotationMatrix().empty());
    cv::Mat frame(48, 64, CV_8UC3);
    cv::randu(frame, 0, 256);
    const cv::Mat out = thread.calibraionImage(frame);
    // Random pixels would not survive a blur unchanged, so equality shows that the blur is left
    // out too when there is no calibration.
    QCOMPARE(cv::norm(out, frame, cv::NORM_INF), 0.0);
    // Even an uncorrected frame comes back as a copy, unlike the untouched input that cropToROI
    // returns.
    QVERIFY(out.data != frame.data);
    QCOMPARE(cv::norm(thread.calibraionImageFull(frame), frame, cv::NORM_INF), 0.0);
}

void TestVideoThread::reloadWaitsForARunningCorrection()
{
    writeCameraParams();
    storeCorrection(QStringLiteral("1,0,0;0,1,0;0,0,1"), QStringLiteral("0,0,100,100"));
    VideoThread thread(cameraParamsPath());
    // The size makes the correction last long enough for the reload to be requested while it is
    // running.
    cv::Mat big(5000, 5000, CV_8UC3, cv::Scalar(1, 2, 3));
    // Static because a message handler is a plain function pointer and its lambda cannot capture
    // locals. The lock is needed since both the worker and this thread log. The VideoThread is
    // built before the handler is installed, so messages from its construction are not collected.
    static QStringList lines;
    static QMutex linesLock;
    lines.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
        QMutexLocker locker(&linesLock);
        lines.append(m);
    });
    std::atomic_bool started{false};
    // The task uses thread and big by reference, so it must be finished before this function
    // returns.
    QFuture<cv::Mat> task = QtConcurrent::run([&] {
        started = true;
        return thread.calibraionImage(big);
    });
    while (!started)
        QThread::usleep(100);
    // started is set just before the call, so this short pause lets the worker get into the
    // correction itself.
    QThread::msleep(50);
    thread.ReceiveCalibraion();
    task.waitForFinished();
    qInstallMessageHandler(previous);
    QCOMPARE(task.result().size(), cv::Size(100, 100));
    QMutexLocker locker(&linesLock);
    // The order is read from the log: the crop's message comes from the correction, the "matStr:"
    // one from the reload. Rewording either message in the code makes this test fail.
    const qsizetype cropLine = lines.indexOf(QRegularExpression(QStringLiteral("ROI高度：.*")));
    const qsizetype reloadLine = lines.indexOf(QRegularExpression(QStringLiteral("matStr:.*")));
    QVERIFY(cropLine >= 0 && reloadLine >= 0);
    QVERIFY2(cropLine < reloadLine, "the reload ran inside a correction");
}

// As the class is declared in this .cpp file, its moc output is included right after the main
// function.
VARNEX_TEST_MAIN(TestVideoThread)
#include "tst_videothread.moc"
