// bench_cameraconsole [runs]
// Times (best and median of runs) the mark panel making one 2592 x 1944 camera frame (RGB888, as the
// vision window hands it out) the canvas background. The reference is a plain QPainter::drawImage of
// the same frame into an ARGB image of the same size. One table: best, median, reference median and
// ratio = case / reference. Goals: ratio <= 1.5 and under 50 ms. Uses the offscreen platform unless
// QT_QPA_PLATFORM is set; settings go to a throw-away folder.
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "ConfigSettings.h"
#include "Device/ComNetwork.h"
#include "GeneralWidget/MarkTipDialog.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QPainter>
#include <QTemporaryDir>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
void row(const char *name, const Timing &t, const Timing &ref)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, ref.median, t.median / ref.median);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;

    Gravcore core;
    core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ServiceManage::Register(&stack, QStringLiteral("QUndoStack"));
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    ConfigSettings settings(home.path() + QStringLiteral("/SystemSeting.ini"));
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));
    MarkTipDialog tip(nullptr, true, QStringLiteral("标刻中"));
    ServiceManage::Register(&tip, QStringLiteral("MarkTipDialog"));
    ConnectDevicesWidget devices;
    ServiceManage::Register(&devices, QStringLiteral("ConnectDevicesWidget"));
    ObjListWidget list;
    ServiceManage::Register(&list, QStringLiteral("ObjListWidget"));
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
        QImage target(frame.size(), QImage::Format_ARGB32);
        QPainter painter(&target);
        painter.drawImage(0, 0, frame);
    });
    const Timing shown = measure(runs, [&] { panel.showCameraFrame(frame); });

    const QImage background = core.sceneBackground();
    const bool holds = background.size() == frame.size() && background.pixel(1234, 987) == frame.pixel(1234, 987) &&
                       background.pixel(2591, 1943) == frame.pixel(2591, 1943);

    std::printf("frame: %dx%d\n", frame.width(), frame.height());
    std::printf("%-28s %9s %9s %9s %7s\n", "case", "best ms", "median", "ref ms", "ratio");
    row("reference drawImage", ref, ref);
    row("frame to canvas background", shown, ref);
    std::printf("goals: ratio <= 1.5 and < 50 ms\n");
    if (!holds) {
        std::fprintf(stderr, "bench_cameraconsole: the background does not hold the frame\n");
        return 1;
    }
    return 0;
}
