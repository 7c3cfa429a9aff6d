// bench_markpanel [runs] [leaves]
// Times (best and median of runs) the mark panel on a kept group of `leaves` squares (default
// 10,000): one keystroke in the speed row (every leaf gets the speed) and the panel's part of a
// selection change (showObjMarkParam, initPluseSliderAndLineEdit). The reference is a plain loop of
// getBaseParam/setBaseParam setting the speed of the same leaves, timed in alternation with the
// keystroke. One table: best, median, reference median and ratio = case / reference. Goals:
// keystroke ratio <= 1.5 and under 50 ms; selection change under 20 ms. Uses the offscreen
// platform unless QT_QPA_PLATFORM is set; settings go to a throw-away folder.
#include "CommonPropertyBar/MarkSettingsWidget.h"
#include "PanelBenchServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLineEdit>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char *argv[])
{
    PanelBenchHome bench;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int leaves = argc > 2 ? std::max(2, std::atoi(argv[2])) : 10000;

    PanelBenchServices services(bench);
    Gravcore &core = *services.core;
    ObjListWidget &list = *services.list;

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
    printRatioHeader();
    printRatioRow("reference loop", ref, ref);
    printRatioRow("SpeedEdit keystroke", key, ref);
    printRatioRow("selection change (panel)", show, ref);
    std::printf("goals: keystroke ratio <= 1.5 and < 50 ms; selection change < 20 ms\n");
    if (!reached) {
        std::fprintf(stderr, "bench_markpanel: the typed speed did not reach every leaf\n");
        return 1;
    }
    return 0;
}
