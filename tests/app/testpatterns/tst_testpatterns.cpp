/*
 * Checks how the typed values of a test pattern become numbers, G-code and shapes. Text passes
 * through defaults, limits and a power table, program() turns the result into bytes, and send()
 * hands them to the simulated board, whose received lines are parsed back and compared. The circle
 * takes another path and comes back as a graphics item that the caller owns. Link, core and power
 * tables are set up once; cleanup() drops the connection, so a test that sends must connect first.
 */
#include "CommonApi.h"
#include "DeviceInfo/PowerMapping.h"
#include "DeviceInfo/TestPatterns.h"
#include "GCodeProgram.h"
#include "SimulatedBoardLink.h"
#include "TestEnvironment.h"

#include <QGraphicsItem>
#include <QtTest>

#include <memory>

using namespace TestPatterns;

class TestTestPatterns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void powerIsClampedThenMapped_data();
    void powerIsClampedThenMapped();
    void inputsFallBackToDefaults();
    void squareReachesTheBoardAsDrawn();
    void dotAndTextKeepTheirFixedArguments();
    void circleIsAShapeOfTheSize();
    void linkDownIsToldNotWritten();

private:
    SimulatedBoardLink m_link;
    PowerMapping *m_tables = nullptr;
};

void TestTestPatterns::initTestCase()
{
    m_link.registerServices(this);
    m_link.core->CreateGraphicsView();
    m_tables = new PowerMapping(TestEnvironment::root() + "/power_map.ini", nullptr);
    // Red: 10 -> 8, 20 -> 18; blue: everything at 90 %.
    for (int i = 0; i <= 10; ++i) {
        // Entry i holds the output for 10 * i percent. The red keys run from $PM00 to $PM10 and
        // the blue ones from $PM20 to $PM30, so blue 50 % is $PM25 with the value 45.
        CommonApi::GlobaDevParam[QStringLiteral("$PM%1").arg(i, 2, 10, QChar('0'))] = QString::number(i * 10);
        CommonApi::GlobaDevParam[QStringLiteral("$PM%1").arg(20 + i)] = QString::number(i * 9);
    }
    CommonApi::GlobaDevParam["$PM01"] = "8";
    CommonApi::GlobaDevParam["$PM02"] = "18";
    // Read last, after the two red entries were overridden, so that the tables include them.
    m_tables->readAllSourceMap();
}

// Gives linkDownIsToldNotWritten() a link that is down, whatever ran before it.
void TestTestPatterns::cleanup() { m_link.disconnect(); }

void TestTestPatterns::powerIsClampedThenMapped_data()
{
    QTest::addColumn<QString>("power");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("mapped");
    // 15 lies halfway between the red entries 10 -> 8 and 20 -> 18, which gives 13.
    QTest::newRow("fibre, red table") << "15" << 0 << 0 << 13;
    QTest::newRow("blue tab, blue table") << "50" << 1 << 1 << 45;
    // Tab 2 has a source number of its own but shares the blue table: 100 becomes 90.
    QTest::newRow("guide light, blue table") << "100" << 2 << 2 << 90;
    QTest::newRow("zero gives 1") << "0" << 0 << 0 << 1;
    QTest::newRow("decimal gives 1") << "50.5" << 0 << 0 << 1;
    // Limited to 100 before the lookup, and the red table leaves 100 as it is.
    QTest::newRow("above 100") << "150" << 0 << 0 << 100;
}

void TestTestPatterns::powerIsClampedThenMapped()
{
    QFETCH(QString, power);
    QFETCH(int, tab);
    QFETCH(int, source);
    QFETCH(int, mapped);
    QCOMPARE(sourceOf(tab), source);
    QCOMPARE(mappedPower(m_tables, powerTableOf(tab), power), mapped);
}

void TestTestPatterns::inputsFallBackToDefaults()
{
    QCOMPARE(positiveOr("0", 100), 100);
    QCOMPARE(positiveOr("abc", 100), 100);
    QCOMPARE(positiveOr("-5", 50), 50);
    QCOMPARE(positiveOr("12", 50), 12);
    // A typed decimal is rounded, not replaced by the default.
    QCOMPARE(positiveOr("1000.6", 50), 1001);
    QCOMPARE(exposureTime(""), 10000u);
    // Zero is a valid exposure time, unlike in positiveOr(); empty or negative text gives 10000.
    QCOMPARE(exposureTime("0"), 0u);
    QCOMPARE(exposureTime("-1"), 10000u);
    // Without tables the power passes through unchanged.
    QCOMPARE(mappedPower(nullptr, 1, "37"), 37);
}

