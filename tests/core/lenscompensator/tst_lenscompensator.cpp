/*
 * Checks the field-lens power compensation, the limits its setters enforce and the mirror
 * conversion functions against values worked out by hand. Each compensator test builds a fresh
 * object, and the expected values take its defaults as centre power 50, no-compensation radius 10
 * and effective radius 50. Tests with a _data partner run once per row and fetch the columns by
 * name. What the setters and the row printer write to std::cout or std::cerr is caught by swapping
 * the stream's buffer and then checked as text.
 */
#include "TestEnvironment.h"

#include "generation/LaserFieldLensCompensator.h"

#include <QtTest>

#include <cmath>
#include <iostream>
#include <sstream>

// Field-lens power compensation and the oscillating-mirror helpers.
class TestLensCompensator : public QObject
{
    Q_OBJECT
private slots:
    void powerFollowsRadius_data();
    void powerFollowsRadius();
    void equalRadiiGiveCentrePower();
    void zeroMaximumPowerIsDefined();
    void powerConstraintIsClamped_data();
    void powerConstraintIsClamped();
    void radiiAreValidated();
    void printedRowShowsFactorBeyondRadius();
    void angleSquareAndSpeedConversions();
    void mirrorStepsAreHeldToSixteenBits_data();
    void mirrorStepsAreHeldToSixteenBits();
};

namespace {
// Captures what a call writes to standard output or standard error.
template<typename Fn>
std::string captured(std::ostream &stream, Fn fn)
{
    // The buffer dies with this call, so the stream must get its own buffer back before the
    // return; otherwise later output would go to a destroyed object.
    std::ostringstream buffer;
    auto *old = stream.rdbuf(buffer.rdbuf());
    fn();
    stream.rdbuf(old);
    return buffer.str();
}
}

void TestLensCompensator::powerFollowsRadius_data()
{
    // Qt Test checks each streamed value against its column's type, so powers are written 50.0 and
    // models as plain integers.
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("quad");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<double>("power");
    QTest::newRow("centre") << 0 << 0.6 << QPointF(0, 0) << 50.0;
    QTest::newRow("on no-comp radius") << 0 << 0.6 << QPointF(10, 0) << 50.0;
    // Just 0.1 past the effective radius the power is 0, not the value at the rim.
    QTest::newRow("outside effective radius") << 0 << 0.6 << QPointF(50.1, 0) << 0.0;
    // Gaussian at the rim: o = exp(-3), f = 1 - (1 - o) / 2
    QTest::newRow("gauss rim") << 0 << 0.6 << QPointF(0, 50) << 50.0 / (1 - (1 - std::exp(-3.0)) / 2);
    // The point (30, 40) lies 50 from the centre, so this row also checks that the distance is
    // radial. The expected power is 50 / 0.7, about 71.43.
    QTest::newRow("quad rim") << 1 << 0.6 << QPointF(30, 40) << 50.0 / (1 - 0.6 / 2);
    QTest::newRow("exp rim") << 2 << 0.6 << QPointF(50, 0) << 50.0 / (1 - (1 - std::exp(-2.0)) / 2);
    QTest::newRow("no model") << 7 << 0.6 << QPointF(50, 0) << 50.0;
    // A coefficient of 40 would put the fall-off at the rim at 1 - 40 = -39. The expected value
    // stands for a fall-off held at 0.000001, which gives about 99.9999.
    QTest::newRow("negative fall-off") << 1 << 40.0 << QPointF(50, 0) << 50.0 / (1 - 0.999999 / 2);
}

void TestLensCompensator::powerFollowsRadius()
{
    QFETCH(int, model);
    QFETCH(double, quad);
    QFETCH(QPointF, point);
    QFETCH(double, power);
    LaserFieldLensCompensator c;
    c.falloffModel = model;
    c.quadCoeff = quad;
    // The bound is absolute because one row expects 0, where a relative comparison has no scale.
    QVERIFY(std::fabs(c.calcCompensatedPower(point) - power) < 1e-9);
}

void TestLensCompensator::equalRadiiGiveCentrePower()
{
    LaserFieldLensCompensator c;
    // Both radii are now 50, so the band in which power is compensated has no width. The result
    // must still be a plain number for a point just inside.
    c.centerNoCompRadius = 50;
    QCOMPARE(c.calcCompensatedPower(QPointF(49.9, 0)), 50.0);
}

void TestLensCompensator::zeroMaximumPowerIsDefined()
{
    LaserFieldLensCompensator c;
    captured(std::cout, [&] { c.setPowerConstraint(0, 0); });
    // At 40 the point lies between the two radii, so neither the centre nor the outside case
    // answers for it. A NaN would fail the comparison with 0.
    QCOMPARE(c.calcCompensatedPower(QPointF(40, 0)), 0.0);
}

