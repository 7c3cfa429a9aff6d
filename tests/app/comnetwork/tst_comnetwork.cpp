/*
 * Exercises a ComNetwork link against a simulated board: discovery, framed job transfers, command
 * replies, serial port pairing and identity commands. The board is reached through in-memory
 * channels, loopback sockets, pseudo-terminals or a child process, and some tests play the board
 * by hand, feeding raw bytes to the link. The usual path is to start the board, connect the link,
 * attach signal spies, trigger an operation and turn the event loop until the spied signals
 * arrive. The in-memory board lives on the test's own thread, so a wait that blocked the loop
 * would stop its answers too. The shared helpers at the top cover starting, connecting and
 * waiting, and report failure by return value so that the test itself can fail.
 */
#include "EventWait.h"
#include "BoardSimulator.h"
#include "Device/ComNetwork.h"
#include "Device/FileTransfer.h"
#include "Device/LoopbackTransport.h"
#include "LoopbackBoard.h"
#include "LoopbackPeer.h"
#include "TestEnvironment.h"
#include "services/DeviceLogin.h"

#include <QNetworkDatagram>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

// Takes the configuration by value because the address and the ports are overwritten here; a
// caller's own choice of these has no effect. Returns null when the board cannot start, so callers
// check the pointer before using it.
std::unique_ptr<BoardSimulator> startBoard(BoardSimConfig config = BoardSimConfig())
{
    config.address = QHostAddress(QHostAddress::LocalHost);
    // Port 0 lets the system pick free ports, so parallel runs do not collide. The real numbers
    // have to be read back from the started board, as aimAt does.
    config.discoveryPort = config.dataPort = config.telnetPort = 0;
    auto board = std::make_unique<BoardSimulator>(config);
    if (!board->start())
        return nullptr;
    return board;
}

// Points the link at the board's loopback ports, with the application's transfer time-outs unless
// a test shortens the send time-out it exercises.
void aimAt(ComNetwork &net, const BoardSimulator &board, int sendTimeoutMs = 15000)
{
    // Needs a started board, since its ports are chosen at start. It has to run before findDevice
    // or the connect calls, which use these settings.
    net.setDataPort(board.dataPort());
    net.setTelnetPort(board.telnetPort());
    net.setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), board.discoveryPort());
    net.setTransferTimeouts(60000, sendTimeoutMs);
}

// Starts both connections before waiting, so they come up side by side. The result is false if
// either channel is still down after 5 seconds.
bool connectBoth(ComNetwork &net)
{
    net.connectDevice(QHostAddress(QHostAddress::LocalHost));
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    return waitUntil([&] { return net.isConnected() && net.isConnectedTelnet(); }, 5000);
}

// A simulated board with the link connected to both its network channels: in memory, or over TCP
// on loopback.
struct ConnectedBoard
{
    // Either this member is filled, or the two TCP members below are; start decides which. The TCP
    // link is declared after its board and is therefore destroyed first, while the board still
    // exists.
    std::unique_ptr<LoopbackBoard> memory;
    std::unique_ptr<BoardSimulator> tcpBoard;
    std::unique_ptr<ComNetwork> tcpNet;
    // Neither pointer owns anything: they refer into whichever pair start created and are valid as
    // long as this struct lives. Both are null before start, and stay null if the TCP board fails
    // to start, so tests verify the result of start before using them.
    ComNetwork *net = nullptr;
    BoardSimulator *board = nullptr;

    // Sets up the same link and board pair for either transport, so one test body can run over
    // both. A false result means the board did not start or a channel did not connect.
    bool start(bool tcp, const BoardSimConfig &config = BoardSimConfig(), int sendTimeoutMs = 15000)
    {
        if (tcp) {
            tcpBoard = startBoard(config);
            if (!tcpBoard)
                return false;
            tcpNet = std::make_unique<ComNetwork>();
            aimAt(*tcpNet, *tcpBoard, sendTimeoutMs);
            net = tcpNet.get();
            board = tcpBoard.get();
            return connectBoth(*net);
        }
        memory = std::make_unique<LoopbackBoard>(config);
        memory->net.setTransferTimeouts(60000, sendTimeoutMs);
        net = &memory->net;
        board = memory->board.get();
        return memory->connectNetwork();
    }
};

// Adds the column that tests fetch as "tcp" and pass to ConnectedBoard::start. A data function
// calling this gets its test run twice, once per transport.
void addTransportRows()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("in memory") << false;
    QTest::newRow("tcp") << true;
}

// The same seed gives the same bytes, so a failure can be repeated. The size must be a multiple of
// 4: the buffer starts uninitialised and is filled with size / 4 words, for example 17500 words
// for 70000 bytes.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray b(size, Qt::Uninitialized);
    QRandomGenerator rng(seed);
    rng.fillRange(reinterpret_cast<quint32 *>(b.data()), size / 4);
    return b;
}

// Builds the text a device is listed under: the model and the last six digits of the MAC without
// its colons. For KQ-L and AA:BB:CC:DD:EE:FF the MAC becomes AABBCCDDEEFF and the text
// KQ-L_DDEEFF.
QString deviceItemText(const dev_info &info)
{
    QString mac = info.mac;
    mac.remove(':');
    return QStringLiteral("%1_%2").arg(info.model, mac.right(6));
}

