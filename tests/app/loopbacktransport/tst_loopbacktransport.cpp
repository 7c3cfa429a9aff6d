/*
 * Plays the same scenarios over a real TCP connection on the local host and over the in-memory
 * transport, and expects the same signals in the same order from both. FarEnd hides which of the
 * two is in use, and Told writes each signal down as a line of text that is compared at the end.
 * The other tests cover what the in-memory transport adds: answers held back, written bytes that
 * wait to be taken, and a kind that behaves like a port.
 */
#include "EventWait.h"
#include "Device/LoopbackTransport.h"
#include "Device/TcpTransport.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

const QHostAddress kLocal(QHostAddress::LocalHost);

// The board's end of one stream, driven the same way over TCP and in memory.
class FarEnd
{
public:
    // Virtual because the test deletes either kind through a FarEnd pointer.
    virtual ~FarEnd() = default;
    virtual LinkTransport *transport() = 0;
    // The link connects; the board takes the connection or refuses it.
    virtual void connectLink(bool refuse) = 0;
    virtual void send(const QByteArray &bytes) = 0;
    // Everything the link wrote that reached the board so far.
    virtual QByteArray received() = 0;
    virtual void hangUp() = 0;
};

class TcpFarEnd : public FarEnd
{
public:
    TcpFarEnd()
    {
        // Port 0 lets the system pick a free port, which is known only once the server listens;
        // the transport therefore has to be created after this.
        m_server.listen(kLocal, 0);
        m_transport = std::make_unique<TcpTransport>(m_server.serverPort());
    }
    LinkTransport *transport() override { return m_transport.get(); }
    void connectLink(bool refuse) override
    {
        // With the server closed nobody listens on the port, and the connection attempt is
        // refused.
        if (refuse)
            m_server.close();
        m_transport->connectTo(kLocal);
        // Waits for the connection so that m_peer is set on return. send(), received() and
        // hangUp() use it unchecked, so they may be called only after a connection that was taken.
        if (!refuse && waitUntil([this] { return m_server.hasPendingConnections(); }, 30000))
            m_peer.reset(m_server.nextPendingConnection());
    }
    void send(const QByteArray &bytes) override
    {
        m_peer->write(bytes);
        m_peer->flush();
    }
    // TCP may deliver the bytes in several parts, so they are gathered and the whole is returned
    // each time.
    QByteArray received() override { return m_got += m_peer->readAll(); }
    void hangUp() override { m_peer->disconnectFromHost(); }

private:
    QTcpServer m_server;
    // Declared after m_server so that it is destroyed first: the server is the socket's Qt parent
    // and would otherwise delete it as well.
    std::unique_ptr<QTcpSocket> m_peer;
    std::unique_ptr<TcpTransport> m_transport;
    QByteArray m_got;
};

class MemoryFarEnd : public FarEnd
{
public:
    LinkTransport *transport() override { return &m_transport; }
    void connectLink(bool refuse) override
    {
        // The answer is set before connecting, as it decides how the attempt ends.
        m_transport.setAnswer(refuse ? LoopbackTransport::Answer::Refuse : LoopbackTransport::Answer::Accept);
        m_transport.connectTo(kLocal);
    }
    void send(const QByteArray &bytes) override { m_transport.send(bytes); }
    QByteArray received() override { return m_got += m_transport.takeWritten(); }
    // The reason has to match the name the TCP side reports, because Told puts it into the
    // compared text.
    void hangUp() override { m_transport.hangUp(QStringLiteral("RemoteHostClosedError")); }

private:
    LoopbackTransport m_transport;
    QByteArray m_got;
};

// The states and bytes a transport tells, in order.
struct Told : QObject
{
    // Must be created before the link connects, or the first signals are missed. As the context
    // object of the connections, it ends them when it is destroyed.
    explicit Told(LinkTransport *t)
    {
        connect(t, &LinkTransport::up, this, [this] { lines << "up"; });
        connect(t, &LinkTransport::errorOccurred, this, [this](const QString &r) { lines << "error " + r; });
        connect(t, &LinkTransport::failed, this, [this](const QString &r) { lines << "failed " + r; });
        connect(t, &LinkTransport::closed, this, [this](const QString &r) { lines << "closed " + r; });
        // Takes everything available at each signal, so one arrival makes one line.
        connect(t, &LinkTransport::readyRead, this,
                [this, t] { lines << "read " + QString::fromLatin1(t->read(t->bytesAvailable())); });
    }
    QStringList lines;
};

} // namespace

