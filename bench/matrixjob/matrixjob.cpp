// matrixjob PRESET.ini OUT.bin [--frame]
// matrixjob --bench [runs]
// The first form turns a material test preset into its shapes and generated job, writes the buffer and
// prints one JSON line; the second times the test window's 11 x 11 build against a plain facade loop.
#include "Gravcore.h"
#include "LaserTool/MaterialTest/CuttingSettingsWidget.h"
#include "LaserTool/MaterialTest/MaterialMatrixProcessWidget.h"
#include "ServiceManage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainterPath>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Drops debug and warning messages and passes critical and fatal ones on, so a failure inside the
// facade or the window can still be seen.
void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

struct Timing
{
    double best = 0;
    double median = 0;
};

double timed(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.nsecsElapsed() / 1e6;
}

// Sorts its own copy of the times. The list must not be empty, which main ensures by asking for at
// least one run; with 9 runs the median is index 4.
Timing summary(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return {ms.front(), ms[ms.size() / 2]};
}

// Case and reference run in turns, so a load that comes and goes weighs on both alike.
std::pair<Timing, Timing> measurePair(int runs, const std::function<void()> &work, const std::function<void()> &ref)
{
    work(); // warm-up
    ref();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        a.push_back(timed(work));
        b.push_back(timed(ref));
    }
    // The case comes first and the reference second, the order in which bench unpacks the pair.
    return {summary(a), summary(b)};
}

// Turns a window fill record into the facade's, at 50 scene units per millimetre: a spacing of
// 0.05 becomes 2.5. Spacing is a separate argument because it changes from row to row. Fields not
// set here keep the values of newShapeDefault.
fillParam fillOf(const myFillParams &f, double spacing)
{
    fillParam fill = fillParam::newShapeDefault();
    fill.enableFill = f.enableFill;
    fill.type = f.fillType;
    fill.dist = float(spacing * 50);
    fill.angle = f.fillAngle;
    fill.indent = f.indentation * 50;
    fill.index = f.fillMode;
    return fill;
}