void TestTestPatterns::squareReachesTheBoardAsDrawn()
{
    QVERIFY(m_link.connect());
    m_link.core->setGlobaDevParam({{"$130", 150.0}});
    Inputs in;
    in.power = "15";
    in.speed = "0";  // unusable: 100 mm/s
    in.size = "40";
    in.frequency = "30";
    in.pulse = "120";
    QVERIFY(send(m_link.net, program(Rectangle, in, *m_link.core, m_tables)));
    // The lines are complete once the exchange has settled, so they are read after this.
    QVERIFY(m_link.settle());
    QByteArray received;
    for (const QByteArray &line : std::as_const(m_link.lines))
        received += line + '\n';
    const GCodeProgram p = GCodeProgram::parse(received);
    QCOMPARE(p.paths.size(), 1);
    // The square is centred on half of the 150 set for $130: 75 - 20 = 55 and 75 + 20 = 95. The
    // first corner is repeated to close the path.
    QCOMPARE(p.paths.first(), (QList<QPointF>{{55, 55}, {95, 55}, {95, 95}, {55, 95}, {55, 55}}));
    const auto &words = p.moves.at(1).words;
    QCOMPARE(words.value('S'), 130.0);  // 15 % through the red table: 13 %
    // The unusable speed became 100 mm/s, and the program counts per minute: 100 * 60 = 6000. The
    // frequency is scaled as well, from 30 to 30000.
    QCOMPARE(words.value('F'), 6000.0);
    QCOMPARE(words.value('Q'), 30000.0);
    QCOMPARE(words.value('P'), 120.0);
}

void TestTestPatterns::dotAndTextKeepTheirFixedArguments()
{
    Inputs in;
    in.time = "";
    in.speed = "5";
    in.size = "-5";
    const QByteArray dot = program(Dot, in, *m_link.core, m_tables);
    // The dot gets 1000 although the speed typed is 5, and 10000 because the time is empty. No
    // connection is needed, as program() just builds the bytes.
    QCOMPARE(dot, m_link.core->genGRBLDot(0, 50, mappedPower(m_tables, 1, in.power), 1000, 10000, 30, 200));
    QVERIFY(GCodeProgram::parse(dot).lines.join('\n').contains(QStringLiteral("G4 P")));
    in.size = "10";
    // Text does take the speed of 5, yet keeps 50 although the size is now 10.
    QCOMPARE(program(Text, in, *m_link.core, m_tables),
             m_link.core->genGRBLText(0, 50, mappedPower(m_tables, 1, in.power), 5, 30, 200));
}

void TestTestPatterns::circleIsAShapeOfTheSize()
{
    Inputs in;
    in.size = "20";
    in.speed = "500";
    in.power = "50";
    in.tab = 0;  // the circle reads the blue table whatever the tab
    // The receiver of the circle owns it; here that is the test.
    const std::unique_ptr<QGraphicsItem> owned(circle(in, *m_link.core, m_tables));
    QGraphicsItem *shape = owned.get();
    QVERIFY(shape);
    QVERIFY(!shape->scene());  // handed to the mark panel, not added to the canvas
    const QRectF box = shape->shape().boundingRect();
    // A size of 20 must come out 1000 scene units wide, so 50 units to one; the tolerance of 2
    // allows for the curve.
    QVERIFY2(qAbs(box.width() - 1000) < 2 && qAbs(box.height() - 1000) < 2,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    const MARK_PARAM param = m_link.core->getBaseParam(shape);
    QCOMPARE(param.speed, 500.0);
    // 50 through the blue table gives 45; the red one would leave 50.
    QCOMPARE(param.powerMin, 45.0);
    in.size = "abc";
    // A size that is no number gives no shape at all instead of a default one.
    QVERIFY(!circle(in, *m_link.core, m_tables));
}

void TestTestPatterns::linkDownIsToldNotWritten()
{
    QString error;
    QVERIFY(!send(m_link.net, "G90\n", &error));
    QCOMPARE(error, QStringLiteral("激光器未连接，请检查后重试!"));
    // A null link is refused in the same way, and the error text may be left out.
    QVERIFY(!send(nullptr, "G90\n"));
}

VARNEX_TEST_MAIN(TestTestPatterns)
#include "tst_testpatterns.moc"
