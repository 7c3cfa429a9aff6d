// visionwindowbench: the vision window's one-shot matching and its waits.
//   visionwindowbench [--runs N]
// 1. BulkPadding end to end (call to the drawn result, waiting idle in an event loop) at 1920×1080
//    and 2592×1944 next to the correction and the match done directly on the same frame: goal ratio
//    ≤ 1.3, the median of each round's own ratio after one warm-up round. On a loaded machine use
//    --runs 11 or more.
// 2. The GUI thread's longest gap (a 2 ms timer probe) during BulkPadding, edge training, the test
//    run and saving a template file: goal < 50 ms.
// 3. A pointer move over the region view showing a 5000×5000 picture: goal < 16 ms.
// One table per part on standard output; the library's log lines are dropped.
#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "MatchSceneFixture.h"
#include "ServiceManage.h"
#include "calibration/CalibrationGlobals.h"
#include "capture/VideoThread.h"
#include "Pattern_Matching/PatternMatcher.h"
#include "window/MainWindow.h"
#include "window/MainWindowForm.h"
#include "widgets/VisionPrompt.h"

namespace {

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Longest gap between ticks of a 2 ms timer while work runs (the work may spin local event loops).
double longestGapMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, worst = 0;
    QTimer probe;
    probe.setInterval(2);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    probe.start();
    last = clock.nsecsElapsed();
    work();
    QCoreApplication::processEvents();
    worst = std::max(worst, clock.nsecsElapsed() - last);
    return worst / 1e6;
}

void waitFor(const std::function<bool()> &done)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("HOME", profile.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silent);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runs("runs", "Timed runs per case (default 5).", "N", "5");
    parser.addOption(runs);
    parser.process(app);
    const int n = std::max(1, parser.value(runs).toInt());

    VisionPrompt::setHandler([](const QString &) {});
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    const QString frameFile = profile.path() + "/frame.png";
    qputenv("VARNEX_TEST_CAMERAS", QByteArray("bench|Bench|") + frameFile.toUtf8() + "|30");

    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(120, 90));
    std::printf("| frame | correction + match (ms) | the same on a pool thread (ms) | BulkPadding (ms) | ratio (median of rounds) | goal |\n"
                "|---|---|---|---|---|---|\n");
    std::vector<std::pair<QString, double>> gaps;
    for (const cv::Size size : {cv::Size(1920, 1080), cv::Size(2592, 1944)}) {
        const std::vector<matchscene::Placement> parts = {{{400.0, 300.0}, 0.0},
                                                          {{size.width * 0.6, size.height * 0.5}, 40.0},
                                                          {{size.width * 0.3, size.height * 0.75}, -75.0}};
        cv::Mat grey = matchscene::scene(size, templ, parts, 2.0), frame;
        cv::cvtColor(grey, frame, cv::COLOR_GRAY2BGR);
        cv::imwrite(frameFile.toStdString(), frame);

        MainWindow window;
        window.updateCameraExposure(0);
        RedMesure_Scale = 25.0;
        auto *thread = static_cast<VideoThread *>(ServiceManage::Get("VideoThread"));
        thread->setTargetUniqueId("bench");
        window.OpenCamera();
        waitFor([&] { return !window.currentImage().empty(); });
        window.setSourceImage(frame);
        window.regionView()->addROI({0, QRectF(400 - 60, 300 - 45, 120, 90)});
        QMetaObject::invokeMethod(&window, "on_trainModel_clicked");

        // Round 0 warms caches, the pool and the view and is not counted.
        std::vector<double> direct, bulk, pooled, ratios;
        for (int i = 0; i <= n; ++i) {
            QElapsedTimer t;
            t.start();
            const cv::Mat corrected = thread->calibraionImage(frame.clone());
            cv::Mat plane;
            cv::cvtColor(corrected, plane, cv::COLOR_BGR2GRAY);
            std::vector<template_matching::MatchResult> hits;
            window.patternMatcher()->match(plane, hits);
            direct.push_back(t.nsecsElapsed() / 1e6);
            t.restart();
            QtConcurrent::run([&] {
                const cv::Mat c2 = thread->calibraionImage(frame.clone());
                cv::Mat p2;
                cv::cvtColor(c2, p2, cv::COLOR_BGR2GRAY);
                std::vector<template_matching::MatchResult> h2;
                window.patternMatcher()->match(p2, h2);
            }).waitForFinished();
            pooled.push_back(t.nsecsElapsed() / 1e6);

            // Waits as the application does, idle in its event loop: a spinning wait would take a
            // core from the match's own workers and measure the bench, not the window.
            QEventLoop loop;
            auto c = QObject::connect(&window, &MainWindow::SendResultImg, &loop, &QEventLoop::quit);
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            t.restart();
            const double gap = longestGapMs([&] {
                window.BulkPadding();
                loop.exec();
            });
            bulk.push_back(t.nsecsElapsed() / 1e6);
            QObject::disconnect(c);
            if (i == 1)
                gaps.push_back({QString("BulkPadding %1x%2").arg(size.width).arg(size.height), gap});
            if (i == 0) {
                direct.clear();
                pooled.clear();
                bulk.clear();
            } else {
                ratios.push_back(bulk.back() / direct.back());
            }
        }
        // The ratio is the median of each round's own ratio: a round's two timings share the
        // machine's load of the moment, which the medians of the columns do not.
        std::printf("| %dx%d | %.1f | %.1f | %.1f | %.2f | ≤ 1.3 |\n", size.width, size.height, median(direct),
                    median(pooled), median(bulk), median(ratios));

        if (size.width == 1920) {
            window.form()->comboBox_matchingMethod->setCurrentIndex(1);
            gaps.push_back({"edge training", longestGapMs([&] {
                                QMetaObject::invokeMethod(&window, "on_trainModel_clicked");
                            })});
            gaps.push_back({"test run (执行)", longestGapMs([&] {
                                QMetaObject::invokeMethod(&window, "on_Execute_clicked");
                            })});
            window.form()->comboBox_matchingMethod->setCurrentIndex(0);
            QMetaObject::invokeMethod(&window, "on_trainModel_clicked");
            gaps.push_back({"template file save", longestGapMs([&] {
                                window.saveTemplateFile(profile.path() + "/bench.lmt");
                            })});
        }
        window.CloseCamera();
        waitFor([&] { return !thread->isRunning(); });
        for (const char *name : {"ConfigSettings", "ConfigSettings", "NinePointsCorrection", "VideoThread",
                                 "template_matching", "VisualCorrection"})
            ServiceManage::Delete(name);
    }

    std::printf("\n| GUI wait | longest gap (ms) | goal |\n|---|---|---|\n");
    for (const auto &[name, gap] : gaps)
        std::printf("| %s | %.1f | < 50 |\n", qPrintable(name), gap);

    ROIGraphicsView view;
    view.resize(1000, 800);
    view.setImage(cv::Mat(5000, 5000, CV_8UC3, cv::Scalar(90, 100, 110)));
    view.addROI({2, QRectF(1000, 1000, 800, 500)});
    view.show();
    std::vector<double> moves;
    for (int i = 0; i < 200; ++i) {
        const QPointF p(100 + i * 3, 100 + i * 2);
        QMouseEvent e(QEvent::MouseMove, p, view.viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QElapsedTimer t;
        t.start();
        QApplication::sendEvent(view.viewport(), &e);
        moves.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("\n| region view 5000x5000 | median move (ms) | worst move (ms) | goal |\n|---|---|---|---|\n");
    std::printf("| pointer move | %.3f | %.3f | < 16 |\n", median(moves), *std::max_element(moves.begin(), moves.end()));
    return 0;
}
