// Sends 64 MiB as acknowledged 64 KiB frames to the simulated board over loopback and copies the
// same bytes over a plain TCP socket; the receiving side runs on its own thread in both cases.
// Prints both rates and their ratio (median of several runs).
#include "BoardSimulator.h"
#include "Device/ComNetwork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// Measures three ways of moving the same random 64 MiB in each run: through ComNetwork to a
// BoardSimulator, through a QTcpSocket to a PlainSink, and through blocking system sockets in
// rawCopy. The board and the sink are created on a peer thread with its own event loop, while main
// sends from its own thread and waits in waitFor. Each time becomes a rate through mbPerSecond,
// and the medians are compared at the end. The peer thread must be running before the two objects
// are made, and they are deleted on it before it quits.
constexpr qsizetype JobSize = 64 * 1024 * 1024;

// Runs the event loop (sleeping between events, so the peer thread keeps its core) until done.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    // The timeout leaves the loop with code 1 and a met condition leaves it with 0, which is how
    // the return line tells them apart. With the loop as context, a timer still pending after an
    // early return is dropped and cannot call into a dead stack frame.
    QTimer::singleShot(ms, &loop, [&] { loop.exit(1); });
    poll.start(1);
    return done() || loop.exec() == 0;
}

// Sorts its own copy. For an even count it returns the upper middle value: four runs give index 2.
// The vector must not be empty, which main ensures by forcing at least one run.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The unit is MiB per second: 64 MiB in 500,000,000 ns gives 128.
double mbPerSecond(qint64 ns)
{
    return double(JobSize) / (1024.0 * 1024.0) / (double(ns) / 1e9);
}

// Receives a plain stream into one buffer, as the board reassembles a transfer.
class PlainSink : public QObject
{
public:
    // Call it on the thread whose event loop is to receive the data. Port 0 lets the system pick a
    // free port, which is returned for the sender.
    quint16 listen()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *s = m_server.nextPendingConnection();
            s->setParent(this);
            // Each run opens a new connection. Without the clear, the bytes of the previous run
            // would already meet the size test and received would be set at the first chunk.
            m_buffer.clear();
            m_buffer.reserve(JobSize);
            connect(s, &QTcpSocket::readyRead, this, [this, s] {
                m_buffer.append(s->readAll());
                if (m_buffer.size() >= JobSize)
                    received.store(true);
            });
        });
        m_server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        return m_server.serverPort();
    }
    // Written on the peer thread and polled from the main thread, hence atomic.
    std::atomic<bool> received{false};

private:
    QTcpServer m_server;
    QByteArray m_buffer;
};

