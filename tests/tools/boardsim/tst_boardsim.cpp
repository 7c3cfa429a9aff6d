/*
 * Tests the board simulator in process and as a finished tool. In process, a session ties a board
 * to a memory link: the test feeds bytes in and takes the reply back out, with no socket between.
 * A command session handles text lines and a data session handles binary frames, and both act on
 * one board, so a job sent on one shows in the state seen through the other. The tool tests start
 * the program, read its ports from the first line it prints and talk to it over TCP. Each test
 * builds its own board or process, so none depends on another.
 */
#include "BoardSimulator.h"
#include "MemorySimLink.h"
#include "SimCommandSession.h"
#include "SimDataSession.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Frames are built here byte by byte, independently of the board's own framing code.
void putLe32(QByteArray &out, quint32 v)
{
    // Lowest byte first whatever the host's byte order: 29 becomes 1D 00 00 00.
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

// Builds one data frame: four lead bytes, five 32-bit fields, the payload and four closing bytes.
// The fixed parts make 4 + 20 + 4 = 28 bytes, which is the 28 in the length field. The total is
// passed in separately from the payload's size, so a test can announce more than it sends or split
// a transfer over several frames.
QByteArray frame(quint32 total, quint32 type, quint32 index, const QByteArray &payload)
{
    quint32 sum = 0;
    // The checksum covers the payload alone. The cast matters where char is signed: a byte of 0x80
    // or more would otherwise be added as a negative number.
    for (char c : payload)
        sum += quint32(static_cast<unsigned char>(c));
    QByteArray f("\x54\x70\x28\xFA", 4);
    putLe32(f, total);
    putLe32(f, type);
    putLe32(f, index);
    putLe32(f, quint32(payload.size() + 28));
    putLe32(f, sum);
    f.append(payload);
    f.append("\x5A\x02\x89\xBD", 4);
    return f;
}

// The acknowledgement text of one answer frame (its payload).
QByteArray ackText(const QByteArray &answer)
{
    // The payload starts after 4 + 20 = 24 bytes and ends 4 before the end. An answer too short to
    // be a frame gives an empty text. Two answers in a row would leave frame bytes in the result,
    // so comparing with "Ok\n" also proves that exactly one came.
    return answer.size() >= 28 ? answer.mid(24, answer.size() - 28) : QByteArray();
}

} // namespace

class TestBoardSim : public QObject
{
    Q_OBJECT
private slots:
    void announcedTotalReservesOnlyWhatArrives();
    void overlongCommandLineIsDroppedAndLaterCommandsAnswered();
    void statusReplyEndsByOption_data();
    void statusReplyEndsByOption();
    void switchedLensIsReportedAndSizesTheField();
    void toolWritesTransfersAndLogsCommandsWithoutTheToken();
    void assignmentsTakeNumbersOnly_data();
    void assignmentsTakeNumbersOnly();
    void testMoveRunsUntilDoneOrCancelled();
    void conveyorStepEndsWithInterruptAndJobWaitsForStart();
    void portDumpHoldsEveryPortWithTwoDigits();
    void dumpValuesLieInTheirPhysicalRange_data();
    void dumpValuesLieInTheirPhysicalRange();
    void toolSeedsRefusesAndHidesTheWifiPassword();
};

void TestBoardSim::announcedTotalReservesOnlyWhatArrives()
{
    // A 29-byte frame announcing 4 GiB made the board reserve all of it and die.
    BoardSimConfig config;
    config.jobDurationMs = 1;
    BoardSimulator board(config);
    MemorySimLink link;
    SimDataSession session(&board, &link);

    // One byte of payload against the largest total a 32-bit field can hold. The frame itself is
    // well formed, so it is acknowledged like any first piece.
    link.feed(frame(0xFFFFFFFFu, 2, 0, "A"));
    QCOMPARE(frame(0xFFFFFFFFu, 2, 0, "A").size(), 29);
    QCOMPARE(ackText(link.takeWritten()), QByteArray("Ok\n"));
    // The bound is 16 MiB, far below the announced total, though more than the single byte needs.
    QVERIFY(session.reservedBytes() <= 16 * 0x100000);

    // A real transfer after it is reassembled whole.
    const QByteArray first(0x10000, 'x'), second("tail");
    // Both frames carry the full total of 65536 + 4 = 65540 bytes and differ in their index. Index
    // 0 has to begin a new transfer: the unfinished one must not be counted, nor its "A" end up in
    // front of these bytes.
    link.feed(frame(quint32(first.size() + second.size()), 2, 0, first));
    QCOMPARE(ackText(link.takeWritten()), QByteArray("Ok\n"));
    link.feed(frame(quint32(first.size() + second.size()), 2, 1, second));
    QCOMPARE(ackText(link.takeWritten()), QByteArray("Ok\n"));
    QCOMPARE(board.transfersReceived(), 1);
    QVERIFY(board.lastTransfer() == first + second);
}

