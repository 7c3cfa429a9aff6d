// dotbench: the laser-dot detector of the visual focusing on image files.
//   dotbench [--runs N] <image>...       one line per file: name, distance in pixels, direction word;
//                                        then the time per frame in milliseconds
//   dotbench --synthetic OUT.png         writes a 2592 x 1944 frame with a red and a blue dot
#include "LaserDotFrames.h"
#include "TopCommonWindows/RedDotDetector.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// Medians of pieces of work timed in turns, after one warm-up each, so that load from other
// processes falls on all of them alike.
std::vector<double> medianMs(int runs, const std::vector<std::function<void()>> &work)
{
    std::vector<std::vector<double>> times(work.size());
    for (const auto &w : work)
        w();
    for (int i = 0; i < runs; ++i)
        for (size_t k = 0; k < work.size(); ++k) {
            QElapsedTimer timer;
            timer.start();
            work[k]();
            times[k].push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    std::vector<double> medians;
    for (auto &t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

// The OpenCV calls the detector is made of, on the same frame: conversions, four ranges, four
// morphology passes and two contour searches. The buffers live in the chain: with reuse set they
// are kept from frame to frame, otherwise each frame gets fresh ones.
struct BareChain
{
    bool reuse = true;
    cv::Mat bgr, hsv, a, b, red, blue;
    std::vector<std::vector<cv::Point>> redContours, blueContours;
    const cv::Mat k3 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(3, 3));
    const cv::Mat k5 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(5, 5));
    const cv::Mat k7 = cv::getStructuringElement(cv::MORPH_ELLIPSE, cv::Size(7, 7));

    size_t run(const QImage &image)
    {
        if (!reuse) {
            bgr = hsv = a = b = red = blue = cv::Mat();
            redContours.clear();
            blueContours.clear();
        }
        const cv::Mat bgra(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                           size_t(image.bytesPerLine()));
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        cv::cvtColor(bgr, hsv, cv::COLOR_BGR2HSV);
        cv::inRange(hsv, cv::Scalar(0, 43, 46), cv::Scalar(10, 255, 255), a);
        cv::inRange(hsv, cv::Scalar(156, 43, 46), cv::Scalar(180, 255, 255), b);
        cv::bitwise_or(a, b, red);
        cv::morphologyEx(red, red, cv::MORPH_OPEN, k5);
        cv::morphologyEx(red, red, cv::MORPH_CLOSE, k5);
        cv::inRange(hsv, cv::Scalar(100, 80, 80), cv::Scalar(124, 255, 255), a);
        cv::inRange(hsv, cv::Scalar(90, 80, 80), cv::Scalar(100, 255, 255), b);
        cv::bitwise_or(a, b, blue);
        cv::morphologyEx(blue, blue, cv::MORPH_OPEN, k3);
        cv::morphologyEx(blue, blue, cv::MORPH_CLOSE, k7);
        cv::findContours(red, redContours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        cv::findContours(blue, blueContours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
        return redContours.size() + blueContours.size();
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 10;
    if (args.size() >= 2 && args.first() == QLatin1String("--runs")) {
        runs = std::max(1, args.at(1).toInt());
        args = args.mid(2);
    }
    if (args.size() == 2 && args.first() == QLatin1String("--synthetic")) {
        const QImage frame = LaserDotFrames::frame(cv::Size(2592, 1944), {1250, 930}, 14, {1296, 972}, 14);
        if (!frame.save(args.at(1))) {
            std::fprintf(stderr, "dotbench: cannot write %s\n", qPrintable(args.at(1)));
            return 1;
        }
        return 0;
    }
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: dotbench [--runs N] <image>... | dotbench --synthetic OUT.png\n");
        return 2;
    }
    qInstallMessageHandler(silent);

    std::vector<QImage> frames;
    for (const QString &path : std::as_const(args)) {
        QImage image(path);
        if (image.isNull()) {
            std::fprintf(stderr, "dotbench: cannot read %s\n", qPrintable(path));
            return 1;
        }
        frames.push_back(image.convertToFormat(QImage::Format_RGB32));
    }

    for (size_t i = 0; i < frames.size(); ++i) {
        RedDotDetector detector;
        QImage result;
        double distance = -1;
        detector.detectRedBlueLaserDots(frames[i], result, distance);
        const QString shown = distance < 0 ? QString::number(int(distance)) : QString::number(distance, 'f', 2);
        std::printf("%s %s %s\n", qPrintable(QFileInfo(args.at(int(i))).fileName()), qPrintable(shown),
                    detector.getRedBlueRelativePosition().toUtf8().constData());
    }

    // One detector across all runs, as one focusing run keeps one.
    size_t sink = 0;
    RedDotDetector detector;
    BareChain kept;
    BareChain fresh;
    fresh.reuse = false;
    const double n = double(frames.size());
    const std::vector<double> ms = medianMs(runs, {[&] {
                                                       for (const QImage &frame : frames) {
                                                           QImage result;
                                                           double distance = -1;
                                                           sink += detector.detectRedBlueLaserDots(frame, result, distance);
                                                       }
                                                   },
                                                   [&] {
                                                       for (const QImage &frame : frames)
                                                           sink += kept.run(frame);
                                                   },
                                                   [&] {
                                                       for (const QImage &frame : frames)
                                                           sink += fresh.run(frame);
                                                   }});
    const double detectorMs = ms[0] / n, bareMs = ms[1] / n, freshMs = ms[2] / n;
    std::printf("time per frame: %.2f ms (bare OpenCV calls %.2f ms with buffers kept, ratio %.2f; "
                "%.2f ms with fresh buffers)\n",
                detectorMs, bareMs, bareMs > 0 ? detectorMs / bareMs : 0.0, freshMs);
    return sink == size_t(-1) ? 3 : 0;
}
