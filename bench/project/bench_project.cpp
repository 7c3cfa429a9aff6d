// Project load and save of filled 2 mm squares at 1,000, 5,000, 20,000 and 100,000 shapes, each
// size in a process of its own so that its peak memory is its own: wall time of each from the
// call to its finished signal, the longest stretch the GUI thread went without running its event
// loop during a load and during a save (the window's, with its object list's items, and the whole
// canvas's, without a list, taking turns at going first), peak memory, memory per loaded square, and the growth exponent of load and
// save time fitted over the sizes.
// Then nested groups built as a load builds them (createGroup, one level at a time, outside the
// scene) next to one flat group of as many shapes: build, add to the scene, select, paint, delete.
//   bench_project [runs, default 3] [sizes ...]
//   bench_project --cancel project.pty [percents ...]   an open cancelled at each percent
//   bench_project --write3d points project.pty          one 3D model of that many points in packed layers
#include "Gravcore.h"
#include "draw3DObj/Graphics3DShape.h"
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
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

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

// Runs the event loop until the facade reports the outcome of the started save or open.
template<typename Signal>
bool finished(Gravcore &core, bool started, Signal signal)
{
    if (!started)
        return false;
    bool ok = false;
    QEventLoop loop;
    QObject::connect(&core, signal, &loop, [&](bool success, const QString &) {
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

// Resident memory of this process now, in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) : 0;
}

double peakBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024.0;
}

// Writes count filled squares of 2 mm (hatched at 0.1 mm, 45 degrees) laid out in a grid.
int writeSample(int count, const QString &path)
{
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    const int perRow = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    const double pitch = 4500.0 / perRow;
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect(0, 0, 100, 100);
        QGraphicsItem *item = core.addScenePathItem(square, true);
        item->moveBy((i % perRow - perRow / 2) * pitch, (i / perRow - perRow / 2) * pitch);
        fillParam fill = fillParam::newShapeDefault();
        fill.enableFill = true;
        fill.dist = 5;
        fill.angle = 45;
        core.setFillParam(item, fill, true, 1);
    }
    const bool ok = finished(core, core.saveProject(path, {}), &Gravcore::projectSaved);
    delete view;
    if (!ok)
        std::fprintf(stderr, "save failed: %s\n", qPrintable(core.lastProjectError()));
    return ok ? 0 : 1;
}

// Writes one 3D model of about points points: 40 layers of wavy rings 500 points long, whose
// packed data compresses little, as a scanned relief's does.
int writeModel(qsizetype points, const QString &path)
{
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    constexpr int layers = 40, ring = 500;
    Graphics3DShape::Groups groups(layers);
    for (qsizetype i = 0; i < points / ring; ++i) {
        QList<QPointF> contour;
        contour.reserve(ring);
        const double radius = 50.0 + double(i % 997) * 0.37;
        for (int p = 0; p < ring; ++p) {
            const double a = 2 * M_PI * p / ring;
            const double r = radius + 3.0 * std::sin(a * double(7 + i % 13) + double(i)) + 0.001 * double((p * 7919 + i) % 1009);
            contour.append(QPointF(r * std::cos(a), r * std::sin(a)));
        }
        groups[int(i % layers)].append(contour);
    }
    QRectF bounds;
    QPolygonF dots = Graphics3DShape::gatherDots(groups, &bounds);
    auto *model = new Graphics3DShape(groups, std::move(dots), bounds, layers, 0.1f);
    model->setPos(2000, 2000);
    view->scene()->addItem(model);
    const bool ok = finished(core, core.saveProject(path, {}), &Gravcore::projectSaved);
    delete view;
    if (!ok)
        std::fprintf(stderr, "save failed: %s\n", qPrintable(core.lastProjectError()));
    return ok ? 0 : 1;
}