// Waits for the transfer's end, whichever it is; an abort ends the wait at once with its reason. The
// wait is an event loop that each answer turns at once (qWaitFor would sleep between its turns: a
// transfer of hundreds of chunks took seconds).
bool transferFinished(ComNetwork &net, const QSignalSpy &finished, const QSignalSpy &aborted, int timeoutMs,
                      QString *reason)
{
    // The spies are checked first because the end may already have been signalled before this
    // call. Entering the loop then would wait out the whole time-out for a signal that has passed.
    if (finished.isEmpty() && aborted.isEmpty()) {
        QEventLoop loop;
        // The loop is the timer's context object, so a timer still pending when the transfer ends
        // goes away with the loop.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        QObject::connect(&net, &ComNetwork::sendFinish, &loop, &QEventLoop::quit);
        QObject::connect(&net, &ComNetwork::sendAbort, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // An abort outranks a finish: if both were recorded the call fails with the abort's reason.
    // The reason is written only for an abort or a time-out.
    if (!aborted.isEmpty())
        *reason = QStringLiteral("aborted: ") + aborted.first().at(0).toString();
    else if (finished.isEmpty())
        *reason = QStringLiteral("neither finished nor aborted within %1 ms").arg(timeoutMs);
    // Asks for exactly one finish, so a transfer reported twice fails as well. A spy reused for a
    // second transfer must be cleared first, or the old finish ends the wait at once and is
    // counted.
    return aborted.isEmpty() && finished.size() == 1;
}

// The four arguments of the identityReply signal under readable names, in the signal's order. The
// parsing rows expect the error to be empty exactly when ok is true.
struct IdentityAnswer
{
    QString command;
    bool ok;
    QString value;
    QString error;
};

// The index must be below the spy's size, so tests wait for the expected number of answers before
// calling this.
IdentityAnswer identityAnswer(const QSignalSpy &spy, int i)
{
    const QList<QVariant> &a = spy.at(i);
    return {a.at(0).toString(), a.at(1).toBool(), a.at(2).toString(), a.at(3).toString()};
}

// Joins the text of the recorded replies in order of arrival. Several lines may come in one signal
// or be spread over several, so a search in the joined text does not depend on how they were
// grouped.
QString joinedTelnet(const QSignalSpy &spy)
{
    QString all;
    for (const auto &args : spy)
        all += args.at(0).toString();
    return all;
}

} // namespace

// Qt Test runs the private slots as test functions in the order of their declaration, and a slot
// ending in _data supplies the rows for the slot of the same name without the ending. A new test
// therefore needs a declaration here besides its body.
class TestComNetwork : public QObject
{
    Q_OBJECT
private slots:
    void boardParameterPastItsRangeNeverLeaves_data();
    void boardParameterPastItsRangeNeverLeaves();
    void discoveryListsBoardAsModelAndMacTail_data();
    void discoveryListsBoardAsModelAndMacTail();
    void discoveryRepliesAreFiltered_data();
    void discoveryRepliesAreFiltered();
    void largeTransferArrivesByteIdentical_data();
    void largeTransferArrivesByteIdentical();
    void checksumErrorsOnOneChunkAreResentThenGiveUp_data();
    void checksumErrorsOnOneChunkAreResentThenGiveUp();
    void lostAcknowledgementIsRecoveredByResend_data();
    void lostAcknowledgementIsRecoveredByResend();
    void droppedConnectionMidTransferReportsFailure_data();
    void droppedConnectionMidTransferReportsFailure();
    void silentBoardHitsTheTimeOut();
    void writeLaserBytesReportsTheTransferResult();
    void channelStatesAreTold();
    void linkUsersAskWhatItCanDo();
    void commandChannelDeliversWholeRepliesOnly();
    void repliesFasterThanTheirUsersAreBounded();
    void boardThatReadsNothingGetsABoundedQueue();
    void parameterDumpsArriveAsOneReply();
    void boardReportsStatusInterruptsAndJobs();
    void loginLineIsChecked();
    void usbModeRunsOverPseudoTerminals();
    void modePicksTheChannelsInUse();
    void serialPortsArePairedByTheirNumbers_data();
    void serialPortsArePairedByTheirNumbers();
    void linuxNamedPortsReachTheBoard();
    void childProcessBoardAnswersDiscoveryAndIdentity();
    void identityCommandsAnswerWhileTheEventLoopRuns();
    void silentBoardFailsTheIdentityCommandAtItsTimeOut();
    void identityAnswersAreParsed_data();
    void identityAnswersAreParsed();
    void identityCommandsNeedTheDataSocket();
    void endlessCommandLineIsDroppedAndLaterLinesArrive();
};

void TestComNetwork::discoveryListsBoardAsModelAndMacTail_data()
{
    QTest::addColumn<QString>("model");
    for (const char *m : {"KQ-L", "KQ-LM", "KQ-D", "KQ-Dx"})
        QTest::newRow(m) << QString::fromLatin1(m);
}

void TestComNetwork::discoveryListsBoardAsModelAndMacTail()
{
    QFETCH(QString, model);
    BoardSimConfig config;
    config.model = model;
    // A MAC with six different pairs shows which end of it the listed name uses: the tail DDEEFF,
    // not the head AABBCC.
    config.mac = "AA:BB:CC:DD:EE:FF";
    auto board = startBoard(config);
    QVERIFY(board);
    ComNetwork net;
    aimAt(net, *board);
    QSignalSpy found(&net, &ComNetwork::foundDevices);
    net.findDevice();
    // Keeps turning the event loop until the answer is in, which a plain comparison would not do:
    // the probe and the reply are still under way when findDevice returns.
    QTRY_COMPARE(found.size(), 1);
    const dev_info info = found.at(0).at(0).value<dev_info>();
    QCOMPARE(deviceItemText(info), model + "_DDEEFF");
    QCOMPARE(info.ip, QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(info.sn, config.sn);
}

void TestComNetwork::discoveryRepliesAreFiltered_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("found");
    // Three bytes are refused although they begin like an object; the rows after the next one are
    // longer than that, so they are refused for their content instead.
    QTest::newRow("three bytes") << QByteArray("{}x") << 0;
    // The explicit length of 16 keeps the bytes behind the embedded NUL, which a plain literal
    // would cut off. Only three bytes stand before the NUL, so the reply has to be refused
    // although a model follows it.
    QTest::newRow("short before a NUL") << QByteArray("{\"M\0\"Model\":\"X\"}", 16) << 0;
    QTest::newRow("not JSON") << QByteArray("hello board") << 0;
    // The two spaces bring the reply to four bytes, one more than the row that is about length, so
    // here the missing model is what counts.
    QTest::newRow("empty object") << QByteArray("{}  ") << 0;
    QTest::newRow("array") << QByteArray("[1,2]") << 0;
    QTest::newRow("object without model") << QByteArray("{\"SN\":\"1\"}") << 0;
    QTest::newRow("object with model") << QByteArray("{\"Model\":\"X\",\"MAC\":\"01:02:03:04:05:06\"}") << 1;
}

void TestComNetwork::discoveryRepliesAreFiltered()
{
    QFETCH(QByteArray, reply);
    QFETCH(int, found);
    // A bare UDP socket stands in for the board here, so the test can answer with bytes that a
    // working board would not send.
    QUdpSocket peer;
    QVERIFY(peer.bind(QHostAddress(QHostAddress::LocalHost), 0));
    ComNetwork net;
    net.setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), peer.localPort());
    QSignalSpy spy(&net, &ComNetwork::foundDevices);
    net.findDevice();
    QTRY_VERIFY(peer.hasPendingDatagrams());
    const QNetworkDatagram probe = peer.receiveDatagram();
    QCOMPARE(probe.data(), QByteArray("DEV?\r\n"));
    // The reply goes to the address and port the probe came from, which is where the link listens
    // for answers.
    peer.writeDatagram(reply, probe.senderAddress(), quint16(probe.senderPort()));
    // A refused reply gives no signal that could be waited for. This second, acceptable reply
    // gives one: the spy ends at 1 entry when the reply under test was refused and at 2 when it
    // was taken, with the model "end" last in both cases.
    peer.writeDatagram(QByteArray("{\"Model\":\"end\"}"), probe.senderAddress(), quint16(probe.senderPort()));
    QTRY_COMPARE(spy.size(), found + 1);  // the closing reply proves the first was handled
    QCOMPARE(spy.last().at(0).value<dev_info>().model, QStringLiteral("end"));
}

void TestComNetwork::largeTransferArrivesByteIdentical_data()
{
    addTransportRows();
}

void TestComNetwork::largeTransferArrivesByteIdentical()
{
    QFETCH(bool, tcp);
    ConnectedBoard link;
    QVERIFY(link.start(tcp));
    ComNetwork &net = *link.net;
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QSignalSpy progress(&net, &ComNetwork::updateProgress);
    // 20 MiB is 320 chunks of 65536 bytes, and the 12 bytes more force a short last chunk. That
    // makes 321 chunks, the number of progress signals expected below.
    const QByteArray job = randomBytes(20 * 1024 * 1024 + 12, 9);

    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, job));
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 60000, &reason), qPrintable(reason));
    QCOMPARE(finished.at(0).at(0).toInt(), int(FilePacketType::MarkDiy));
    QCOMPARE(link.board->transfersReceived(), 1);
    // Pins the number that the board reads from the frames. Changing the enum's value would still
    // satisfy the comparison of the finish signal above, but would fail here.
    QCOMPARE(link.board->lastTransferType(), 2u);
    QVERIFY(link.board->lastTransfer() == job);
    QCOMPARE(progress.last().at(0).toInt(), 100);
    // One progress signal per chunk: 320 full ones and the short last one, with the final signal
    // at 100.
    QCOMPARE(progress.size(), 321);
}

void TestComNetwork::checksumErrorsOnOneChunkAreResentThenGiveUp_data()
{
    QTest::addColumn<int>("errors");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("three complaints, three resends") << 3 << true;
    // An error count of -1 makes the board complain about every copy of the chunk, so the sender
    // has to stop by itself.
    QTest::newRow("complaints never stop") << -1 << false;
}

