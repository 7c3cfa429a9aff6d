// Editing through the facade's undo commands next to a plain loop making the same change
// directly, measured in the same run: 2,000 hatched shapes moved, resized, turned, undone, redone,
// pasted and deleted; a contour offset of a 20,000-point outline next to a bare Clipper offset; a
// 100 x 100 array preview next to a plain scene of 10,000 path items (build and paint).
// Prints one table row per case: best of N runs in ms, and the ratio (goal: 1.5 or less).
// Then many hatched squares (80,000 unless told) taken off and put on the canvas through the calls
// the delete and paste buttons and the undo and redo actions make: the GUI thread's longest stall
// in each, worst of the runs, done over turns as the program does it and finished at once (as a
// panel reading the canvas right after the call finishes it), and the ratio of the first to the
// longest stall of selecting all of them in the same runs (goal: at most 100 ms each).
// BENCH_STALLS=MS prints every stall of MS or more to stderr. Last a chain of groups nested 1,000 deep (each holding the one below and a
// shape), built off the scene as a project's open builds it, added to an unindexed scene and
// deleted there, next to the same chain of plain Qt item groups and path items.
//   bench_editing [runs, default 3] [shapes, default 2000] [squares, default 80000; 0 for none]
#include "Gravcore.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "vector/GraphicsPLTShape.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsItemGroup>
#include <QGraphicsPathItem>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QUndoStack>
#include <QtMath>

#include <polyclipping/clipper.hpp>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

int g_shapes = 2000;

GraphicsPLTShape *hatchedShape(int i)
{
    QPainterPath p;
    switch (i % 3) {
    case 0: p.addRect(QRectF(0, 0, 80, 60)); break;
    case 1: p.addEllipse(QRectF(0, 0, 70, 70)); break;
    default: p.addRoundedRect(QRectF(0, 0, 90, 50), 20, 20, Qt::RelativeSize); break;
    }
    auto *s = new GraphicsPLTShape(QString(), true, p);
    QList<fillParam> fills = s->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 2.0f;
    fills[0].angle = (i * 15) % 180;
    s->setFillParams(fills);
    s->genItemByParam();
    return s;
}

// A facade with its canvas, an undo stack and the hatched shapes.
struct Canvas
{
    Gravcore core;
    QUndoStack stack;
    DrawScene *scene = nullptr;
    QList<GraphicsPLTShape *> shapes;

    Canvas()
    {
        core.setUndoStack(&stack);
        scene = static_cast<DrawScene *>(core.CreateGraphicsView()->scene());
        const QRectF area = scene->workAreaRect();
        for (int i = 0; i < g_shapes; ++i) {
            GraphicsPLTShape *s = hatchedShape(i);
            s->setPos(area.left() + 60 + (i % 50) * 98, area.top() + 60 + (i / 50) * 120);
            scene->addItem(s);
            shapes.append(s);
        }
    }
    ~Canvas() { stack.clear(); }

    void selectAll()
    {
        core.setSelected(shapes.first(), true);
        for (GraphicsPLTShape *s : std::as_const(shapes))
            s->setSelected(true);
        core.sceneItemToGroup(false);
    }
    QGraphicsItem *selection() const { return core.selectedItems().firstKey(); }
};

double timeIt(const std::function<void()> &f)
{
    QElapsedTimer clock;
    clock.start();
    f();
    return clock.nsecsElapsed() / 1e6;
}

// Best of the runs; prepare runs untimed before each measured step.
double best(int runs, const std::function<void()> &prepare, const std::function<void()> &step)
{
    double b = 1e300;
    for (int r = 0; r < runs; ++r) {
        prepare();
        b = qMin(b, timeIt(step));
    }
    return b;
}

void row(const char *name, double ours, double plain, double goal = 1.5)
{
    const double ratio = plain > 0 ? ours / plain : 0;
    std::printf("%-34s %10.2f %10.2f %8.2f %s\n", name, ours, plain, ratio, ratio <= goal ? "ok" : "OVER");
    std::fflush(stdout);
}

const QPointF kStep(250, -120);

