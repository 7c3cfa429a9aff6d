// jobroad: builds the main window offscreen, connects to a board through the connection panel,
// waits for its identity and first complete parameter dump, loads a project and requests its job
// as the mark panel does, then waits for the board's "Finish" (or the transfer's end for previews
// and firmware). Prints one JSON line with the sizes and the times of each step, measured from the
// connect request. With --reference the same bytes are sent once more as a bare framed transfer
// on the same link, so the panel's road can be compared with the transfer alone in one run.
#include "CommonApi.h"
#include "CommonPropertyBar/ConnectDevicesWidget.h"
#include "Device/ComNetwork.h"
#include "Globals.h"
#include "Gravcore.h"
#include "LaserApplication.h"
#include "ServiceManage.h"
#include "StelvinWidget.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

// Drops debug messages and warnings; what passes goes to standard error, which keeps standard
// output for the JSON line.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type >= QtCriticalMsg)
        fprintf(stderr, "%s\n", qPrintable(message));
}

// Returns the exit status, so that main can report and leave in one statement.
int fail(const QString &reason)
{
    fprintf(stderr, "jobroad: %s\n", qPrintable(reason));
    return 1;
}

// Runs the event loop until done() holds or the time-out passes.
bool waitFor(const std::function<bool()> &done, int ms)
{
    // A condition that already holds needs no event loop, and a signal that came before the call
    // is not waited for again.
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    // The condition is polled from a timer, so it may depend on state that no signal announces.
    // Leaving through quit() gives exit code 0, the time-out gives 1.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The loop is the context object: if it ends early and is destroyed, the pending time-out is
    // dropped instead of reaching a dead loop.
    QTimer::singleShot(ms, &loop, [&] { loop.exit(1); });
    poll.start(1);
    // The last done() catches a condition that became true between the final poll and the
    // time-out.
    return loop.exec() == 0 || done();
}