void TestComNetwork::checksumErrorsOnOneChunkAreResentThenGiveUp()
{
    QFETCH(int, errors);
    QFETCH(bool, succeeds);
    BoardSimConfig config;
    // Chunks are counted from 0, so of the three chunks sent below this one is the middle one,
    // with a neighbour on each side.
    config.faultChunk = 1;
    config.checksumErrors = errors;
    LoopbackBoard link(config);
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    const QByteArray job = randomBytes(3 * 65536, 3);

    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, job));
    // Waits for either outcome, so that a wrong one shows up in the checks below at once and not
    // as a time-out.
    QTRY_COMPARE(finished.size() + aborted.size(), 1);
    // Both rows end at four copies. With three complaints the fourth copy is accepted; with
    // endless complaints the fourth is refused too and the transfer is given up.
    QCOMPARE(link.board->framesReceived(1), 4);  // first send and three resends
    if (succeeds) {
        QCOMPARE(finished.size(), 1);
        QVERIFY(link.board->lastTransfer() == job);
    } else {
        QCOMPARE(aborted.size(), 1);
        QVERIFY(aborted.at(0).at(0).toString().contains("ChecksumError"));
        // Chunk 2 was not sent at all: the sender does not move on while chunk 1 is
        // unacknowledged.
        QCOMPARE(link.board->framesReceived(2), 0);
        QCOMPARE(link.board->transfersReceived(), 0);
    }
    // After success and after failure alike the sender must be ready for the next job, or later
    // calls of writeLaserBytes would be refused as busy.
    QVERIFY(net.transfer()->isIdle());
}

void TestComNetwork::lostAcknowledgementIsRecoveredByResend_data()
{
    QTest::addColumn<int>("chunk");
    QTest::newRow("middle chunk") << 1;
    // The last chunk is a case of its own: the board already holds the complete file when the same
    // chunk arrives again.
    QTest::newRow("last chunk") << 2;
}

void TestComNetwork::lostAcknowledgementIsRecoveredByResend()
{
    QFETCH(int, chunk);
    BoardSimConfig config;
    config.faultChunk = chunk;
    // Just one acknowledgement is lost, so the first resend is enough to go on.
    config.dropAcks = 1;
    LoopbackBoard link(config);
    // Long enough that an acknowledgement merely late on a loaded machine is not resent as well.
    link.net.setTransferTimeouts(60000, 2000);
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    // 196604 bytes make two full chunks and a last one of 65532 bytes, so the indexes 1 and 2 from
    // the rows both exist.
    const QByteArray job = randomBytes(3 * 65536 - 4, 4);

    QVERIFY(net.writeLaserBytes(FilePacketType::MarkStatic, job));
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 30000, &reason), qPrintable(reason));
    // The board saw the chunk twice, the first copy and one resend, yet must count a single
    // transfer and hold the bytes without a repeated piece.
    QCOMPARE(link.board->framesReceived(uint32_t(chunk)), 2);
    QCOMPARE(link.board->transfersReceived(), 1);
    QVERIFY(link.board->lastTransfer() == job);
}

void TestComNetwork::droppedConnectionMidTransferReportsFailure_data()
{
    addTransportRows();
}

void TestComNetwork::droppedConnectionMidTransferReportsFailure()
{
    QFETCH(bool, tcp);
    BoardSimConfig config;
    // The board hangs up after 3 of the 10 chunks sent below, so the loss falls well inside the
    // transfer.
    config.closeAfterFrames = 3;
    ConnectedBoard link;
    QVERIFY(link.start(tcp, config));
    ComNetwork &net = *link.net;
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QSignalSpy linkError(&net, &ComNetwork::tcpError);
    QSignalSpy closed(&net, &ComNetwork::linkClosed);
    QSignalSpy failed(&net, &ComNetwork::linkFailed);

    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(10 * 65536, 5)));
    // The abort can come before the channel is reported as closed, which is why the closing is
    // waited for separately below.
    QTRY_COMPARE(aborted.size(), 1);
    QVERIFY(linkError.size() >= 1);
    QTRY_VERIFY(closed.size() >= 1);
    QCOMPARE(failed.size(), 0);  // it was up: a loss, not a failure to come up
    QVERIFY(!net.isConnected());
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Down);
    // The two channels stand for themselves: losing the data channel leaves the command channel
    // up.
    QCOMPARE(net.commandLinkState(), ComNetwork::LinkState::Up);
    QVERIFY(net.transfer()->isIdle());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(link.board->transfersReceived(), 0);
}

void TestComNetwork::silentBoardHitsTheTimeOut()
{
    BoardSimConfig config;
    config.dropAcks = -1;
    LoopbackBoard link(config);
    // A short send time-out keeps the test quick: the first copy and three resends have to go
    // unanswered before the transfer is given up. The time-outs are set before the transfer
    // starts.
    link.net.setTransferTimeouts(60000, 50);
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);

    // 1000 bytes fit into one chunk, so the four copies are all counted under index 0.
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(1000, 6)));
    QTRY_COMPARE_WITH_TIMEOUT(aborted.size(), 1, 30000);
    // The last resend was sent before the abort; it may reach the board after it.
    QTRY_COMPARE(link.board->framesReceived(0), 4);
    QCOMPARE(finished.size(), 0);
    QVERIFY(net.transfer()->isIdle());
    QVERIFY(net.isConnected());  // silence is not a lost link
}

void TestComNetwork::writeLaserBytesReportsTheTransferResult()
{
    BoardSimConfig config;
    // The delayed answers keep the first transfer running long enough for the second call to meet
    // a busy link. Without the delay that refusal would be a matter of timing.
    config.replyDelayMs = 300;
    LoopbackBoard link(config);
    ComNetwork &net = link.net;
    // Spies on the sender itself, below the link's own signals, to show that a refused call puts
    // no frame on its way.
    QSignalSpy frames(net.transfer(), &FileTransfer::sendData);
    // The link is not connected yet, so the call has to return false instead of keeping the job
    // for later.
    QVERIFY(!net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(100, 7)));
    QCOMPARE(frames.size(), 0);
    QVERIFY(link.connectNetwork());
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(100, 7)));
    QVERIFY(!net.writeLaserBytes(FilePacketType::PreviewDiy, randomBytes(100, 8)));  // busy
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 30000, &reason), qPrintable(reason));
    QVERIFY(net.writeLaserBytes(FilePacketType::PreviewDiy, randomBytes(100, 8)));
    // The spies still hold the first transfer's finish, so two ends in total mean that the second
    // one is over. The call refused as busy adds none.
    QTRY_COMPARE(finished.size() + aborted.size(), 2);
    QCOMPARE(aborted.size(), 0);
    QCOMPARE(link.board->lastTransferType(), 7u);
}