class TestLoopbackTransport : public QObject
{
    Q_OBJECT

private slots:
    void tellsWhatATcpStreamTells_data();
    void tellsWhatATcpStreamTells();
    void writtenBytesWaitForTheFarEnd();
    void heldOpenComesUpOrFailsWhenAnswered();
    void portOpensAtOnceAndClosesQuietly();
};

void TestLoopbackTransport::tellsWhatATcpStreamTells_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QStringList>("expected");
    const QStringList upAndRead{"up", "read ok\r\n"};
    for (bool tcp : {true, false}) {
        const char *kind = tcp ? "tcp" : "in memory";
        QTest::addRow("%s: refused", kind) << tcp << "refused"
                                           << QStringList{"error ConnectionRefusedError", "failed ConnectionRefusedError"};
        // When the board hangs up an error comes before the closing; when the link closes by
        // itself there is only the closing. The reason given with closed is empty in both cases.
        QTest::addRow("%s: board hangs up", kind) << tcp << "board hangs up"
                                                  << upAndRead + QStringList{"error RemoteHostClosedError", "closed "};
        QTest::addRow("%s: link closes", kind) << tcp << "link closes" << upAndRead + QStringList{"closed "};
    }
}

// The in-memory stream stands in for TCP in the link's tests: the same moves give the same states.
void TestLoopbackTransport::tellsWhatATcpStreamTells()
{
    QFETCH(bool, tcp);
    QFETCH(QString, scenario);
    QFETCH(QStringList, expected);
    std::unique_ptr<FarEnd> far;
    if (tcp)
        far = std::make_unique<TcpFarEnd>();
    else
        far = std::make_unique<MemoryFarEnd>();
    LinkTransport *t = far->transport();
    Told told(t);

    far->connectLink(scenario == QLatin1String("refused"));
    QVERIFY(waitUntil([&] { return !told.lines.isEmpty(); }, 30000));
    if (scenario != QLatin1String("refused")) {
        QVERIFY(t->isConnected());
        QVERIFY(t->reaches(kLocal));
        QVERIFY(!t->reaches(QHostAddress(QStringLiteral("10.0.0.9"))));
        QCOMPARE(t->write("$AI\n"), qint64(4));
        QVERIFY(waitUntil([&] { return far->received() == "$AI\n"; }, 30000));
        far->send("ok\r\n");
        // The second line is the read. Waiting for it before either side closes fixes the order
        // up, read, closed.
        QVERIFY(waitUntil([&] { return told.lines.size() == 2; }, 30000));
        if (scenario == QLatin1String("board hangs up"))
            far->hangUp();
        else
            t->close();
        QVERIFY(waitUntil([&] { return told.lines.last().startsWith("closed"); }, 30000));
        // Closing a stream that is already closed must tell nothing more; a second "closed" would
        // show up in the comparison below.
        t->close();
        QVERIFY(!t->isOpen());
    } else {
        QVERIFY(waitUntil([&] { return told.lines.size() >= 2; }, 30000));
    }
    QCOMPARE(told.lines, expected);
    QVERIFY(!t->isConnected());
    QVERIFY(!t->isOpening());
    // A closed stream takes no bytes.
    QCOMPARE(t->write("?\n"), qint64(-1));
}

