// engrave3d: opens a 3D model in the 3D library's view, slices it with the inner-engraving page's
// default controls, builds the 3D shape and generates its mark job through the shared job class,
// writes the packed buffer and prints the layers, points and the time of each stage.
#include "CommonApi.h"
#include "Gravcore.h"
#include "ModelOpenWait.h"
#include "StallWatch.h"
#include "Voxtra.h"
#include "stl3D/Engrave3DJob.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDataStream>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>
#include <QVector3D>
#include <QtEndian>

#include <cmath>

namespace {

// A binary STL of an axis-aligned block: the sample model when none is given.
bool writeBlock(const QString &path, const QVector3D &hi)
{
    // Corners 0 to 3 go round the bottom face and 4 to 7 lie above them in the same order, so
    // corner k + 4 is over corner k.
    const QVector3D v[8] = {{0, 0, 0}, {hi.x(), 0, 0}, {hi.x(), hi.y(), 0}, {0, hi.y(), 0},
                            {0, 0, hi.z()}, {hi.x(), 0, hi.z()}, {hi.x(), hi.y(), hi.z()}, {0, hi.y(), hi.z()}};
    // There are two triangles a face, wound so that the normal computed below points outwards for
    // positive sizes. For {0, 2, 1} the cross product points along -z, out of the bottom face.
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes floats as 64-bit values by default, while binary STL wants 32-bit ones.
    // With this a triangle takes 12 * 4 + 2 = 50 bytes, and the file 80 + 4 + 12 * 50 = 684.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // The STL header is 80 bytes of free text; writeRawData adds no length prefix, which streaming
    // a QByteArray would.
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(12);
    for (const auto &t : f) {
        const QVector3D n = QVector3D::crossProduct(v[t[1]] - v[t[0]], v[t[2]] - v[t[0]]).normalized();
        out << n.x() << n.y() << n.z();
        for (int k : t)
            out << v[k].x() << v[k].y() << v[k].z();
        out << quint16(0);
    }
    return out.status() == QDataStream::Ok;
}

} // namespace

