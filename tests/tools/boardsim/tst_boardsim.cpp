#include "BoardSimulator.h"
#include "MemorySimLink.h"
#include "SimCommandSession.h"
#include "SimDataSession.h"
#include "TestEnvironment.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Frames are built here byte by byte, independently of the board's own framing code.
void putLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

QByteArray frame(quint32 total, quint32 type, quint32 index, const QByteArray &payload)
{
    quint32 sum = 0;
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
    return answer.size() >= 28 ? answer.mid(24, answer.size() - 28) : QByteArray();
}

} // namespace

class TestBoardSim : public QObject
{
    Q_OBJECT
private slots:
    void announcedTotalReservesOnlyWhatArrives();
    void overlongCommandLineIsDroppedAndLaterCommandsAnswered();
};

void TestBoardSim::announcedTotalReservesOnlyWhatArrives()
{
    // A 29-byte frame announcing 4 GiB made the board reserve all of it and die.
    BoardSimConfig config;
    config.jobDurationMs = 1;
    BoardSimulator board(config);
    MemorySimLink link;
    SimDataSession session(&board, &link);

    link.feed(frame(0xFFFFFFFFu, 2, 0, "A"));
    QCOMPARE(frame(0xFFFFFFFFu, 2, 0, "A").size(), 29);
    QCOMPARE(ackText(link.takeWritten()), QByteArray("Ok\n"));
    QVERIFY(session.reservedBytes() <= 16 * 0x100000);

    // A real transfer after it is reassembled whole.
    const QByteArray first(0x10000, 'x'), second("tail");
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
    board.setState(QStringLiteral("Run"));
    MemorySimLink link;
    SimCommandSession session(&board, &link);
    QSignalSpy commands(&board, &BoardSimulator::commandReceived);

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("command line longer than"));
    link.feed("$M206=" + QByteArray(100 * 1024, '1'));
    link.feed("!~\x18 still the same line\n?\n");
    QCOMPARE(commands.size(), 1);
    QCOMPARE(commands.at(0).at(0).toByteArray(), QByteArray("?"));
    QVERIFY(link.takeWritten().startsWith("<Run|"));  // the bytes inside the dropped line were no pause
    QCOMPARE(board.parameters().value("$M206"), QStringLiteral("0.000"));
}

VARNEX_TEST_MAIN(TestBoardSim)
#include "tst_boardsim.moc"