// The same 121 cells (each its own hatch spacing), labels and edge, made directly through the facade
// with the window's fill records of the material (cells) and text sets, so both hatch alike.
void plainLoop(Gravcore &core, QGraphicsScene &scene, const myFillParams &cellFill, const myFillParams &textFill)
{
    // The scene owns the items added to it, so this deletes the ones from the previous run, and
    // that deletion is part of the measured time.
    scene.clear();
    // A 5 mm cell plus a 1.5 mm gap gives a pitch of 325 units. The matrix is 55 + 15 = 70 mm
    // wide, or 3500 units, so left is 25000 - 1750 = 23250, which centres it on 25000.
    const double pitch = 50 * 6.5, left = 25000 - 50 * (11 * 5 + 10 * 1.5) / 2;
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSize(160);
    QRectF bounds;
    for (int k = 0; k < 121; ++k) {
        QPainterPath path;
        path.addRect(0, 0, 250, 250);
        QGraphicsItem *cell = core.addScenePathItem(path, false);
        // k % 11 is the column and k / 11 the row, with row 0 at the largest y: k = 0 goes to
        // (23375, 26625), k = 120 to (26625, 23375).
        cell->setPos(left + (k % 11) * pitch + 125, left + (10 - k / 11) * pitch + 125);
        // Row 0 gets spacing 0.05 and row 10 gets 0.5, the range bench sets in the window.
        core.setFillParam(cell, fillOf(cellFill, 0.05 + 0.045 * (k / 11)), true, 1);
        MARK_PARAM p = core.getBaseParam(cell);
        // Speed runs from 600 to 720, so no two cells share the same parameters.
        p.speed = 600 + k;
        p.powerMin = 10 + k % 11;
        core.setBaseParam(cell, p);
        scene.addItem(cell);
        // The rectangle starts out null, and uniting with a null rectangle yields the other one,
        // so the origin does not stretch the bounds.
        bounds |= cell->sceneBoundingRect();
    }
    // The texts the window marks for this matrix: column and row labels, two titles, four lines.
    const QLocale english(QLocale::English);
    QList<std::pair<QString, bool>> texts; // text, turned
    // Column labels run from 10.0 to 100.0 in steps of 9. With the titles, row labels and lines
    // the list holds 11 + 1 + 11 + 1 + 4 = 28 texts.
    for (int c = 0; c < 11; ++c)
        texts.append({english.toString(10.0 + 9 * c, 'f', 1), true});
    texts.append({QStringLiteral("功率 (%)"), false});
    for (int r = 0; r < 11; ++r)
        texts.append({english.toString(0.05 + 0.045 * r, 'f', 3), false});
    texts.append({QStringLiteral("间隔 (毫米)"), true});
    for (const char *line : {"Passes: 1", "Speed: 1,000 毫米/秒", "Frequency: 30 kHz", "Pulse: 200 ns"})
        texts.append({QString::fromUtf8(line), false});
    int i = 0;
    for (const auto &[string, turned] : texts) {
        QPainterPath path;
        path.addText(0, 0, font, string);
        // Turns the outline itself and not the item, so the facade receives geometry that is
        // already rotated.
        if (turned)
            path = QTransform().rotate(-90).map(path);
        QGraphicsItem *text = core.addScenePathItem(path, false);
        text->setPos(left - 200, left + i++ * 100);
        // The text set is in fill mode as well: its labels are hatched with its spacing and angle.
        core.setFillParam(text, fillOf(textFill, textFill.fillSpace), true, 1);
        MARK_PARAM p = core.getBaseParam(text);
        p.speed = 1000;
        core.setBaseParam(text, p);
        scene.addItem(text);
        bounds |= text->sceneBoundingRect();
    }
    QPainterPath edge;
    // Has to follow both loops, since the frame lies 200 units, or 4 mm, outside the union of all
    // cells and texts.
    edge.addRect(bounds.adjusted(-200, -200, 200, 200));
    QGraphicsItem *item = core.addScenePathItem(edge, false);
    // Writes the item's parameters back unchanged, so the edge also goes through the facade's read
    // and write; it gets no fill.
    core.setBaseParam(item, core.getBaseParam(item));
    scene.addItem(item);
}

// findChild gives null when no descendant has this object name and type. The callers dereference
// the result directly, so the names in bench must follow the window's form.
template<typename T>
T *child(QWidget *w, const char *name)
{
    return w->findChild<T *>(QLatin1String(name));
}