// Loads the project runs times, saving it back after each load; prints one line of figures.
int measure(const QString &path, int runs)
{
    QList<double> saves, loads, gaps, saveGaps, wholeSaves, wholeGaps;
    double perShape = 0;
    int shapes = 0;
    for (int r = 0; r < runs; ++r) {
        const double before = residentBytes();
        Gravcore core;
        QGraphicsView *view = core.CreateGraphicsView();
        QElapsedTimer sinceTick;
        double longest = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        ticker.start(0);
        sinceTick.start();
        QElapsedTimer t;
        t.start();
        if (!finished(core, core.openProject(path), &Gravcore::projectOpened)) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(core.lastProjectError()));
            return 1;
        }
        loads.append(t.nsecsElapsed() / 1e6);
        ticker.stop();
        gaps.append(std::max(longest, sinceTick.nsecsElapsed() / 1e6));
        shapes = int(core.getGraphicsItems().size());
        if (r == 0 && shapes > 0)
            perShape = (residentBytes() - before) / shapes;
        // The window saves with its object list's items, in the list's order; the whole canvas is
        // saved without a list. The two take turns at going first.
        const auto timedSave = [&](const QString &file, const QList<QGraphicsItem *> &items, QList<double> &times,
                                   QList<double> &stalls) {
            longest = 0;
            ticker.start(0);
            sinceTick.restart();
            t.restart();
            if (!finished(core, core.saveProject(file, items), &Gravcore::projectSaved)) {
                std::fprintf(stderr, "save failed: %s\n", qPrintable(core.lastProjectError()));
                return false;
            }
            times.append(t.nsecsElapsed() / 1e6);
            ticker.stop();
            stalls.append(std::max(longest, sinceTick.nsecsElapsed() / 1e6));
            return true;
        };
        const auto windowSave = [&] {
            return timedSave(path + QStringLiteral(".again.pty"), core.getGraphicsItems(), saves, saveGaps);
        };
        const auto wholeSave = [&] { return timedSave(path + QStringLiteral(".whole.pty"), {}, wholeSaves, wholeGaps); };
        if (!(r % 2 == 0 ? windowSave() && wholeSave() : wholeSave() && windowSave()))
            return 1;
        delete view;
    }
    std::printf("%d %.3f %.3f %.3f %.0f %.0f %.3f %.3f %.3f\n", shapes, median(loads), median(saves), median(gaps),
                peakBytes(), perShape, median(saveGaps), median(wholeSaves), median(wholeGaps));
    return 0;
}

// Opens the project and cancels the open once its progress reaches each of the given percents
// (one open each): the whole open's time beside the time from the cancel to its end, and whether
// the canvas kept its one square. The GUI thread's longest stall from the cancel on is printed too.
int measureCancel(const QString &path, const QList<int> &percents)
{
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    core.addScenePathItem(shapePath(3, 0), true);
    QElapsedTimer t;
    t.start();
    if (!finished(core, core.openProject(path), &Gravcore::projectOpened))
        return 1;
    const double whole = t.nsecsElapsed() / 1e6;
    const qsizetype shapes = core.getGraphicsItems().size();
    core.newProject();
    core.addScenePathItem(shapePath(3, 0), true);
    std::printf("open of %lld shapes: %.0f ms\n", static_cast<long long>(shapes), whole);
    for (const int percent : percents) {
        double asked = -1, longest = 0;
        bool taken = false;
        QElapsedTimer sinceTick;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
            sinceTick.restart();
        });
        const QMetaObject::Connection watch = QObject::connect(&core, &Gravcore::projectProgress, [&](int at) {
            if (asked >= 0 || at < percent)
                return;
            asked = t.nsecsElapsed() / 1e6;
            taken = core.cancelOpenProject();
            ticker.start(0);
            sinceTick.start();
        });
        t.restart();
        finished(core, core.openProject(path), &Gravcore::projectOpened);
        const double end = t.nsecsElapsed() / 1e6;
        ticker.stop();
        QObject::disconnect(watch);
        std::printf("cancel at %d%%: asked at %.0f ms, %s, ended %.0f ms later, longest stall since %.0f ms, canvas %lld shape(s)\n",
                    percent, asked, taken ? "taken" : "refused", end - asked, longest,
                    static_cast<long long>(core.getGraphicsItems().size()));
        if (!taken)
            core.newProject(), core.addScenePathItem(shapePath(3, 0), true);
    }
    delete view;
    return 0;
}

