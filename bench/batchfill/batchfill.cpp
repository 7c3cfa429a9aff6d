// batchfill: camera-guided batch marking outside the main window.
//
//   batchfill --project P.pty --template T.lmt --frame F --scale S [--field MM] --out JOB.bin
//     Plane batch fill: opens the project through the facade, reads and trains the template file as
//     the vision window does (its object records reach the coordinator the same way), serves F
//     through a synthetic camera, sets the camera scale S (pixels per mm) and the field MM (110),
//     runs the one-shot fill, the placement and the generation, writes the packed mark job to
//     JOB.bin and prints one JSON line {"hits", "copies", "ms", "placeMs", "genMs"}.
//     The device parameters are the simulated board's (tools/boardsim) with the field MM.
//     Exit 1 when no part is found or nothing could be generated, 2 on bad arguments or files.
//
//   batchfill --goals [--seconds N] [--runs N]
//     1. GUI thread: the longest gap of a 2 ms timer while 200 copies (50 hits x 4 objects) are
//        placed and generated; goal < 50 ms.
//     2. Conveyor: from the eleventh frame after MotorIdle to SendMatchResult at 2592x1944, next to
//        the correction and one match of the same frame done directly; goal ratio <= 1.2.
//     3. Memory over N seconds (60) at 2592x1944 and 30 fps from a synthetic camera with a matcher
//        slowed to 400 ms a frame; goal: flat (resident size at the end within 5 % of the start).
//     One table per part on standard output; the libraries' log lines are dropped.
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "BoardSimulator.h"
#include "Globals.h"
#include "Gravcore.h"
#include "MatchManage.h"
#include "MatchSceneFixture.h"
#include "MatchThread.h"
#include "ServiceManage.h"
#include "calibration/CalibrationGlobals.h"
#include "window/MainWindow.h"

namespace {

void silent(QtMsgType, const QMessageLogContext &, const QString &) {}

// Sleeps in the event loop as the application's GUI thread does: polling would keep a core busy
// that the worker's matching shares out among its threads.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 60000)
{
    QElapsedTimer t;
    t.start();
    QTimer wake; // ends a wait with no events, for the time-out
    wake.start(5);
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return done();
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Longest gap between ticks of a 2 ms timer while work runs (work spins the event loop itself).
double longestGapMs(const std::function<void()> &work)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), worst = 0;
    QTimer probe;
    probe.setInterval(2);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    probe.start();
    work();
    QCoreApplication::processEvents();
    worst = std::max(worst, clock.nsecsElapsed() - last);
    return worst / 1e6;
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// The services the coordinator finds in the registry, as the main window registers them.
struct Rig
{
    Gravcore *core = nullptr;
    QUndoStack *stack = nullptr;
    MainWindow *vision = nullptr;
    MatchManage *manage = nullptr;