// Configures the window for the matrix that plainLoop spells out by hand, then times both in
// turns. A change to the size, range, text or edge settings here needs the same change there, or
// the ratio compares unequal work.
int bench(Gravcore &core, int runs)
{
    MaterialMatrixProcessWidget window;
    child<QComboBox>(&window, "comboBox_vParameter")->setCurrentIndex(2);
    child<QSpinBox>(&window, "spinBox_vNum")->setValue(11);
    child<QSpinBox>(&window, "spinBox_hNum")->setValue(11);
    // 0.05 to 0.5 over 11 rows makes ten steps of 0.045, the step written out in plainLoop.
    child<QDoubleSpinBox>(&window, "doubleSpinBox_vMinValue")->setValue(0.05);
    child<QDoubleSpinBox>(&window, "doubleSpinBox_vMaxValue")->setValue(0.5);
    child<QCheckBox>(&window, "checkBox_EnableText")->setChecked(true);
    child<QCheckBox>(&window, "checkBox_EnableEdge")->setChecked(true);
    // Must come before the fill records are read below, so the reference hatches with the same
    // settings as the window.
    window.cuttingSettings()->setFillMode(0, 0.04, 0, 0, 1);
    QGraphicsScene scene;
    const myFillParams cellFill = window.cuttingSettings()->getFillParams(0);
    const myFillParams textFill = window.cuttingSettings()->getFillParams(1);
    const auto [build, ref] = measurePair(runs, [&] { window.buildJob(true); },
                                          [&] { plainLoop(core, scene, cellFill, textFill); });
    std::printf("%-28s %9s %9s %9s %9s %7s %7s\n", "case (ms)", "best", "median", "ref best", "ref med", "ratio",
                "best r");
    std::printf("%-28s %9.2f %9.2f %9.2f %9.2f %7.2f %7.2f\n", "matrix 11x11 build+write", build.best, build.median,
                ref.best, ref.median, build.median / ref.median, build.best / ref.best);
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window keeps its preset folder under the data folder: a private one for the run.
    QTemporaryDir data;
    // Set before the application and any window exist. The directory is declared ahead of them and
    // so is destroyed after them.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const QStringList args = app.arguments().mid(1);

    // Declared before the windows, so it outlives them, and registered before either form of the
    // program creates one.
    Gravcore core;
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    core.setGlobaDevParam({{"$130", 110}, {"$LATY", 1}, {"$CF07", 1}, {"$CF08", 1},
                           {"$L101", 3000}, {"$L300", 1000}, {"$L302", 50}, {"$L303", 20}});

    if (!args.isEmpty() && args.first() == QLatin1String("--bench"))
        return bench(core, args.size() > 1 ? std::max(1, args.at(1).toInt()) : 9);
    // Accepts two arguments, or three when the last is --frame; past this check a count of three
    // can only mean --frame.
    if (args.size() < 2 || (args.size() == 3 && args.at(2) != QLatin1String("--frame")) || args.size() > 3) {
        std::fprintf(stderr, "usage: matrixjob PRESET.ini OUT.bin [--frame] | matrixjob --bench [runs]\n");
        return 2;
    }
    if (!QFile::exists(args.at(0))) {
        std::fprintf(stderr, "no such preset file: %s\n", qPrintable(args.at(0)));
        return 1;
    }
    const bool frame = args.size() == 3;
    MaterialMatrixProcessWidget window;
    window.applyPresetFile(args.at(0));
    QElapsedTimer clock;
    clock.start();
    const QList<QGraphicsItem *> items = window.buildJob(!frame);
    const qint64 buildMs = clock.elapsed();

    QEventLoop loop;
    // Only the finish signal sets this. A failure signal or the timeout ends the loop with it
    // still false, and both take the error path below.
    bool ok = false;
    QObject::connect(&core, frame ? &Gravcore::genPDataFinish : &Gravcore::genMDataFinish, &loop, [&] {
        ok = true;
        loop.quit();
    });
    QObject::connect(&core, frame ? &Gravcore::genPDataFailed : &Gravcore::genMDataFailed, &loop, &QEventLoop::quit);
    // Gives up after 600,000 ms, ten minutes, so a generation that never signals cannot hang the
    // run.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    clock.restart();
    if (frame)
        core.genPreviewData(MaterialMatrixProcessWidget::generationRequest(), items, false);
    else
        core.genMarkProject(MaterialMatrixProcessWidget::generationRequest(), items, false);
    loop.exec();
    // Counts from before the generation call, so both the call itself and the wait in the event
    // loop are included.
    const qint64 genMs = clock.elapsed();
    if (!ok) {
        std::fprintf(stderr, "generation failed: %s\n", qPrintable(core.lastGenerationError()));
        return 1;
    }
    QFile out(args.at(1));
    const QByteArray &buffer = frame ? core.previewResult : core.markResult;
    // write returns the number of bytes taken, or -1 on error, so comparing it with the size
    // catches a partial write as well.
    if (!out.open(QIODevice::WriteOnly) || out.write(buffer) != buffer.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(1)));
        return 1;
    }
    std::printf("{\"cells\": %lld, \"texts\": %lld, \"build_ms\": %lld, \"gen_ms\": %lld}\n",
                qint64(window.cellItems().size()), qint64(window.textItems().size()), buildMs, genMs);
    return 0;
}
