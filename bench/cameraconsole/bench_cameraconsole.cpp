// bench_cameraconsole [runs]
// Times (best and median of runs) the mark panel making one 2592 x 1944 camera frame (RGB888, as the
// vision window hands it out) the canvas background. The reference is a plain QPainter::drawImage of
// the same frame into an ARGB image of the square field's proportions (the background's size). One table: best, median, reference median and
// ratio = case / reference. Goals: ratio <= 1.5 and under 50 ms. Uses the offscreen platform unless
// QT_QPA_PLATFORM is set; settings go to a throw-away folder.
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "PanelBenchServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char *argv[])
{
    PanelBenchHome bench;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    PanelBenchServices services(bench);
    Gravcore &core = *services.core;
    MarkSettingsWidget panel;

    QImage frame(2592, 1944, QImage::Format_RGB888);
    for (int y = 0; y < frame.height(); ++y) {
        uchar *line = frame.scanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            line[3 * x] = uchar(x);
            line[3 * x + 1] = uchar(y);
            line[3 * x + 2] = uchar(x ^ y);
        }
    }

    const Timing ref = measure(runs, [&] {
        QImage target(QSize(2592, 2592), QImage::Format_ARGB32);
        QPainter painter(&target);
        painter.drawImage(0, 0, frame);
    });
    const Timing shown = measure(runs, [&] { panel.showCameraFrame(frame); });

    const QImage background = core.sceneBackground();
    // The frame at the top-left of a picture of the square field's proportions, unscaled.
    const bool holds = background.size() == QSize(2592, 2592) && background.pixel(1234, 987) == frame.pixel(1234, 987) &&
                       background.pixel(2591, 1943) == frame.pixel(2591, 1943) && qAlpha(background.pixel(5, 2500)) == 0;

    std::printf("frame: %dx%d\n", frame.width(), frame.height());
    printRatioHeader();
    printRatioRow("reference drawImage", ref, ref);
    printRatioRow("frame to canvas background", shown, ref);
    std::printf("goals: ratio <= 1.5 and < 50 ms\n");
    if (!holds) {
        std::fprintf(stderr, "bench_cameraconsole: the background does not hold the frame\n");
        return 1;
    }
    return 0;
}
