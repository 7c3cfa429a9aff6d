// relief3d: loads a relief project through the page's job class, prepares the mark (snapshot of the
// model, border, relief shape), generates the job with genbench's device, writes the buffer and
// prints the time of each stage against one plain PNG encode and decode of the final image.
#include "CommonApi.h"
#include "Gravcore.h"
#include "ModelOpenWait.h"
#include "StallWatch.h"
#include "Voxtra.h"
#include "stl3D/ReliefJob.h"

#include <QApplication>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDataStream>
#include <QElapsedTimer>
#include <QTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QImage>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>

namespace {

// A binary STL of an axis-aligned block with a notch: the sample model.
bool writeBlock(const QString &path, const QVector3D &hi)
{
    // Corners 0 to 3 lie at lo.z and 4 to 7 above them at up.z in the same order, so the index
    // table can name a face by four numbers. Each call appends twelve triangles.
    auto box = [](const QVector3D &lo, const QVector3D &up, QList<std::array<QVector3D, 3>> &tris) {
        const QVector3D v[8] = {{lo.x(), lo.y(), lo.z()}, {up.x(), lo.y(), lo.z()}, {up.x(), up.y(), lo.z()},
                                {lo.x(), up.y(), lo.z()}, {lo.x(), lo.y(), up.z()}, {up.x(), lo.y(), up.z()},
                                {up.x(), up.y(), up.z()}, {lo.x(), up.y(), up.z()}};
        // Two triangles per face, wound so that the cross product taken below points out of the
        // box as long as up exceeds lo on each axis. For {0, 2, 1} the sides (1,1,0) and (1,0,0)
        // give (0,0,-1), which is down, as the bottom needs. Swapping two indices would turn that
        // normal inward.
        const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
        for (const auto &t : f)
            tris.append({v[t[0]], v[t[1]], v[t[2]]});
    };
    QList<std::array<QVector3D, 3>> tris;
    // The first box takes three quarters of the length at full height, the second the rest at half
    // height. For 40,20,10 that is x 0 to 30 at height 10 and x 30 to 40 at height 5.
    box({0, 0, 0}, {hi.x() * 0.75f, hi.y(), hi.z()}, tris);
    box({hi.x() * 0.75f, 0, 0}, {hi.x(), hi.y(), hi.z() * 0.5f}, tris);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    // QDataStream writes a float as eight bytes unless told otherwise, while binary STL needs
    // four. Together with the byte order this fixes the layout.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    // The fixed 80-byte header goes out raw, because operator<< for a QByteArray would put a
    // length in front of it.
    out.writeRawData(QByteArray(80, ' ').constData(), 80);
    out << quint32(tris.size());
    for (const auto &t : tris) {
        // A side of zero length gives a zero cross product, and normalized() then returns the null
        // vector, so a flat triangle gets the normal 0,0,0 and no NaN.
        const QVector3D n = QVector3D::crossProduct(t[1] - t[0], t[2] - t[0]).normalized();
        out << n.x() << n.y() << n.z();
        for (const QVector3D &p : t)
            out << p.x() << p.y() << p.z();
        // The attribute word closes the record: 12 bytes of normal, 36 of corners and 2 here make
        // 50, so the 24 triangles give a file of 84 + 1200 = 1284 bytes.
        out << quint16(0);
    }
    return out.status() == QDataStream::Ok;
}

// Runs f the given number of times and returns the shortest time in milliseconds, since other load
// on the machine can only lengthen a run. With no runs the result stays at 1e300.
template <typename F>
double bestOf(int runs, F &&f)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer clock;
        clock.start();
        f();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    // The display given is used; only without one does the bench fall back to offscreen, which
    // has no OpenGL and so serves picture projects alone.
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // A platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !display)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prepares and generates the mark of a relief project."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The relief project (.reliefproj)."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("File for the packed buffer."));
    parser.addOptions({
        {"image", "Copy the bordered image here.", "file"},
        {"save", "Write the project back here.", "file"},
        {"sample", "First write a block of x,y,z mm and a 40 mm top-view project naming it.", "x,y,z"},
    });
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // showHelp ends the process with code 2, so below this line args.at(0) and args.at(1) both
    // exist.
    if (args.size() != 2)
        parser.showHelp(2);
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (parser.isSet("sample")) {
        const QStringList xyz = parser.value("sample").split(QLatin1Char(','));
        const QString model = args.at(0) + QStringLiteral(".stl");
        // value() gives an empty string for a missing part and toFloat() turns that into 0, so a
        // short list does no harm here; the count is tested before anything is written.
        const QVector3D size(xyz.value(0).toFloat(), xyz.value(1).toFloat(), xyz.value(2).toFloat());
        ReliefJob::Project p;
        p.reliefType = 1;
        p.reliefFilePath = model;
        // Scales the longest side to 40 mm: 80,20,10 gives 0.5. The floor of 0.001 keeps the
        // division defined when all sides are 0.
        p.parameters.modelScale = 40.0 / std::max({size.x(), size.y(), size.z(), 0.001f});
        QString error;
        // Evaluated left to right: the project is written only once the model it names is there.
        // If the count or the model fails, error is still empty and the message shows the path
        // alone.
        if (xyz.size() != 3 || !writeBlock(model, size) || !ReliefJob::writeProject(args.at(0), p, &error)) {
            err << "cannot write the sample " << args.at(0) << " " << error << "\n";
            return 1;
        }
    }