// Least-squares slope of log(value) over log(size).
double exponent(const QList<double> &sizes, const QList<double> &values)
{
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    const int n = int(sizes.size());
    for (int i = 0; i < n; ++i) {
        const double x = std::log(sizes.at(i)), y = std::log(std::max(values.at(i), 1e-6));
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double d = n * sxx - sx * sx;
    return d > 0 ? (n * sxy - sx * sy) / d : 0;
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
    // Unindexed, as the canvas's scene is: a BSP index lists each nested item in every leaf its
    // group covers and climbs to its top-level item from each, which the canvas never pays.
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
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
    for (int depth : {10, 100, 1000}) {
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
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--write"))
        return writeSample(args.at(2).toInt(), args.at(3));
    if (args.size() == 4 && args.at(1) == QLatin1String("--write3d"))
        return writeModel(args.at(2).toLongLong(), args.at(3));
    if (args.size() == 5 && args.at(1) == QLatin1String("--measure"))
        return measure(args.at(2), std::max(1, args.at(3).toInt()));
    if (args.size() >= 3 && args.at(1) == QLatin1String("--cancel")) {
        QList<int> percents;
        for (qsizetype i = 3; i < args.size(); ++i)
            percents.append(args.at(i).toInt());
        return measureCancel(args.at(2), percents.isEmpty() ? QList<int>{1, 30, 60, 79} : percents);
    }

    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 3;
    QList<int> counts;
    for (qsizetype i = 2; i < args.size(); ++i)
        counts.append(std::max(1, args.at(i).toInt()));
    if (counts.isEmpty())
        counts = {1000, 5000, 20000, 100000};

    // Each step in a child of its own: its peak memory is then the step's.
    const auto child = [&](const QStringList &childArgs, QByteArray *out) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), childArgs);
        process.waitForFinished(-1);
        *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    };
    std::printf("filled 2 mm squares, median of %d loads and saves, each size in a process of its own\n", runs);
    std::printf("%8s %10s %8s %9s %10s %10s %10s %10s %10s %9s %10s\n", "shapes", "container", "load ms", "per shape",
                "save ms", "load gap", "save gap", "whole ms", "whole gap", "peak MB", "B/square");
    QList<double> sizes, loadTimes, saveTimes;
    for (int count : std::as_const(counts)) {
        const QString path = home.filePath(QStringLiteral("squares%1.pty").arg(count));
        QByteArray out;
        if (!child({QStringLiteral("--write"), QString::number(count), path}, &out)
            || !child({QStringLiteral("--measure"), path, QString::number(runs), QStringLiteral("-")}, &out)) {
            std::fprintf(stderr, "the step for %d shapes failed\n", count);
            return 1;
        }
        const QList<QByteArray> f = out.trimmed().split(' ');
        if (f.size() != 9) {
            std::fprintf(stderr, "unreadable figures for %d shapes: %s\n", count, out.constData());
            return 1;
        }
        const double load = f.at(1).toDouble(), save = f.at(2).toDouble();
        std::printf("%8d %8.1f MB %8.1f %7.1f us %10.1f %7.1f ms %7.1f ms %10.1f %7.1f ms %9.1f %10.0f\n",
                    f.at(0).toInt(), QFileInfo(path).size() / 1048576.0, load, 1000.0 * load / count, save,
                    f.at(3).toDouble(), f.at(6).toDouble(), f.at(7).toDouble(), f.at(8).toDouble(),
                    f.at(4).toDouble() / 1048576.0, f.at(5).toDouble());
        sizes.append(count);
        loadTimes.append(load);
        saveTimes.append(save);
        QFile::remove(path);
        QFile::remove(path + QStringLiteral(".again.pty"));
        QFile::remove(path + QStringLiteral(".whole.pty"));
    }
    if (sizes.size() > 1)
        std::printf("fitted growth exponent: load %.2f, save %.2f\n", exponent(sizes, loadTimes),
                    exponent(sizes, saveTimes));
    groupTable(runs);
    return 0;
}
