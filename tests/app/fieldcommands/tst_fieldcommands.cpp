/*
 * Tests the command lines built for device fields, first as plain text and then against a
 * simulated board. The text tests compare the built lines and need no link. The board tests call
 * connectQuiet first, send through the confirmed queue or straight over the link, and then compare
 * what the board received with the global parameter and status maps. Those maps and the link
 * outlive a single test, so a test sets or saves the values it compares against, and cleanup drops
 * the connection.
 */
#include "EventWait.h"
#include "CommonApi.h"
#include "DeviceInfo/ConfirmedCommandQueue.h"
#include "DeviceInfo/FieldCommands.h"
#include "GCodeProgram.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QtTest>

using namespace FieldCommands;

namespace {

// Connects, asks for the status and waits up to five seconds for a reply containing "FM:". False
// means no connection or no such reply. Tests start from here so that the first status exchange is
// behind them.
bool connectQuiet(SimulatedBoardLink &link)
{
    if (!link.connect())
        return false;
    // Set up before the query goes out, so a quick reply is not missed.
    QSignalSpy replies(link.net, &ComNetwork::readTelnet);
    link.net->sendTelnet("?\n");
    return waitUntil(
        [&] {
            // Goes through all replies so far at every poll, as the status need not be in the
            // latest one.
            for (const auto &args : replies) {
                if (args.at(0).toString().contains(QStringLiteral("FM:")))
                    return true;
            }
            return false;
        },
        5000);
}

} // namespace

class TestFieldCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void fieldsGiveTheirLines_data();
    void fieldsGiveTheirLines();
    void swapKeepsTheOtherBits_data();
    void swapKeepsTheOtherBits();
    void reversalCarriesBothBits();
    void workingRangeSizesTheFieldOnceConfirmed();
    void stopIsOneByte();
    void lensSwitchReachesTheBoardOnlyWithALink();

private:
    // Shared by all tests; its services are registered once, while the connection is made anew by
    // each test that needs it.
    SimulatedBoardLink m_link;
};

void TestFieldCommands::initTestCase() { m_link.registerServices(this); }

void TestFieldCommands::cleanup() { m_link.disconnect(); }

void TestFieldCommands::fieldsGiveTheirLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // A lens range gives two lines, and the twin key goes first: $FM02 before $FM01, and $FM12
    // before $FM11 in the next row.
    QTest::newRow("lens 1 range") << "line_FM01" << "120" << QStringList{"$FM02=120\n", "$FM01=120\n"};
    QTest::newRow("lens 2 range") << "line_FM11" << "175.5" << QStringList{"$FM12=175.5\n", "$FM11=175.5\n"};
    QTest::newRow("offset") << "line_OF00" << "0.5" << QStringList{"$OF00=0.5\n"};
    // An emptied field still sends its key, with nothing after the equals sign.
    QTest::newRow("emptied") << "line_CF01" << "" << QStringList{"$CF01=\n"};
    // A name must split at the underscore into exactly two parts. This one gives one part and the
    // next row three, so both give no lines.
    QTest::newRow("no key part") << "lineCF01" << "1" << QStringList();
    QTest::newRow("two separators") << "line_CF_01" << "1" << QStringList();
}

void TestFieldCommands::fieldsGiveTheirLines()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(fieldLines(name, text), lines);
}

void TestFieldCommands::swapKeepsTheOtherBits_data()
{
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("line");
    // The switch is bit 0: 6 is binary 110 and becomes 111, which is 7. The next row clears the
    // same bit and leaves the upper two alone.
    QTest::newRow("6 on") << QVariant("6") << true << "$CF00=7\n";
    QTest::newRow("7 off") << QVariant("7") << false << "$CF00=6\n";
    // Converting this text straight to an integer would fail and count as 0, giving 1 instead of
    // 3.
    QTest::newRow("2.9 on") << QVariant("2.9") << true << "$CF00=3\n";
    // A parameter not yet known counts as 0, so switching on gives 1.
    QTest::newRow("missing on") << QVariant() << true << "$CF00=1\n";
    QTest::newRow("dump text") << QVariant("1.000") << false << "$CF00=0\n";
}

void TestFieldCommands::swapKeepsTheOtherBits()
{
    QFETCH(QVariant, current);
    QFETCH(bool, on);
    QFETCH(QString, line);
    QCOMPARE(swapLine(current, on), line);
}

void TestFieldCommands::reversalCarriesBothBits()
{
    // The first argument is bit 0 and the second bit 1, so both together give 1 + 2 = 3.
    QCOMPARE(reverseLine(true, false), QStringLiteral("$3=1\n"));
    QCOMPARE(reverseLine(true, true), QStringLiteral("$3=3\n"));
    QCOMPARE(reverseLine(false, true), QStringLiteral("$3=2\n"));
    QCOMPARE(reverseLine(false, false), QStringLiteral("$3=0\n"));
}

