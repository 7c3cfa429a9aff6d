// The connection panel and the device link against a board on loopback that misbehaves, one
// behaviour per run of SECONDS (default 60): the largest resident memory seen, the longest time
// the GUI thread went without its event loop, and what the link dropped. A reference run with a
// quiet board (one status line every 200 ms) comes first.
//   bench_boardflood [SECONDS]
#include "CommonApi.h"
#include "Device/FileTransfer.h"
#include "PanelBenchServices.h"
#include "StallWatch.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024) : 0;
}

enum class Behaviour { Quiet, StatusFlood, StartKeyFlood, UnreadFrames };

// A board that accepts both channels and misbehaves on one of them.
struct HostileBoard
{
    QTcpServer telnet, data;
    QTcpSocket *commands = nullptr, *frames = nullptr;
    Behaviour behaviour = Behaviour::Quiet;
    QTimer pump;
    QByteArray statusBlock = QByteArray("<Idle|WPos:0.000,0.000,0.000|FM:0|Er:0>\r\n").repeated(6000);
    QByteArray frameBlock;

    HostileBoard()
    {
        const char payload[] = "x";
        frameBlock = FileTransfer::buildFrame(1, 1, 1, payload, 1, FileTransfer::signedSum(payload, 1)).repeated(4000);
        telnet.listen(QHostAddress::LocalHost);
        data.listen(QHostAddress::LocalHost);
        QObject::connect(&telnet, &QTcpServer::newConnection, [this] { commands = telnet.nextPendingConnection(); });
        QObject::connect(&data, &QTcpServer::newConnection, [this] {
            frames = data.nextPendingConnection();
            frames->setReadBufferSize(1); // reads nothing we answer
        });
        QObject::connect(&pump, &QTimer::timeout, [this] { step(); });
    }
    void step()
    {
        switch (behaviour) {
        case Behaviour::Quiet:
            if (commands)
                commands->write("<Idle|WPos:0.000,0.000,0.000|FM:0|Er:0>\r\n");
            break;
        case Behaviour::StatusFlood:
            if (commands && commands->bytesToWrite() < (1 << 20))
                commands->write(statusBlock);
            break;
        case Behaviour::StartKeyFlood:
            if (commands && commands->bytesToWrite() < (1 << 20))
                commands->write(QByteArray("<IRQ:2>\r\n") + statusBlock.left(20000));
            break;
        case Behaviour::UnreadFrames:
            if (frames && frames->bytesToWrite() < (1 << 20))
                frames->write(frameBlock);
            break;
        }
    }
};

} // namespace

int main(int argc, char *argv[])
{
    PanelBenchHome bench;
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(1, atoi(argv[1])) : 60;
    PanelBenchServices services(bench);
    ComNetwork &net = *services.net;
    ConnectDevicesWidget &panel = *services.devices;
    CommonApi::GlobalDevInfo.devModel = QStringLiteral("KQ-D");
    // The start key over an empty canvas opens the box the marking panel shows; the operator
    // reads it for two seconds.
    int boxes = 0;
    QObject::connect(&panel, &ConnectDevicesWidget::sendMWorkInterrupt, &panel, [&] {
        ++boxes;
        QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), QStringLiteral("沒有对象进行加工"));
        QTimer::singleShot(2000, &box, &QMessageBox::accept);
        box.exec();
    });

    HostileBoard board;
    net.setTelnetPort(board.telnet.serverPort());
    net.setDataPort(board.data.serverPort());
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    net.connectDevice(QHostAddress(QHostAddress::LocalHost));
    QElapsedTimer waiting;
    waiting.start();
    while ((!board.commands || !board.frames || !net.isConnectedTelnet() || !net.isConnected()) && waiting.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!board.commands || !board.frames) {
        std::fprintf(stderr, "the board did not connect\n");
        return 1;
    }

    struct Run
    {
        const char *name;
        Behaviour behaviour;
        int intervalMs;
    };
    const Run runs[] = {
        {"quiet board (reference)", Behaviour::Quiet, 200},
        {"status flood", Behaviour::StatusFlood, 0},
        {"start key, empty canvas", Behaviour::StartKeyFlood, 0},
        {"data frames, never read", Behaviour::UnreadFrames, 0},
    };
    std::printf("%-26s %8s %12s %10s %14s %12s %6s\n", "board", "seconds", "resident MB", "gap ms", "lines dropped",
                "writes dropped", "boxes");
    for (const Run &run : runs) {
        board.behaviour = run.behaviour;
        board.pump.start(run.intervalMs);
        boxes = 0;
        const qint64 linesBefore = net.droppedReplyLines();
        const qint64 writesBefore = net.droppedWrites();
        StallWatch stalls;
        double resident = 0;
        QTimer sampler;
        QObject::connect(&sampler, &QTimer::timeout, [&] { resident = qMax(resident, residentMegabytes()); });
        sampler.start(100);
        QElapsedTimer clock;
        clock.start();
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        board.pump.stop();
        // Let what was sent drain before the next run.
        QElapsedTimer drain;
        drain.start();
        while (drain.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        std::printf("%-26s %8.1f %12.0f %10lld %14lld %12lld %6d\n", run.name, clock.elapsed() / 1000.0, resident,
                    qlonglong(stalls.worst), qlonglong(net.droppedReplyLines() - linesBefore),
                    qlonglong(net.droppedWrites() - writesBefore), boxes);
        std::fflush(stdout);
    }
    return 0;
}