// The network channels' states reach the link's users without a socket: which channel came up,
// which did not, and that one went down.
void TestComNetwork::channelStatesAreTold()
{
    LoopbackLink link;
    ComNetwork &net = link.net;
    QSignalSpy dataUp(&net, &ComNetwork::dataLinkUp);
    QSignalSpy commandUp(&net, &ComNetwork::commandLinkUp);
    QSignalSpy failed(&net, &ComNetwork::linkFailed);
    QSignalSpy closed(&net, &ComNetwork::linkClosed);
    QSignalSpy errors(&net, &ComNetwork::tcpError);
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Down);

    // Hold leaves the data channel's attempt unanswered, so its Opening state can be observed
    // while the command channel comes up on its own.
    link.data->setAnswer(LoopbackTransport::Answer::Hold);
    net.connectDevice(QHostAddress(QHostAddress::LocalHost));
    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Opening);
    QTRY_COMPARE(commandUp.size(), 1);
    QCOMPARE(net.commandLinkState(), ComNetwork::LinkState::Up);
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Opening);
    QCOMPARE(dataUp.size(), 0);

    // The refusal takes effect within this call, so the checks that follow need no waiting. A
    // channel that was never up reports linkFailed and no linkClosed.
    link.data->refuse();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("ConnectionRefusedError"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Down);
    QCOMPARE(closed.size(), 0);

    link.data->setAnswer(LoopbackTransport::Answer::Accept);
    // No address is passed here; the link was given one by connectDevice. Now that the transport
    // accepts, the same link comes up without being set up again.
    net.reconnect();
    QTRY_COMPARE(dataUp.size(), 1);
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Up);

    // The reverse case: this channel was up, so its end counts as linkClosed while linkFailed
    // stays at 1. The error count goes to 2, one for the earlier refusal and one for this hang-up.
    link.command->hangUp(QStringLiteral("RemoteHostClosedError"));
    QCOMPARE(closed.size(), 1);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(net.commandLinkState(), ComNetwork::LinkState::Down);
    QVERIFY(!net.isConnectedTelnet());
    QCOMPARE(net.dataLinkState(), ComNetwork::LinkState::Up);
}

// The data channel was handed out as a raw socket and mode tests were spread over the pages:
// users ask the link what it can do, and hear its states through its own signals.
void TestComNetwork::linkUsersAskWhatItCanDo()
{
    // Reads the application's source text instead of running it, so the test depends on the source
    // tree being there at run time.
    const QString app = TestEnvironment::sourcePath(QStringLiteral("../app"));
    // Matches three kinds of text: the two socket getters, the raw socket types, and a comparison
    // with the mode on either side of == or !=. Passing a mode to setMode is not matched.
    const QRegularExpression transportShown(
        QStringLiteral(R"(getPTcpClient|getTelnetClient|QTcpSocket|QAbstractSocket|mode\(\)\s*[!=]=|[!=]=\s*ComNetwork::MODE_)"));
    QStringList shown;
    QDirIterator it(app, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The Device folder holds the link itself, which has to deal with sockets and modes.
        if (path.contains(QLatin1String("/app/Device/")))
            continue;
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            if (transportShown.match(lines.at(i)).hasMatch())
                shown << QStringLiteral("%1:%2: %3").arg(QDir(app).relativeFilePath(path)).arg(i + 1).arg(lines.at(i).trimmed());
    }
    // Collects the hits over the whole tree first, so that one failure lists every place with its
    // path, line and text.
    QVERIFY2(shown.isEmpty(), qPrintable(shown.join(QLatin1Char('\n'))));
}

void TestComNetwork::commandChannelDeliversWholeRepliesOnly()
{
    // A board that writes its replies in awkward pieces, each read on its own.
    LoopbackLink link;
    ComNetwork &net = link.net;
    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    QVERIFY(link.connectTelnet());

    // Joined, the pieces hold two replies. A reply ends at CR LF: the bare LF before "ok" belongs
    // to the first one, and the lone CR at the end of the fourth piece completes nothing until the
    // LF arrives.
    const QList<QByteArray> pieces = {"<Idle|WP", "os:1,2,3>\nok", "\r\n<Ru", "n|WPos:0,0,0>\r", "\n"};
    for (const QByteArray &piece : pieces)
        QVERIFY(LoopbackLink::deliver(link.command, piece));
    QTRY_COMPARE(replies.size(), 2);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("<Idle|WPos:1,2,3>\nok\r\n"));
    QCOMPARE(replies.at(1).at(0).toString(), QStringLiteral("<Run|WPos:0,0,0>\r\n"));
}

void TestComNetwork::repliesFasterThanTheirUsersAreBounded()
{
    // A user that waits inside a reply (a message box opened by an interrupt) stopped the reading:
    // the board's lines piled up in the socket without bound.
    LoopbackPeer loopback;
    ComNetwork net;
    QVERIFY(loopback.connectTelnet(net));
    QTcpSocket *peer = loopback.peer();
    const QByteArray line = "<Idle|WPos:0.000,0.000,0.000|FM:0>\r\n";
    // The line is 36 bytes long, so 12 MiB give 349525 of them, enough to run into the queue limit
    // while the first reply's user is still waiting.
    const qsizetype lines = 12 * 1024 * 1024 / line.size();
    qsizetype delivered = 0, calls = 0, largest = 0;
    qint64 mostUnread = 0;
    qsizetype mostQueued = 0;
    bool waited = false;
    connect(&net, &ComNetwork::readTelnet, this, [&](const QString &text) {
        ++calls;
        delivered += text.count(QLatin1Char('\n'));
        largest = std::max(largest, text.size());
        if (waited)
            return;
        // Set before the wait, because the wait turns the event loop and replies may be delivered
        // into this function again. Such inner calls only count and return.
        waited = true;
        QVERIFY(waitUntil([&] {
            mostUnread = std::max(mostUnread, net.getTelnetClient()->bytesAvailable());
            mostQueued = std::max(mostQueued, net.queuedReplyBytes());
            // The wait ends when lines have been dropped and the peer has nothing left to write.
            // The second half shows that the link went on reading the socket while its user was
            // stuck.
            return net.droppedReplyLines() > 0 && peer->bytesToWrite() == 0;
        }, 60000));
    });
    peer->write(line.repeated(lines));
    // The books must balance: each line sent was either delivered or counted as dropped, so none
    // vanishes unnoticed.
    QTRY_VERIFY_WITH_TIMEOUT(delivered + net.droppedReplyLines() == lines, 60000);
    QVERIFY(mostQueued <= ComNetwork::kMaxQueuedReplies);
    QVERIFY(mostUnread <= ComNetwork::kSocketReadBuffer);
    // Compares a text length with a byte limit; the two agree because the lines are plain ASCII,
    // one byte per character.
    QVERIFY(largest <= ComNetwork::kMaxDeliveredPerTurn);
    QVERIFY(calls > 1);
}

void TestComNetwork::boardThatReadsNothingGetsABoundedQueue()
{
    // A board sending small frames and reading none of our acknowledgements had them queued
    // without end: over a gigabyte.
    LoopbackLink link;
    ComNetwork &net = link.net;
    QVERIFY(link.connectData());
    const char payload[] = "x";
    // The frame has to be well formed, checksum included, because it is the link's acknowledgement
    // of it that fills the outgoing queue.
    const QByteArray frame = FileTransfer::buildFrame(1, 1, 1, payload, 1, FileTransfer::signedSum(payload, 1));
    // Expects the warning as well as hiding it: Qt Test fails the function if no matching message
    // is printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("reads nothing back"));
    qint64 mostUnsent = 0;
    // Stops at the first dropped write. The cap of 400 rounds, 800000 frames, keeps the test
    // finite if the link never drops one.
    for (int round = 0; round < 400 && net.droppedWrites() == 0; ++round) {
        QVERIFY(LoopbackLink::deliver(link.data, frame.repeated(2000)));
        // Sampled after each delivery, so the highest fill level is compared with the limit and
        // not just the last one.
        mostUnsent = std::max(mostUnsent, link.data->bytesToWrite());
    }
    QVERIFY(net.droppedWrites() > 0);
    QVERIFY(mostUnsent <= ComNetwork::kMaxUnsentBytes);
}

