// bench_objlist [runs]
// Times (best and median of runs) the object list's hot paths over 2,000 objects (1,900 shapes and
// 50 groups of two): rebuilding after opening a project, rebuilding after undo, the save list,
// Ctrl+A, and one scrolled frame. The reference is a plain loop building the same 2,000 rows from one
// allGraphicsItems() call into a QListWidget. Prints one table; ratio = case / reference (for the
// scrolled frame: against its 16 ms budget). "library wrap" is the part of Ctrl+A that the facade
// spends wrapping the selection in its temporary group.
// Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "CommonPropertyBar/CustomListWidget.h"
#include "CommonPropertyBar/ObjListRows.h"
#include "CommonPropertyBar/ObjListWidget.h"
#include "Gravcore.h"
#include "ServiceManage.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

struct Timing
{
    double best = 0;
    double median = 0;
};

Timing measure(int runs, const std::function<void()> &work, const std::function<void()> &between = {})
{
    if (between)
        between();
    work(); // warm-up
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        if (between)
            between();
        QElapsedTimer clock;
        clock.start();
        work();
        ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

void row(const char *name, const Timing &t, const Timing &ref)
{
    std::printf("%-28s %9.2f %9.2f %9.2f %7.2f\n", name, t.best, t.median, ref.median, t.median / ref.median);
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;

    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ServiceManage::Register(&stack, QStringLiteral("QUndoStack"));

    QList<QGraphicsItem *> shapes;
    for (int i = 0; i < 2000; ++i) {
        QPainterPath path;
        path.addRect((i % 50) * 120, (i / 50) * 120, 100, 100);
        QGraphicsItem *item = core.addScenePathItem(path, true);
        MARK_PARAM p = core.getBaseParam(item);
        p.light = i % 3 == 0 ? 0 : 1;
        core.setBaseParam(item, p);
        shapes.append(item);
    }
    for (int g = 0; g < 50; ++g) {
        core.setSelected(shapes[2 * g], true);
        shapes[2 * g + 1]->setSelected(true);
        core.sceneItemToGroup(true);
    }
    core.setSelected(nullptr, false);
    const int objects = int(core.allGraphicsItems().size());

    ObjListWidget panel;
    panel.resize(360, 900);
    panel.show();
    QApplication::processEvents();
    CustomListWidget *list = panel.listWidget();

    QListWidget plain;
    plain.resize(360, 900);
    plain.show();
    const auto reference = [&] {
        plain.clear();
        const auto all = core.allGraphicsItems();
        for (const auto &entry : all) {
            const s_itemPropety &p = entry.first();
            plain.addItem(ObjListRows::makeRow(entry.firstKey(), p.objType, p.markParam.light == 0 ? 0 : 1));
        }
    };
    const Timing ref = measure(runs, reference);

    std::printf("top-level objects: %d\n", objects);
    std::printf("%-28s %9s %9s %9s %7s\n", "case", "best ms", "median", "ref ms", "ratio");
    row("reference rows", ref, ref);
    row("onOpenProject", measure(runs, [&] { panel.onOpenProject(); }), ref);
    row("updateObjList (undo)", measure(runs, [&] { panel.updateObjList(); }), ref);
    QList<QGraphicsItem *> saved;
    row("getListItmes (save)", measure(runs, [&] { saved = panel.getListItmes(); }), ref);
    const auto clearSelection = [&] {
        core.selectedUnGroup();
        core.setSelected(nullptr, false);
        list->clearSelection();
    };
    row("Ctrl+A", measure(runs, [&] {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
            QApplication::sendEvent(list, &key);
        }, clearSelection), ref);
    // The part of Ctrl+A that is the library's: selecting every object and wrapping the temporary group.
    clearSelection();
    const auto all = core.allGraphicsItems();
    row("  of it: library wrap", measure(runs, [&] {
            core.blockSignals(true);
            for (const auto &entry : all)
                entry.firstKey()->setSelected(true);
            core.blockSignals(false);
            core.sceneItemToGroup(false);
            const auto sel = core.selectedItems();
            if (sel.isEmpty() || core.getGroupItems(sel.firstKey()).size() != all.size())
                std::fprintf(stderr, "bench_objlist: the selection was not wrapped (%d selected, %d members)\n",
                             int(view->scene()->selectedItems().size()),
                             sel.isEmpty() ? -1 : int(core.getGroupItems(sel.firstKey()).size()));
        }, clearSelection), ref);
    clearSelection();
    list->item(3)->setSelected(true);
    int step = 0;
    const Timing frame = measure(runs * 5, [&] {
        QScrollBar *bar = list->verticalScrollBar();
        bar->setValue((bar->value() + 17 + step++) % std::max(1, bar->maximum()));
        list->viewport()->repaint();
    });
    std::printf("%-28s %9.2f %9.2f %9s %7.2f\n", "scrolled frame (16 ms budget)", frame.best, frame.median, "16.00",
                frame.median / 16.0);
    return saved.isEmpty() ? 1 : 0;
}