    void build(int field)
    {
        core = new Gravcore;
        core->CreateGraphicsView();
        stack = new QUndoStack;
        core->setUndoStack(stack);
        ServiceManage::Register(core, QStringLiteral("Gravcore"));
        ServiceManage::Register(stack, QStringLiteral("QUndoStack"));
        core->setSceneSize(field);
        // The device parameters a board reports after connecting: the simulated board's dump.
        QMap<QString, QVariant> params;
        const QMap<QString, QString> dump = BoardSimulator().parameters();
        for (auto it = dump.cbegin(); it != dump.cend(); ++it)
            params.insert(it.key(), it.value());
        params.insert(QStringLiteral("$130"), QString::number(field));
        params.insert(QStringLiteral("$FM01"), QString::number(field));
        core->setGlobaDevParam(params);
        SceneSize = field;
        vision = new MainWindow;
        vision->updateCameraExposure(0);
        ServiceManage::Register(vision, QStringLiteral("MainWindow"));
    }
    void addCoordinator() { manage = new MatchManage; }
    bool openCamera(const QString &id)
    {
        vision->setTargetUniqueId(id);
        vision->OpenCamera();
        return waitFor([&] { return !vision->currentImage().empty(); }, 15000);
    }
};

int fail(int code, const QString &text)
{
    std::fprintf(stderr, "batchfill: %s\n", qPrintable(text));
    return code;
}

// ---------------------------------------------------------------------------------------------

int runFill(const QCommandLineParser &parser)
{
    const QString project = parser.value(QStringLiteral("project"));
    const QString templ = parser.value(QStringLiteral("template"));
    const QString frame = parser.value(QStringLiteral("frame"));
    const QString out = parser.value(QStringLiteral("out"));
    bool okScale = false, okField = false;
    const double scale = parser.value(QStringLiteral("scale")).toDouble(&okScale);
    const int field = parser.value(QStringLiteral("field")).toInt(&okField);
    if (project.isEmpty() || templ.isEmpty() || frame.isEmpty() || out.isEmpty() || !okScale)
        return fail(2, QStringLiteral("--project, --template, --frame, --scale and --out are needed"));
    if (!(scale > 0) || !okField || field <= 0)
        return fail(2, QStringLiteral("--scale and --field must be positive"));
    for (const QString &path : {project, templ, frame})
        if (!QFileInfo(path).isFile())
            return fail(2, QStringLiteral("no such file: %1").arg(path));
    if (cv::imread(frame.toStdString()).empty())
        return fail(2, QStringLiteral("not a picture: %1").arg(frame));

    qputenv("VARNEX_TEST_CAMERAS", QByteArray("batchfill|Batchfill|") + QFileInfo(frame).absoluteFilePath().toUtf8() + "|30");
    mode = QStringLiteral("平面标刻");
    RedMesure_Scale = scale;
    Rig rig;
    rig.build(field);
    rig.addCoordinator();

    bool opened = false, openOk = false;
    QString reason;
    QObject::connect(rig.core, &Gravcore::projectOpened, [&](bool ok, const QString &why) {
        opened = true;
        openOk = ok;
        reason = why;
    });
    if (!rig.core->openProject(project))
        return fail(2, QStringLiteral("project not opened: %1").arg(rig.core->lastProjectError()));
    waitFor([&] { return opened; });
    if (!openOk)
        return fail(2, QStringLiteral("project not opened: %1").arg(reason));
    if (!rig.vision->readTemplateFile(templ))
        return fail(2, QStringLiteral("template file not read: %1").arg(templ));
    QMetaObject::invokeMethod(rig.vision, "on_trainModel_clicked");
    if (!rig.vision->isTrained())
        return fail(2, QStringLiteral("template not trained: %1").arg(templ));
    if (!rig.openCamera(QStringLiteral("batchfill")))
        return fail(2, QStringLiteral("the synthetic camera gave no frame"));
    // The fill must run on F itself, not on a frame scaled by a capture size.
    rig.vision->setCurrentImage(cv::imread(frame.toStdString()));

    QElapsedTimer clock;
    qint64 hitsAt = -1, placedAt = -1, generatedAt = -1;
    int hits = 0;
    bool ended = false, generated = false;
    // Connected after the coordinator's: runs when the copies are placed and generation asked for.
    QObject::connect(rig.vision, &MainWindow::SendMatchResult, [&](std::vector<MatchResult> r) {
        placedAt = clock.nsecsElapsed();
        hits = int(r.size());
        // A refused batch places nothing and asks for no generation.
        if (rig.manage->copyItems().isEmpty())
            ended = true;
    });
    QObject::connect(rig.vision, &MainWindow::SendVisionStartSignal, [&] { hitsAt = clock.nsecsElapsed(); });
    QObject::connect(rig.vision, &MainWindow::windowHidden, [&] {
        if (hits == 0)
            ended = true;
    });
    QObject::connect(rig.core, &Gravcore::genMDataFinish, [&] {
        generatedAt = clock.nsecsElapsed();
        generated = ended = true;
    });
    QObject::connect(rig.core, &Gravcore::genMDataFailed, [&](const QString &why) {
        reason = why;
        ended = true;
    });
    clock.start();
    rig.vision->BulkPadding();
    if (!waitFor([&] { return ended; }, 120000))
        return fail(1, QStringLiteral("no result within two minutes"));
    const int copies = int(rig.manage->copyItems().size());
    QJsonObject line{{"hits", hits}, {"copies", copies}, {"ms", clock.nsecsElapsed() / 1e6}};
    if (placedAt >= 0 && hitsAt >= 0)
        line.insert("placeMs", (placedAt - hitsAt) / 1e6);
    if (generatedAt >= 0 && placedAt >= 0)
        line.insert("genMs", (generatedAt - placedAt) / 1e6);
    std::printf("%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
    if (!generated)
        return fail(1, hits == 0 ? QStringLiteral("no part found") : QStringLiteral("nothing generated: %1").arg(reason));
    QFile job(out);
    if (!job.open(QIODevice::WriteOnly | QIODevice::Truncate) || job.write(rig.core->markResult) != rig.core->markResult.size())
        return fail(2, QStringLiteral("cannot write %1").arg(out));
    return 0;
}

// ---------------------------------------------------------------------------------------------

// A 2592x1944 belt with four parts and a template file cut from it, as the vision window writes one.
struct Belt
{
    cv::Mat frame;
    QString framePath;
    QString templatePath;
};

Belt writeBelt(const QString &folder)
{
    Belt b;
    const cv::Mat templ = matchscene::texturedTemplate(cv::Size(160, 120));
    const std::vector<matchscene::Placement> parts = {{{500.0, 400.0}, 0.0},
                                                      {{1400.0, 900.0}, 35.0},
                                                      {{2000.0, 1500.0}, -60.0},
                                                      {{800.0, 1500.0}, 120.0}};
    cv::cvtColor(matchscene::scene(cv::Size(2592, 1944), templ, parts, 2.0), b.frame, cv::COLOR_GRAY2BGR);
    b.framePath = folder + QStringLiteral("/belt5mp.png");
    cv::imwrite(b.framePath.toStdString(), b.frame);
    std::vector<uchar> png;
    cv::imencode(".png", b.frame, png);
    const QByteArray bytes(reinterpret_cast<const char *>(png.data()), qsizetype(png.size()));
    b.templatePath = folder + QStringLiteral("/belt.lmt");
    QFile f(b.templatePath);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write("[Parameters]\nMatchMethod=0\nMatchNumber=20\nMatchScore=80\n[ROI]\nType=0\nX=420\nY=340\nWidth=160\n"
                "Height=120\n[SourceImage]\nFormat=PNG\nSize="
                + QByteArray::number(bytes.size()) + "\nData=" + bytes.toBase64() + "\n");
    return b;
}

// The vision window trained on the belt's template, its camera playing the belt at 30 fps.
bool beltRig(Rig &rig, const Belt &belt)
{
    qputenv("VARNEX_TEST_CAMERAS", QByteArray("belt|Belt|") + belt.framePath.toUtf8() + "|30");
    RedMesure_Scale = 20.0;
    MainWindow::setCameraOpenCheck([] { return true; });
    if (!rig.vision->readTemplateFile(belt.templatePath))
        return false;
    QMetaObject::invokeMethod(rig.vision, "on_trainModel_clicked");
    return rig.vision->isTrained() && rig.openCamera(QStringLiteral("belt"));
}

void goalGuiGap(Rig &rig)
{
    rig.addCoordinator();
    mode = QStringLiteral("平面标刻");
    RedMesure_Scale = 10.0;
    QPainterPath square;
    square.addRect(0, 0, 200, 200);
    QList<QGraphicsItem *> objects;
    for (int i = 0; i < 4; ++i)
        objects << rig.core->addScenePathItem(square.translated(300.0 * i, 150.0 * (i % 2)), true);
    rig.manage->onReceiveModelPos(MatchResult{0.0, -20.0, -20.0});
    std::vector<MatchResult> hits;
    for (int i = 0; i < 50; ++i)
        hits.push_back(MatchResult{double(i * 7 % 360) - 180.0, -45.0 + (i % 10) * 10.0, -40.0 + (i / 10) * 18.0});

    std::printf("| plane fill | copies | placement (ms) | generation (ms) | GUI longest gap (ms) | goal |\n"
                "|---|---|---|---|---|---|\n");
    for (int run = 0; run < 5; ++run) {
        bool done = false;
        auto c1 = QObject::connect(rig.core, &Gravcore::genMDataFinish, [&] { done = true; });
        auto c2 = QObject::connect(rig.core, &Gravcore::genMDataFailed, [&] { done = true; });
        QElapsedTimer t;
        double placeMs = 0;
        t.start();
        const double gap = longestGapMs([&] {
            emit rig.vision->SendMatchResult(hits);
            placeMs = t.nsecsElapsed() / 1e6;
            waitFor([&] { return done; });
        });
        const double total = t.nsecsElapsed() / 1e6;
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        std::printf("| 50 hits x 4 objects, run %d | %d | %.1f | %.1f | %.1f | < 50 |\n", run + 1,
                    int(rig.manage->copyItems().size()), placeMs, total - placeMs, gap);
    }
    std::fflush(stdout);
    // The other goals time the vision window alone.
    delete rig.manage;
    rig.manage = nullptr;
    qDeleteAll(objects);
}

void goalConveyorRatio(Rig &rig, int runs, const Belt &belt)
{
    if (!beltRig(rig, belt)) {
        std::printf("\nconveyor: no trained template or no camera\n");
        return;
    }
    MainWindow *w = rig.vision;
    MatchThread *worker = w->matchThread();

    std::vector<double> conveyor, direct, ratios;
    for (int run = 0; run < runs; ++run) {
        // Conveyor: the camera at 30 fps from the motor stop on; timed from the eleventh forwarded frame.
        if (!w->startMarkingProcess())
            return;
        int forwarded = 0;
        qint64 eleventh = -1, result = -1;
        bool shown = false;
        cv::Mat handled;
        QElapsedTimer clock;
        clock.start();
        auto c1 = QObject::connect(w, &MainWindow::SendSearchMat, [&](cv::Mat m) {
            if (++forwarded == 11) {
                eleventh = clock.nsecsElapsed();
                handled = m;
            }
        });
        auto c2 = QObject::connect(w, &MainWindow::SendMatchResult, [&] { result = clock.nsecsElapsed(); });
        auto c3 = QObject::connect(w, &MainWindow::SendResultImg, [&] { shown = true; });
        w->UpdatePipeline(MotorIdle);
        waitFor([&] { return result >= 0; }, 60000);
        // The cycle's tail (the result picture drawn and converted for the window) is over before
        // the reference starts, so that neither shares the machine with it.
        waitFor([&] { return shown; }, 5000);
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        QObject::disconnect(c3);
        w->stopMotor();
        if (result < 0 || eleventh < 0 || handled.empty())
            continue;
        conveyor.push_back((result - eleventh) / 1e6);

        // Reference: the worker's correction and one match of the same frame, called directly on
        // the worker's thread, where the cycle corrects and matches, while this thread sleeps as
        // it does during the cycle. It starts once the cycle's tail is over; the camera keeps
        // delivering frames as it did during the cycle. Like the forwarded frame, it is a copy
        // made on this thread just before (untimed), so both start with the frame as fresh in
        // the caches.
        double reference = 0;
        const cv::Mat fresh = handled.clone();
        QMetaObject::invokeMethod(
            worker,
            [&] {
                QElapsedTimer t;
                t.start();
                const cv::Mat corrected = worker->correctFrame(fresh);
                worker->SetModelLearn();
                worker->CheckForAbsence(corrected);
                reference = t.nsecsElapsed() / 1e6;
            },
            Qt::BlockingQueuedConnection);
        direct.push_back(reference);
        ratios.push_back(conveyor.back() / direct.back());
    }
    const double d = median(direct), c = median(conveyor);
    const double dBest = direct.empty() ? 0 : *std::min_element(direct.begin(), direct.end());
    const double cBest = conveyor.empty() ? 0 : *std::min_element(conveyor.begin(), conveyor.end());
    // The median of the runs' own ratios pairs each cycle with the reference taken next to it, under
    // the same load.
    std::printf("\n| conveyor 2592x1944 | correction + match (ms) | eleventh frame to SendMatchResult (ms) | ratio of medians | ratio of bests | median of run ratios | goal |\n"
                "|---|---|---|---|---|---|---|\n| %d runs | %.1f | %.1f | %.2f | %.2f | %.2f | <= 1.2 |\n",
                int(conveyor.size()), d, c, d > 0 ? c / d : 0.0, dBest > 0 ? cBest / dBest : 0.0, median(ratios));
    std::fflush(stdout);
}

void goalMemory(Rig &rig, int seconds)
{
    MainWindow *w = rig.vision;
    // The deliberately slow matcher: every handled frame takes 400 ms more than its correction.
    auto plain = std::make_shared<MatchThread>();
    w->matchThread()->SetCorrector([plain](const cv::Mat &frame) {
        QThread::msleep(400);
        return plain->correctFrame(frame);
    });
    if (!w->startMarkingProcess())
        return;
    int handled = 0, frames = 0;
    auto again = [&] {
        ++handled;
        // The next belt stop; the worker's hit memory starts afresh so every part is new.
        w->stopMotor();
        w->startMarkingProcess();
        w->UpdatePipeline(MotorIdle);
    };
    QObject::connect(w, &MainWindow::SendMatchResult, again);
    QObject::connect(w, &MainWindow::SendOpenMotorSignal, again);
    QObject::connect(w, &MainWindow::SendSearchMat, [&] { ++frames; });
    w->UpdatePipeline(MotorIdle);

    std::vector<double> samples;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < seconds * 1000) {
        waitFor([] { return false; }, 1000);
        samples.push_back(residentMiB());
    }
    w->stopMotor();
    const qsizetype tenth = std::max<qsizetype>(1, qsizetype(samples.size()) / 10);
    const double start = median(std::vector<double>(samples.begin(), samples.begin() + tenth));
    const double end = median(std::vector<double>(samples.end() - tenth, samples.end()));
    const double peak = *std::max_element(samples.begin(), samples.end());
    std::printf("\n| memory, 2592x1944 at 30 fps, 400 ms matcher | seconds | frames forwarded | cycles | start (MiB) | end (MiB) | peak (MiB) | growth | goal |\n"
                "|---|---|---|---|---|---|---|---|---|\n| conveyor | %d | %d | %d | %.0f | %.0f | %.0f | %+.1f %% | < 5 %% |\n",
                seconds, frames, handled, start, end, peak, start > 0 ? (end - start) / start * 100.0 : 0.0);
    std::fflush(stdout);
    w->CloseCamera();
    waitFor([] { return false; }, 300);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir profile;
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qputenv("HOME", profile.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(silent);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{"project", "Project file (.pty).", "P"},
                       {"template", "Template file (.lmt).", "T"},
                       {"frame", "Camera picture.", "F"},
                       {"scale", "Corrected pixels per millimetre.", "S"},
                       {"field", "Marking field in millimetres (110).", "MM", "110"},
                       {"out", "Packed mark job written here.", "JOB"},
                       {"goals", "Measure the time, memory and GUI goals instead."},
                       {"seconds", "Length of the memory run (60).", "N", "60"},
                       {"runs", "Timed runs of the conveyor case (5).", "N", "5"}});
    parser.process(app);
    MainWindow::setPromptHandler([](const QString &) {});
    MainWindow::setMessageHandler([](int, const QString &, const QString &) {});
    MatchManage::setMessageHandler([](int icon, const QString &, const QString &text) {
        std::fprintf(stderr, "batchfill: message %d: %s\n", icon, qPrintable(text));
    });
    if (!parser.isSet(QStringLiteral("goals")))
        return runFill(parser);

    const Belt belt = writeBelt(profile.path());
    // One vision window for all: the library keeps its services for the life of the process.
    Rig rig;
    rig.build(110);
    goalGuiGap(rig);
    goalConveyorRatio(rig, std::max(1, parser.value(QStringLiteral("runs")).toInt()), belt);
    goalMemory(rig, std::max(5, parser.value(QStringLiteral("seconds")).toInt()));
    return 0;
}