// The GUI thread's longest stall from the call of step until the work it left to later turns is
// done and the event loop has turned a few times more: the call itself is one stall, then each
// stretch between two turns of a timer that fires on every pass.
double longestStall(const std::function<void()> &step)
{
    static const qint64 shown = qEnvironmentVariableIntValue("BENCH_STALLS") * 1000000LL;
    QElapsedTimer clock;
    clock.start();
    step();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = last;
    if (shown > 0 && last >= shown)
        std::fprintf(stderr, "  stall %.1f ms in the call\n", last / 1e6);
    int idleTurns = 0;
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        if (shown > 0 && now - last >= shown)
            std::fprintf(stderr, "  stall %.1f ms at %.1f ms\n", (now - last) / 1e6, now / 1e6);
        last = now;
        idleTurns = SceneStructure::working() ? 0 : idleTurns + 1;
        if (idleTurns > 3)
            loop.quit();
    });
    tick.start(0);
    loop.exec();
    return longest / 1e6;
}

// Squares with a hatch, a grid of them as a large job lays them out.
struct Squares
{
    Gravcore core;
    QUndoStack stack;
    DrawScene *scene = nullptr;
    QList<QGraphicsItem *> items;

    explicit Squares(int count)
    {
        core.setUndoStack(&stack);
        scene = static_cast<DrawScene *>(core.CreateGraphicsView()->scene());
        const QRectF area = scene->workAreaRect();
        QPainterPath square;
        square.addRect(QRectF(0, 0, 40, 40));
        const int perRow = 400;
        for (int i = 0; i < count; ++i) {
            auto *s = new GraphicsPLTShape(QString(), true, square);
            QList<fillParam> fills = s->getFillParams();
            fills[0].enableFill = true;
            fills[0].dist = 4.0f;
            s->setFillParams(fills);
            s->genItemByParam();
            s->setPos(area.left() + 60 + (i % perRow) * 50, area.top() + 60 + (i / perRow) * 50);
            items.append(s);
        }
        // As a project's open fills the canvas: cleared first, the order of the top level noted.
        scene->clear();
        GraphicsItem::changedMany(scene, items.size());
        for (QGraphicsItem *item : std::as_const(items))
            scene->addItem(item);
        SceneStructure::joinedInOrder(scene, items);
    }
    ~Squares() { stack.clear(); }

    // As the object list's Ctrl+A selects every row, top first.
    double selectAll()
    {
        QList<QGraphicsItem *> objects = core.topLevelObjects();
        std::reverse(objects.begin(), objects.end());
        return longestStall([&] { core.selectObjects(objects, true); });
    }
};

struct LargeStalls
{
    double selectAll = 0, del = 0, undoDel = 0, redoDel = 0;
    double copy = 0, paste = 0, undoPaste = 0, redoPaste = 0;
    void worst(const LargeStalls &o)
    {
        selectAll = std::max(selectAll, o.selectAll);
        del = std::max(del, o.del);
        undoDel = std::max(undoDel, o.undoDel);
        redoDel = std::max(redoDel, o.redoDel);
        copy = std::max(copy, o.copy);
        paste = std::max(paste, o.paste);
        undoPaste = std::max(undoPaste, o.undoPaste);
        redoPaste = std::max(redoPaste, o.redoPaste);
    }
};

// Select all, delete, undo, redo; then on a canvas of its own select all, copy, paste, undo, redo.
// atOnce: each finished by whatever comes next at once (as a panel reading the canvas right
// after the call finishes it), not over the turns that follow.
LargeStalls largeRoad(int count, bool atOnce)
{
    const auto stall = [atOnce](const std::function<void()> &step) {
        return longestStall([&] {
            step();
            if (atOnce)
                SceneStructure::beforeChange();
        });
    };
    LargeStalls s;
    {
        Squares c(count);
        s.selectAll = c.selectAll();
        s.del = stall([&] { c.core.sceneItemDel(); });
        s.undoDel = stall([&] { c.stack.undo(); });
        s.redoDel = stall([&] { c.stack.redo(); });
    }
    {
        Squares c(count);
        s.selectAll = std::max(s.selectAll, c.selectAll());
        s.copy = stall([&] { c.core.itemCopy(); });
        QGraphicsItem *group = c.core.selectedItems().firstKey();
        s.paste = stall([&] { c.core.itemPaste(group); });
        s.undoPaste = stall([&] { c.stack.undo(); });
        s.redoPaste = stall([&] { c.stack.redo(); });
    }
    return s;
}