void TestComNetwork::parameterDumpsArriveAsOneReply()
{
    LoopbackBoard link;
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    BoardSimulator *board = link.board.get();
    QSignalSpy replies(&net, &ComNetwork::readTelnet);

    // The dump has many lines but must come as one signal. It ends at "ok" on a line of its own
    // with CR LF, the same rule that ends a short reply.
    net.sendTelnet("$$A\n");
    QTRY_COMPARE(replies.size(), 1);
    const QString complete = replies.at(0).at(0).toString();
    QVERIFY(complete.endsWith("\nok\r\n"));
    QVERIFY(complete.count('=') >= 60);
    // The two dumps do not overlap: the port settings appear in the answer to $$H and must be
    // missing from this one.
    QVERIFY(!complete.contains("$IPF"));

    net.sendTelnet("$$H\n");
    QTRY_COMPARE(replies.size(), 2);
    const QString ports = replies.at(1).at(0).toString();
    QVERIFY(ports.endsWith("\nok\r\n"));
    QVERIFY(ports.contains("$IPF00="));
    QVERIFY(ports.contains("$SIL10="));
    QVERIFY(ports.count('=') >= 10 && ports.count('=') < 60);

    net.sendTelnet("$AI\n");
    QTRY_COMPARE(replies.size(), 3);
    QString info = replies.at(2).at(0).toString();
    // Cuts off the closing LF, "ok", CR and LF, five characters, because the JSON parser would
    // reject the object with text behind it.
    info.chop(5);
    const QJsonObject obj = QJsonDocument::fromJson(info.toUtf8()).object();
    QCOMPARE(obj.value("DevModel").toString(), QStringLiteral("KQ-D"));
    QCOMPARE(obj.value("ID").toString(), board->config().id);
    QCOMPARE(obj.value("IP").toString(), QStringLiteral("127.0.0.1"));
}

void TestComNetwork::boardReportsStatusInterruptsAndJobs()
{
    BoardSimConfig config;
    // A short job lets the board report its finish soon after the transfer.
    config.jobDurationMs = 50;
    LoopbackBoard link(config);
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    BoardSimulator *board = link.board.get();
    QSignalSpy replies(&net, &ComNetwork::readTelnet);

    board->setPosition(1.5, -2, 12.5);
    board->setErrorCode("12");
    net.sendTelnet("?\n");
    QTRY_COMPARE(replies.size(), 1);
    // Positions are printed with three decimals, so 12.5 reads 12.500, and the error code set
    // above follows in its own field.
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("<Idle|WPos:1.500,-2.000,12.500|FM:0|Er:12>\nok\r\n"));

    for (int irq : {1, 2, 4})
        board->sendInterrupt(irq);
    // Waits for the last of the three interrupts; the next check then shows that the earlier ones
    // arrived before it, in the order sent.
    QTRY_VERIFY(joinedTelnet(replies).contains("<IRQ:4>\r\n"));
    QVERIFY(joinedTelnet(replies).contains("IRQ:1\r\n<IRQ:2>\r\n<IRQ:4>\r\n"));

    // Drops the earlier replies, so that the Run and Finish lines found below can only come from
    // this job.
    replies.clear();
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(70000, 11)));
    QTRY_VERIFY(joinedTelnet(replies).contains("<Finish|"));
    const QString road = joinedTelnet(replies);
    // The job must be seen running before it is seen finished. This Finish line is the board's
    // word on the job, whereas the sendFinish signal stands for the transfer of its bytes.
    QVERIFY(road.indexOf("<Run|") >= 0 && road.indexOf("<Run|") < road.indexOf("<Finish|"));
    QCOMPARE(finished.size(), 1);
}

void TestComNetwork::loginLineIsChecked()
{
    LoopbackBoard link;
    QVERIFY(link.connectNetwork());
    ComNetwork &net = link.net;
    BoardSimulator *board = link.board.get();
    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    QSignalSpy logins(board, &BoardSimulator::loginChecked);

    // Without a login the board answers a write with an error and keeps the old value.
    net.sendTelnet("$M206=3.000\n");
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("error:login\r\n"));
    QCOMPARE(board->parameters().value("$M206"), QStringLiteral("0.000"));

    net.sendTelnet("$LI=not-a-token\n");
    // 30 bytes give 40 Base64 characters without padding, the same length as a real token, so the
    // refusal cannot come from the length.
    net.sendTelnet("$LI=" + QByteArray(30, '\x5A').toBase64() + "\n");  // well formed, wrong key
    // Sent after two failed logins and checked further down: the value must still be 0.000 when
    // the third login has been handled, which shows that a failed login opens nothing.
    net.sendTelnet("$M206=2.000\n");
    QTRY_COMPARE(logins.size(), 2);
    QCOMPARE(logins.at(0).at(0).toBool(), false);
    QCOMPARE(logins.at(1).at(0).toBool(), false);

    // The token is made from the board's own id and the handshake key, so the id has to be the one
    // this board was configured with.
    const QByteArray token = DeviceLogin::token(board->config().id, DeviceLogin::defaultHandshakeKey());
    QCOMPARE(token.size(), 40);
    net.sendTelnet("$LI=" + token + "\n");
    QTRY_COMPARE(logins.size(), 3);
    QCOMPARE(logins.at(2).at(0).toBool(), true);
    // The successful login does not carry out the write refused before it; the value changes only
    // when the write is sent again.
    QCOMPARE(board->parameters().value("$M206"), QStringLiteral("0.000"));
    net.sendTelnet("$M206=3.000\n");
    QTRY_COMPARE(board->parameters().value("$M206"), QStringLiteral("3.000"));
}

void TestComNetwork::usbModeRunsOverPseudoTerminals()
{
    BoardSimulator board;
    QVERIFY(board.startSerial());
    ComNetwork net;
    // Names the ports outright, command first and data second, so no search by port name takes
    // part here. Names and mode are set before updateSerialPorts, which opens the channels.
    net.setSerialPortNames(board.commandPtyName(), board.dataPtyName());
    net.setMode(ComNetwork::MODE_USB);
    net.setTransferTimeouts(60000, 15000);
    net.updateSerialPorts();
    QVERIFY(net.isConnected());
    QVERIFY(net.isConnectedTelnet());
    QVERIFY(net.GetSPortStatus());

    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    net.sendTelnet("?\n");
    QTRY_COMPARE(replies.size(), 1);
    QVERIFY(replies.at(0).at(0).toString().startsWith("<Idle|WPos:"));

    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    // 200000 bytes make three full chunks and a fourth of 3392 bytes, so the transfer over the
    // pseudo-terminals takes several acknowledgements.
    const QByteArray job = randomBytes(200000, 12);
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkStatic, job));
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 20000, &reason), qPrintable(reason));
    QVERIFY(board.lastTransfer() == job);

    net.disconnectSerialPorts();
    QVERIFY(!net.isConnected());
    // With the ports closed a job is refused at once, just as on an unconnected network link.
    QVERIFY(!net.writeLaserBytes(FilePacketType::MarkStatic, job));
}

