// genbench: opens a ".pty" project through the library facade, generates its mark job (or the
// preview), writes the packed buffer to a file and prints the generation time and word count.
#include "Gravcore.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

namespace {

// Runs the event loop until the facade reports the outcome of the started open or save.
template<typename Signal>
bool finished(Gravcore &core, bool started, Signal signal)
{
    // No outcome signal is expected for a request that did not start, so entering the loop could
    // wait forever.
    if (!started)
        return false;
    bool ok = false;
    QEventLoop loop;
    // The caller's open or save has already been issued here, as it is evaluated for the started
    // argument; the signal therefore has to arrive later, through the event loop. Using the loop
    // as context ends the connection with it, so the captured locals are not touched after the
    // return.
    QObject::connect(&core, signal, &loop, [&](bool success, const QString &) {
        ok = success;
        loop.quit();
    });
    loop.exec();
    return ok;
}

// A project of n squares of 2 mm with hatch fill, laid out in a grid over the field.
bool writeSample(Gravcore &core, int count, double spacing, const QString &path)
{
    // Ten squares give 4 per row and a pitch of 1125. The lower bound of 1 keeps the division
    // below valid for a count of zero.
    const int perRow = qMax(1, int(std::ceil(std::sqrt(double(count)))));
    const double pitch = 4500.0 / perRow;
    for (int i = 0; i < count; ++i) {
        QPainterPath square;
        square.addRect(0, 0, 100, 100);
        QGraphicsItem *item = core.addScenePathItem(square, true);
        // Integer division picks column, row and centre offset: with 4 per row the columns run
        // from -2 to 1, or -2250 to 1125 in scene units.
        item->moveBy((i % perRow - perRow / 2) * pitch, (i / perRow - perRow / 2) * pitch);
        fillParam fill = fillParam::newShapeDefault();
        fill.enableFill = true;
        fill.dist = spacing;
        fill.angle = 45;
        core.setFillParam(item, fill, true, 1);
    }
    return finished(core, core.saveProject(path, {}), &Gravcore::projectSaved);
}

} // namespace

int main(int argc, char *argv[])
{
    // Has to happen before QApplication is constructed, which is when Qt loads the platform
    // plugin. A platform set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Generates the job of a project through the library facade."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The .pty project to load."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("File for the packed buffer."));
    parser.addOptions({
        {"preview", "Generate the pointer-light preview instead of the mark job."},
        {"project", "Generate the project form (mark words without head, preview with head)."},
        {"field", "Field size in millimetres (\"$130\").", "mm", "110"},
        {"repeat", "Generate this many times and report each run.", "n", "1"},
        {"sample", "First write a sample project of n filled squares to the project path.", "n"},
        {"sample-spacing", "Hatch spacing of the sample squares in scene units (100 = one side).", "d", "5"},
    });
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2) {
        // showHelp() ends the process with code 2, so both positional arguments exist from here
        // on.
        parser.showHelp(2);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);

    Gravcore core;
    QGraphicsView *view = core.CreateGraphicsView();
    QUndoStack stack;
    core.setUndoStack(&stack);
    core.setGlobaDevParam({{"$130", parser.value("field").toInt()}, {"$LATY", 1}, {"$CF07", 1}, {"$CF08", 1},
                           {"$L101", 3000}, {"$L300", 1000}, {"$L302", 50}, {"$L303", 20}});

    // The sample goes to the same path that is opened next, so the run also covers loading it
    // back.
    if (parser.isSet("sample") && !writeSample(core, parser.value("sample").toInt(), parser.value("sample-spacing").toDouble(),
                                             args.at(0))) {
        err << "cannot write the sample project " << args.at(0) << ": " << core.lastProjectError() << "\n";
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    if (!finished(core, core.openProject(args.at(0)), &Gravcore::projectOpened)) {
        err << "cannot open " << args.at(0) << ": " << core.lastProjectError() << "\n";
        return 1;
    }
    const qint64 loadMs = clock.elapsed();
    const int shapes = int(core.getGraphicsItems().size());
    out << "loaded " << shapes << " shapes in " << loadMs << " ms\n";

    const bool preview = parser.isSet("preview");
    const bool projectForm = parser.isSet("project");
    // Text that is not a number converts to 0 and is raised to one run.
    const int repeat = qMax(1, parser.value("repeat").toInt());
    QByteArray buffer;
    for (int run = 0; run < repeat; ++run) {
        // A new loop for each run drops the connections of the run before. They are made ahead of
        // the request so that an early outcome is not missed.
        QEventLoop loop;
        QObject::connect(&core, preview ? &Gravcore::genPDataFinish : &Gravcore::genMDataFinish, &loop,
                         &QEventLoop::quit);
        QObject::connect(&core, preview ? &Gravcore::genPDataFailed : &Gravcore::genMDataFailed, &loop,
                         &QEventLoop::quit);
        // Ends the wait after ten minutes if neither signal comes; the timer does nothing once
        // this loop is gone.
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        const s_genDataParam param = core.getDataParam();
        clock.restart();
        if (preview && projectForm)
            core.genPreviewProject(param, {}, true);
        else if (preview)
            core.genPreviewData(param, {}, true);
        else if (projectForm)
            core.genMarkProject(param, {}, false);
        else
            core.genMarkData(param, {}, false);
        loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        buffer = preview ? core.previewResult : core.markResult;
        // Success and failure both just quit the loop, so the buffer's content decides which it
        // was.
        if (buffer.isEmpty()) {
            err << "generation failed: " << core.lastGenerationError() << "\n";
            return 1;
        }
        // Only the project preview and the plain mark job start with a head, which must be taken
        // off before counting 8-byte words. A headless buffer of 8000 bytes holds 1000 words.
        const bool headed = (preview && projectForm) || (!preview && !projectForm);
        const qint64 words = (buffer.size() - (headed ? Gravcore::kHeadSize : 0)) / 8;
        out << "run " << run + 1 << ": " << Qt::fixed << qSetRealNumberPrecision(2) << ms << " ms, " << words
            << " words, " << buffer.size() << " bytes";
        if (!preview)
            out << ", estimate " << core.getMarkEVTime() << " s";
        out << "\n";
        out.flush();
    }
    QFile file(args.at(1));
    // A short write counts as a failure too. The file receives the buffer of the last run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(buffer) != buffer.size()) {
        err << "cannot write " << args.at(1) << "\n";
        return 1;
    }
    // Destroyed here while core, the undo stack and the application still exist.
    delete view;
    return 0;
}
