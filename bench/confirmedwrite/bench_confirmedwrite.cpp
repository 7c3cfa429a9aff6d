// bench_confirmedwrite [runs]
// Times (best and median of runs) writing the 31 camera correction commands through
// ConfirmedCommandQueue and through a plain stop-and-wait loop (send, wait for the "ok" line, send the
// next) over the same link to the simulated board. The ratio column is queue/reference; the goal is
// at most 1.2. Uses the offscreen platform unless QT_QPA_PLATFORM is set.
#include "BoardSimulator.h"
#include "CommonApi.h"
#include "Device/ComNetwork.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/CorrectParamExchange.h"
#include "Gravcore.h"
#include "ServiceManage.h"
#include "BenchTiming.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Puts the correction keys of camera 0 first, then its marker key, then its camera keys. main
// builds the list once and hands it to both loops, so they send the same text in the same order.
QStringList lines()
{
    CorrectParamExchange::ParamList params;
    const QStringList keys = CorrectParamExchange::correctKeys(0) + QStringList{CorrectParamExchange::markerKey(0)}
        + CorrectParamExchange::cameraKeys(0);
    // Each key gets its own nonzero value: the first 0.1234567, the tenth 1.234567.
    for (int i = 0; i < keys.size(); ++i)
        params << qMakePair(keys.at(i), 0.1234567 * (i + 1));
    return CorrectParamExchange::commandLines(params);
}

// Builds a new queue on each call, so its set-up counts in the measured time. Either signal ends
// the wait, so a failed write returns too.
void viaQueue(ComNetwork &net, const QStringList &cmds)
{
    ConfirmedCommandQueue queue;
    queue.setLink(&net);
    QEventLoop loop;
    QObject::connect(&queue, &ConfirmedCommandQueue::finished, &loop, &QEventLoop::quit);
    QObject::connect(&queue, &ConfirmedCommandQueue::failed, &loop, &QEventLoop::quit);
    queue.start(cmds);
    loop.exec();
}

// Keeps one command in flight: the first is sent here, and each accepted reply sends the next from
// the handler. The list must not be empty.
void plainLoop(ComNetwork &net, const QStringList &cmds)
{
    int index = 0;
    QEventLoop loop;
    // The local loop is the connection's context object, so the handler goes away on return. The
    // link outlives the call, and old handlers would otherwise pile up on it and send extra
    // commands.
    QObject::connect(&net, &ComNetwork::readTelnet, &loop, [&](const QString &text) {
        // Splitting "ok\r\n" at the newline leaves "ok\r", hence the carriage return in the match.
        if (!text.split('\n').contains(QStringLiteral("ok\r")))
            return;
        // The first reply makes index 1 and sends the second command; with 31 commands the 31st
        // reply quits.
        if (++index == cmds.size()) {
            loop.quit();
            return;
        }
        net.sendTelnet(cmds.at(index).toUtf8());
    });
    net.sendTelnet(cmds.first().toUtf8());
    loop.exec();
}
} // namespace

int main(int argc, char *argv[])
{
    // Must come before QApplication, which loads the platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 20;

    Gravcore core;
    ServiceManage::Register(&core, QStringLiteral("Gravcore"));
    ComNetwork net;
    ServiceManage::Register(&net, QStringLiteral("ComNetwork"));
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    if (!board.start())
        return 1;
    net.setTelnetPort(board.telnetPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QElapsedTimer wait;
    wait.start();
    // The connection completes through events, so they are pumped here, for at most five seconds.
    while (!net.isConnectedTelnet() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!net.isConnectedTelnet())
        return 1;

    const QStringList cmds = lines();
    printf("%-16s %6s %10s %10s %10s %10s %7s\n", "case", "lines", "best ms", "median ms", "ref best", "ref med",
           "ratio");
    const Timing queue = measure(runs, [&] { viaQueue(net, cmds); });
    const Timing ref = measure(runs, [&] { plainLoop(net, cmds); });
    printf("%-16s %6d %10.2f %10.2f %10.2f %10.2f %7.2f\n", "camera write", int(cmds.size()), queue.best,
           queue.median, ref.best, ref.median, queue.median / std::max(ref.median, 1e-6));
    return 0;
}