void largeSelections(int runs, int count)
{
    std::printf("\n%d hatched squares: the GUI thread's longest stall, worst of %d runs, over turns and finished at\n"
                "once by what comes next (ms), and the ratio of the first to that of selecting all over turns\n"
                "(goal: 100 ms or less)\n",
                count, runs);
    LargeStalls sliced, once;
    for (int r = 0; r < runs; ++r) {
        sliced.worst(largeRoad(count, false));
        once.worst(largeRoad(count, true));
    }
    const auto line = [&](const char *name, double ms, double oneGo) {
        std::printf("%-34s %10.2f %10.2f %10.2f %s\n", name, ms, oneGo, ms / sliced.selectAll, ms <= 100 ? "ok" : "OVER");
        std::fflush(stdout);
    };
    std::printf("%-34s %10s %10s %10s\n", "operation", "in turns", "at once", "/ sel. all");
    line("select all (reference)", sliced.selectAll, once.selectAll);
    line("delete", sliced.del, once.del);
    line("undo of the delete", sliced.undoDel, once.undoDel);
    line("redo of the delete", sliced.redoDel, once.redoDel);
    line("copy", sliced.copy, once.copy);
    line("paste", sliced.paste, once.paste);
    line("undo of the paste", sliced.undoPaste, once.undoPaste);
    line("redo of the paste", sliced.redoPaste, once.redoPaste);
}

// A chain of depth groups, each holding the one below and a square; built outside the scene.
struct Chain
{
    QGraphicsItem *top = nullptr;
    double add = 0, destroy = 0;
};

QPainterPath chainSquare()
{
    QPainterPath p;
    p.addRect(-100, -60, 200, 120);
    return p;
}

// Ours: groups as a project's open makes them (createGroup, one level at a time, off the scene).
Chain ourChain(int depth)
{
    Chain c;
    DrawScene scene;
    scene.setSceneRect(0, 0, 50000, 50000);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    const auto member = [](int i) {
        auto *shape = new GraphicsPLTShape(QString(), true, chainSquare());
        shape->setPos(1000.0 + (i % 50) * 400, 1000.0 + (i / 50) * 300);
        return shape;
    };
    QGraphicsItem *below = member(0);
    for (int level = 1; level <= depth; ++level)
        below = c.top = scene.createGroup({below, member(level)}, false);
    c.add = timeIt([&] { scene.addItem(c.top); });
    c.destroy = timeIt([&] { delete c.top; });
    return c;
}

// Plain Qt: item groups and path items in the same chain.
Chain plainChain(int depth)
{
    Chain c;
    QGraphicsScene scene;
    scene.setSceneRect(0, 0, 50000, 50000);
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    const QPainterPath square = chainSquare();
    const auto member = [&](int i) {
        auto *item = new QGraphicsPathItem(square);
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setPos(1000.0 + (i % 50) * 400, 1000.0 + (i / 50) * 300);
        return item;
    };
    QGraphicsItem *below = member(0);
    for (int level = 1; level <= depth; ++level) {
        auto *group = new QGraphicsItemGroup;
        group->setFlag(QGraphicsItem::ItemIsSelectable, true);
        group->addToGroup(below);
        group->addToGroup(member(level));
        below = c.top = group;
    }
    c.add = timeIt([&] { scene.addItem(c.top); });
    c.destroy = timeIt([&] { delete c.top; });
    return c;
}