// Peak resident set of this process so far (VmHWM), in KiB.
qint64 peakRssKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Milliseconds with a fraction, since some steps are shorter than one.
double ms(const QElapsedTimer &clock)
{
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    // The platform and the profile folders must be in the environment before the application
    // object is built. A platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Lives until main returns and then removes the folder with all that was stored in it.
    QTemporaryDir profile;  // never the operator's settings
    qputenv("XDG_DATA_HOME", profile.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", profile.path().toLocal8Bit());
    qInstallMessageHandler(quietMessages);

    LaserApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Marks a project on a board through the connection panel."));
    parser.addHelpOption();
    parser.addOptions({
        {"host", "Board address (network).", "address", "127.0.0.1"},
        {"discovery-port", "UDP discovery port.", "port", "8952"},
        {"data-port", "TCP data port.", "port", "8989"},
        {"telnet-port", "TCP command port.", "port", "23"},
        {"usb-cmd", "Command port (USB link).", "path"},
        {"usb-data", "Data port (USB link).", "path"},
        {"times", "Mark repeat count.", "n", "1"},
        {"continuous", "Continuous marking."},
        {"preview", "Send the preview instead of the mark job."},
        {"firmware", "Send this firmware image instead of a job.", "file"},
        {"timeout", "Give up after this many seconds.", "s", "120"},
        {"reference", "Send the same bytes again as a bare framed transfer and time it."},
    });
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("The .pty project to mark."));
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    const bool firmware = parser.isSet("firmware");
    // A firmware run takes its bytes from the option's file, so it needs no project.
    if (args.size() != 1 && !firmware)
        return fail(QStringLiteral("a project is needed unless --firmware is given"));
    const bool usb = parser.isSet("usb-cmd") || parser.isSet("usb-data");
    if (usb && !(parser.isSet("usb-cmd") && parser.isSet("usb-data")))
        return fail(QStringLiteral("--usb-cmd and --usb-data go together"));
    const bool preview = parser.isSet("preview");
    // Applies to each wait separately, not to the whole run. Text that is not a number reads as 0
    // and is raised to one second.
    const int timeoutMs = qMax(1, parser.value("timeout").toInt()) * 1000;

    StelvinWidget window;
    app.setWidget(&window);
    // The window installs the program's log handler, which echoes to standard output: this line's
    // output is the JSON line alone.
    qInstallMessageHandler(quietMessages);
    // Set after the window, which loads the stored options.
    MarkTimes = qMax(0, parser.value("times").toInt());
    continuousMarking = parser.isSet("continuous");
    ComNetwork *net = static_cast<ComNetwork *>(ServiceManage::Get(QStringLiteral("ComNetwork")));
    ConnectDevicesWidget *panel = window.connectDevicesWidget();
    Gravcore *core = window.gravcore();
    const QHostAddress host(parser.value("host"));
    if (host.isNull())
        return fail(QStringLiteral("not an address: %1").arg(parser.value("host")));
    // Ports and search target must be set before the panel is touched, because choosing the
    // network method below already starts the search.
    net->setDataPort(quint16(parser.value("data-port").toUInt()));
    net->setTelnetPort(quint16(parser.value("telnet-port").toUInt()));
    net->setDiscoveryTarget(host, quint16(parser.value("discovery-port").toUInt()));
    if (usb)
        net->setSerialPortNames(parser.value("usb-cmd"), parser.value("usb-data"));

    // Connected before the connect request, so the first dump cannot be missed.
    int completeDumps = 0;
    QObject::connect(panel, &ConnectDevicesWidget::sendUpdateDrawToolBar, [&] { ++completeDumps; });

    QElapsedTimer clock;
    clock.start();
    // Here and below, -1 means that the step was not reached; it appears as such in the output.
    double connectMs = -1, dumpMs = -1;
    // Only the first link counts; a later reconnect leaves the time alone.
    QObject::connect(net, &ComNetwork::dataLinkUp, [&] {
        if (connectMs < 0)
            connectMs = ms(clock);
    });
    if (usb) {
        // Entry 0 is the USB method. click() runs the panel's handler before it returns, so the
        // connection can be tested on the next line.
        panel->methodCombo()->setCurrentIndex(0);
        panel->connectButton()->click();
        if (!net->isConnected())
            return fail(QStringLiteral("cannot open the USB ports"));
        connectMs = ms(clock);
    } else {
        panel->methodCombo()->setCurrentIndex(1);  // searches
        // The search gets at most 5 seconds, even with a longer time-out: with the default of 120
        // it still gives up after 5.
        if (!waitFor([&] { return panel->deviceCombo()->count() > 0; }, qMin(timeoutMs, 5000)))
            return fail(QStringLiteral("no board answered the search"));
        // Other boards may have answered too. The device list and the combo box are taken to have
        // the same order, so the index of the matching address selects the board.
        for (int i = 0; i < panel->deviceList().size(); ++i)
            if (panel->deviceList().at(i).ip == host)
                panel->deviceCombo()->setCurrentIndex(i);
        panel->connectButton()->click();
    }
    // The link alone is not enough: the model is read right after this, and the generation needs
    // the board's parameters.
    if (!waitFor([&] { return net->isConnected() && completeDumps > 0; }, timeoutMs))
        return fail(QStringLiteral("no identity and parameter dump from the board"));
    dumpMs = ms(clock);
    const QString model = CommonApi::GlobalDevInfo.devModel;
    // Decides the road from here on: which generator calls are used, how the preview bytes are put
    // together and whether a USB job is sent as a repeated body.
    const bool staticBoard = model.contains(QLatin1String("KQ-L"));
    if (!staticBoard && !model.contains(QLatin1String("KQ-D")))
        return fail(QStringLiteral("unknown board model \"%1\"").arg(model));

    // Unlike connectMs and dumpMs, these count from a later zero: the clock is restarted just
    // before the job or the firmware is requested.
    double genMs = -1, firstFrameMs = -1, transferEndMs = -1, finishMs = -1;
    int packetType = -1;
    // Progress is reported repeatedly during a transfer; only the first report marks the first
    // frame.
    QObject::connect(net, &ComNetwork::updateProgress, [&](int) {
        if (firstFrameMs >= 0)
            return;
        // The panel sends from its own finish handler, which runs before the one below.
        const double now = ms(clock);
        // When the transfer starts inside the panel's handler, the generation has ended but its
        // time is not yet taken. It then gets the same value as the first frame, and
        // finishToFirstFrameMs comes out as 0.
        if (genMs < 0 && !firmware)
            genMs = now;
        firstFrameMs = now;
    });
    // The type is kept so that the reference transfer can be sent under the same one.
    QObject::connect(net, &ComNetwork::sendFinish, [&](int type) {
        packetType = type;
        transferEndMs = ms(clock);
    });
    QString abortReason;
    QObject::connect(net, &ComNetwork::sendAbort, [&](const QString &reason) { abortReason = reason; });
    // A "Finish" seen before the transfer has ended does not belong to this job and is ignored.
    QObject::connect(net, &ComNetwork::readTelnet, [&](const QString &text) {
        if (transferEndMs >= 0 && finishMs < 0 && text.contains(QLatin1String("Finish")))
            finishMs = ms(clock);
    });

    // generated is the size of the buffer as built, sent the size that goes over the link; they
    // differ when a body is repeated or a preview is put together anew.
    qint64 generated = 0;
    qint64 sent = 0;
    QByteArray sentBytes;
    QByteArray repeatBody, repeatTail;
    int repeatTimes = 0;
    if (firmware) {
        QFile image(parser.value("firmware"));
        if (!image.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read %1").arg(image.fileName()));
        sentBytes = image.readAll();
        generated = sent = sentBytes.size();
        // The image was named on the command line: a question about its family is answered yes.
        QTimer answer;
        // A modal box runs its own event loop inside sendFirmwareFile, so the code after that call
        // cannot answer it; this timer still fires there and presses Yes.
        QObject::connect(&answer, &QTimer::timeout, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                if (QAbstractButton *yes = box->button(QMessageBox::Yes))
                    yes->click();
        });
        answer.start(20);
        clock.restart();
        if (!panel->sendFirmwareFile(image.fileName()))
            return fail(QStringLiteral("the firmware image was not sent"));
        // The wait also ends on an abort, so the transfer time is tested again to tell success
        // from failure.
        if (!waitFor([&] { return transferEndMs >= 0 || !abortReason.isEmpty(); }, timeoutMs) || transferEndMs < 0)
            return fail(QStringLiteral("firmware transfer did not end: %1").arg(abortReason));
    } else {
        // openProject only starts the work; the result comes by signal. The handler is connected
        // first so that an early signal is not lost.
        bool opened = false, openDone = false;
        QObject::connect(core, &Gravcore::projectOpened, [&](bool ok, const QString &) {
            opened = ok;
            openDone = true;
        });
        if (!core->openProject(args.at(0)) || !waitFor([&] { return openDone; }, timeoutMs) || !opened)
            return fail(QStringLiteral("cannot open %1: %2").arg(args.at(0), core->lastProjectError()));

        QString genError;
        // genError doubles as the failure flag, so an empty reason is replaced by a word;
        // otherwise the wait below would run to its time-out.
        QObject::connect(core, preview ? &Gravcore::genPDataFailed : &Gravcore::genMDataFailed,
                         [&](const QString &reason) { genError = reason.isEmpty() ? QStringLiteral("failed") : reason; });
        // Leaves the time alone if the progress handler has already set it.
        QObject::connect(core, preview ? &Gravcore::genPDataFinish : &Gravcore::genMDataFinish, [&] {
            if (genMs < 0)
                genMs = ms(clock);
        });
        const s_genDataParam param = core->getDataParam();
        // Generation, first frame, transfer end and finish are all measured from here, without the
        // time spent on opening the project.
        clock.restart();
        // Clears marks left by traffic during connecting and loading, since both handlers were
        // active then.
        firstFrameMs = transferEndMs = -1;
        // As the mark panel does: the pending request first, then the form the board takes.
        panel->m_pendingRequest = preview ? 1 : 2;
        // Two choices make four calls: preview or mark, and the project form for a static board or
        // the plain data form for the other.
        if (preview)
            staticBoard ? core->genPreviewProject(param, {}, true) : core->genPreviewData(param, {}, true);
        else
            staticBoard ? core->genMarkProject(param, {}, false) : core->genMarkData(param, {}, false);
        if (!waitFor([&] { return genMs >= 0 || !genError.isEmpty(); }, timeoutMs) || genMs < 0)
            return fail(QStringLiteral("generation: %1").arg(genError.isEmpty() ? QStringLiteral("timed out") : genError));
        const QByteArray buffer = preview ? panel->previewData() : panel->markData();
        generated = buffer.size();
        if (preview) {
            // A static board gets its preview as the panel's concatenation, so the size is taken
            // from that and not from the generated buffer.
            sentBytes = staticBoard ? panel->PreviewDataByteConcate() : buffer;
            sent = sentBytes.size();
        } else if (staticBoard && usb && buffer.size() > 8) {
            // Streamed by the transfer: the repeated buffer is never built, here neither.
            repeatBody = buffer.left(buffer.size() - 8);
            // The last 8 bytes close the job and go out once, after all repeats. A buffer of 1008
            // bytes marked 3 times is sent as 3 * 1000 + 8 = 3008 bytes.
            repeatTail = buffer.right(8);
            // Continuous marking counts as 999 repeats here.
            repeatTimes = continuousMarking ? 999 : MarkTimes;
            sent = repeatBody.size() * qint64(repeatTimes) + 8;
        } else {
            sentBytes = buffer;
            sent = sentBytes.size();
        }
        // A mark job is over when the board says so, a preview as soon as its bytes are out.
        const bool waitFinish = !preview;
        // An abort ends the wait early; the second test then turns both an abort and a time-out
        // into a failure.
        if (!waitFor([&] { return (waitFinish ? finishMs >= 0 : transferEndMs >= 0) || !abortReason.isEmpty(); },
                     timeoutMs)
            || (waitFinish ? finishMs < 0 : transferEndMs < 0))
            return fail(QStringLiteral("no %1: %2")
                            .arg(waitFinish ? QStringLiteral("\"Finish\"") : QStringLiteral("transfer end"),
                                 abortReason.isEmpty() ? QStringLiteral("timed out") : abortReason));
    }

    // Filled before the reference transfer, whose sendFinish also reaches the handler above and
    // overwrites transferEndMs.
    QJsonObject line{
        {"model", model},
        {"link", usb ? "usb" : "network"},
        {"packetType", packetType},
        {"generatedBytes", generated},
        {"sentBytes", sent},
        {"connectMs", connectMs},
        {"dumpMs", dumpMs},
        {"generationMs", genMs},
        {"firstFrameMs", firstFrameMs},
        {"transferEndMs", transferEndMs},
        {"finishMs", finishMs},
    };
    // Left out for firmware, which has no generation time. With the generation at 850 ms and the
    // first frame at 853 ms it is 3.
    if (genMs >= 0 && firstFrameMs >= 0)
        line.insert("finishToFirstFrameMs", firstFrameMs - genMs);
    // From the end of generation to the end of the transfer, so it includes the panel's own
    // preparation; this is the figure to hold against bareTransferMs.
    if (genMs >= 0 && transferEndMs >= 0)
        line.insert("roadTransferMs", transferEndMs - genMs);

    // A streamed job leaves sentBytes empty and has its bytes in repeatBody, so either one is
    // enough.
    if (parser.isSet("reference") && (!sentBytes.isEmpty() || !repeatBody.isEmpty())) {
        // The board may still answer the job; let it settle, then the same bytes go out bare.
        waitFor([&] { return CommonApi::GlobaDevStatus.value(QStringLiteral("status")).toString() != "Run"; }, timeoutMs);
        // A flag of its own, since transferEndMs is already set by the first transfer.
        bool done = false;
        QMetaObject::Connection c = QObject::connect(net, &ComNetwork::sendFinish, [&](int) { done = true; });
        QElapsedTimer bare;
        bare.start();
        const FilePacketType type = FilePacketType(packetType < 0 ? 0 : packetType);
        // Uses the same form as the job did: one buffer, or a repeated body with its tail, so the
        // whole repeated job is not built in memory here either.
        const bool started = repeatBody.isEmpty() ? net->writeLaserBytes(type, sentBytes)
                                                  : net->writeLaserBytesRepeated(type, repeatBody, repeatTimes, repeatTail);
        if (!started)
            return fail(QStringLiteral("the reference transfer was refused"));
        if (!waitFor([&] { return done || !abortReason.isEmpty(); }, timeoutMs) || !done)
            return fail(QStringLiteral("the reference transfer did not end"));
        // The handler writes to a flag that ends with this block, so it must be gone before the
        // block is left.
        QObject::disconnect(c);
        line.insert("bareTransferMs", ms(bare));
    }
    // Read last, so with --reference the peak covers the second transfer as well.
    line.insert("peakRssKiB", peakRssKiB());
    fprintf(stdout, "%s\n", QJsonDocument(line).toJson(QJsonDocument::Compact).constData());
    fflush(stdout);
    return 0;
}
