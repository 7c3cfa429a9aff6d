// viewerbench [megapixels]
// Pans and zooms the point-picking viewer over a still (25 MP unless given) and times each repaint,
// next to a reference widget that draws the whole still with smooth scaling at the same scale and
// offset on every paint. Prints per-paint times (median and worst) and the ratio reference/viewer.
// Then the correction window's still grab of a 5000 x 5000 frame (the refresh button) with the GUI
// thread's longest gap between 5 ms timer ticks, beside the same conversion and viewer set-up done
// on the GUI thread.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "ConfigSettings.h"
#include "ServiceManage.h"
#include "capture/VideoThread.h"
#include "gridcorrection/NinePointsCorrection.h"
#include "viscorrection/ImageViewer.h"
#include "viscorrection/MirrorParamWidget.h"
#include "viscorrection/VisualCorrection.h"
#include "widgets/VisionPrompt.h"

namespace {

// Paints a synthetic still in an ImageViewer and in two FullDraw widgets at the same scale and
// offset, driving the viewer with made-up mouse and wheel events, and reduces the repaint times
// with stats. The second part registers services, builds a VisualCorrection window, sends it a
// large frame through VideoThread's signal and triggers the refresh slot while a timer records how
// long the event loop was held. The same conversion is then run directly for comparison. Services
// are registered before the window is built and removed by name at the end. Qt's messages go to an
// empty handler, leaving only the printed results.
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

// Draws the whole still at the viewer's scale and offset on every paint: smoothly scaled with
// QImage::scaled (the reference of the goal), or through the painter's bilinear transform.
class FullDraw : public QWidget
{
public:
    QImage image;
    double scale = 1.0;
    QPointF offset;
    bool scaledCopy = true;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.fillRect(rect(), Qt::white);
        // Rounded to whole pixels: a 5773 x 4329 still at scale 0.125 becomes 722 x 541.
        const QSize size(int(std::round(image.width() * scale)), int(std::round(image.height() * scale)));
        // This branch builds the complete scaled image on every paint, even the parts that fall
        // outside the widget.
        if (scaledCopy)
            painter.drawImage(offset, image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        else
            painter.drawImage(QRectF(offset, QSizeF(size)), image);
    }
};

struct Stats
{
    double median = 0;
    double worst = 0;
};

// Sorts its own copy; the last value is then the worst. For an even count the median is the upper
// middle value: 24 zoom steps give index 12. The vector must not be empty.
Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v.back()};
}