void TestBoardSim::overlongCommandLineIsDroppedAndLaterCommandsAnswered()
{
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    // In the Run state a pause or reset taken from the dropped line would show in the status reply
    // below.
    board.setState(QStringLiteral("Run"));
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    QSignalSpy commands(&board, &BoardSimulator::commandReceived);

    // Announces the expected warning. Qt Test also fails the test if the message never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("command line longer than"));
    // There is no line end yet, so the line stays open and the next feed continues it.
    link.feed("$M206=" + QByteArray(100 * 1024, '1'));
    link.feed("!~\x18 still the same line\n?\n");
    // Only the line after the newline counts as a command; the long one leaves no trace, neither
    // whole nor cut short.
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(0).toByteArray(), QByteArray("?"));
    QVERIFY(link.takeWritten().startsWith("<Run|"));  // the bytes inside the dropped line were no pause
    QCOMPARE(board.parameters().value("$M206"), QStringLiteral("0.000"));
}

void TestBoardSim::statusReplyEndsByOption_data()
{
    QTest::addColumn<bool>("bracketEnd");
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("default") << false << QByteArray(">\nok\r\n");
    QTest::newRow("bracket line end") << true << QByteArray(">\r\nok\r\n");
}

// Compares the very end of the reply, because the two variants differ by a single carriage return
// before "ok".
void TestBoardSim::statusReplyEndsByOption()
{
    QFETCH(bool, bracketEnd);
    QFETCH(QByteArray, ending);
    BoardSimConfig config;
    config.statusBracketEnd = bracketEnd;
    BoardSimulator board(config);
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    link.feed("?\n");
    const QByteArray reply = link.takeWritten();
    QVERIFY(reply.startsWith("<Idle|"));
    QVERIFY(reply.endsWith(ending));
}

void TestBoardSim::switchedLensIsReportedAndSizesTheField()
{
    BoardSimulator board;
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    board.switchLens(1);  // as the operator's "lens 1" on the tool's input
    QCOMPARE(board.lens(), 1);
    QVERIFY(board.statusLine().contains("|FM:1|"));
    // The field size in $130 follows the lens: it equals $FM11 for lens 1 and $FM01 for lens 0.
    // The board's own values are compared, so other defaults don't break the test.
    QCOMPARE(board.parameters().value("$130"), board.parameters().value("$FM11"));
    QCOMPARE(board.parameters().value("$HW05"), QStringLiteral("1"));
    link.feed("?\n");
    QVERIFY(link.takeWritten().contains("|FM:1|"));
    board.switchLens(0);
    QCOMPARE(board.parameters().value("$130"), board.parameters().value("$FM01"));
}

void TestBoardSim::toolWritesTransfersAndLogsCommandsWithoutTheToken()
{
    QTemporaryDir out;
    QProcess tool;
    // Port 0 lets the system choose free ports, so parallel runs don't collide. The real numbers
    // are known only from the first line printed.
    tool.start(QStringLiteral(BOARDSIM_EXE), {"--discovery-port", "0", "--data-port", "0", "--telnet-port", "0",
                                             "--no-login-required", "--log-commands", "--out-dir", out.path()});
    QVERIFY(tool.waitForReadyRead(30000));
    const QByteArray banner = tool.readLine();
    const QRegularExpressionMatch ports =
        QRegularExpression("data=(\\d+) telnet=(\\d+)").match(QString::fromUtf8(banner));
    QVERIFY2(ports.hasMatch(), banner.constData());

    QTcpSocket command;
    // The first line names the data port first, so the command port is the second capture.
    command.connectToHost(QHostAddress::LocalHost, quint16(ports.captured(2).toUInt()));
    QVERIFY(command.waitForConnected(3000));
    command.write("$LI=c2VjcmV0\n?\n");
    QTcpSocket data;
    data.connectToHost(QHostAddress::LocalHost, quint16(ports.captured(1).toUInt()));
    QVERIFY(data.waitForConnected(3000));
    const QByteArray payload("job bytes");
    // The total equals the payload's size, so this one frame completes the transfer.
    data.write(frame(quint32(payload.size()), 2, 0, payload));

    QByteArray printed;
    // The condition is evaluated again and again, and each time it adds the new output to what
    // came before. Text that arrives in pieces is thus still found, and stays available for the
    // checks that follow.
    QTRY_VERIFY((printed += tool.readAll()).contains("transfer type=2"));
    QVERIFY(printed.contains("command $LI=…\n"));
    QVERIFY(!printed.contains("c2VjcmV0"));
    QVERIFY(printed.contains("command ?\n"));
    const QStringList files = QDir(out.path()).entryList(QDir::Files);
    // One transfer makes exactly one file, holding the payload without the bytes of its frame.
    QCOMPARE(files.size(), 1);
    QFile written(QDir(out.path()).filePath(files.first()));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), payload);
    // If a check above returns early, the destructor of QProcess ends the tool instead.
    tool.kill();
    tool.waitForFinished(3000);
}


