/*
 * Runs SerialTransport against a pseudo-terminal instead of real hardware. PtySimLink or
 * BoardSimulator opens the board's end first, since its port name has to be known before the
 * transport can open it. The tests then follow bytes in both directions, and check which port
 * errors are announced through the closed signal and what state the transport is left in.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "Device/SerialTransport.h"
#include "PtySimLink.h"
#include "TransportReads.h"

#include <QSerialPort>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The board's side of a serial port is the master of a pseudo-terminal; the transport opens its slave.
class TestSerialTransport : public QObject
{
    Q_OBJECT

private slots:
    void bytesFlowBothWaysInBoundedReads();
    void aMissingPortDoesNotOpen();
    void vanishedDeviceIsClosed_data();
    void vanishedDeviceIsClosed();
    void answersTheSimulatedBoard();
};

void TestSerialTransport::bytesFlowBothWaysInBoundedReads()
{
    PtySimLink board;
    QVERIFY(board.open());
    QByteArray atBoard;
    connect(&board, &SimLink::received, this, [&](const QByteArray &bytes) { atBoard += bytes; });

    SerialTransport transport;
    transport.setPortName(board.slaveName());
    QVERIFY(!transport.isConnected());
    QSignalSpy up(&transport, &LinkTransport::up);
    QVERIFY2(transport.open(), qPrintable(transport.errorString()));
    QCOMPARE(up.size(), 1);  // before open returned
    QVERIFY(transport.isOpen());
    QVERIFY(transport.isConnected());
    // A serial port has no address: open is reaching the board plugged in.
    QVERIFY(transport.reaches(QHostAddress(QHostAddress::LocalHost)));
    transport.setBaudRate(QSerialPort::Baud19200);
    QCOMPARE(transport.baudRate(), qint32(QSerialPort::Baud19200));

    QCOMPARE(transport.write("$AI\n"), qint64(4));
    QVERIFY(waitUntil([&] { return atBoard.size() >= 4; }, 30000));
    QCOMPARE(atBoard, QByteArray("$AI\n"));

    QByteArray sent(100 * 1024, '\0');
    // The factor 13 is odd, so the byte values repeat only after 256 bytes: index 20 holds 260 -
    // 256 = 4. Lost or swapped bytes therefore show up in the final comparison.
    for (qsizetype i = 0; i < sent.size(); ++i)
        sent[i] = char(i * 13);
    QSignalSpy ready(&transport, &LinkTransport::readyRead);
    board.write(sent);
    // Nothing is read until the whole 102400 bytes are waiting, so the sizes below are exact: the
    // first read takes 65536 and leaves 36864. The second asks for more than that and gets just
    // the rest.
    QVERIFY(waitUntil([&] { return transport.bytesAvailable() == sent.size(); }, 30000));
    QVERIFY(!ready.isEmpty());
    // Reads take no more than asked for; the rest stays for the next one.
    const QByteArray first = transport.read(64 * 1024);
    QCOMPARE(first.size(), 64 * 1024);
    QCOMPARE(transport.bytesAvailable(), sent.size() - first.size());
    QCOMPARE(first + transport.read(sent.size()), sent);

    transport.close();
    QVERIFY(!transport.isOpen());
    QVERIFY(!transport.isConnected());
    QVERIFY(!transport.reaches(QHostAddress(QHostAddress::LocalHost)));
    QCOMPARE(transport.write("?\n"), qint64(-1));
}

void TestSerialTransport::aMissingPortDoesNotOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SerialTransport transport;
    QSignalSpy closed(&transport, &LinkTransport::closed);
    QSignalSpy failed(&transport, &LinkTransport::failed);
    QSignalSpy up(&transport, &LinkTransport::up);
    // The path lies in a new, empty temporary directory, so the port cannot exist whatever is
    // plugged into the machine.
    transport.setPortName(dir.filePath(QStringLiteral("ttyACM0")));
    QVERIFY(!transport.open());
    QVERIFY(!transport.isOpen());
    QVERIFY(!transport.errorString().isEmpty());
    // A board that is not there is as gone as one unplugged.
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.at(0).at(0).toString(), QStringLiteral("DeviceNotFoundError"));
    QCOMPARE(failed.size(), 1);
    QCOMPARE(up.size(), 0);
}

// An empty reason marks an error after which closed must not be emitted: a failed read or a
// time-out does not mean that the device is gone.
void TestSerialTransport::vanishedDeviceIsClosed_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unplugged") << int(QSerialPort::ResourceError) << QStringLiteral("ResourceError");
    QTest::newRow("gone") << int(QSerialPort::DeviceNotFoundError) << QStringLiteral("DeviceNotFoundError");
    QTest::newRow("read error") << int(QSerialPort::ReadError) << QString();
    QTest::newRow("time-out") << int(QSerialPort::TimeoutError) << QString();
}

void TestSerialTransport::vanishedDeviceIsClosed()
{
    QFETCH(int, error);
    QFETCH(QString, reason);
    PtySimLink board;
    QVERIFY(board.open());
    SerialTransport transport;
    transport.setPortName(board.slaveName());
    QVERIFY(transport.open());
    QSignalSpy lost(&transport, &LinkTransport::closed);
    // A pseudo-terminal cannot be unplugged: the port reports what the system would.
    QSerialPort *port = transport.findChild<QSerialPort *>();
    // The port is found as a QObject child of the transport, so this test depends on that
    // ownership.
    QVERIFY(port);
    // The count is checked right after this line without an event loop, so the transport has to
    // react within the emit.
    emit port->errorOccurred(QSerialPort::SerialPortError(error));
    QCOMPARE(lost.size(), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty())
        QCOMPARE(lost.at(0).at(0).toString(), reason);
    // Closing is the listener's business.
    QVERIFY(transport.isOpen());
}

void TestSerialTransport::answersTheSimulatedBoard()
{
    BoardSimulator board;
    QVERIFY(board.startSerial());
    SerialTransport command;
    command.setPortName(board.commandPtyName());
    SerialTransport data;
    data.setPortName(board.dataPtyName());
    QVERIFY(command.open());
    QVERIFY(data.open());

    command.write("?\n");
    // Reading up to the closing ok takes in the whole reply, however many pieces it arrives in.
    const QByteArray status = readTransportUntil(command, "ok\r\n");
    QVERIFY2(status.startsWith("<Idle|"), status.constData());

    data.write("RS\r\n");
    // The answer is complete once the serial number has arrived between two zero bytes. Those are
    // built with a count, because a "\0" literal would be taken as an empty string; the same holds
    // for the length 3 given with "RS\0".
    const QByteArray answer =
        readTransportUntil(data, QByteArray(1, '\0') + board.config().sn.toLatin1() + QByteArray(1, '\0'));
    QVERIFY2(answer.startsWith(QByteArray("RS\0", 3)), answer.toHex().constData());
}

// No GUI application is created, so the test needs no display.
QTEST_GUILESS_MAIN(TestSerialTransport)
#include "tst_serialtransport.moc"