QImage still(double megapixels)
{
    // Gives a 4:3 picture of about the requested pixel count. For 25 the width is 5773 and the
    // height 4329, both cut to whole numbers, which makes 24.99 MP.
    const int w = int(std::sqrt(megapixels * 1e6 * 4 / 3)), h = w * 3 / 4;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(200, 200, 195));
    painter.setBrush(QColor(40, 40, 40));
    for (int y = 100; y < h; y += 400)
        for (int x = 100; x < w; x += 400)
            painter.drawEllipse(QPoint(x, y), 40, 40);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt chooses its platform while QApplication is constructed, so the default has to be in place
    // before that. A value from the user's environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const double megapixels = argc > 1 ? std::atof(argv[1]) : 25.0;
    const QImage image = still(megapixels);

    ImageViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    QElapsedTimer load;
    load.start();
    viewer.setImage(image);
    const double setImageMs = load.nsecsElapsed() / 1e6;
    FullDraw reference, bilinear;
    bilinear.scaledCopy = false;
    for (FullDraw *w : {&reference, &bilinear}) {
        w->image = image;
        w->resize(800, 600);
        w->show();
    }
    // Lets the pending show and resize events run now, so that they do not fall into the first
    // timed paints.
    QCoreApplication::processEvents();

    std::vector<double> panV, zoomV, panR, zoomR, bil;
    // Paints the viewer first, then copies its current scale and offset to the other two widgets,
    // so all three show the same view. repaint() draws at once, unlike update(), so the clock
    // covers the paint itself. The bilinear times go into one list for pan and zoom steps alike.
    auto paintBoth = [&](std::vector<double> &v, std::vector<double> &r) {
        QElapsedTimer t;
        t.start();
        viewer.repaint();
        v.push_back(t.nsecsElapsed() / 1e6);
        reference.scale = viewer.scale();
        reference.offset = viewer.offset();
        t.restart();
        reference.repaint();
        r.push_back(t.nsecsElapsed() / 1e6);
        bilinear.scale = viewer.scale();
        bilinear.offset = viewer.offset();
        t.restart();
        bilinear.repaint();
        bil.push_back(t.nsecsElapsed() / 1e6);
    };
    // A delta of 120 is one notch of an ordinary wheel. The position is the centre of the 800 x
    // 600 viewer.
    auto wheel = [&](int delta) {
        const QPointF at(400, 300);
        QWheelEvent e(at, viewer.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(&viewer, &e);
    };
    // The move names no button of its own but reports the left one as held, and the release
    // reports it as no longer held, as real input does. sendEvent delivers at once, so the
    // handlers have run before the next paint.
    auto drag = [&](QPoint from, QPoint to) {
        QMouseEvent press(QEvent::MouseButtonPress, from, viewer.mapToGlobal(QPointF(from)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, to, viewer.mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, to, viewer.mapToGlobal(QPointF(to)), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&viewer, &press);
        QApplication::sendEvent(&viewer, &move);
        QApplication::sendEvent(&viewer, &release);
    };
    paintBoth(panV, panR); // first paint builds the cache
    // Drops the first paint from the lists, so its one-time cost cannot show up as the worst
    // value.
    panV.clear();
    panR.clear();
    bil.clear();
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 20; ++i) {
            // Swings 15 pixels left or right and -10, 0 or 10 vertically: i = 5 drags to (415,
            // 310).
            drag(QPoint(400, 300), QPoint(400 + (i % 2 ? 15 : -15), 300 + (i % 3 - 1) * 10));
            paintBoth(panV, panR);
        }
        // The second block of pans runs after these four notches, so panning is timed at another
        // zoom level too. Four notches the other way end the round.
        for (int i = 0; i < 4; ++i) {
            wheel(120);
            paintBoth(zoomV, zoomR);
        }
        // These drags all go the same way, 200 pixels left and 100 down in total, so the view
        // keeps moving over the still instead of swinging around one place.
        for (int i = 0; i < 20; ++i) {
            drag(QPoint(400, 300), QPoint(390, 305));
            paintBoth(panV, panR);
        }
        for (int i = 0; i < 4; ++i) {
            wheel(-120);
            paintBoth(zoomV, zoomR);
        }
    }
    const Stats pv = stats(panV), zv = stats(zoomV), pr = stats(panR), zr = stats(zoomR);
    std::printf("still %dx%d (%.1f MP), setImage %.1f ms\n", image.width(), image.height(),
                image.width() * double(image.height()) / 1e6, setImageMs);
    std::printf("%-6s %12s %12s %14s %14s %8s\n", "step", "viewer med", "viewer worst", "full draw med",
                "full draw worst", "ratio");
    // The ratio is full draw over viewer, so larger is better: 60 ms against 2 ms prints 30.0.
    std::printf("%-6s %10.2f ms %10.2f ms %12.2f ms %12.2f ms %8.1f\n", "pan", pv.median, pv.worst, pr.median,
                pr.worst, pr.median / pv.median);
    std::printf("%-6s %10.2f ms %10.2f ms %12.2f ms %12.2f ms %8.1f\n", "zoom", zv.median, zv.worst, zr.median,
                zr.worst, zr.median / zv.median);
    const Stats b = stats(bil);
    std::printf("painter's bilinear transform of the whole still, every step: %.2f ms median, %.2f ms worst\n",
                b.median, b.worst);

    // The still grab of the correction window, as the refresh button runs it.
    QTemporaryDir dir;
    ConfigSettings settings(dir.path() + "/VisionSeting.ini");
    ServiceManage::Register(&settings, "ConfigSettings");
    MirrorParamWidget mirror;
    ServiceManage::Register(&mirror, "MirrorParamWidget");
    NinePointsCorrection engine;
    ServiceManage::Register(&engine, "NinePointsCorrection");
    VideoThread thread(dir.path() + "/camera_params.yml");
    ServiceManage::Register(&thread, "VideoThread");
    VisionPrompt::setHandler([](const QString &) {});
    qunsetenv("VARNEX_TEST_CAMERAS");
    // Three 8-bit channels make 75,000,000 bytes, and each clone() below copies all of them.
    cv::Mat frame(5000, 5000, CV_8UC3, cv::Scalar(200, 200, 195));
    for (int y = 100; y < frame.rows; y += 400)
        for (int x = 100; x < frame.cols; x += 400)
            cv::circle(frame, cv::Point(x, y), 40, cv::Scalar(40, 40, 40), cv::FILLED);
    VisualCorrection window;
    window.resize(1280, 800);
    window.show();
    QCoreApplication::processEvents();
    std::vector<double> gaps, grabs;
    for (int round = 0; round < 3; ++round) {
        // Copying a cv::Mat shares its pixels, so the clone gives the receiver a buffer of its own
        // and leaves frame unchanged for later rounds.
        emit thread.frameSingle(frame.clone());
        // Emptied first, so a non-null image in the wait below can only have arrived in this
        // round. Otherwise the picture of the previous round would end the wait at once.
        window.imageViewer()->setImage(QImage());
        double longest = 0;
        QElapsedTimer gap, total;
        QTimer tick;
        // Gaps stay near 5 ms while events are handled promptly; a longer one shows that the GUI
        // thread did not get back to its event loop in that time.
        QObject::connect(&tick, &QTimer::timeout, [&] {
            longest = std::max(longest, gap.nsecsElapsed() / 1e6);
            gap.restart();
        });
        tick.start(5);
        gap.start();
        total.start();
        window.on_RefreshImgBtn_clicked();
        // Processing events here also lets the tick timer fire. The 20 s limit ends a round in
        // which no image arrives.
        while (window.imageViewer()->image().isNull() && total.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        window.imageViewer()->repaint();
        // Takes off the fixed delay named in the printed line, leaving the time after it: a total
        // of 1,050 ms is stored as 250.
        grabs.push_back(total.nsecsElapsed() / 1e6 - 800);
        tick.stop();
        gaps.push_back(longest);
    }
    // The same work on the GUI thread, for comparison: conversion and the viewer's copies.
    std::vector<double> blocking;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        // Correction, conversion and repaint run in one go without returning to the event loop, so
        // the whole time would be a freeze for the user.
        const cv::Mat corrected = thread.calibraionImageFull(frame.clone());
        window.imageViewer()->setImage(NinePointsCorrection::cvMatToQImage(corrected));
        window.imageViewer()->repaint();
        blocking.push_back(t.nsecsElapsed() / 1e6);
    }
    const Stats g = stats(gaps), gr = stats(grabs), bl = stats(blocking);
    // The goal is judged by the worst of the three rounds, not by the median: gaps of 20, 30 and
    // 60 ms print MISSED.
    std::printf("\nstill grab of a 5000x5000 frame (refresh button): %.0f ms after the 800 ms delay (median), "
                "longest GUI gap %.1f ms median, %.1f ms worst (goal <= 50 ms: %s)\n",
                gr.median, g.median, g.worst, g.worst <= 50 ? "met" : "MISSED");
    std::printf("the same done on the GUI thread would block it %.0f ms (median)\n", bl.median);
    // The registered objects live on main's stack, so their names are removed, last registered
    // first, before the objects are destroyed.
    for (const char *name : {"VideoThread", "NinePointsCorrection", "MirrorParamWidget", "ConfigSettings"})
        ServiceManage::Delete(name);
    return 0;
}
