// charucobench: the wizard's board detection next to the bare CLAHE + detectMarkers +
// interpolateCornersCharuco chain on the same 5 MP frame, the live view's scaling of one frame, and
// the GUI thread's longest gap (5 ms timer) while the wizard's calibration step takes twelve 5 MP
// shots and calibrates, and while its work-area step runs on a 5 MP board.
//   charucobench [--runs N]   (default 9)
#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <opencv2/aruco/charuco.hpp>
#include <opencv2/imgproc.hpp>

#include "CharucoViewRenderer.h"
#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "calibration/CalibrationImageCapturer.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "widgets/VisionPrompt.h"
#include "camerawizard/CameraMirrorCorrection.h"
#include "camerawizard/CharucoCornerDetector.h"

namespace {

// Calls the work once untimed, then n times timed, and returns the middle sample (the upper one of
// two for an even n). It needs n of at least 1.
double medianMs(int n, const std::function<void()> &work)
{
    work();
    std::vector<double> times;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Medians of two jobs timed in turns, so that load from other processes falls on both alike.
std::pair<double, double> pairedMedianMs(int n, const std::function<void()> &a, const std::function<void()> &b)
{
    // The untimed first round keeps one-time set-up, such as the building of tables or the first
    // allocation, out of both series.
    a();
    b();
    std::vector<double> ta, tb;
    for (int i = 0; i < n; ++i) {
        QElapsedTimer timer;
        timer.start();
        a();
        ta.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        b();
        tb.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ta.begin(), ta.end());
    std::sort(tb.begin(), tb.end());
    return {ta[ta.size() / 2], tb[tb.size() / 2]};
}

// Keeps the log lines of the library away from the results, which are printed with printf.
void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// The board at `squarePixels` per square, turned by 4°, on a grey sheet of `size`.
cv::Mat boardFrame(cv::Size size, double squarePixels)
{
    cv::Mat drawn;
    // Draws the board without a margin at 600×900. The scale below counts a drawn square as 100
    // pixels, so 170 pixels per square gives a factor of 1.7 and a board of 1020×1530, which fits
    // the 5 MP frame.
    charucoview::board()->draw(cv::Size(600, 900), drawn, 0, 1);
    cv::Mat M = cv::getRotationMatrix2D(cv::Point2f(300, 450), 4.0, squarePixels / 100.0);
    // The rotation keeps the board's centre (300, 450) in place, and these two lines then move it
    // to the middle of the frame. For 2592×1944 the shift is 996 to the right and 522 down.
    M.at<double>(0, 2) += size.width / 2.0 - 300;
    M.at<double>(1, 2) += size.height / 2.0 - 450;
    cv::Mat grey, bgr;
    cv::warpAffine(drawn, grey, M, size, cv::INTER_AREA, cv::BORDER_CONSTANT, cv::Scalar(225));
    // The detectors are given a three-channel picture, so the conversion back to grey is part of
    // the measured work, as bareChain shows.
    cv::cvtColor(grey, bgr, cv::COLOR_GRAY2BGR);
    return bgr;
}

// The chain the detector is made of, with the marker parameters as OpenCV 4.6 takes them.
size_t bareChain(const cv::Mat &frame)
{
    const cv::Ptr<cv::aruco::CharucoBoard> board = charucoview::board();
    cv::Mat grey, clahe;
    cv::cvtColor(frame, grey, cv::COLOR_BGR2GRAY);
    // The CLAHE object and the detector parameters are made anew in each call, so their creation
    // counts in the reference time.
    cv::createCLAHE(2.0, cv::Size(8, 8))->apply(grey, clahe);
    cv::Ptr<cv::aruco::DetectorParameters> p = cv::aruco::DetectorParameters::create();
    p->adaptiveThreshWinSizeStep = 4;
    p->polygonalApproxAccuracyRate = 0.05;
    p->minMarkerDistanceRate = 0.02;
    p->cornerRefinementMethod = cv::aruco::CORNER_REFINE_SUBPIX;
    p->cornerRefinementWinSize = 9;
    p->cornerRefinementMaxIterations = 50;
    std::vector<std::vector<cv::Point2f>> markers;
    std::vector<int> ids, cornerIds;
    std::vector<cv::Point2f> corners;
    cv::aruco::detectMarkers(clahe, board->dictionary, markers, ids, p);
    // Without a marker there is nothing to interpolate from, and the function returns 0. The
    // closing argument 2 keeps a chessboard corner only if both markers next to it were found.
    if (!ids.empty())
        cv::aruco::interpolateCornersCharuco(markers, ids, clahe, board, corners, cornerIds, cv::noArray(),
                                             cv::noArray(), 2);
    return cornerIds.size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(silent);
    int runs = 9;
    const QStringList args = app.arguments();
    // Index 0 is the program name and -1 means not found, hence the test for greater than 0. If
    // the number after the option is missing, the default of 9 stays; if it is no number it
    // becomes 0 and is raised to 1.
    const qsizetype at = args.indexOf("--runs");
    if (at > 0 && at + 1 < args.size())
        runs = std::max(1, args.at(at + 1).toInt());

    std::printf("%-28s %10s %10s %7s %8s\n", "board detection", "detector", "bare", "ratio", "corners");
    for (const auto &[name, size, square] : {std::tuple {"5 MP, 170 px per square", cv::Size(2592, 1944), 170.0},
                                             std::tuple {"5 MP, 90 px per square", cv::Size(2592, 1944), 90.0}}) {
        // The frame is drawn once per case, outside the timed work, and both sides get the same
        // one.
        const cv::Mat frame = boardFrame(size, square);
        // Both results outlive the lambdas, so the table can show the corner counts of the last
        // run, the detector's first and the bare chain's second. A good time with fewer corners is
        // thus visible as such.
        CharucoDetection detection;
        size_t bare = 0;
        const auto [detector, reference] = pairedMedianMs(
            runs, [&] { CharucoCornerDetector::detectCorners(frame, detection); }, [&] { bare = bareChain(frame); });
        std::printf("%-28s %8.1fms %8.1fms %7.2f %4zu/%-3zu\n", name, detector, reference, detector / reference,
                    detection.charucoIds.size(), bare);
    }

    // The live view: one 1080p frame scaled into the 500 × 400 view; goal a sixth of the 33 ms period.
    CameraMirrorCorrection wizard {QString()};
    // The window is shown and its events are handled first, so that layout and first painting do
    // not fall into the timed calls.
    wizard.show();
    QApplication::processEvents();
    const cv::Mat frame = boardFrame(cv::Size(1920, 1080), 100);
    // Takes at least 20 samples even for a small run count, as a single call is short. The goal of
    // a sixth of 33 ms means 5.5 ms per frame.
    const double live = medianMs(std::max(runs, 20), [&] { wizard.dealFrame(frame); });
    std::printf("\n%-28s %8.2fms  share of the 33 ms frame period %.3f (goal <= 0.167)\n", "live view 1080p", live,
                live / 33.0);

    // The GUI thread while detection and calibration run: the longest gap between 5 ms ticks.
    QTemporaryDir dir;
    ConfigSettings settings(dir.path() + "/VisionSeting.ini");
    // Registers the address of an object on the stack, so the name has to be taken out again
    // before main returns.
    ServiceManage::Register(&settings, "ConfigSettings");
    NinePointsCorrection engine;
    ServiceManage::Register(&engine, "NinePointsCorrection");
    // Prompts go to a handler that does nothing, since nobody is there to answer them.
    VisionPrompt::setHandler([](const QString &) {});
    charucoview::Camera camera;
    camera.size = cv::Size(2592, 1944);
    // The principal point (1296, 972) is the middle of the 2592×1944 frame; it has to be changed
    // together with camera.size.
    camera.K = cv::Matx33d(2228, 0, 1296, 0, 2228, 972, 0, 0, 1);
    const std::vector<cv::Mat> views = charucoview::views(camera);
    double longest = 0;
    QElapsedTimer gap;
    QTimer tick;
    // This one connection serves both measurements below. Each of them restarts gap and the timer,
    // and the second one also sets longest back to 0.
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, gap.nsecsElapsed() / 1e6);
        gap.restart();
    });
    // Handles events until the condition holds or the time in milliseconds is up. The condition is
    // tested once more at the end, so the return value tells success from a timeout.
    const auto until = [](const std::function<bool()> &done, int ms) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        return done();
    };
    CameraMirrorCorrection calibrating(dir.path() + "/camera_params.yml");
    calibrating.show();
    QApplication::processEvents();
    calibrating.on_correctCameraBtn_clicked();
    QElapsedTimer total;
    total.start();
    tick.start(5);
    gap.start();
    int shots = 0;
    for (const cv::Mat &view : views) {
        // The count is read before the frame is handed over, so a shot that is taken at once is
        // noticed too.
        const int before = calibrating.capturer().getCurrentCapCount();
        calibrating.updateFrame(view);
        // One frame at a time: the next view follows when the shot count has risen, or after 20
        // seconds without success. The end of the calibration counts as well, because the last
        // shot may finish the step before the count is looked at.
        if (until([&] { return calibrating.capturer().getCurrentCapCount() > before || !calibrating.isCalibrating(); }, 20000))
            ++shots;
        // Once the step has ended by itself, no more views are offered.
        if (!calibrating.isCalibrating())
            break;
    }
    // After the last shot the calculation may still be running, so it gets up to two minutes, with
    // the gap timer still ticking.
    const bool calibrated = until([&] { return !calibrating.isCalibrating(); }, 120000);
    tick.stop();
    std::printf("%-28s %8.0fms  %d shots, %s; longest GUI gap %.1f ms (goal <= 50 ms: %s)\n", "calibration, 5 MP shots",
                double(total.elapsed()), shots, calibrated ? "calibrated" : "not finished", longest,
                longest <= 50 ? "met" : "MISSED");
    calibrating.close();

    CameraMirrorCorrection workArea{QString()};
    const cv::Mat board = boardFrame(cv::Size(2592, 1944), 170);
    // Here the wizard fetches the frame itself instead of being fed through updateFrame. Returning
    // a Mat copies just its header, so handing out the 5 MP board costs next to nothing.
    workArea.setFrameProvider([&board] { return board; });
    workArea.show();
    QApplication::processEvents();
    // Forgets the longest gap of the calibration; otherwise it would be reported for this step
    // too.
    longest = 0;
    total.restart();
    tick.start(5);
    gap.start();
    bool finished = false;
    // Connected before the click is made, so that the finish cannot be missed however soon it
    // comes.
    QObject::connect(&workArea, &CameraMirrorCorrection::backgroundWorkFinished, [&] { finished = true; });
    // The click is posted to the event loop and runs inside the wait below, with the ticks already
    // going. Time the handler itself spends on this thread is therefore part of the measured gap.
    QTimer::singleShot(0, &workArea, [&] { workArea.on_PerspectiveTransformationBtn_clicked(); });
    until([&] { return finished; }, 30000);
    // One more round of events lets a tick that is already due record its gap before the timer is
    // stopped.
    QCoreApplication::processEvents();
    tick.stop();
    std::printf("%-28s %8s    longest GUI gap %.1f ms (goal <= 50 ms: %s)\n", "work-area step, 5 MP", "", longest,
                longest <= 50 ? "met" : "MISSED");
    // Takes out the names while the two stack objects behind them still exist.
    for (const char *name : {"NinePointsCorrection", "ConfigSettings"})
        ServiceManage::Delete(name);
    return 0;
}
