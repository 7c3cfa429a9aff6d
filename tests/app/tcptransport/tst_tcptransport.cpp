/*
 * Runs TcpTransport against real sockets on the loopback address: first against a plain
 * QTcpServer, in the last test against the board simulator. The tests follow a connection from
 * connectTo() through up to closed or failed, and check what the state queries answer on the way.
 * Sockets here make progress while the event loop runs, so each step that depends on the other
 * side is awaited with waitUntil() before its result is checked. Servers listen on port 0, which
 * lets the system choose a free port, and the transport is then given the port that was chosen.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "Device/TcpTransport.h"
#include "TransportReads.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);

} // namespace

class TestTcpTransport : public QObject
{
    Q_OBJECT

private slots:
    void bytesFlowBothWaysInBoundedReads();
    void peerCloseIsClosedAndOpenConnectsAgain();
    void refusedConnectionFails();
    void openNeedsARememberedAddress();
    void immediateWritesLeaveAtOnce_data();
    void immediateWritesLeaveAtOnce();
    void answersTheSimulatedBoard();
};

void TestTcpTransport::bytesFlowBothWaysInBoundedReads()
{
    QTcpServer server;
    QVERIFY(server.listen(kLocal, 0));
    TcpTransport transport(server.serverPort());
    QSignalSpy closed(&transport, &LinkTransport::closed);
    QSignalSpy up(&transport, &LinkTransport::up);
    transport.connectTo(kLocal);
    QCOMPARE(transport.address(), kLocal);
    // No event has been handled since connectTo(), so the attempt is still under way: opening, but
    // not yet connected.
    QVERIFY(transport.isOpening());
    QVERIFY(!transport.isConnected());
    QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }, 30000));
    // The server is the parent of this socket. The pointer is declared after the server and so is
    // destroyed before it, which takes the socket out of the server's children and avoids a second
    // delete.
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(waitUntil([&] { return transport.isConnected(); }, 30000));
    QCOMPARE(up.size(), 1);
    QVERIFY(!transport.isOpening());
    QVERIFY(transport.isOpen());
    QVERIFY(transport.reaches(kLocal));
    // An open connection reaches the address it was made to and no other.
    QVERIFY(!transport.reaches(QHostAddress(QStringLiteral("10.0.0.9"))));

    QVERIFY(transport.write("$AI\n") == 4);
    QVERIFY(waitUntil([&] { return peer->bytesAvailable() >= 4; }, 30000));
    QCOMPARE(peer->readAll(), QByteArray("$AI\n"));

    // Reads take no more than asked for; the rest stays for the next one.
    QByteArray sent(300 * 1024, '\0');
    // Seven and 256 share no factor, so the pattern runs through all 256 byte values before it
    // repeats, zero and line ends included; i = 37 gives 259, stored as 3. Lost or swapped bytes
    // would show in the comparison.
    for (qsizetype i = 0; i < sent.size(); ++i)
        sent[i] = char(i * 7);
    QSignalSpy ready(&transport, &LinkTransport::readyRead);
    peer->write(sent);
    // Waits for the whole 307200 bytes, so that the short read below is the work of the limit and
    // not of data still on its way.
    QVERIFY(waitUntil([&] { return transport.bytesAvailable() == sent.size(); }, 30000));
    QVERIFY(!ready.isEmpty());
    // Takes 262144 bytes and leaves 45056 for the next read.
    const QByteArray first = transport.read(256 * 1024);
    QCOMPARE(first.size(), 256 * 1024);
    QCOMPARE(transport.bytesAvailable(), sent.size() - first.size());
    // Asks for more than is left and must get just the rest, in order.
    QCOMPARE(first + transport.read(sent.size()), sent);
    QVERIFY(closed.isEmpty());
}

// A connection that was up and ends is closed, never failed; the error comes first.
void TestTcpTransport::peerCloseIsClosedAndOpenConnectsAgain()
{
    QTcpServer server;
    QVERIFY(server.listen(kLocal, 0));
    TcpTransport transport(server.serverPort());
    transport.connectTo(kLocal);
    QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }, 30000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(waitUntil([&] { return transport.isConnected(); }, 30000));

    // The three signals write into one list, so their order can be checked along with their
    // reasons.
    QStringList told;
    connect(&transport, &LinkTransport::errorOccurred, this, [&](const QString &r) { told << "error " + r; });
    connect(&transport, &LinkTransport::failed, this, [&](const QString &r) { told << "failed " + r; });
    connect(&transport, &LinkTransport::closed, this, [&](const QString &r) { told << "closed " + r; });
    peer->disconnectFromHost();
    QVERIFY(waitUntil([&] { return !told.isEmpty() && told.last().startsWith("closed"); }, 30000));
    // Closing by the peer counts as an error first, then as closed with an empty reason; hence the
    // trailing space.
    QCOMPARE(told, (QStringList{"error RemoteHostClosedError", "closed "}));
    // After close() the transport reaches nothing, but it keeps the address, which open() uses
    // below without being told again.
    transport.close();
    QVERIFY(!transport.isOpen());
    QVERIFY(!transport.isConnected());
    QVERIFY(!transport.reaches(kLocal));

    QVERIFY(transport.open());
    QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }, 30000));
    // The server is still listening and hands out a new socket; reset() deletes the one from the
    // first connection.
    peer.reset(server.nextPendingConnection());
    QVERIFY(waitUntil([&] { return transport.isConnected(); }, 30000));
    transport.write("?\n");
    QVERIFY(waitUntil([&] { return peer->bytesAvailable() >= 2; }, 30000));
    QCOMPARE(peer->readAll(), QByteArray("?\n"));
}

void TestTcpTransport::refusedConnectionFails()
{
    quint16 port = 0;
    {
        QTcpServer probe;  // a port that was free a moment ago, and is closed now
        QVERIFY(probe.listen(kLocal, 0));
        port = probe.serverPort();
    }
    TcpTransport transport(port);
    QStringList told;
    connect(&transport, &LinkTransport::errorOccurred, this, [&](const QString &r) { told << "error " + r; });
    connect(&transport, &LinkTransport::failed, this, [&](const QString &r) { told << "failed " + r; });
    connect(&transport, &LinkTransport::closed, this, [&](const QString &r) { told << "closed " + r; });
    connect(&transport, &LinkTransport::up, this, [&] { told << "up"; });
    transport.connectTo(kLocal);
    QVERIFY(waitUntil([&] { return told.size() >= 2; }, 30000));
    // Comparing the whole list also shows that neither up nor closed was told: an attempt that
    // never succeeded ends in failed.
    QCOMPARE(told, (QStringList{"error ConnectionRefusedError", "failed ConnectionRefusedError"}));
    QVERIFY(!transport.isOpening());
    QVERIFY(!transport.isConnected());
}

void TestTcpTransport::openNeedsARememberedAddress()
{
    // Nothing listens or connects here, so the port number has no effect on the result.
    TcpTransport transport(8989);
    QVERIFY(!transport.open());
    QCOMPARE(transport.socket()->state(), QAbstractSocket::UnconnectedState);
    QVERIFY(!transport.isConnected());
    // Two null addresses compare equal, so a plain comparison with an address that was never set
    // would wrongly answer true.
    QVERIFY(!transport.reaches(QHostAddress()));
    // A closed stream takes no bytes.
    QCOMPARE(transport.write("?\n"), qint64(-1));
}

void TestTcpTransport::immediateWritesLeaveAtOnce_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::newRow("batched") << false;
    QTest::newRow("immediate") << true;
}

void TestTcpTransport::immediateWritesLeaveAtOnce()
{
    QFETCH(bool, immediate);
    QTcpServer server;
    QVERIFY(server.listen(kLocal, 0));
    TcpTransport transport(server.serverPort(),
                           immediate ? TcpTransport::Latency::Immediate : TcpTransport::Latency::Batched);
    transport.connectTo(kLocal);
    QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }, 30000));
    std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
    QVERIFY(waitUntil([&] { return transport.isConnected(); }, 30000));

    // LowDelayOption switches off the system's gathering of small packets. It is read after the
    // connection is up, when there is a socket to ask.
    QCOMPARE(transport.socket()->socketOption(QAbstractSocket::LowDelayOption).toInt() != 0, immediate);
    // An immediate write is in the system before control returns; a batched one waits for the loop.
    QCOMPARE(transport.write(QByteArray(100, 'x')), qint64(100));
    QCOMPARE(transport.bytesToWrite() == 0, immediate);
    QVERIFY(waitUntil([&] { return peer->bytesAvailable() >= 100; }, 30000));
}

void TestTcpTransport::answersTheSimulatedBoard()
{
    BoardSimConfig config;
    config.address = kLocal;
    // Port 0 for all three lets the simulator run beside other programs. The real numbers are
    // known after start(), so the transports ask the board for them.
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    BoardSimulator board(config);
    QVERIFY(board.start());

    TcpTransport command(board.telnetPort());
    command.connectTo(kLocal);
    TcpTransport data(board.dataPort(), TcpTransport::Latency::Immediate);
    data.connectTo(kLocal);
    // Both connections must be up before the first write, since a closed stream takes no bytes.
    QVERIFY(waitUntil([&] { return command.isConnected() && data.isConnected(); }, 30000));

    command.write("?\n");
    const QByteArray status = readTransportUntil(command, "ok\r\n");
    QVERIFY2(status.startsWith("<Idle|"), status.constData());

    data.write("RS\r\n");
    // The answer is complete when the serial number arrives between two zero bytes. QByteArray(1,
    // '\0') is needed because a "\0" literal would convert to an empty array.
    const QByteArray answer = readTransportUntil(data, QByteArray(1, '\0') + config.sn.toLatin1() + QByteArray(1, '\0'));
    // The explicit length of 3 keeps the zero byte in the comparison; without it the prefix would
    // be just "RS".
    QVERIFY2(answer.startsWith(QByteArray("RS\0", 3)), answer.toHex().constData());
}

// Starts a QCoreApplication, which gives the sockets their event loop without a display; widgets
// cannot be used here.
QTEST_GUILESS_MAIN(TestTcpTransport)
#include "tst_tcptransport.moc"