void TestFieldCommands::workingRangeSizesTheFieldOnceConfirmed()
{
    QVERIFY(connectQuiet(m_link));
    // Stays out of the way of the first half, which sends $FM02 and $FM01; it makes the second
    // line for lens 2 fail further down.
    m_link.board->config().refuseKeys.insert("$FM11");
    ConfirmedCommandQueue queue;
    // Must be connected before start(): it is this slot that carries confirmed values into
    // GlobaDevParam, which the checks below read.
    QObject::connect(&queue, &ConfirmedCommandQueue::confirmed, &recordConfirmed);
    QSignalSpy done(&queue, &ConfirmedCommandQueue::finished);
    QVERIFY(queue.start(fieldLines("line_FM01", "120")));
    QVERIFY(done.wait(5000));
    QCOMPARE(m_link.received("$FM"), (QList<QByteArray>{"$FM02=120", "$FM01=120"}));
    // Confirming the lens range also sets the field size under $130.
    QCOMPARE(CommonApi::GlobaDevParam.value("$130").toString(), QStringLiteral("120"));
    // The facade took the new field: a square wider than the field is held to 120 mm.
    const GCodeProgram square = GCodeProgram::parse(m_link.core->genGRBLRect(1, 500, 10, 10, 10, 10));
    QCOMPARE(square.paths.first().at(2), QPointF(120, 120));

    // Lens 2's range refused: its twin went through, "$FM11" did not enter the map.
    QSignalSpy failed(&queue, &ConfirmedCommandQueue::failed);
    // The map is global and may already hold a value for this key, so the test compares with the
    // earlier value rather than with an empty one.
    const QString before = CommonApi::GlobaDevParam.value("$FM11").toString();
    QVERIFY(queue.start(fieldLines("line_FM11", "175.5")));
    QVERIFY(failed.wait(5000));
    // The signal names the key alone, without the value that was refused.
    QCOMPARE(failed.at(0).at(0).toString(), QStringLiteral("$FM11"));
    QCOMPARE(CommonApi::GlobaDevParam.value("$FM11").toString(), before);
    QCOMPARE(CommonApi::GlobaDevParam.value("$130").toString(), QStringLiteral("175.5"));  // from "$FM12"
}

void TestFieldCommands::stopIsOneByte()
{
    QVERIFY(connectQuiet(m_link));
    QSignalSpy realtime(m_link.board.get(), &BoardSimulator::realtimeReceived);
    m_link.net->sendTelnet(stopByte());
    QVERIFY(realtime.wait(30000));
    // The stop is the bare byte 0x18 with no newline; the board reports it through
    // realtimeReceived rather than as a line.
    QCOMPARE(stopByte(), QByteArray("\x18"));
    QCOMPARE(realtime.size(), 1);
}

void TestFieldCommands::lensSwitchReachesTheBoardOnlyWithALink()
{
    // Gives the global status a known value, so the check after the refused switch shows that
    // switchLens left it alone without a link.
    CommonApi::GlobaDevStatus["fm"] = 0;
    QVERIFY(!switchLens(m_link.net, 1));
    QCOMPARE(CommonApi::GlobaDevStatus.value("fm").toInt(), 0);

    QVERIFY(connectQuiet(m_link));
    // Created after connectQuiet, so the status replies that call waited for are not in it.
    QSignalSpy replies(m_link.net, &ComNetwork::readTelnet);
    QVERIFY(switchLens(m_link.net, 1));
    QTRY_VERIFY(m_link.lines.contains("$FM=1"));
    // A status query must follow the switch directly; its reply is what the next check waits for.
    QCOMPARE(m_link.lines.at(m_link.lines.indexOf("$FM=1") + 1), QByteArray("?"));
    // The lambda is called inside the macro, so it runs again at every poll and sees replies that
    // arrive later.
    QTRY_VERIFY([&] {
        for (const auto &args : replies)
            if (args.at(0).toString().contains("FM:1"))
                return true;
        return false;
    }());
    QCOMPARE(CommonApi::GlobaDevStatus.value("fm").toInt(), 1);
    QCOMPARE(CommonApi::GlobaDevParam.value("$HW05").toInt(), 1);
    // Guards the form of the key: the value must be stored with one dollar sign, not two.
    QVERIFY(!CommonApi::GlobaDevParam.contains("$$HW05"));
    QCOMPARE(m_link.board->parameters().value("$HW05"), QStringLiteral("1"));
}

VARNEX_TEST_MAIN(TestFieldCommands)
#include "tst_fieldcommands.moc"