void groupChain(int runs, int depth)
{
    double add = 1e300, destroy = 1e300, plainAdd = 1e300, plainDestroy = 1e300;
    for (int r = 0; r < runs; ++r) {
        const Chain ours = ourChain(depth);
        const Chain plain = plainChain(depth);
        add = std::min(add, ours.add);
        destroy = std::min(destroy, ours.destroy);
        plainAdd = std::min(plainAdd, plain.add);
        plainDestroy = std::min(plainDestroy, plain.destroy);
    }
    std::printf("\n%-34s %10s %10s %8s\n", "group chain, depth 1,000", "ours ms", "Qt ms", "ratio");
    row("add the chain to the scene", add, plainAdd);
    row("delete the chain", destroy, plainDestroy);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    g_shapes = argc > 2 ? qMax(10, atoi(argv[2])) : 2000;
    const int squares = argc > 3 ? qMax(0, atoi(argv[3])) : 80000;

    std::printf("%-34s %10s %10s %8s\n", "case", "ours ms", "plain ms", "ratio");

    // ---- move, its undo and redo ----
    {
        std::unique_ptr<Canvas> c;
        double move = 1e300, undo = 1e300, redo = 1e300;
        for (int r = 0; r < runs; ++r) {
            c = std::make_unique<Canvas>();
            c->selectAll();
            QGraphicsItem *group = c->selection();
            // Warm-up: a first drag and its undo, as the plain loop's first runs are.
            group->moveBy(kStep.x(), kStep.y());
            emit c->scene->itemMoved(group, kStep);
            c->stack.undo();
            move = qMin(move, timeIt([&] {
                group->moveBy(kStep.x(), kStep.y()); // what the drag did
                emit c->scene->itemMoved(group, kStep);
            }));
            undo = qMin(undo, timeIt([&] { c->stack.undo(); }));
            redo = qMin(redo, timeIt([&] { c->stack.redo(); }));
        }
        Canvas plain;
        const double direct = best(runs, [] {}, [&] {
            for (GraphicsPLTShape *s : std::as_const(plain.shapes))
                s->moveBy(kStep.x(), kStep.y());
        });
        row("move (drag of the selection)", move, direct);
        row("undo of the move", undo, direct);
        row("redo of the move", redo, direct);
        std::printf("%-34s %10.2f %10s %8s %s\n", "move and its undo (goal 50 ms)", move + undo, "", "",
                    move + undo < 50 ? "ok" : "OVER");
    }

    // ---- resize of the selection, its undo ----
    {
        double ours = 1e300, undo = 1e300, redo = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas c;
            c.selectAll();
            const s_itemPropety box = c.core.getItemPropety(c.selection());
            ours = qMin(ours, timeIt([&] { c.core.setItemWH(box.width * 1.2, box.height * 0.9); }));
            undo = qMin(undo, timeIt([&] { c.stack.undo(); }));
            redo = qMin(redo, timeIt([&] { c.stack.redo(); }));
        }
        Canvas plain;
        QRectF box;
        for (GraphicsPLTShape *s : std::as_const(plain.shapes))
            box |= s->mapRectToScene(s->rect());
        const QPointF c0 = box.center();
        double sx = 1.2, sy = 0.9;
        const auto resize = [&] {
            for (GraphicsPLTShape *s : std::as_const(plain.shapes)) {
                const QPointF at = s->scenePos();
                s->setWidthHeght(s->width() * sx, s->height() * sy);
                s->setPos(c0.x() + (at.x() - c0.x()) * sx, c0.y() + (at.y() - c0.y()) * sy);
            }
        };
        const double direct = best(runs, [] {}, resize);
        sx = 1 / 1.2;
        sy = 1 / 0.9;
        const double back = best(1, [] {}, resize);
        row("resize of the selection", ours, direct);
        row("undo of the resize", undo, back);
        row("redo of the resize", redo, direct);
    }

    // ---- turn every shape by its typed angle ----
    {
        double ours = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas c;
            QList<s_itemPropety> records; // as the panel holds them
            for (GraphicsPLTShape *s : std::as_const(c.shapes))
                records.append(c.core.getItemPropety(s));
            ours = qMin(ours, timeIt([&] {
                for (qsizetype i = 0; i < c.shapes.size(); ++i)
                    c.core.setItemXY(c.shapes.at(i), records.at(i).x, records.at(i).y, true, true, 30);
            }));
        }
        double direct = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas plain;
            direct = qMin(direct, timeIt([&] {
                for (GraphicsPLTShape *s : std::as_const(plain.shapes))
                    s->setRotate(30);
            }));
        }
        row("turn, one command a shape", ours, direct);
    }

    // ---- paste of the whole selection ----
    {
        double ours = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas c;
            c.selectAll();
            c.core.itemCopy();
            QGraphicsItem *group = c.selection();
            ours = qMin(ours, timeIt([&] { c.core.itemPaste(group); }));
        }
        double direct = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas plain;
            QList<QGraphicsItem *> copies;
            for (GraphicsPLTShape *s : std::as_const(plain.shapes))
                copies.append(s->duplicate()); // the clipboard's copies, made before the paste
            direct = qMin(direct, timeIt([&] {
                for (QGraphicsItem *copy : std::as_const(copies)) {
                    QGraphicsItem *again = static_cast<GraphicsPLTShape *>(copy)->duplicate();
                    again->moveBy(5000, 0);
                    plain.scene->addItem(again);
                }
            }));
            qDeleteAll(copies);
        }
        row("paste", ours, direct);
    }

    // ---- delete of the whole selection ----
    {
        double ours = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas c;
            c.selectAll();
            ours = qMin(ours, timeIt([&] { c.core.sceneItemDel(); }));
        }
        double direct = 1e300;
        for (int r = 0; r < runs; ++r) {
            Canvas plain;
            direct = qMin(direct, timeIt([&] {
                for (GraphicsPLTShape *s : std::as_const(plain.shapes))
                    plain.scene->removeItem(s);
            }));
            for (GraphicsPLTShape *s : std::as_const(plain.shapes))
                delete s;
            plain.shapes.clear();
        }
        row("delete", ours, direct);
    }

    // ---- offset of a 20,000-point outline ----
    {
        g_shapes = 0;
        Canvas c;
        QPolygonF circle;
        for (int i = 0; i < 20000; ++i) {
            const double a = 2 * M_PI * i / 20000;
            circle.append(QPointF(4000 * qCos(a) * (1 + 0.05 * qSin(40 * a)), 4000 * qSin(a)));
        }
        circle.append(circle.first());
        QPainterPath path;
        path.addPolygon(circle);
        auto *shape = new GraphicsPLTShape(QString(), true, path);
        shape->setPos(c.scene->workAreaRect().center());
        c.scene->addItem(shape);
        QGraphicsItem *previous = nullptr;
        const double ours = best(runs, [] {}, [&] { previous = c.core.setItemOffset(shape, previous, 2, 1, 1, 0); });

        ClipperLib::Paths paths;
        for (const QPolygonF &p : shape->getTransformedPolygons()) {
            ClipperLib::Path cp;
            for (const QPointF &pt : p)
                cp.emplace_back(ClipperLib::cInt(qRound64(pt.x() * 1000)), ClipperLib::cInt(qRound64(pt.y() * 1000)));
            paths.push_back(cp);
        }
        const double direct = best(runs, [] {}, [&] {
            ClipperLib::ClipperOffset offset(10.0, 500);
            offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
            ClipperLib::Paths solution;
            offset.Execute(solution, 100 * 1000.0);
        });
        row("offset of 20,000 points", ours, direct);
        g_shapes = 2000;
    }

    // ---- 100 x 100 array preview, build and paint ----
    {
        g_shapes = 0;
        Canvas c;
        QPainterPath tri;
        tri.addPolygon(QPolygonF({{0, 0}, {300, 50}, {100, 250}, {0, 0}}));
        auto *shape = new GraphicsPLTShape(QString(), true, tri);
        c.scene->addItem(shape);
        QImage image(800, 800, QImage::Format_ARGB32_Premultiplied);
        const auto paint = [&](QGraphicsScene *scene) {
            image.fill(Qt::white);
            QPainter painter(&image);
            scene->render(&painter);
        };
        const double ours = best(runs, [&] { c.core.DeleteItemArray(shape); QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }, [&] {
            QGraphicsView *view = c.core.CreateItemArray(shape);
            c.core.setItemArrayColMagin(shape, 8);
            c.core.setItemArrayRowMagin(shape, 8);
            c.core.setItemArrayCols(shape, 100);
            c.core.setItemArrayRows(shape, 100);
            paint(view->scene());
        });
        const QPainterPath outline = shape->outlinePath();
        const double direct = best(runs, [] {}, [&] {
            QGraphicsScene scene;
            scene.setItemIndexMethod(QGraphicsScene::NoIndex);
            const QPen pen(Qt::black, 0);
            for (int col = 0; col < 100; ++col) {
                for (int r = 0; r < 100; ++r) {
                    auto *item = new QGraphicsPathItem(outline);
                    item->setPen(pen);
                    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
                    item->setPos(col * 400, r * 400);
                    scene.addItem(item);
                }
            }
            paint(&scene);
        });
        row("array preview 100 x 100", ours, direct);
    }

    if (squares > 0)
        largeSelections(runs, squares);
    groupChain(runs, 1000);
    return 0;
}
