// bench_topbars [runs]
// Times (best and median of runs) one selection report with a temporary group of 1,000 shapes
// selected, as the property bar, the position bar and the fill dialog handle it, next to the
// facade's own selection read that each handler starts with. Goal: each handler under ~5 ms.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "BenchTiming.h"
#include "ConfigSettings.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "TopCommonWindows/FillWidget.h"
#include "TopCommonWindows/ObjectPropertyWidget.h"
#include "TopCommonWindows/TopPropertyBar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    Gravcore core;
    core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ConfigSettings settings(QDir::temp().filePath(QStringLiteral("bench_topbars.ini")));
    ServiceManage::Register(&settings, QStringLiteral("ConfigSettings"));

    QList<QGraphicsItem *> shapes;
    for (int i = 0; i < 1000; ++i) {
        QPainterPath path;
        path.addRect((i % 40) * 60.0, (i / 40) * 60.0, 40, 40);
        shapes << core.addScenePathItem(path, true);
    }
    core.setSelected(nullptr, false);
    for (QGraphicsItem *s : std::as_const(shapes))
        s->setSelected(true);
    core.sceneItemToGroup(false);

    // Each bar is built alone, so its time is its own handler's.
    struct Case
    {
        const char *name;
        std::function<QObject *()> make;
    };
    const Case cases[] = {
        {"TopPropertyBar", [] { return new TopPropertyBar; }},
        {"ObjectPropertyWidget", [] { return new ObjectPropertyWidget; }},
        {"FillWidget", [] { return new FillWidget; }},
    };
    const Timing reference = measure(runs, [&] { (void)core.selectedItems(); });
    std::printf("%-22s %10s %10s %8s\n", "handler (1,000 shapes)", "best ms", "median ms", "ratio");
    std::printf("%-22s %10.3f %10.3f %8s\n", "selectedItems (ref)", reference.best, reference.median, "1.00");
    for (const Case &c : cases) {
        QObject *bar = c.make();
        const Timing t = measure(runs, [&] { emit core.itemSelected(); });
        delete bar;
        std::printf("%-22s %10.3f %10.3f %8.2f\n", c.name, t.best, t.median,
                    reference.median > 0 ? t.median / reference.median : 0.0);
    }
    return 0;
}