// The same copy with blocking system sockets and no event loop: the ceiling of the machine.
double rawCopy(const QByteArray &job)
{
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // sin_port is still zero, so bind picks a free port and getsockname writes it back into addr
    // for the sending socket.
    if (::bind(listener, reinterpret_cast<sockaddr *>(&addr), len) != 0 || ::listen(listener, 1) != 0
        || ::getsockname(listener, reinterpret_cast<sockaddr *>(&addr), &len) != 0)
        return 0;
    QByteArray buffer(JobSize, Qt::Uninitialized);
    std::thread receiver([&] {
        const int s = ::accept(listener, nullptr, nullptr);
        qsizetype got = 0;
        while (got < JobSize) {
            // Capped at what is left, so a read cannot run past the end of the buffer.
            const ssize_t n = ::recv(s, buffer.data() + got, size_t(std::min<qsizetype>(65536, JobSize - got)), 0);
            if (n <= 0)
                break;
            got += n;
        }
        ::close(s);
    });
    const int out = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(out, reinterpret_cast<sockaddr *>(&addr), len);
    QElapsedTimer t;
    t.start();
    qsizetype sent = 0;
    // send may take only part of what it is offered, so each pass goes on from the bytes already
    // accepted.
    while (sent < JobSize) {
        const ssize_t n = ::send(out, job.constData() + sent, size_t(JobSize - sent), 0);
        if (n <= 0)
            break;
        sent += n;
    }
    // Joining before the clock is read makes the time cover the arrival of the last byte, not just
    // its handover to the kernel.
    receiver.join();
    const qint64 ns = t.nsecsElapsed();
    ::close(out);
    ::close(listener);
    return mbPerSecond(ns);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    QByteArray job(JobSize, Qt::Uninitialized);
    // fillRange counts 32-bit words, hence the division by 4. The fixed seed gives the same bytes
    // on every start.
    QRandomGenerator(1).fillRange(reinterpret_cast<quint32 *>(job.data()), JobSize / 4);

    QThread peerThread;
    peerThread.start();
    QObject context;
    context.moveToThread(&peerThread);
    BoardSimulator *board = nullptr;
    PlainSink *sink = nullptr;
    quint16 sinkPort = 0;
    // The lambda runs on the peer thread because context lives there. The blocking call returns
    // only when it is done, so board, sink and sinkPort are set before main reads them.
    QMetaObject::invokeMethod(&context, [&] {
        BoardSimConfig config;
        config.jobDurationMs = 1;
        board = new BoardSimulator(config);
        board->start();
        sink = new PlainSink;
        sinkPort = sink->listen();
    }, Qt::BlockingQueuedConnection);

    ComNetwork net;
    net.setDataPort(board->dataPort());
    net.setTelnetPort(board->telnetPort());
    net.connectDevice(QHostAddress(QHostAddress::LocalHost));
    if (!waitFor([&] { return net.isConnected(); }, 5000)) {
        std::fprintf(stderr, "cannot reach the simulated board\n");
        return 1;
    }
    std::atomic<int> boardTransfers{0};
    QObject::connect(board, &BoardSimulator::transferReceived, board, [&] { boardTransfers.fetch_add(1); },
                     Qt::DirectConnection);

    std::vector<double> framed, plain, raw;
    for (int run = 0; run < runs; ++run) {
        int finished = 0;
        QMetaObject::Connection c =
            QObject::connect(&net, &ComNetwork::sendFinish, [&finished](int) { ++finished; });
        QElapsedTimer t;
        t.start();
        if (!net.writeLaserBytes(FilePacketType::MarkDiy, job) || !waitFor([&] { return finished == 1; }, 60000)) {
            std::fprintf(stderr, "framed transfer failed\n");
            return 1;
        }
        framed.push_back(mbPerSecond(t.nsecsElapsed()));
        // The lambda holds a reference to this run's finished, so the connection must go before
        // that variable does.
        QObject::disconnect(c);

        sink->received.store(false);
        QTcpSocket socket;
        socket.connectToHost(QHostAddress(QHostAddress::LocalHost), sinkPort);
        if (!socket.waitForConnected(5000)) {
            std::fprintf(stderr, "plain copy failed to connect\n");
            return 1;
        }
        t.restart();
        // write only queues the bytes; the event loop inside waitFor is what sends them.
        socket.write(job);
        if (!waitFor([&] { return sink->received.load(); }, 60000)) {
            std::fprintf(stderr, "plain copy failed\n");
            return 1;
        }
        plain.push_back(mbPerSecond(t.nsecsElapsed()));
        socket.abort();
        raw.push_back(rawCopy(job));
    }

    const double f = median(framed), p = median(plain), r = median(raw);
    std::printf("transfer of 64 MiB over loopback, median of %d runs\n", runs);
    std::printf("  framed, acknowledged 64 KiB chunks: %8.1f MB/s\n", f);
    std::printf("  plain TCP copy (Qt sockets):        %8.1f MB/s   ratio %5.1f %%\n", p, 100.0 * f / p);
    std::printf("  plain TCP copy (system sockets):    %8.1f MB/s   ratio %5.1f %%\n", r, 100.0 * f / r);
    std::printf("  board transfers received: %d\n", boardTransfers.load());

    QMetaObject::invokeMethod(&context, [&] {
        delete board;
        delete sink;
    }, Qt::BlockingQueuedConnection);
    peerThread.quit();
    peerThread.wait();
    return 0;
}
