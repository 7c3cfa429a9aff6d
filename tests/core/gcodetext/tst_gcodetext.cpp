/*
 * Feeds text made by the GCode functions to GCodeProgram::parse and compares the commands, words
 * and moves that come back with values written out by hand. Single lines are checked first, then
 * head and tail for each kind of light source, and finally a whole program joined from its parts.
 * The parts belong in the order head, laserOn, moves, tail. Sources 0 and 1 are switched on inside
 * the head, while source 2 waits for laserOn. No state passes from one test to another.
 */
#include "GCodeProgram.h"
#include "TestEnvironment.h"

#include "generation/GCode.h"

#include <QtTest>

// G-code lines of the board's test patterns, read back with the independent G-code reader.
class TestGCodeText : public QObject
{
    Q_OBJECT
private slots:
    void laserWordsCarryBoardUnits_data();
    void laserWordsCarryBoardUnits();
    void sourcesZeroAndOneSwitchOnInTheHead_data();
    void sourcesZeroAndOneSwitchOnInTheHead();
    void otherSourcesSwitchOnAfterFirstRapid();
    void squareProgramTracesItsCorners();
};

void TestGCodeText::laserWordsCarryBoardUnits_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QPointF>("to");
    // S: power per mille; F: mm/min; Q: Hz; P: pulse width as given; -1 for a word left out.
    QTest::addColumn<QList<double>>("sfqp");
    // Three of the four arguments change unit on the way out: 50 times 10 gives S500, 1000 times
    // 60 gives F60000 and 40 times 1000 gives Q40000. The 200 passes through as P200.
    QTest::newRow("feed with laser") << GCode::feedWithLaser(65, 45, 50, 1000, 40, 200) << "G1" << QPointF(65, 45)
                                     << QList<double>{500, 60000, 40000, 200};
    QTest::newRow("feed with power and speed") << GCode::feedWithPowerSpeed(1.5, 2, 30, 10) << "G1"
                                               << QPointF(1.5, 2) << QList<double>{300, 600, -1, -1};
    // Coordinates are rounded, not cut off: -0.0006 must read back as -0.001, where truncation to
    // three decimals would give zero.
    QTest::newRow("plain feed, three decimals") << GCode::feed(65.0004, -0.0006) << "G1" << QPointF(65, -0.001)
                                                << QList<double>{-1, -1, -1, -1};
    QTest::newRow("rapid") << GCode::rapid(45, 45) << "G0" << QPointF(45, 45) << QList<double>{-1, -1, -1, -1};
}

void TestGCodeText::laserWordsCarryBoardUnits()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, command);
    QFETCH(QPointF, to);
    QFETCH(QList<double>, sfqp);
    // Programs are plain concatenations of such lines, so without the line end two commands would
    // run together.
    QVERIFY(line.endsWith('\n'));
    const GCodeProgram p = GCodeProgram::parse(line);
    QVERIFY(p.wellFormed());
    QCOMPARE(p.lines.size(), 1);
    QCOMPARE(p.parsed.first().command(), command);
    QCOMPARE(p.moves.size(), 1);
    QVERIFY(std::abs(p.moves.first().to.x() - to.x()) < 1e-9 && std::abs(p.moves.first().to.y() - to.y()) < 1e-9);
    const QString letters = QStringLiteral("SFQP");
    for (int i = 0; i < 4; ++i) {
        const QChar letter = letters.at(i);
        // Presence is checked before the value, so a word that should be left out fails the row
        // even if its value is 0.
        QCOMPARE(p.moves.first().words.contains(letter), sfqp[i] >= 0);
        if (sfqp[i] >= 0)
            QCOMPARE(p.moves.first().words.value(letter), sfqp[i]);
    }
}

void TestGCodeText::sourcesZeroAndOneSwitchOnInTheHead_data()
{
    QTest::addColumn<int>("light");
    QTest::newRow("source 0") << 0;
    QTest::newRow("source 1") << 1;
}

void TestGCodeText::sourcesZeroAndOneSwitchOnInTheHead()
{
    QFETCH(int, light);
    const GCodeProgram head = GCodeProgram::parse(GCode::head(light));
    QVERIFY(head.wellFormed());
    // Source select with the power off, the modal set (rapid, XY plane, no radius compensation,
    // millimetres, first work offset), absolute moves, laser and air on.
    QCOMPARE(head.commands(), QStringList({"M106", "G0", "G90", "M4", "M8"}));
    // The default of -1 tells a missing word from one that is present with the value 0.
    QCOMPARE(head.parsed[0].value('S', -1), 0.0);
    QCOMPARE(head.parsed[0].value('L', -1), double(light));
    QCOMPARE(head.parsed[1].words.size(), 5);
    QCOMPARE(head.parsed[1].words[4], qMakePair(QChar('G'), 54.0));
    // The head has already switched these sources on, so laserOn adds nothing and a caller can
    // append it for 0 and 1 without a second M4.
    QVERIFY(GCode::laserOn(light).isEmpty());

    const GCodeProgram tail = GCodeProgram::parse(GCode::tail(light));
    QVERIFY(tail.wellFormed());
    // Air off, power zero, laser off, absolute, end of program.
    QCOMPARE(tail.commands(), QStringList({"M9", "G1", "M5", "G90", "M2"}));
    QCOMPARE(tail.parsed[1].value('S', -1), 0.0);
    // The tail's G1 sets power only and has no coordinates. If it counted as a move, every path
    // would gain a point at its end.
    QVERIFY(tail.moves.isEmpty());
}

// For source 2 the head leaves the beam off, and M3 comes from laserOn, to be placed after the
// first rapid. The tail differs as well: there is no air to stop, and M5 comes first.
void TestGCodeText::otherSourcesSwitchOnAfterFirstRapid()
{
    const GCodeProgram head = GCodeProgram::parse(GCode::head(2));
    QCOMPARE(head.commands(), QStringList({"G0", "G90"}));
    QCOMPARE(GCodeProgram::parse(GCode::laserOn(2)).commands(), QStringList({"M3"}));
    const GCodeProgram tail = GCodeProgram::parse(GCode::tail(2));
    QCOMPARE(tail.commands(), QStringList({"M5", "G0", "G90", "M2"}));
    QCOMPARE(GCodeProgram::parse(GCode::dwell(250)).parsed.first().value('P'), 250.0);
    QCOMPARE(GCodeProgram::parse(GCode::dwell(250)).commands(), QStringList({"G4"}));
}

void TestGCodeText::squareProgramTracesItsCorners()
{
    const QByteArray program = GCode::head(1) + GCode::laserOn(1) + GCode::rapid(45, 45)
                               + GCode::feedWithLaser(65, 45, 50, 1000, 40, 200) + GCode::feed(65, 65)
                               + GCode::feed(45, 65) + GCode::feed(45, 45) + GCode::tail(1);
    const GCodeProgram p = GCodeProgram::parse(program);
    QVERIFY(p.wellFormed());
    QCOMPARE(p.paths.size(), 1);
    QCOMPARE(p.paths.first(), (QList<QPointF>{{45, 45}, {65, 45}, {65, 65}, {45, 65}, {45, 45}}));
    // The laser words ride on the first cut only; the program ends with the tail.
    QCOMPARE(p.moves[1].words.size(), 4);
    // Move 0 is the rapid and move 1 the first cut, so this covers the three remaining edges.
    for (int i = 2; i < p.moves.size(); ++i)
        QVERIFY(p.moves[i].words.isEmpty());
    QCOMPARE(p.commands().last(), QStringLiteral("M2"));
}

VARNEX_TEST_MAIN(TestGCodeText)
#include "tst_gcodetext.moc"