void TestBoardSim::assignmentsTakeNumbersOnly_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");  // null: the board's own value stays
    QTest::addColumn<QByteArray>("reply");
    QTest::newRow("number") << QByteArray("$M404=2.5") << "$M404" << "2.5" << QByteArray("ok\r\n");
    QTest::newRow("exponent") << QByteArray("$M409=1e3") << "$M409" << "1e3" << QByteArray("ok\r\n");
    QTest::newRow("text") << QByteArray("$M404=abc") << "$M404" << QString() << QByteArray("error:value\r\n");
    QTest::newRow("empty") << QByteArray("$FUN2=") << "$FUN2" << QString() << QByteArray("error:value\r\n");
    QTest::newRow("port word") << QByteArray("$SIL01=x") << "$SIL01" << QString() << QByteArray("error:value\r\n");
    QTest::newRow("port word number") << QByteArray("$SIL05=32768005") << "$SIL05" << "32768005"
                                      << QByteArray("ok\r\n");
    // The reply is "ok" although the expected entry is null: the value goes to the board's mark
    // mode and the parameter map stays as it was.
    QTest::newRow("mark mode") << QByteArray("$DM=3") << "$DM" << QString() << QByteArray("ok\r\n");
}

void TestBoardSim::assignmentsTakeNumbersOnly()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QByteArray, reply);
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    // Taken before the command, because a refused value has to leave whatever the board started
    // with.
    const QMap<QString, QString> before = board.parameters();
    const QMap<QString, QString> portsBefore = board.portParameters();
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    link.feed(line + "\n");
    QCOMPARE(link.takeWritten(), reply);
    // Keys starting with $SIL live in the port map, the others in the general one.
    const QString now = key.startsWith("$SIL") ? board.portParameters().value(key) : board.parameters().value(key);
    const QString was = key.startsWith("$SIL") ? portsBefore.value(key) : before.value(key);
    // A null string means unchanged, which an empty string wouldn't: isNull tells the two apart.
    QCOMPARE(now, stored.isNull() ? was : stored);
    if (key == "$DM")
        QCOMPARE(board.markMode(), 3);
}

void TestBoardSim::portDumpHoldsEveryPortWithTwoDigits()
{
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    link.feed("$$H\n");
    QByteArray reply = link.takeWritten();
    QVERIFY(reply.endsWith("\nok\r\n"));
    // Removes the line end and "ok\r\n", five characters in all. Otherwise the split would yield
    // extra entries that aren't keys.
    reply.chop(5);
    QStringList keys;
    for (const QByteArray &line : reply.split('\n'))
        keys << QString::fromUtf8(line.left(line.indexOf('=')));
    keys.sort();
    QStringList expected;
    // Number of ports per prefix, 39 keys in all, numbered from 00. Both lists are sorted before
    // the comparison, so the dump's order is free, but a missing, doubled or one-digit key fails.
    for (const auto &[prefix, count] : {std::pair{"$IPF", 10}, {"$IPI", 10}, {"$OPF", 8}, {"$SIL", 11}}) {
        for (int i = 0; i < count; ++i)
            expected << QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i, 2, 10, QLatin1Char('0'));
    }
    expected.sort();
    QCOMPARE(keys, expected);
}