// A board that reads nothing leaves the link's bytes waiting, as a socket's unsent bytes do; the
// board's bytes arrive on a later turn, never inside the call that sent them.
void TestLoopbackTransport::writtenBytesWaitForTheFarEnd()
{
    LoopbackTransport t;
    QSignalSpy farReady(&t, &LoopbackTransport::farEndReadyRead);
    QSignalSpy ready(&t, &LinkTransport::readyRead);
    QSignalSpy up(&t, &LinkTransport::up);
    t.connectTo(kLocal);
    // connectTo() returns with the stream still opening; up comes from the event loop, as with a
    // socket.
    QVERIFY(t.isOpening());
    QCOMPARE(up.size(), 0);
    QVERIFY(up.wait(30000));
    QCOMPARE(t.opens(), 1);

    t.write("abc");
    t.write("def");
    QCOMPARE(t.bytesToWrite(), qint64(6));
    QVERIFY(farReady.wait(30000));
    QCOMPARE(farReady.size(), 1);  // once for the turn's writes
    // The bytes form a stream without marks between writes: four bytes take all of "abc" and one
    // of "def", leaving two.
    QCOMPARE(t.takeWritten(4), QByteArray("abcd"));
    QCOMPARE(t.bytesToWrite(), qint64(2));
    QCOMPARE(t.takeWritten(), QByteArray("ef"));

    const QByteArray big(300 * 1024, 'x');
    t.send(big);
    t.send("tail");
    QCOMPARE(ready.size(), 0);
    QVERIFY(ready.wait(30000));
    QCOMPARE(t.bytesAvailable(), big.size() + 4);
    QCOMPARE(t.read(256 * 1024).size(), 256 * 1024);
    // Asking for more than is there returns what is left: 307200 - 262144 = 45056 bytes of x, then
    // "tail" from the second send.
    QCOMPARE(t.read(big.size()), big.right(big.size() - 256 * 1024) + "tail");
}

void TestLoopbackTransport::heldOpenComesUpOrFailsWhenAnswered()
{
    LoopbackTransport t;
    QSignalSpy up(&t, &LinkTransport::up);
    QSignalSpy failed(&t, &LinkTransport::failed);
    QSignalSpy opened(&t, &LoopbackTransport::farEndOpened);
    QVERIFY(!t.open());  // nowhere to go yet
    t.setAnswer(LoopbackTransport::Answer::Hold);
    t.connectTo(kLocal);
    // Gives the event loop a turn to show that a held attempt stays open without an answer.
    QCoreApplication::processEvents();
    QVERIFY(t.isOpening());
    t.connectTo(kLocal);  // already opening: nothing new
    QCOMPARE(t.opens(), 1);
    // refuse() and the later accept() give their signals inside the call, so the counts are
    // checked without waiting.
    t.refuse();
    QCOMPARE(failed.size(), 1);
    QVERIFY(!t.isOpening());

    // Goes to the address remembered from connectTo(), which is why the same call failed at the
    // top.
    QVERIFY(t.open());
    t.accept();
    QCOMPARE(up.size(), 1);
    QCOMPARE(opened.size(), 1);
    QVERIFY(t.isConnected());
    // Opening again drops the stream first, as a TCP reconnect does.
    QSignalSpy closed(&t, &LinkTransport::closed);
    QSignalSpy nearClosed(&t, &LoopbackTransport::nearEndClosed);
    // The answer is still Hold, so after the old stream is dropped the new attempt stays in the
    // opening state.
    QVERIFY(t.open());
    QCOMPARE(closed.size(), 1);
    QCOMPARE(nearClosed.size(), 1);
    QVERIFY(t.isOpening());
    // Counted are the first connectTo() and the two later calls of open(); the open() without an
    // address and the repeated connectTo() are not.
    QCOMPARE(t.opens(), 3);
}

// In place of a serial port: open at once, reaching whichever board is plugged in; a port that is
// not there is as gone as one unplugged; closing says nothing.
void TestLoopbackTransport::portOpensAtOnceAndClosesQuietly()
{
    LoopbackTransport t(LoopbackTransport::Kind::Port);
    QSignalSpy up(&t, &LinkTransport::up);
    QSignalSpy closed(&t, &LinkTransport::closed);
    QSignalSpy failed(&t, &LinkTransport::failed);
    t.setPortName(QStringLiteral("loop0"));
    QCOMPARE(t.portName(), QStringLiteral("loop0"));
    QVERIFY(t.open());
    QCOMPARE(up.size(), 1);
    QVERIFY(t.isConnected());
    // While open, a port reaches any address, since the board is whatever is plugged in; once
    // closed it reaches none.
    QVERIFY(t.reaches(QHostAddress(QStringLiteral("10.0.0.9"))));
    t.close();
    QCOMPARE(closed.size(), 0);
    QVERIFY(!t.reaches(kLocal));

    t.setAnswer(LoopbackTransport::Answer::Refuse);
    QVERIFY(!t.open());
    // The quiet close() above added nothing, so this one signal comes from the refused open(),
    // which also tells failed.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("DeviceNotFoundError"));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!t.isOpen());
}

QTEST_GUILESS_MAIN(TestLoopbackTransport)
#include "tst_loopbacktransport.moc"