// Both modes' channels stay open at once; the mode alone says which carry the traffic and the state.
void TestComNetwork::modePicksTheChannelsInUse()
{
    // The second argument asks for a second board behind the serial channels, so traffic sent the
    // wrong way lands somewhere it can be seen.
    LoopbackBoard link(BoardSimConfig(), true);
    BoardSimulator *netBoard = link.board.get();
    BoardSimulator &usbBoard = *link.usbBoard;
    // One list per board records the command lines it received. The lists are compared whole at
    // the end, so a line sent to both boards would fail the test.
    QList<QByteArray> atNet, atUsb;
    connect(netBoard, &BoardSimulator::commandReceived, this, [&](const QByteArray &line) { atNet << line; });
    connect(&usbBoard, &BoardSimulator::commandReceived, this, [&](const QByteArray &line) { atUsb << line; });

    ComNetwork &net = link.net;
    net.setSerialPortNames(QStringLiteral("loop-cmd"), QStringLiteral("loop-data"));
    net.updateSerialPorts();
    const QHostAddress local(QHostAddress::LocalHost);
    net.connectDevice(local);
    net.connectTelnet(local);
    QTRY_VERIFY(net.isConnected() && net.isConnectedTelnet());
    // In network mode the question about an address is answered for that address: yes for the
    // connected one, no for another.
    QVERIFY(net.isConnected(local));
    QVERIFY(!net.isConnected(QHostAddress(QStringLiteral("10.1.2.3"))));

    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QString reason;
    const QByteArray netJob = randomBytes(150000, 21);
    const QByteArray usbJob = randomBytes(90000, 22);
    for (const ComNetwork::CONNECT_MODE mode : {ComNetwork::MODE_NETWORK, ComNetwork::MODE_USB}) {
        net.setMode(mode);
        const bool usb = mode == ComNetwork::MODE_USB;
        replies.clear();
        // The two modes send different commands, so a reply or a recorded line tells which board
        // it belongs to.
        net.sendTelnet(usb ? "$$H\n" : "?\n");
        // The other board's job lines may still be on their way.
        QTRY_VERIFY(joinedTelnet(replies).contains(usb ? "$IPF00" : "<Idle|"));
        // transferFinished wants exactly one finish, so the previous mode's finish has to go
        // first. The abort spy is left alone, as any abort fails the test anyway.
        finished.clear();
        QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, usb ? usbJob : netJob));
        QVERIFY2(transferFinished(net, finished, aborted, 20000, &reason), qPrintable(reason));
    }
    QCOMPARE(atNet, QList<QByteArray>{"?"});
    QCOMPARE(atUsb, QList<QByteArray>{"$$H"});
    QVERIFY(netBoard->lastTransfer() == netJob);
    QVERIFY(usbBoard.lastTransfer() == usbJob);

    // In USB mode the network channels no longer say whether the board is there, and an address
    // names no serial port.
    QVERIFY(net.isConnected(QHostAddress(QStringLiteral("10.1.2.3"))));
    // Taking down the network channels must not change the state reported in USB mode. It shows up
    // only after the switch back, where both channels are down.
    net.DestroyTelnet();
    net.DestroyConnection();
    QVERIFY(net.isConnected() && net.isConnectedTelnet());
    net.setMode(ComNetwork::MODE_NETWORK);
    QVERIFY(!net.isConnected() && !net.isConnectedTelnet());
    QVERIFY(!net.isConnected(local));
}

// Of the ports in one family, the lowest number becomes the command port and the highest the data
// port, whatever the order of the list. Two different numbers are needed, otherwise both names are
// expected to be empty.
void TestComNetwork::serialPortsArePairedByTheirNumbers_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("cmd");
    QTest::addColumn<QString>("data");
    QTest::newRow("1 and 3") << QStringList{"tty.usbmodem3", "tty.usbmodem1"} << "tty.usbmodem1" << "tty.usbmodem3";
    // With three ports the middle one is left out: 1 takes the commands and 3 the data.
    QTest::newRow("3, 1, 2") << QStringList{"tty.usbmodem3", "tty.usbmodem1", "tty.usbmodem2"} << "tty.usbmodem1"
                             << "tty.usbmodem3";
    QTest::newRow("single port") << QStringList{"tty.usbmodem1"} << "" << "";
    QTest::newRow("none") << QStringList() << "" << "";
    // Equal numbers cannot tell the command port from the data port, so no pair is picked.
    QTest::newRow("both end in 9") << QStringList{"tty.usbmodemA9", "tty.usbmodemB9"} << "" << "";
    // Only the ports 5 and 8 are left: the others have another prefix or a letter after the
    // number. The lone ttyUSB0 has no partner.
    QTest::newRow("other names ignored")
        << QStringList{"ttyUSB0", "cu.usbmodem1", "tty.usbmodem5", "tty.usbmodem7x", "tty.usbmodem8"}
        << "tty.usbmodem5" << "tty.usbmodem8";
    // Linux names were never taken: no board was ever found over USB there.
    QTest::newRow("CDC-ACM pair") << QStringList{"/dev/ttyS0", "/dev/ttyACM1", "/dev/ttyACM0"} << "/dev/ttyACM0"
                                  << "/dev/ttyACM1";
    // Compared by the last digit, 10 would count as 0 and come before 9; the whole number has to
    // be read.
    QTest::newRow("numbers, not last digits") << QStringList{"/dev/ttyACM10", "/dev/ttyACM9"} << "/dev/ttyACM9"
                                              << "/dev/ttyACM10";
    QTest::newRow("USB serial adapters") << QStringList{"/dev/ttyUSB3", "/dev/ttyUSB2"} << "/dev/ttyUSB2"
                                         << "/dev/ttyUSB3";
    // The two ports have different numbers but belong to different families, and a pair is not
    // made across families.
    QTest::newRow("one port of each family") << QStringList{"/dev/ttyACM0", "/dev/ttyUSB1"} << "" << "";
    QTest::newRow("usbmodem names first")
        << QStringList{"/dev/ttyACM0", "/dev/ttyACM1", "/dev/tty.usbmodem3", "/dev/tty.usbmodem1"}
        << "/dev/tty.usbmodem1" << "/dev/tty.usbmodem3";
    // Four names have a missing or broken number or a different prefix. The last one is valid but
    // alone, so there is still no pair.
    QTest::newRow("look-alike names") << QStringList{"ttyACM", "ttyACMx", "ttyACM1a", "ttyAMA0", "ttyUSB2"} << ""
                                      << "";
}

void TestComNetwork::serialPortsArePairedByTheirNumbers()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, cmd);
    QFETCH(QString, data);
    // Both start with a value that no row expects, so a call that finds no pair is seen to clear
    // them and not merely to leave them untouched.
    QString gotCmd = "x", gotData = "x";
    QCOMPARE(ComNetwork::pickSerialPorts(ports, gotCmd, gotData), !cmd.isEmpty());
    QCOMPARE(gotCmd, cmd);
    QCOMPARE(gotData, data);
}

void TestComNetwork::linuxNamedPortsReachTheBoard()
{
    BoardSimulator board;
    QVERIFY(board.startSerial());
    // The board's pseudo-terminals under Linux CDC-ACM names; numbers of this run keep the serial
    // library's lock files apart from other runs.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Doubling the process number gives every run an even number and the odd one after it. Process
    // 1234 gets 102468 and 102469, process 1235 gets 102470 and 102471, so neighbouring runs do
    // not overlap.
    const int n = 100000 + int(QCoreApplication::applicationPid() % 400000) * 2;
    const QString cmdPath = dir.filePath(QStringLiteral("ttyACM%1").arg(n));
    const QString dataPath = dir.filePath(QStringLiteral("ttyACM%1").arg(n + 1));
    // The data terminal gets the higher number and the command terminal the lower, as the pairing
    // rule expects. The other way round, the status request below would reach the data port.
    QVERIFY(QFile::link(board.dataPtyName(), dataPath));
    QVERIFY(QFile::link(board.commandPtyName(), cmdPath));
    ComNetwork net;
    // The list names the data port first and puts an unrelated port between the two, so its order
    // gives no help. The captured names are declared before the link and outlive it.
    net.setPortLister([&] { return QStringList{dataPath, dir.filePath(QStringLiteral("ttyS0")), cmdPath}; });
    net.setMode(ComNetwork::MODE_USB);
    net.updateSerialPorts();
    QVERIFY(net.isConnected());
    QVERIFY(net.isConnectedTelnet());

    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    net.sendTelnet("?\n");  // only the command port answers a status request
    QVERIFY(replies.wait(60000));
    QVERIFY(replies.at(0).at(0).toString().startsWith("<Idle|WPos:"));
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    const QByteArray job = randomBytes(1000, 5);
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkStatic, job));
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 60000, &reason), qPrintable(reason));
    QCOMPARE(board.lastTransfer(), job);
    net.disconnectSerialPorts();
}