// Each stage feeds the next: model, layers, plan and prepared points, shape, packed buffer, then
// optionally a project round trip. Wrong arguments exit with 2, a failed stage returns 1.
int main(int argc, char *argv[])
{
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // that. A value the user has already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Slices a model and generates its inner-engraving job."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("model"), QStringLiteral("The 3D model (STL, OBJ, GLB, PLY)."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("File for the packed buffer."));
    parser.addOptions({
        {"scale", "Uniform model scale.", "s", "1"},
        {"sample", "First write a block of x,y,z millimetres to the model path.", "x,y,z"},
        {"project", "Then save the shape as a project there and open it again.", "path"},
    });
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the process, so both args.at(0) and args.at(1) exist from here on.
    if (args.size() != 2)
        parser.showHelp(2);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (parser.isSet("sample")) {
        const QStringList xyz = parser.value("sample").split(QLatin1Char(','));
        // The size test comes first and short-circuits, so the three indices are used only when
        // there are exactly three fields.
        if (xyz.size() != 3 || !writeBlock(args.at(0), QVector3D(xyz[0].toFloat(), xyz[1].toFloat(), xyz[2].toFloat()))) {
            err << "cannot write the sample block " << args.at(0) << "\n";
            return 1;
        }
    }

    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    // genbench's device, with the Z axis of a typical inner-engraving machine.
    const QMap<QString, QVariant> device{{"$130", 110}, {"$LATY", 1},    {"$CF07", 1},     {"$CF08", 1},
                                         {"$L101", 3000}, {"$L300", 1000}, {"$L302", 50},    {"$L303", 20},
                                         {"$M201", 5},   {"$M207", 51200}, {"$M212", 0.1}, {"$M213", 20},
                                         {"$M204", 10}};
    core.setGlobaDevParam(device);
    CommonApi::GlobaDevParam = device;

    Domain domain;
    if (!modelReadFinished(domain, [&] { return domain.open3DFile(args.at(0)); })) {
        err << "cannot open " << args.at(0) << "\n";
        return 1;
    }
    Engrave3DJob::Controls controls;
    controls.scale = parser.value("scale").toDouble();
    // The same factor goes to the model here and, through controls, to the slicing request and the
    // shape's parameters; the two must stay equal.
    domain.uniformScale(float(controls.scale));

    StallWatch stalls;
    Engrave3DJob::Layers layers;
    float stride = 0;
    QList<float> spaces;
    QElapsedTimer clock;
    {
        QEventLoop loop;
        // The slot is connected before engrave is called so that the result can't be missed. It
        // copies the signal's arguments into the outer variables because references are only good
        // for the duration of the call. With the loop as context, the connection ends together
        // with the loop.
        QObject::connect(&domain, &Domain::sendAllContours, &loop,
                         [&](const Engrave3DJob::Layers &l, float s, const QList<float> &sp) {
                             layers = l;
                             stride = s;
                             spaces = sp;
                             loop.quit();
                         });
        clock.start();
        domain.engrave(Engrave3DJob::engraveRequest(controls));
        loop.exec();
    }
    const double sliceMs = clock.nsecsElapsed() / 1e6;
    // The slicing figure is kept aside and the watch cleared, so the next reading covers the
    // conversion alone.
    const qint64 slicingStall = stalls.worst;
    stalls.worst = 0;
    qsizetype points = 0;
    for (const auto &layer : layers)
        for (const auto &contour : layer)
            points += contour.size();
    out << "layers " << layers.size() << ", points " << points << ", slicing " << Qt::fixed
        << qSetRealNumberPrecision(1) << sliceMs << " ms\n";

    // The job's shape building, stage by stage: the plan, the conversion of the points (on the pool
    // in the job, the GUI thread free meanwhile), the shape, the page's values written into it.
    Engrave3DJob job(&core, nullptr);
    clock.restart();
    const Engrave3DJob::LayerPlan plan = Engrave3DJob::planLayers(stride, spaces, Engrave3DJob::Motion::fromDevice());
    const double planMs = clock.nsecsElapsed() / 1e6;
    clock.restart();
    QFutureWatcher<Gravcore::Prepared3DLayers> watcher;
    {
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        // The worker reads layers by reference, so nothing may change or destroy it until finished
        // arrives. The event loop keeps the GUI thread responsive meanwhile, which is what the
        // stall figure measures. The signal is connected before setFuture so that an early finish
        // is not lost.
        watcher.setFuture(QtConcurrent::run([&layers] { return Gravcore::prepare3DLayers(layers); }));
        loop.exec();
    }
    const double prepareMs = clock.nsecsElapsed() / 1e6;
    out << "longest GUI stall while slicing " << slicingStall << " ms, while converting " << stalls.worst << " ms\n";
    // The future has finished by now, so result() returns without blocking.
    const Gravcore::Prepared3DLayers prepared = watcher.result();
    clock.restart();
    QGraphicsItem *shape = core.addPrepared3DToScene(prepared, plan.stepPulses, plan.stride, plan.steps);
    const double shapeMs = clock.nsecsElapsed() / 1e6;
    if (!shape) {
        err << "the slicing gave no layers\n";
        return 1;
    }
    clock.restart();
    job.applyControls(shape, controls, plan.estimate());
    const double paramsMs = clock.nsecsElapsed() / 1e6;
    // The same shape built wholly on this thread, as before: the reference for the stall.
    clock.restart();
    QGraphicsItem *reference = core.add3DToScene(layers, plan.stepPulses, stride, plan.steps);
    const double referenceMs = clock.nsecsElapsed() / 1e6;
    // Deleting the item also takes it out of its scene; otherwise the paint below would include
    // the shape twice.
    delete reference;
    // One paint of the canvas with the shape on it, as the view paints it at 1366 x 768.
    {
        QImage canvas(1366, 768, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, true);
        QElapsedTimer paintClock;
        paintClock.start();
        // The whole scene rectangle is fitted into the canvas with its aspect ratio kept, so the
        // view's own zoom and scroll position play no part.
        view->scene()->render(&painter, QRectF(canvas.rect()), view->scene()->sceneRect());
        out << "one paint of the canvas " << qSetRealNumberPrecision(1) << paintClock.nsecsElapsed() / 1e6 << " ms\n";
    }
    out << "plan " << planMs << " ms, points on the pool " << prepareMs << " ms, shape on the GUI thread "
        << shapeMs << " ms, parameters " << paramsMs << " ms (whole shape on the GUI thread " << referenceMs
        << " ms)\n";
    // The building and painting above held this thread. Clearing the worst value and moving the
    // last mark to now keeps that time out of the generation's figure.
    stalls.worst = 0;
    stalls.last = stalls.clock.elapsed();

    QEventLoop loop;
    QObject::connect(&core, &Gravcore::genMDataFinish, &loop, &QEventLoop::quit);
    // Either signal ends the wait, and the loop doesn't record which one came; the empty buffer
    // below is what tells a failure.
    QObject::connect(&core, &Gravcore::genMDataFailed, &loop, &QEventLoop::quit);
    clock.restart();
    core.genMarkData(core.getDataParam(), {shape}, false);
    loop.exec();
    const double genMs = clock.nsecsElapsed() / 1e6;
    const QByteArray buffer = core.markResult;
    if (buffer.isEmpty()) {
        err << "generation failed: " << core.lastGenerationError() << "\n";
        return 1;
    }
    qint64 dots = 0;
    // The data after the head is read as 8-byte little-endian words, and a word counts as a dot
    // when its top byte, the last of the eight in the buffer, is 0x30. The bound at + 8 <= size
    // leaves out an incomplete tail: 20 bytes after the head give two words, and the last 4 bytes
    // are ignored.
    for (qsizetype at = Gravcore::kHeadSize; at + 8 <= buffer.size(); at += 8)
        dots += (qFromLittleEndian<quint64>(buffer.constData() + at) >> 56) == 0x30;
    // The job's own marking time: every dot costs a jump delay and the dot delay.
    const MARK_PARAM param = core.getBaseParam(shape);
    const double jumpDelayUs = device.value("$L105").toDouble();
    const double markSeconds = dots * (jumpDelayUs + param.ddelay) / 1e6;
    out << "generation " << qSetRealNumberPrecision(2) << genMs << " ms, " << dots << " dots, "
        << qSetRealNumberPrecision(0) << dots / (genMs / 1000.0) << " dots/s\n";
    // The share compares seconds with seconds: 500 ms of generation against 20 s of marking is 2.5
    // %.
    out << "marking time " << qSetRealNumberPrecision(2) << markSeconds << " s (estimate "
        << core.getMarkEVTime() << " s), generation is " << qSetRealNumberPrecision(4)
        << 100.0 * genMs / 1000.0 / markSeconds << " % of it\n";
    out << "longest GUI stall while generating " << stalls.worst << " ms\n";

    QFile file(args.at(1));
    // write returns the number of bytes it accepted, so a short write is reported just like a
    // failed open.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(buffer) != buffer.size()) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    if (parser.isSet("project")) {
        // The project the operator saves after the mark, and opening it again.
        const QString project = parser.value("project");
        QEventLoop saveLoop;
        bool saved = false;
        QObject::connect(&core, &Gravcore::projectSaved, &saveLoop, [&](bool ok) {
            saved = ok;
            saveLoop.quit();
        });
        clock.restart();
        // The loop is entered only if the save was started. On a refusal saved stays false and the
        // error branch below is taken, instead of waiting for a signal.
        if (core.saveProject(project, {shape}))
            saveLoop.exec();
        const double saveMs = clock.nsecsElapsed() / 1e6;
        if (!saved) {
            err << "cannot save " << project << ": " << core.lastProjectError() << "\n";
            return 1;
        }
        core.newProject();
        // After newProject the old pointer must not be used again; null turns the delete at the
        // end of main into a no-op.
        shape = nullptr;
        QEventLoop openLoop;
        bool opened = false;
        QObject::connect(&core, &Gravcore::projectOpened, &openLoop, [&](bool ok) {
            opened = ok;
            openLoop.quit();
        });
        stalls.worst = 0;
        clock.restart();
        // Same pattern as for saving: a refused open skips the wait and leaves opened false, which
        // is still printed in the report before main returns 1.
        if (core.openProject(project))
            openLoop.exec();
        const double openMs = clock.nsecsElapsed() / 1e6;
        qsizetype reopened = 0;
        // Counts only items whose type is UserType + 1, that is 65537, so other items in the
        // reopened project don't add to the number.
        for (QGraphicsItem *item : core.getGraphicsItems())
            reopened += item->type() == QGraphicsItem::UserType + 1 ? 1 : 0;
        out << "project " << QFileInfo(project).size() << " bytes, saved in " << qSetRealNumberPrecision(1) << saveMs
            << " ms, opened in " << openMs << " ms (" << (opened ? "ok" : "failed") << ", " << reopened
            << " shape), longest GUI stall while opening " << stalls.worst << " ms\n";
        if (!opened)
            return 1;
    }
    // The shape goes before the view and core: a deleted item leaves its scene, so the scene can't
    // delete it a second time. After a project round trip the pointer is null here.
    delete shape;
    delete view;
    return 0;
}
