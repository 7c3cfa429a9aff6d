#include "TestEnvironment.h"

#include "generation/GCode.h"

#include <QtTest>

// G-code lines of the board's test patterns.
class TestGCodeText : public QObject
{
    Q_OBJECT
private slots:
    void squareProgramForSourceOne();
    void otherSourcesSwitchOnAfterFirstRapid();
};

void TestGCodeText::squareProgramForSourceOne()
{
    QByteArray program = GCode::head(1) + GCode::laserOn(1) + GCode::rapid(45, 45)
                         + GCode::feedWithLaser(65, 45, 50, 1000, 40, 200) + GCode::feed(65, 65) + GCode::tail(1);
    QCOMPARE(program, QByteArray("M106 S0 L1\nG00 G17 G40 G21 G54\nG90\nM4\nM8\nG0 X45.000Y45.000\n"
                                 "G1 X65.000Y45.000S500F60000Q40000P200\nG1 X65.000Y65.000\n"
                                 "M9\nG1 S0\nM5\nG90\nM2\n"));
    QCOMPARE(GCode::head(0).left(11), QByteArray("M106 S0 L0\n"));
    QCOMPARE(GCode::feedWithPowerSpeed(1.5, 2, 30, 10), QByteArray("G1 X1.500Y2.000S300F600\n"));
    QCOMPARE(GCode::dwell(250), QByteArray("G4 P250\n"));
}

void TestGCodeText::otherSourcesSwitchOnAfterFirstRapid()
{
    QCOMPARE(GCode::head(2), QByteArray("G00 G17 G40 G21 G54\nG90\n"));
    QCOMPARE(GCode::laserOn(2), QByteArray("M3\n"));
    QCOMPARE(GCode::tail(2), QByteArray("M5\nG0\nG90\nM2\n"));
}

VARNEX_TEST_MAIN(TestGCodeText)
#include "tst_gcodetext.moc"