void TestComNetwork::childProcessBoardAnswersDiscoveryAndIdentity()
{
    QProcess child;
    // The child is told to use port 0 three times and so gets free ports; its first line of output
    // is the way to learn their numbers.
    child.start(QStringLiteral(BOARDSIM_EXE),
                {"--model", "KQ-Dx", "--discovery-port", "0", "--data-port", "0", "--telnet-port", "0"});
    QVERIFY(child.waitForStarted(30000));
    QVERIFY(child.waitForReadyRead(30000));
    const QString banner = QString::fromUtf8(child.readLine()).trimmed();
    // The pattern is anchored at both ends, so changed or additional output fails here with the
    // banner shown, not later as a connection that does not come up.
    const QRegularExpressionMatch m =
        QRegularExpression("^boardsim KQ-Dx discovery=(\\d+) data=(\\d+) telnet=(\\d+)$").match(banner);
    QVERIFY2(m.hasMatch(), qPrintable(banner));

    ComNetwork net;
    net.setIdentityTimeout(20000); // the board is another process: answers late on a loaded machine
    net.setDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), quint16(m.captured(1).toUInt()));
    net.setDataPort(quint16(m.captured(2).toUInt()));
    net.setTelnetPort(quint16(m.captured(3).toUInt()));
    QSignalSpy found(&net, &ComNetwork::foundDevices);
    net.findDevice();
    QTRY_COMPARE(found.size(), 1);
    QCOMPARE(found.at(0).at(0).value<dev_info>().model, QStringLiteral("KQ-Dx"));

    net.connectTelnet(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(net.isConnectedTelnet());
    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    // The child takes commands on its standard input; this one makes it send an interrupt that
    // nobody on the link asked for.
    child.write("irq 2\n");
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("<IRQ:2>\r\n"));

    net.connectDevice(QHostAddress(QHostAddress::LocalHost));
    QTRY_VERIFY(net.isConnected());
    QSignalSpy identity(&net, &ComNetwork::identityReply);
    net.getMAC();
    net.setSN("SN-NEW-1");
    net.getSN();
    // Waits for three answers, one per request. The last request reads back the number written by
    // the second, so its value shows that the child stored it and that the order was kept.
    QTRY_COMPARE_WITH_TIMEOUT(identity.size(), 3, 30000);
    // No MAC was passed on the command line, so the child must report the configuration's default.
    QCOMPARE(identityAnswer(identity, 0).value, BoardSimConfig().mac);
    QVERIFY(identityAnswer(identity, 1).ok);
    QCOMPARE(identityAnswer(identity, 2).value, QStringLiteral("SN-NEW-1"));

    // The framed transfer still reads the data socket afterwards.
    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QVERIFY(net.writeLaserBytes(FilePacketType::Firmware, randomBytes(100000, 13)));
    QString reason;
    QVERIFY2(transferFinished(net, finished, aborted, 30000, &reason), qPrintable(reason));

    // Asks the child to end by itself, so that its exit code can be checked; killing it would say
    // nothing about that.
    child.write("quit\n");
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
}

void TestComNetwork::identityCommandsAnswerWhileTheEventLoopRuns()
{
    // The board lives on this thread: a request that blocked the thread could never be answered.
    LoopbackBoard link;
    ComNetwork &net = link.net;
    BoardSimulator *board = link.board.get();
    net.setIdentityTimeout(20000); // answers late on a loaded machine are still answers
    QVERIFY(link.connectNetwork());
    QSignalSpy identity(&net, &ComNetwork::identityReply);

    // Eight requests are issued without waiting in between. The link has to keep them apart and
    // answer them in this order, although the last two are refused.
    net.getMAC();
    net.setSN("SN-NEW-1");
    net.getSN();
    net.setHwVersios("2.1");
    net.getHwVersios();
    net.setDateTime(1700000000);
    net.setMAC(QString(124, 'A'));           // longer than the board's command buffer
    net.setSN(QStringLiteral("1\r\nWMxx"));  // would smuggle in a second command
    QCOMPARE(identity.size(), 0);           // every answer comes later, through the signal
    QTRY_COMPARE_WITH_TIMEOUT(identity.size(), 8, 30000);

    const QStringList commands{"RM", "WS", "RS", "WH", "RH", "WD", "WM", "WS"};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(identityAnswer(identity, i).command, commands.at(i));
    // The first six requests are valid; the last two, the overlong MAC and the number with a line
    // break in it, must fail.
    for (int i = 0; i < 6; ++i)
        QVERIFY2(identityAnswer(identity, i).ok, qPrintable(identityAnswer(identity, i).error));
    QCOMPARE(identityAnswer(identity, 0).value, BoardSimConfig().mac);
    QCOMPARE(identityAnswer(identity, 2).value, QStringLiteral("SN-NEW-1"));
    QCOMPARE(identityAnswer(identity, 4).value, QStringLiteral("2.1"));
    QVERIFY(!identityAnswer(identity, 6).ok);
    QVERIFY(!identityAnswer(identity, 7).ok);
    // Neither refused write left a trace: the serial number is the one from the valid write and
    // the MAC is still the default.
    QCOMPARE(board->config().sn, QStringLiteral("SN-NEW-1"));
    QCOMPARE(board->config().mac, BoardSimConfig().mac);

    QSignalSpy finished(&net, &ComNetwork::sendFinish);
    QSignalSpy aborted(&net, &ComNetwork::sendAbort);
    QVERIFY(net.writeLaserBytes(FilePacketType::MarkDiy, randomBytes(100000, 14)));
    net.getSN();  // refused while the transfer runs: its answer would be read as an acknowledgement
    QTRY_COMPARE(identity.size(), 9);
    QVERIFY(!identityAnswer(identity, 8).ok);
    QString reason;
    // The refused request must not have disturbed the running transfer, which still has to finish
    // normally.
    QVERIFY2(transferFinished(net, finished, aborted, 30000, &reason), qPrintable(reason));
}

void TestComNetwork::silentBoardFailsTheIdentityCommandAtItsTimeOut()
{
    BoardSimConfig config;
    // The answer takes 400 ms and the link waits 100, so the request fails about 300 ms before its
    // answer is due.
    config.replyDelayMs = 400;
    LoopbackBoard link(config);
    ComNetwork &net = link.net;
    net.setIdentityTimeout(100);
    QVERIFY(link.connectNetwork());
    QSignalSpy identity(&net, &ComNetwork::identityReply);
    net.getSN();
    QTRY_COMPARE(identity.size(), 1);
    QVERIFY(!identityAnswer(identity, 0).ok);
    QVERIFY(identityAnswer(identity, 0).error.contains("100 ms"));

    // The late answer is not taken for the next request's.
    net.setIdentityTimeout(20000);
    // Sent while the serial number's answer is still on its way. That answer carries other
    // letters, so the link has to skip it and wait for the MAC; the longer time-out leaves room
    // for the delay.
    net.getMAC();
    QTRY_COMPARE_WITH_TIMEOUT(identity.size(), 2, 30000);
    QVERIFY(identityAnswer(identity, 1).ok);
    QCOMPARE(identityAnswer(identity, 1).value, BoardSimConfig().mac);
}