void TestLensCompensator::powerConstraintIsClamped_data()
{
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("m");
    QTest::addColumn<double>("centre");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<bool>("notice");
    // The centre power is held to 100 first, and the maximum of 80, now below it, is then raised
    // to 100.
    QTest::newRow("both too high") << 120.0 << 80.0 << 100.0 << 100.0 << true;
    QTest::newRow("max below centre") << 30.0 << 20.0 << 30.0 << 30.0 << true;
    QTest::newRow("valid") << 30.0 << 60.0 << 30.0 << 60.0 << false;
}

void TestLensCompensator::powerConstraintIsClamped()
{
    QFETCH(double, c);
    QFETCH(double, m);
    QFETCH(double, centre);
    QFETCH(double, maximum);
    QFETCH(bool, notice);
    LaserFieldLensCompensator comp;
    const std::string out = captured(std::cout, [&] { comp.setPowerConstraint(c, m); });
    QCOMPARE(comp.centerPower, centre);
    QCOMPARE(comp.maxPower, maximum);
    QCOMPARE(!out.empty(), notice);
    if (notice)
        QVERIFY(out.find("[提示] 功率约束已自动校准") == 0);
}

void TestLensCompensator::radiiAreValidated()
{
    LaserFieldLensCompensator c;
    std::string err = captured(std::cerr, [&] { c.setEffectiveRadius(0); });
    QCOMPARE(c.effectiveRadius, 50.0);
    QCOMPARE(QString::fromStdString(err), QStringLiteral("[警告] 有效半径非法（0mm），已设为默认50mm！\n"));
    err = captured(std::cerr, [&] { c.setEffectiveRadius(5); });
    QCOMPARE(c.centerNoCompRadius, 5.0);
    QVERIFY(err.find("自动将无补偿半径设为5mm") != std::string::npos);
    // The effective radius goes back to 50 so that the 80 below is held to 50 and not to the 5 set
    // above.
    c.setEffectiveRadius(50);
    err = captured(std::cerr, [&] { c.setCenterNoCompRadius(-1); });
    QCOMPARE(c.centerNoCompRadius, 0.0);
    QVERIFY(!err.empty());
    err = captured(std::cerr, [&] { c.setCenterNoCompRadius(80); });
    QCOMPARE(c.centerNoCompRadius, 50.0);
    QVERIFY(err.find("已钳位到[50mm]") != std::string::npos);
}

void TestLensCompensator::printedRowShowsFactorBeyondRadius()
{
    LaserFieldLensCompensator c;
    const std::string row = captured(std::cout, [&] { calcAndPrint(QPointF(60, 0), c); });
    // The power column reads 0.00 at distance 60, yet the factor column still shows the rim's
    // value, 0.5249.
    const double f = 1 - (1 - std::exp(-3.0)) / 2;
    QCOMPARE(QString::fromStdString(row),
             QStringLiteral("%1(60,0)%2%3%4\n")
                 .arg(QString(17, QLatin1Char(' ')))
                 .arg(QStringLiteral("60.00"), 18)
                 .arg(QString::number(f, 'f', 4), 18)
                 .arg(QStringLiteral("0.00"), 18));
}

void TestLensCompensator::angleSquareAndSpeedConversions()
{
    // Negative angles gain a full turn: -90 becomes 270.
    QCOMPARE(radTo360Deg(-M_PI / 2), 270.0);
    QCOMPARE(radTo360Deg(M_PI), 180.0);
    QCOMPARE(square(-3.0), 9.0);
    QCOMPARE(calOscMirrorSpeed(100), 100 * 0.0005957727272727272 * 10485760);
}

void TestLensCompensator::mirrorStepsAreHeldToSixteenBits_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("steps");
    // The start is (1, 1) in each row. A move of (30, 40) is 50 long and gives 10 steps at 0.5, so
    // the count is length / (10 * step).
    QTest::newRow("no move") << QPointF(1, 1) << 0.5 << 0;
    QTest::newRow("50 long at 0.5") << QPointF(31, 41) << 0.5 << 10;
    QTest::newRow("largest count") << QPointF(1 + 327670, 1) << 1.0 << 32767;
    // A 400000-long move once wrapped to a small negative count.
    QTest::newRow("beyond the largest") << QPointF(400001, 1) << 0.1 << 32767;
    QTest::newRow("negative step beyond") << QPointF(400001, 1) << -0.1 << -32768;
    QTest::newRow("zero step") << QPointF(2, 1) << 0.0 << 0;
}

void TestLensCompensator::mirrorStepsAreHeldToSixteenBits()
{
    QFETCH(QPointF, to);
    QFETCH(double, step);
    QFETCH(int, steps);
    // QCOMPARE wants the same type on both sides, hence the cast to int.
    QCOMPARE(int(calOscMirrorSteps(QPointF(1, 1), to, step)), steps);
}

VARNEX_TEST_MAIN(TestLensCompensator)
#include "tst_lenscompensator.moc"