    QElapsedTimer clock;
    clock.start();
    const ReliefJob::ProjectRead read = ReliefJob::readProject(args.at(0));
    if (!read.ok) {
        err << read.error << "\n";
        return 1;
    }
    const double loadMs = clock.nsecsElapsed() / 1e6;
    // A reference into read, which lives until main returns.
    const ReliefJob::Parameters &p = read.project.parameters;

    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    const QMap<QString, QVariant> device{{"$130", 110}, {"$LATY", 1},    {"$CF07", 1},   {"$CF08", 1},
                                         {"$L101", 3000}, {"$L300", 1000}, {"$L302", 50}, {"$L303", 20},
                                         {"$M201", 5},   {"$M207", 51200}};
    // The same map goes to the core and to the CommonApi global, so both hold the same device
    // values.
    core.setGlobaDevParam(device);
    CommonApi::GlobaDevParam = device;

    ReliefJob job(&core);
    // The controls take most values as text, so the project's numbers are formatted first.
    // QString::number keeps six significant digits of a floating-point value: a scale of 40/7
    // arrives here as 5.71429, while uniformScale below gets the float of the stored value.
    ReliefJob::Controls c;
    c.light = p.laserSource;
    c.frequency = QString::number(p.frequency);
    c.power = QString::number(p.power);
    c.speed = QString::number(p.speed);
    c.pulse = QString::number(p.pulse);
    c.dpi = QString::number(p.dpi);
    c.modelScale = QString::number(p.modelScale);
    c.laminationSize = QString::number(p.laminationSize);
    c.stepDeep = QString::number(p.stepDeep);
    c.laminationTimes = QString::number(p.laminationTimes);
    c.stepAngle = QString::number(p.stepAngle);
    c.topBottomMargin = p.topBottomMargin;
    c.leftRightMargin = p.leftRightMargin;