void TestBoardSim::dumpValuesLieInTheirPhysicalRange_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("whole"); // read as an integer: switch words, pulse counts, delays
    // The same limits hold for the three sources, so the keys run from $L100 to $L310.
    for (const char *source : {"1", "2", "3"}) {
        const QString l = QStringLiteral("$L%1").arg(QLatin1String(source));
        QTest::newRow(qPrintable(l + "00 speed")) << l + "00" << 100.0 << 10000.0 << false;
        QTest::newRow(qPrintable(l + "01 jump speed")) << l + "01" << 1000.0 << 10000.0 << false;
        QTest::newRow(qPrintable(l + "02 power")) << l + "02" << 1.0 << 100.0 << false;
        QTest::newRow(qPrintable(l + "03 frequency")) << l + "03" << 1.0 << 1000.0 << false;
        QTest::newRow(qPrintable(l + "04 pulse width")) << l + "04" << 1.0 << 1000.0 << false;
        for (const char *delay : {"05", "06", "08", "09", "10"})
            QTest::newRow(qPrintable(l + delay + " delay")) << l + delay << 1.0 << 2000.0 << true;
    }
    QTest::newRow("Z lead") << "$M201" << 1.0 << 20.0 << false;
    QTest::newRow("Z pulses") << "$M207" << 200.0 << 100000.0 << true;
    QTest::newRow("Z direction word") << "$M208" << 0.0 << 3.0 << true;
    QTest::newRow("Z homing word") << "$M220" << 0.0 << 3.0 << true;
    QTest::newRow("Z highest coordinate") << "$M211" << 10.0 << 1000.0 << false;
    QTest::newRow("Z acceleration") << "$M213" << 10.0 << 10000.0 << false;
    QTest::newRow("Z speed") << "$M204" << 1.0 << 100.0 << false;
    QTest::newRow("Z current") << "$M225" << 1.0 << 100.0 << true;
    QTest::newRow("roller acceleration") << "$M310" << 50.0 << 10000.0 << false;
}

// Every $L1xx and $L2xx row below 05 was 20.000: a jump speed of 20 mm/s made hour-long estimates.
void TestBoardSim::dumpValuesLieInTheirPhysicalRange()
{
    QFETCH(QString, key);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, whole);
    BoardSimulator board;
    const QString text = board.parameters().value(key);
    bool ok = false;
    const double v = whole ? double(text.toInt(&ok)) : text.toDouble(&ok);
    QVERIFY2(ok, qPrintable(key + QLatin1Char('=') + text));
    QVERIFY2(v >= low && v <= high, qPrintable(key + QLatin1Char('=') + text));
    // The highest coordinate has to lie above the value in $M210, or the range between them would
    // be empty.
    if (key == QLatin1String("$M211"))
        QVERIFY(v > board.parameters().value(QStringLiteral("$M210")).toDouble());
}

void TestBoardSim::testMoveRunsUntilDoneOrCancelled()
{
    BoardSimConfig config;
    config.requireLogin = false;
    BoardSimulator board(config);
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    QVERIFY(board.parameters().contains("$M416"));
    QVERIFY(board.parameters().contains("$L300"));

    // The last field is no number, so the whole command is refused and the board doesn't start
    // moving.
    link.feed("$RS=2,66,abc\n");
    QCOMPARE(link.takeWritten(), QByteArray("error:value\r\n"));
    QCOMPARE(board.state(), QStringLiteral("Idle"));

    link.feed("$RS=2,66,10\n");
    // The "ok" comes when the move starts, not when it ends.
    QCOMPARE(link.takeWritten(), QByteArray("ok\r\n"));
    QCOMPARE(board.state(), QStringLiteral("Run"));
    QCOMPARE(board.lastTestMove(), QStringLiteral("2,66,10"));
    // Waits with the event loop running, which the board needs to end the move by itself.
    QTRY_COMPARE(board.state(), QStringLiteral("Idle"));

    // The event loop doesn't turn before the cancel below, so this move can't finish on its own
    // first.
    link.feed("$RS=3,0,900\n");
    QCOMPARE(board.state(), QStringLiteral("Run"));
    // This byte acts at once, without a line end.
    link.feed("\x18");
    QCOMPARE(board.state(), QStringLiteral("Idle"));
    QVERIFY(!board.testMoveRunning());
}

