// Project save and load of 5,000 basic shapes (half of them in groups of five): wall time of
// each from the call to its finished signal, the container size, and the longest stretch the GUI
// thread went without running its event loop during a load (the shapes are rebuilt on the global
// pool meanwhile, the groups and the scene on the GUI thread at the end).
// Then nested groups built as a load builds them (createGroup, one level at a time, outside the
// scene) next to one flat group of as many shapes: build, add to the scene, select, paint, delete.
//   bench_project [shape count, default 5000] [runs, default 3]
#include "drawobj/GraphicsItemGroup.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "records/DrawShape.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

QPainterPath shapePath(int kind, int i)
{
    QPainterPath p;
    const double w = 200 + (i % 7) * 30, h = 120 + (i % 5) * 25;
    switch (kind) {
    case 5: p.addEllipse(QPointF(0, 0), w / 2, h / 2); break;
    case 6: p.moveTo(-w / 2, 0); p.cubicTo(-w / 4, -h, w / 4, h, w / 2, 0); break;
    case 7: p.addPolygon(QPolygonF{{0, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}, {0, -h / 2}}); break;
    case 8: p.moveTo(-w / 2, 0); p.lineTo(0, h / 2); p.lineTo(w / 2, -h / 2); break;
    default: p.addRect(-w / 2, -h / 2, w, h); break;
    }
    return p;
}

void fill(DrawScene &scene, int count)
{
    const int kinds[] = {3, 4, 5, 6, 7, 8};
    QList<QGraphicsItem *> pending;
    for (int i = 0; i < count; ++i) {
        const int kind = kinds[i % 6];
        auto *shape = new GraphicsPLTShape(QString(), true, shapePath(kind, i));
        shape->setKind(kind);
        shape->setPos(300.0 + (i % 70) * 700, 300.0 + (i / 70) * 600);
        scene.addItem(shape);
        if (i % 10 == 0 || !pending.isEmpty()) {
            pending.append(shape);
            if (pending.size() == 5) {
                scene.createGroup(pending, true);
                pending.clear();
            }
        }
    }
}

// Runs the event loop until the view reports the outcome of the started save or load.
template<typename Signal>
bool finished(DrawView &view, bool started, Signal signal)
{
    if (!started)
        return false;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&view, signal, &loop, [&](bool success, const QString &) {
        ok = success;
        loop.quit();
    });
    loop.exec();
    return ok;
}

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

GraphicsPLTShape *groupMember(int i)
{
    auto *shape = new GraphicsPLTShape(QString(), true, shapePath(3, i));
    shape->setKind(3);
    shape->setPos(1000.0 + (i % 50) * 400, 1000.0 + (i / 50) * 300);
    return shape;
}

struct GroupTimes
{
    double build = 0, add = 0, select = 0, paint = 0, destroy = 0;
};

// depth > 0: a chain of that many groups, each holding the one below and a shape; depth 0: one
// group of members shapes.
GroupTimes groupRun(int depth, int members)
{
    GroupTimes times;
    DrawScene scene;
    scene.setSceneRect(0, 0, 50000, 50000);
    QElapsedTimer t;
    t.start();
    GraphicsItemGroup *top = nullptr;
    if (depth > 0) {
        QGraphicsItem *below = groupMember(0);
        for (int level = 1; level <= depth; ++level)
            below = top = scene.createGroup({below, groupMember(level)}, false);
    } else {
        QList<QGraphicsItem *> shapes;
        for (int i = 0; i < members; ++i)
            shapes.append(groupMember(i));
        top = scene.createGroup(shapes, false);
    }
    times.build = t.nsecsElapsed() / 1e6;
    t.restart();
    scene.addItem(top);
    times.add = t.nsecsElapsed() / 1e6;
    t.restart();
    top->setSelected(true);
    times.select = t.nsecsElapsed() / 1e6;
    t.restart();
    // Through a view, as the canvas paints (the scene's own render sorts every item first).
    QGraphicsView view(&scene);
    view.resize(400, 400);
    view.fitInView(top->sceneBoundingRect());
    t.restart();
    const QPixmap shot = view.viewport()->grab();
    times.paint = t.nsecsElapsed() / 1e6;
    Q_UNUSED(shot);
    t.restart();
    delete top;
    times.destroy = t.nsecsElapsed() / 1e6;
    return times;
}

void groupTable(int runs)
{
    std::printf("\ngroups (median of %d, ms)        build      add   select    paint   delete\n", runs);
    for (int depth : {64, 1000}) {
        for (bool nested : {true, false}) {
            QList<double> build, add, select, paint, destroy;
            for (int r = 0; r < runs; ++r) {
                const GroupTimes g = groupRun(nested ? depth : 0, depth + 1);
                build.append(g.build);
                add.append(g.add);
                select.append(g.select);
                paint.append(g.paint);
                destroy.append(g.destroy);
            }
            std::printf("%-28s %8.2f %8.2f %8.2f %8.2f %8.2f\n",
                        qPrintable(nested ? QStringLiteral("nested, depth %1").arg(depth)
                                          : QStringLiteral("flat, %1 shapes").arg(depth + 1)),
                        median(build), median(add), median(select), median(paint), median(destroy));
        }
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 5000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;

    DrawScene source;
    source.setSceneRect(0, 0, 50000, 50000);
    DrawView sourceView(&source);
    fill(source, count);
    const QString path = home.filePath(QStringLiteral("bench.pty"));

    QList<double> saves, loads, gaps;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        if (!finished(sourceView, sourceView.saveFile(path), &DrawView::saveFinished)) {
            std::fprintf(stderr, "save failed: %s\n", qPrintable(sourceView.lastError()));
            return 1;
        }
        saves.append(t.nsecsElapsed() / 1e6);

        DrawScene target;
        target.setSceneRect(0, 0, 50000, 50000);
        DrawView view(&target);
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        ticker.start(0);
        sinceTick.start();
        t.restart();
        if (!finished(view, view.loadFile(path), &DrawView::loadFinished)) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(view.lastError()));
            return 1;
        }
        loads.append(t.nsecsElapsed() / 1e6);
        ticker.stop();
        gaps.append(std::max(longest, sinceTick.nsecsElapsed() / 1e6));
    }
    std::printf("shapes %d (%d groups of five), container %.1f KiB, runs %d\n", count, count / 10,
                QFileInfo(path).size() / 1024.0, runs);
    std::printf("save   median %8.1f ms\n", median(saves));
    std::printf("load   median %8.1f ms (scene cleared, shapes rebuilt on the pool, added to the scene)\n", median(loads));
    std::printf("longest GUI-thread gap during a load: median %.1f ms\n", median(gaps));
    groupTable(runs);
    return 0;
}