    QString error;
    // Stays null until one of the two branches delivers an item; the test after them is the common
    // failure check for both.
    QGraphicsItem *shape = nullptr;
    double snapMs = 0, borderMs = 0, shapeMs = 0;
    qint64 stallMs = 0;
    // Declared outside the branch so that the view outlives the preparation, and after app so that
    // it is destroyed before the QApplication. It stays empty for a picture project.
    std::unique_ptr<Domain> domain;
    if (read.project.reliefType == 1) {
        // Asks for the platform that was really loaded, so it covers the fallback above as well as
        // a QT_QPA_PLATFORM set by the caller.
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
            err << "the 3D view needs a display (run under xvfb-run)\n";
            return 1;
        }
        domain = std::make_unique<Domain>();
        domain->resize(1200, 900);
        domain->show();
        // The open call is passed as a function for the helper to run; a false result ends the
        // bench before anything is scaled or timed.
        if (!modelReadFinished(*domain, [&] { return domain->open3DFile(read.project.reliefFilePath); })) {
            err << "cannot open " << read.project.reliefFilePath << "\n";
            return 1;
        }
        domain->uniformScale(float(p.modelScale));
        domain->emboss();
        // Lets events queued by showing, scaling and embossing run now, so that they are not
        // counted in the timed stages.
        app.processEvents();
        // Timed in stages: the view's render (drawn while this thread runs its events, read back
        // here), then the border, the file and its decoding on the pool, then the shape back here;
        // the stall watch sees this thread's gaps.
        QElapsedTimer renderClock;
        const ReliefJob::SnapshotRenderLater render = [&](const QSize &size, std::function<void(const QImage &)> done) {
            renderClock.start();
            // done is captured by value because the callback may run after this lambda has
            // returned and its parameter is gone. The time is stored before done is called, so the
            // work that done sets off is not counted as rendering.
            domain->snapShotImageAsync(size.width(), size.height(), domain.get(), [&, done](const QImage &shot) {
                snapMs = renderClock.nsecsElapsed() / 1e6;
                done(shot);
            });
        };
        QEventLoop prepared;
        // Connected before the preparation starts. The slot keeps both the item and the reason and
        // then ends the loop, so success and failure leave by the same way.
        QObject::connect(&job, &ReliefJob::modelPrepared, &prepared, [&](QGraphicsItem *item, const QString &why) {
            shape = item;
            error = why;
            prepared.quit();
        });
        StallWatch stalls;
        clock.restart();
        // Directions 1 and 2 become 1, 3 and 4 become 2, and any other value becomes 3; a stored 4
        // gives 2, a stored 0 gives 3.
        const int direction = p.viewDirection == 1 || p.viewDirection == 2   ? 1
                              : p.viewDirection == 3 || p.viewDirection == 4 ? 2
                                                                             : 3;
        // The render's submission runs inside the call, before the loop: the watch's first gap.
        if (job.startModelPreparation(render, domain->getModelSize(1.0f), direction, c, &error))
            prepared.exec();
        stallMs = stalls.worst;
        const double total = clock.nsecsElapsed() / 1e6;
        // The rest after the render: with 900 ms in total and 250 ms until the picture arrived,
        // 650 ms are left for border, file and shape.
        borderMs = total - snapMs;
    } else {
        clock.restart();
        // Returns the item directly, so no event loop is needed and the clock spans just this
        // call.
        shape = job.prepareImage(read.project.reliefFilePath, c, &error);
        shapeMs = clock.nsecsElapsed() / 1e6;
    }
    if (!shape) {
        err << "no relief shape: " << error << "\n";
        return 1;
    }
    // A model's picture is the snapshot file, a picture project's is its own file. The reference
    // timing and the image option both use this path.
    const QString imagePath = read.project.reliefType == 1 ? ReliefJob::snapshotPath() : read.project.reliefFilePath;
    const QImage finalImage(imagePath);

    QEventLoop loop;
    // Either signal ends the loop; which one it was shows afterwards in whether markResult is
    // empty.
    QObject::connect(&core, &Gravcore::genMDataFinish, &loop, &QEventLoop::quit);
    QObject::connect(&core, &Gravcore::genMDataFailed, &loop, &QEventLoop::quit);
    // A second watch, so that gaps from the preparation do not enter the generation's figure.
    StallWatch genStalls;
    clock.restart();
    core.genMarkData(core.getDataParam(), {shape}, false);
    loop.exec();
    const double genMs = clock.nsecsElapsed() / 1e6;
    const QByteArray buffer = core.markResult;
    if (buffer.isEmpty()) {
        err << "generation failed: " << core.lastGenerationError() << "\n";
        return 1;
    }

    // Reference, same run: one plain PNG encode and decode of the final image.
    const double pngMs = bestOf(3, [&] {
        // Encoding goes to memory, so no disk time enters the reference, and each run starts with
        // an empty buffer.
        QByteArray bytes;
        QBuffer io(&bytes);
        io.open(QIODevice::WriteOnly);
        finalImage.save(&io, "PNG");
        QImage back;
        back.loadFromData(bytes, "PNG");
    });

    out << Qt::fixed << qSetRealNumberPrecision(1);
    out << "project " << loadMs << " ms, image " << finalImage.width() << " x " << finalImage.height() << "\n";
    // The ratio is what both stages took divided by the PNG time: 900 ms against 300 ms prints
    // 3.00. The precision stays set on the stream, so it goes back to 1 right after the ratio.
    if (read.project.reliefType == 1)
        out << "snapshot render " << snapMs << " ms, border + file + shape " << borderMs << " ms, together "
            << snapMs + borderMs << " ms = " << qSetRealNumberPrecision(2) << (snapMs + borderMs) / pngMs
            << " x png encode+decode (" << qSetRealNumberPrecision(1) << pngMs << " ms)\n"
            << "longest GUI stall while preparing " << stallMs << " ms\n";
    else
        out << "shape " << shapeMs << " ms, png encode+decode " << pngMs << " ms\n";
    out << "generation " << genMs << " ms, " << buffer.size() << " bytes, longest GUI stall " << genStalls.worst
        << " ms\n";

    QFile file(args.at(1));
    // A short write counts as a failure too, since the returned size must equal the whole buffer.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(buffer) != buffer.size()) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    if (parser.isSet("image")) {
        // QFile::copy refuses to overwrite, so an earlier copy has to go first.
        QFile::remove(parser.value("image"));
        QFile::copy(imagePath, parser.value("image"));
    }
    if (parser.isSet("save") && !ReliefJob::writeProject(parser.value("save"), read.project, &error)) {
        err << error << "\n";
        return 1;
    }
    // Deleted by hand while core, which created it, still exists.
    delete view;
    return 0;
}
