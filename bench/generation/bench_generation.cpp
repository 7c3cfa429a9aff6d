// Mark-job generation throughput: words per second, and generation time against the job's own
// estimated marking time. Plain program; prints one line per case. Last, the facade's whole
// request (snapshot of the shapes, generation, packing) against the generator alone on the same
// shapes, measured in turn in the same run, and the job gate's check of their values against the
// generator.
#include "Gravcore.h"
#include "fill/FillPolygonDry.h"
#include "vector/GraphicsPLTShape.h"
#include "generation/DataGeneration.h"
#include "generation/JobGate.h"
#include "services/CommonApi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGraphicsView>
#include <QPainterPath>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void setDevice(int fieldMm)
{
    CommonApi::max_area_size = fieldMm;
    CommonApi::scene_area_width = fieldMm * 50;
    CommonApi::max_scene_area_width = 50000;
    auto &p = CommonApi::GlobaDevParam;
    p.clear();
    p["$130"] = fieldMm;
    for (const char *k : {"$CF07", "$CF08", "$CF09", "$CF10"})
        p[QLatin1String(k)] = 1.0;
    p["$L101"] = 5000; // jump speed, mm/s
    p["$L105"] = 100;  // jump delay, us
    p["$L108"] = 100;  // corner delay, us
    p["$L110"] = 100;  // laser-off delay, us
}

ShapeSnapshot hatchedShape(const QPolygonF &outline, QPointF posMm, double spacingMm)
{
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 14;
    s.pos = posMm * 50;
    s.polygons = {outline};
    s.fills = {fillParam::newShapeDefault(), fillParam::newShapeDefault(), fillParam::newShapeDefault()};
    FillPolygonDry filler;
    QList<QPolygonF> offsets;
    filler.listScanLineGetPoints({outline}, s.fillPoints, offsets, float(spacingMm * 50), 0, 0, false);
    s.pointTexts.insert(int(s.fillPoints.size()), s.layer);
    return s;
}

void run(const char *name, const QList<ShapeSnapshot> &shapes)
{
    DataGeneration gen;
    gen.setMaxAreaMetric(CommonApi::max_area_size);
    QJsonArray segments;
    QElapsedTimer timer;
    timer.start();
    const QList<quint64> words = gen.genLaserDate(shapes, segments, 1);
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double marking = gen.getNeedtime();
    std::printf("%-34s %9lld words  %8.3f s  %6.2f Mwords/s  marking %9.1f s  generation/marking %.4f %%\n",
                name, qlonglong(words.size()), seconds, words.size() / seconds / 1e6, marking,
                100.0 * seconds / marking);
}

// A filled square laid out as a cols x rows array by the shape's own code, timed with the
// generation of its job: each copy carries a layer label, which both steps must handle in
// near-linear time.
void runArray(const char *name, int cols, int rows)
{
    QPainterPath square;
    square.addRect(0, 0, 0.2 * 50, 0.2 * 50);
    GraphicsPLTShape shape(QString(), true, square);
    fillParam fill = fillParam::newShapeDefault();
    fill.enableFill = true;
    fill.dist = float(0.05 * 50);
    fill.angle = 0;
    shape.setFillParams({fill, fillParam::newShapeDefault(), fillParam::newShapeDefault()});
    shape.setPos(QPointF(500, 500) * 50);
    QElapsedTimer timer;
    timer.start();
    shape.setArrayGrid(cols, rows, 0.25 * 50, 0.25 * 50, 0);
    shape.genItemByParam();
    const double build = timer.nsecsElapsed() / 1e9;
    std::printf("%-34s %9lld labels %8.3f s  (array layout)\n", name, qlonglong(shape.getPointsMap().size()), build);
    run(name, {ShapeSnapshot::fromItem(&shape)});
}

