// capturebench: the capture thread's hot paths.
//   capturebench [--runs N] [--seconds S] [--skip-stream]
// 1. calibraionImage on 1920×1080, 2592×1944 and 5000×5000 frames next to the same OpenCV calls made
//    directly on cv::Mat (remap, 13×13 σ 1.5 blur, perspective warp, crop): goal ratio ≤ 1.2.
// 2. A synthetic 30 fps camera in raw mode for S seconds (10) with the camera panel shown and
//    connected, at 1080p and 5 MP: delivered ÷ produced (goal ≥ 0.99) and the GUI thread's longest
//    gap (goal < 50 ms).
// 3. Processing mode with the correction on: frames per second (at most about 33 by design).
// One table per part on standard output; the library's log lines are dropped.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <opencv2/calib3d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "camera/USBCameraWidget.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"

namespace {

// Drops each message it is given. The result tables are written with printf, so they don't pass
// through here and still appear.
void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// Medians of two pieces of work timed in turns, so that load from other processes falls on both.
std::pair<double, double> medianMs(int n, const std::function<void()> &first, const std::function<void()> &second)
{
    // One untimed call of each first, so that whatever is allocated or loaded on first use stays
    // out of the samples.
    first();
    second();
    std::vector<double> a, b;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        first();
        a.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        second();
        b.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    // Takes the middle sample after sorting: index 4 of 9 runs. With an even count it is the upper
    // of the two middle ones, index 2 of 4. At least one run is needed, or the vectors would be
    // empty here; main clamps the option to 1.
    return {a[a.size() / 2], b[b.size() / 2]};
}

// Builds a pinhole matrix with the principal point in the middle of the frame. For 1920×1080 that
// is f = 1536 and centre (960, 540). The stored parameters and the direct OpenCV calls both come
// from here, and they must agree for the pixel comparison to hold.
cv::Matx33d cameraFor(cv::Size size)
{
    const double f = 0.8 * size.width;
    return cv::Matx33d(f, 0, size.width / 2.0, 0, f, size.height / 2.0, 0, 0, 1);
}

// These two constants go both into the stored calibration and into the direct calls. Changing them
// here keeps the two sides in step.
const cv::Vec<double, 5> kDistortion(-0.2, 0.05, 0, 0, 0);
const cv::Matx33d kPerspective(0.99, 0.02, 5.0, -0.01, 1.01, 3.0, 1e-6, -2e-6, 1.0);

struct Setup
{
    // The application data folder; both the camera parameter file and the settings file lie under
    // it.
    QString folder;
    ConfigSettings *vision = nullptr;
    NinePointsCorrection *correction = nullptr;
};

// Camera parameters and a stored work-area correction for frames of this size.
void storeCalibration(Setup &setup, cv::Size size)
{
    const QString params = setup.folder + "/USB_camera_info/camera_params.yml";
    QDir().mkpath(setup.folder + "/USB_camera_info");
    cv::FileStorage fs(params.toStdString(), cv::FileStorage::WRITE);
    fs << "camera_matrix" << cv::Mat(cameraFor(size)) << "dist_coeffs" << cv::Mat(kDistortion);
    // Closes the file, so that its content is complete before a VideoThread is given the path.
    fs.release();
    setup.vision->Set("VisionCorrection", "rotationMatrix", NinePointsCorrection::matToQString(cv::Mat(kPerspective)));
    // The work area is written as x, y, width, height and leaves a tenth of the frame on each
    // side: "192,108,1536,864" for 1920×1080. The divisions are integer ones and have to stay the
    // same as those of roi in correctionTable, or the two crops would differ.
    setup.vision->Set("VisionCorrection", "m_roiRect",
                      QString("%1,%2,%3,%4").arg(size.width / 10).arg(size.height / 10).arg(size.width * 4 / 5).arg(size.height * 4 / 5));
    setup.vision->sync();
}

void correctionTable(Setup &setup, int runs)
{
    std::printf("%-12s %12s %12s %8s\n", "frame", "library ms", "direct ms", "ratio");
    for (const cv::Size size : {cv::Size(1920, 1080), cv::Size(2592, 1944), cv::Size(5000, 5000)}) {
        // The matrix and the work area depend on the frame size, so they are stored anew for each
        // size, before the VideoThread for that size is built.
        storeCalibration(setup, size);
        VideoThread thread(setup.folder + "/USB_camera_info/camera_params.yml");
        cv::Mat frame(size, CV_8UC3);
        // The upper bound is exclusive, so the noise covers 0 to 255. Noise also makes a shift or
        // a different blur show up in the comparison, which a flat picture would hide.
        cv::randu(frame, 0, 256);

        const cv::Mat K(cameraFor(size)), D(kDistortion);
        // With alpha 1.0 all source pixels are kept, so the undistorted frame can have black
        // borders. Matrix and maps are worked out once, outside the timed lambda.
        const cv::Mat newK = cv::getOptimalNewCameraMatrix(K, D, size, 1.0, size);
        cv::Mat map1, map2;
        cv::initUndistortRectifyMap(K, D, cv::Mat(), newK, size, CV_32FC1, map1, map2);
        const cv::Rect roi(size.width / 10, size.height / 10, size.width * 4 / 5, size.height * 4 / 5);
        cv::Mat expected, got;
        // The direct calls keep their buffers from run to run, as a capture loop would.
        cv::Mat undistorted, warped;
        // The thread is not started: calibraionImage is called directly and runs on this thread,
        // so the time is that of the correction without any camera or queue.
        const auto [library, direct] = medianMs(runs, [&] { got = thread.calibraionImage(frame); }, [&] {
            cv::remap(frame, undistorted, map1, map2, cv::INTER_LINEAR, cv::BORDER_CONSTANT, cv::Scalar::all(0));
            cv::GaussianBlur(undistorted, undistorted, cv::Size(13, 13), 1.5);
            cv::warpPerspective(undistorted, warped, cv::Mat(kPerspective), size, cv::INTER_LINEAR,
                                cv::BORDER_CONSTANT, cv::Scalar::all(0));
            // The clone gives the crop its own pixels instead of a view into warped, and its cost
            // counts as part of the direct time.
            expected = warped(roi).clone();
        });
        // The sizes are compared first because cv::norm throws on images of different size. A
        // maximum norm of 0 means that the two images agree in every pixel and channel.
        const bool same = got.size() == expected.size() && cv::norm(got, expected, cv::NORM_INF) == 0;
        std::printf("%4dx%-7d %12.2f %12.2f %8.3f%s\n", size.width, size.height, library, direct, library / direct,
                    same ? "" : "  (results differ)");
    }
}

struct StreamResult
{
    // Taken from the thread's own count of frames read, while delivered counts the panel's
    // signals; their quotient is the share that got through.
    quint64 produced = 0;
    int delivered = 0;
    double longestGapMs = 0;
};

StreamResult stream(const QString &source, const QString &params, double seconds)
{
    // Set before the VideoThread exists. The first field is the id that setTargetUniqueId asks for
    // below, and the last is the frame rate.
    qputenv("VARNEX_TEST_CAMERAS", "bench|Bench camera|" + source.toUtf8() + "|30");
    auto *thread = new VideoThread(params);
    thread->setTargetUniqueId("bench");
    thread->setExposureTime(-3);
    // The panel is given just the parameter path, not the thread, so the thread is registered by
    // name before the panel is built.
    ServiceManage::Register(thread, "VideoThread");
    StreamResult result;
    {
        // The panel lives in a block of its own, so it is destroyed before the thread is deleted
        // below.
        USBCameraWidget panel(params);
        QObject::connect(&panel, &USBCameraWidget::sendImgSignal, [&result](const cv::Mat &) { ++result.delivered; });
        panel.show();
        QElapsedTimer clock, gap;
        QTimer tick;
        tick.setInterval(5);
        // Each tick measures the time since the one before. An idle event loop gives about 5 ms; a
        // handler that blocks for 40 ms delays the next tick and shows up as a gap of at least
        // that length.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            result.longestGapMs = std::max(result.longestGapMs, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        panel.OpenCamera();
        // The gaps are measured from the first frame on: opening the camera is not streaming.
        while (thread->framesRead() == 0 && thread->isRunning())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The loop above also ends when the thread is no longer running, so a camera that fails to
        // open does not hang the benchmark.
        tick.start();
        gap.start();
        clock.start();
        while (clock.elapsed() < seconds * 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // The timer stops before the wait below, which blocks this thread and would otherwise
        // count as a gap.
        tick.stop();
        thread->requestStop();
        thread->wait();
        // Delivers what the thread had queued before it ended, so that the last frames are not
        // counted as lost. The produced count is read after that, when it can no longer change.
        QCoreApplication::processEvents();
        result.produced = thread->framesRead();
    }
    // The name is taken out before the object behind it is deleted.
    ServiceManage::Delete("VideoThread");
    delete thread;
    return result;
}

double processingRate(const QString &source, const QString &params, double seconds)
{
    // The source offers 60 frames per second, more than processing mode is meant to reach, so the
    // result is not limited by the camera.
    qputenv("VARNEX_TEST_CAMERAS", "bench|Bench camera|" + source.toUtf8() + "|60");
    VideoThread thread(params);
    thread.setTargetUniqueId("bench");
    thread.setCalibrationMode(true);
    thread.setCorrectedOutput(true);
    int frames = 0;
    QObject::connect(&thread, &VideoThread::frameReady, [&frames](const cv::Mat &) { ++frames; });
    thread.start();
    while (thread.framesRead() == 0 && thread.isRunning())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    frames = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Divides by the time that really passed, since the last round of the loop may run past the
    // requested seconds.
    const double rate = frames / (clock.elapsed() / 1000.0);
    thread.requestStop();
    thread.wait();
    return rate;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir scratch;
    // Both variables must be set before the first path is asked for. Settings and data then land
    // in the temporary folder, which is removed at the end, and not in the user's own.
    qputenv("XDG_DATA_HOME", scratch.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The application name is part of AppLocalDataLocation, so it has to be set before
    // setup.folder is read.
    QCoreApplication::setApplicationName("capturebench");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"runs", "Timed runs per correction case.", "N", "9"});
    parser.addOption({"seconds", "Length of each streaming run.", "S", "10"});
    parser.addOption({"skip-stream", "Only the correction table."});
    parser.process(app);
    // Installed after the options are parsed, so it does not affect the messages of the parser.
    qInstallMessageHandler(silent);

    Setup setup;
    setup.folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QDir().mkpath(setup.folder + "/MarkConfig");
    setup.vision = new ConfigSettings(setup.folder + "/MarkConfig/VisionSeting.ini");
    ServiceManage::Register(setup.vision, "ConfigSettings");
    setup.correction = new NinePointsCorrection;
    ServiceManage::Register(setup.correction, "NinePointsCorrection");

    // Text that is no number converts to 0 and is raised to 1, which keeps the median's index
    // valid.
    correctionTable(setup, std::max(1, parser.value("runs").toInt()));
    if (parser.isSet("skip-stream"))
        return 0;

    const double seconds = std::max(1.0, parser.value("seconds").toDouble());
    const QString params = setup.folder + "/USB_camera_info/camera_params.yml";
    std::printf("\n%-12s %10s %10s %10s %14s\n", "raw stream", "produced", "delivered", "ratio", "longest gap ms");
    for (const cv::Size size : {cv::Size(1920, 1080), cv::Size(2592, 1944)}) {
        cv::Mat picture(size, CV_8UC3);
        cv::randu(picture, 0, 64);
        const QString source = scratch.filePath(QString("frame_%1.png").arg(size.width));
        // The noise picture is the synthetic camera's source. PNG keeps it unchanged, and the
        // width in the name gives each size a file of its own.
        cv::imwrite(source.toStdString(), picture);
        const StreamResult r = stream(source, params, seconds);
        // Without a single frame read the ratio is printed as 0, which avoids a division by zero.
        std::printf("%4dx%-7d %10llu %10d %10.3f %14.1f\n", size.width, size.height,
                    static_cast<unsigned long long>(r.produced), r.delivered,
                    r.produced ? double(r.delivered) / r.produced : 0.0, r.longestGapMs);
    }
    cv::Mat picture(1080, 1920, CV_8UC3);
    cv::randu(picture, 0, 256);
    const QString source = scratch.filePath("processing.png");
    cv::imwrite(source.toStdString(), picture);
    // The correction table ended with the calibration for 5000×5000. It is replaced by the one for
    // this frame before processingRate builds its thread on the same file.
    storeCalibration(setup, picture.size());
    std::printf("\nprocessing mode with correction, 1920x1080: %.1f frames/s\n",
                processingRate(source, params, std::min(seconds, 5.0)));
    return 0;
}
