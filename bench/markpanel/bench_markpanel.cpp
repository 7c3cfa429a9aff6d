// bench_markpanel [runs] [leaves]
// Times (best and median of runs) the mark panel on a kept group of `leaves` squares (default
// 10,000): one keystroke in the speed row (every leaf gets the speed) and the panel's part of a
// selection change (showObjMarkParam, initPluseSliderAndLineEdit). The reference is a plain loop of
// getBaseParam/setBaseParam setting the speed of the same leaves, timed in alternation with the
// keystroke. One table: best, median, reference median and ratio = case / reference. Goals:
// keystroke ratio <= 1.5 and under 50 ms; selection change under 20 ms. Uses the offscreen
// platform unless QT_QPA_PLATFORM is set; settings go to a throw-away folder.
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
#include <QLineEdit>
#include <QStandardPaths>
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
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int leaves = argc > 2 ? std::max(2, std::atoi(argv[2])) : 10000;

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

    QList<QGraphicsItem *> squares;
    for (int i = 0; i < leaves; ++i) {
        QPainterPath path;
        path.addRect((i % 100) * 60, (i / 100) * 60, 50, 50);
        squares.append(core.addScenePathItem(path, true));
    }
    core.setSelected(nullptr, false);
    core.blockSignals(true);
    for (QGraphicsItem *s : squares)
        s->setSelected(true);
    core.blockSignals(false);
    core.sceneItemToGroup(true);
    const auto selected = core.selectedItems();
    if (selected.size() != 1 || selected.first().objType != 18) {
        std::fprintf(stderr, "bench_markpanel: the squares were not grouped\n");
        return 1;
    }
    QGraphicsItem *group = selected.firstKey();
    const QList<QGraphicsItem *> members = core.getGroupItems(group);
    // The object list holds the group's row, selected as the canvas selects it.
    list.onOpenProject();
    core.setSelected(group, true);
    if (!list.getFirstSelectedObj()) {
        std::fprintf(stderr, "bench_markpanel: the object list shows no selected row\n");
        return 1;
    }

    MarkSettingsWidget panel;
    panel.showObjMarkParam();

    int speed = 500;
    QLineEdit *speedEdit = panel.form()->SpeedEdit;
    // Loop and keystroke in alternation: a load change during the run reaches both.
    const auto [ref, key] = measureAlternating(
        runs,
        [&] {
            ++speed;
            for (QGraphicsItem *leaf : members) {
                MARK_PARAM p = core.getBaseParam(leaf);
                p.speed = speed;
                core.setBaseParam(leaf, p);
            }
        },
        [&] { speedEdit->setText(QString::number(++speed)); });
    const Timing show = measure(runs, [&] {
        panel.showObjMarkParam();
        panel.initPluseSliderAndLineEdit();
    });
    bool reached = true;
    for (QGraphicsItem *leaf : members)
        reached = reached && int(core.getBaseParam(leaf).speed) == speed;

    std::printf("leaves: %lld\n", static_cast<long long>(members.size()));
    std::printf("%-28s %9s %9s %9s %7s\n", "case", "best ms", "median", "ref ms", "ratio");
    row("reference loop", ref, ref);
    row("SpeedEdit keystroke", key, ref);
    row("selection change (panel)", show, ref);
    std::printf("goals: keystroke ratio <= 1.5 and < 50 ms; selection change < 20 ms\n");
    if (!reached) {
        std::fprintf(stderr, "bench_markpanel: the typed speed did not reach every leaf\n");
        return 1;
    }
    return 0;
}