// The facade's mark job of n filled 2 mm squares (as genbench's sample) from request to finish
// signal, against genLaserDate on snapshots of the same shapes; best of runs each.
void runFacade(int count, int runs)
{
    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    core.setGlobaDevParam({{"$130", 110}, {"$LATY", 1}, {"$CF07", 1}, {"$CF08", 1}, {"$L101", 3000},
                           {"$L300", 1000}, {"$L302", 50}, {"$L303", 20}});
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
    double facade = 1e300, alone = 1e300, copy = 1e300, gate = 1e300;
    qsizetype words = 0;
    for (int r = 0; r < runs; ++r) {
        {
            // What a request copies on the GUI thread so that the worker never reads a live item.
            const QList<QGraphicsItem *> items = core.getGraphicsItems();
            QElapsedTimer timer;
            timer.start();
            const QList<ShapeSnapshot> taken = ShapeSnapshot::fromItems(items);
            copy = std::min(copy, timer.nsecsElapsed() / 1e9);
        }
        QEventLoop loop;
        QObject::connect(&core, &Gravcore::genMDataFinish, &loop, &QEventLoop::quit);
        QObject::connect(&core, &Gravcore::genMDataFailed, &loop, &QEventLoop::quit);
        QElapsedTimer timer;
        timer.start();
        core.genMarkData(core.getDataParam(), {}, false);
        loop.exec();
        facade = std::min(facade, timer.nsecsElapsed() / 1e9);
        words = (core.markResult.size() - Gravcore::kHeadSize) / 8;

        QList<ShapeSnapshot> shapes = ShapeSnapshot::fromItems(core.getGraphicsItems());
        const DeviceParamSnapshot device = DeviceParamSnapshot::current();
        timer.restart();
        const QString refusal = JobGate::shapeRefusal(shapes, 0, device);
        gate = std::min(gate, timer.nsecsElapsed() / 1e9);
        if (!refusal.isEmpty())
            std::printf("(the gate refuses the job: %s)\n", qPrintable(refusal));
        DataGeneration gen;
        gen.setMaxAreaMetric(CommonApi::max_area_size);
        QJsonArray segments;
        timer.restart();
        const QList<quint64> alone1 = gen.genLaserDate(std::move(shapes), segments, 1);
        alone = std::min(alone, timer.nsecsElapsed() / 1e9);
        if (alone1.size() != words)
            std::printf("(the facade's job has %lld words, the generator's %lld)\n", qlonglong(words),
                        qlonglong(alone1.size()));
    }
    std::printf("%-34s %9lld words  facade %8.3f s  %6.2f Mwords/s  generator alone %8.3f s  %6.2f Mwords/s  "
                "facade/generator %.2f  shape copy %.1f ms  gate/generator %.4f\n",
                qPrintable(QStringLiteral("%1 filled 2 mm squares").arg(count)), qlonglong(words), facade,
                words / facade / 1e6, alone, words / alone / 1e6, facade / alone, copy * 1e3, gate / alone);
    delete view;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qSetMessagePattern(QStringLiteral("%{if-warning}%{message}%{endif}"));

    setDevice(100);
    QList<ShapeSnapshot> shapes;
    QPainterPath circle;
    circle.addEllipse(QPointF(0, 0), 4.5 * 50, 4.5 * 50);
    const QPolygonF round = circle.toFillPolygon();
    for (int i = 0; i < 2000; ++i) {
        const QPointF at(455 + (i % 45) * 2.0, 455 + (i / 45) * 2.0);
        shapes.append(hatchedShape(round, at, 0.05));
    }
    run("2000 hatched circles, 0.05 mm", shapes);

    setDevice(300);
    const QPolygonF square(QRectF(-150 * 50, -150 * 50, 300 * 50, 300 * 50));
    run("300 mm square hatched at 0.01 mm", {hatchedShape(square, QPointF(500, 500), 0.01)});

    setDevice(110);
    runArray("filled 200 x 200 array", 200, 200);
    runArray("filled 400 x 400 array", 400, 400);

    runFacade(20000, 5);
    return 0;
}