// An answer is made up of the two command letters, two NULs, the value and a closing NUL. The rows
// vary how it is cut into pieces, what it says and which part of that form is broken.
void TestComNetwork::identityAnswersAreParsed_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::addColumn<QList<QByteArray>>("pieces");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");

    using Pieces = QList<QByteArray>;
    // The NULs are joined on as a byte array of length 1, because a NUL inside a plain literal
    // would end the string there.
    const QByteArray nul(1, '\0');
    QTest::newRow("whole answer") << QByteArray("RS") << Pieces{"RS" + nul + nul + "SN9" + nul} << true << "SN9";
    // Cuts the answer inside the letters, between the two NULs and inside the value. What follows
    // the closing NUL is not part of the value.
    QTest::newRow("answer in pieces") << QByteArray("RS") << Pieces{"R", "S" + nul, nul + "SN", "9" + nul + "junk"}
                                      << true << "SN9";
    QTest::newRow("empty value") << QByteArray("RH") << Pieces{"RH" + nul + nul + nul} << true << "";
    // For a write the returned text only decides between accepted and refused; it is not handed
    // on, so the expected value is empty.
    QTest::newRow("write accepted") << QByteArray("WS") << Pieces{"WS" + nul + nul + "X" + nul} << true << "";
    QTest::newRow("write refused") << QByteArray("WS") << Pieces{"WS" + nul + nul + "E" + nul} << false << "";
    QTest::newRow("unknown command") << QByteArray("RM") << Pieces{"RM" + nul + nul + "?" + nul} << false << "";
    QTest::newRow("late answer of another command skipped")
        << QByteArray("RM") << Pieces{"RS" + nul + nul + "SN9" + nul, "RM" + nul + nul + "02:4B" + nul} << true
        << "02:4B";
    QTest::newRow("only another command's answer") << QByteArray("RM") << Pieces{"RS" + nul + nul + "SN9" + nul}
                                                   << false << "";
    QTest::newRow("no NUL after the letters") << QByteArray("RM") << Pieces{"RMxxAB" + nul} << false << "";
    // 300 characters without a closing NUL must end in a failure, not in a value cut short.
    QTest::newRow("never ends") << QByteArray("RM") << Pieces{"RM" + nul + nul + QByteArray(300, 'A')} << false
                                << "";
}

void TestComNetwork::identityAnswersAreParsed()
{
    QFETCH(QByteArray, command);
    QFETCH(QList<QByteArray>, pieces);
    QFETCH(bool, ok);
    QFETCH(QString, value);

    LoopbackLink link;
    ComNetwork &net = link.net;
    // Room for the pieces below on a loaded machine; the rows that end without their answer wait it out.
    net.setIdentityTimeout(5000);
    QVERIFY(link.connectData());

    QSignalSpy identity(&net, &ComNetwork::identityReply);
    // Calls the function that sends the command named by the row; whatever is left is the write of
    // a serial number.
    if (command == "RS")
        net.getSN();
    else if (command == "RH")
        net.getHwVersios();
    else if (command == "RM")
        net.getMAC();
    else
        net.setSN(QStringLiteral("SN9"));
    QByteArray request;
    // The condition is evaluated again and again, and each turn appends what has been written
    // since. The answer is fed in only after the complete request has left, so it cannot arrive
    // before there is a question.
    QTRY_VERIFY((request += link.data->takeWritten()).endsWith("\r\n"));
    QVERIFY(request.startsWith(command));
    for (const QByteArray &piece : pieces)
        QVERIFY(LoopbackLink::deliver(link.data, piece));
    QTRY_COMPARE_WITH_TIMEOUT(identity.size(), 1, 30000);
    const IdentityAnswer answer = identityAnswer(identity, 0);
    QCOMPARE(answer.command, QString::fromLatin1(command));
    QVERIFY2(answer.ok == ok, qPrintable(answer.error));
    QCOMPARE(answer.value, value);
    // The error text must be there exactly when the request failed, so that a user of the signal
    // has something to show.
    QCOMPARE(answer.error.isEmpty(), ok);
}

void TestComNetwork::identityCommandsNeedTheDataSocket()
{
    // The channels exist but are not connected, so both requests have to be refused.
    LoopbackLink link;
    ComNetwork &net = link.net;
    // Refused at once, not after the wait for an answer (long here, so a loaded machine cannot blur
    // the two).
    net.setIdentityTimeout(20000);
    QSignalSpy identity(&net, &ComNetwork::identityReply);
    QElapsedTimer t;
    t.start();
    net.getMAC();
    net.setSN("1");
    QTRY_COMPARE(identity.size(), 2);
    // Half of the identity time-out: two refusals that had waited for an answer could not be in by
    // then.
    QVERIFY(t.elapsed() < 10000);
    QVERIFY(!identityAnswer(identity, 0).ok);
    QVERIFY(!identityAnswer(identity, 1).ok);
    QCOMPARE(identityAnswer(identity, 1).command, QStringLiteral("WS"));
}

// Each row is a command line and whether it may reach the board. The same key appears with a value
// inside and outside its range, and the lower-case rows check that the spelling of the key opens
// no way round the limit.
void TestComNetwork::boardParameterPastItsRangeNeverLeaves_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("sent");
    QTest::newRow("in range") << QByteArray("$L101=2000") << true;
    QTest::newRow("past its range") << QByteArray("$L101=1000000000") << false;
    // A key in lower case named no range and went out.
    QTest::newRow("lower-case key") << QByteArray("$l101=1000000000") << false;
    QTest::newRow("lower-case working area") << QByteArray("$Fm01=1000000000") << false;
}

// Whoever sends it, a board parameter past the program's range never leaves the link.
void TestComNetwork::boardParameterPastItsRangeNeverLeaves()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, sent);
    LoopbackBoard link;
    QList<QByteArray> received;
    connect(link.board.get(), &BoardSimulator::commandReceived, this,
            [&received](const QByteArray &l) { received << l.trimmed(); });
    QVERIFY(link.connectTelnet());
    link.net.sendTelnet(line + "\n");
    // A line held back gives nothing to wait for, so a harmless request is sent after it. Once
    // that one has reached the board, the line before it has either arrived or been stopped.
    link.net.sendTelnet("?\n");
    QTRY_VERIFY(received.contains("?"));
    QCOMPARE(received.contains(line), sent);
}

void TestComNetwork::endlessCommandLineIsDroppedAndLaterLinesArrive()
{
    LoopbackLink link;
    ComNetwork &net = link.net;
    QSignalSpy replies(&net, &ComNetwork::readTelnet);
    QVERIFY(link.connectTelnet());

    const QByteArray block(256 * 1024, 'x');
    qsizetype maxPending = 0;
    for (int i = 0; i < 64; ++i) {  // 16 MiB without a line end
        QVERIFY(LoopbackLink::deliver(link.command, block));
        // Looks at the buffer after every block, because the limit must hold during the flood and
        // not only when it is over.
        maxPending = std::max(maxPending, net.telnetLines().pending());
    }
    // The first CR LF ends the endless line, whose tail must be dropped with its beginning and not
    // delivered as a reply. The status reply right behind it has to come through whole.
    QVERIFY(LoopbackLink::deliver(link.command, "still the same line\r\n<Idle|WPos:0,0,0>\nok\r\n"));
    QTRY_COMPARE(replies.size(), 1);
    QCOMPARE(replies.at(0).at(0).toString(), QStringLiteral("<Idle|WPos:0,0,0>\nok\r\n"));
    QVERIFY(maxPending <= net.telnetLines().maxLine());
    // The 64 blocks and the tail count as one dropped line, since a single line end closed them.
    QCOMPARE(net.telnetLines().droppedLines(), qsizetype(1));
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included at
// its end, after the class is complete.
VARNEX_TEST_MAIN(TestComNetwork)
#include "tst_comnetwork.moc"