void TestBoardSim::conveyorStepEndsWithInterruptAndJobWaitsForStart()
{
    BoardSimConfig config;
    config.requireLogin = false;
    config.motorMs = 50;
    config.startOnSm = true;
    config.jobDurationMs = 30;
    BoardSimulator board(config);
    QVERIFY(board.start());
    // The interrupt goes to every connected command channel.
    QTcpSocket telnet;
    telnet.connectToHost(QHostAddress::LocalHost, board.telnetPort());
    QVERIFY(telnet.waitForConnected(5000));
    QByteArray heard;
    // Collects what the board sends unasked as well as its replies. It runs only while the event
    // loop turns, as in the waits below.
    connect(&telnet, &QTcpSocket::readyRead, [&] { heard += telnet.readAll(); });
    telnet.write("$RS=3,0,25\n");
    QTRY_VERIFY(heard.contains("IRQ:1\r\n"));
    // The command has to be answered before the interrupt reports the end of the step.
    QVERIFY(heard.indexOf("ok\r\n") >= 0 && heard.indexOf("ok\r\n") < heard.indexOf("IRQ:1"));
    QCOMPARE(board.state(), QStringLiteral("Idle"));

    // These sessions join the board that already serves the TCP client, so messages to all
    // channels still arrive in heard.
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    MemorySimLink dataLink;
    SimDataSession data(&board, &dataLink);

    // A mark job received stays idle until "$SM"; "$FA" is answered.
    dataLink.feed(frame(1, 2, 0, "J"));
    QTest::qWait(80);
    QCOMPARE(board.state(), QStringLiteral("Idle"));
    // Clears what the waiting time may have left, so the next comparison sees the answer alone.
    link.takeWritten();
    link.feed("$FA\n");
    QCOMPARE(link.takeWritten(), QByteArray("ok\r\n"));
    // Makes sure that the finish message found below belongs to this start.
    heard.clear();
    link.feed("$SM\n");
    QCOMPARE(board.state(), QStringLiteral("Run"));
    QTRY_VERIFY(heard.contains("<Finish"));
    // "$SM" without a waiting job only answers.
    link.takeWritten();
    link.feed("$SM\n");
    QCOMPARE(link.takeWritten(), QByteArray("ok\r\n"));
}

void TestBoardSim::toolSeedsRefusesAndHidesTheWifiPassword()
{
    QTemporaryDir dir;
    QFile params(dir.filePath("params.txt"));
    QVERIFY(params.open(QIODevice::WriteOnly));
    params.write("$VC001=1\n$MP00=2\n");
    // Closing writes the buffered text to disk before the tool reads it.
    params.close();
    QProcess tool;
    // Parameters come from both the file and the command line. VC003 is to be refused and VC004 to
    // get no answer; the options take a key with or without its dollar sign.
    tool.start(QStringLiteral(BOARDSIM_EXE),
               {"--discovery-port", "0", "--data-port", "0", "--telnet-port", "0", "--no-login-required",
                "--log-commands", "--param", "$VC002=0.5", "--params", params.fileName(), "--refuse", "VC003",
                "--silent", "$VC004"});
    QVERIFY(tool.waitForReadyRead(30000));
    const QRegularExpressionMatch ports =
        QRegularExpression("telnet=(\\d+)").match(QString::fromUtf8(tool.readLine()));
    QVERIFY(ports.hasMatch());
    QTcpSocket command;
    command.connectToHost(QHostAddress::LocalHost, quint16(ports.captured(1).toUInt()));
    QVERIFY(command.waitForConnected(3000));
    command.write("$VC003=1\n$VC004=1\n$WC=shop:pw-Secret1\n$AI\n$$A\n");
    QByteArray replies;
    // The dump is asked for last, so the replies to the commands before it have arrived once one
    // of its entries shows up.
    QTRY_VERIFY((replies += command.readAll()).contains("$VC002=0.5"));
    // The "ok" directly after the refusal belongs to the third command, which proves that the
    // second got none.
    QVERIFY(replies.startsWith("error:refused\r\nok\r\n"));  // VC004 unanswered
    QVERIFY(replies.contains("\"WiFi\":\"STA\""));
    QVERIFY(replies.contains("$VC001=1") && replies.contains("$MP00=2"));
    // Neither the refused nor the unanswered value may be stored, and the password must not come
    // back in any reply.
    QVERIFY(!replies.contains("$VC003=1") && !replies.contains("$VC004=1") && !replies.contains("Secret"));
    QByteArray printed;
    QTRY_VERIFY((printed += tool.readAll()).contains("command $$A"));
    // The log keeps the part before the colon and masks what follows.
    QVERIFY(printed.contains("command $WC=shop:…"));
    QVERIFY(!printed.contains("Secret"));
    tool.kill();
    tool.waitForFinished(3000);
}

VARNEX_TEST_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
