/*
 * Tests how rotary-axis parameters become gc_state values and then speed, mark, jump and delay
 * words. The ramp and rotary tests put "$M" parameters into the device table, call
 * GCode::setRotateMode to load them into the shared gc_state, then have DataGeneration build a
 * ramp or a contour. The 64-bit words are decoded into entries and checked by kind, order and
 * payload. The parameter table and gc_state outlive a single test, so init restores both, and a
 * test that changes a parameter calls setRotateMode again before relying on it.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "generation/GCode.h"
#include "generation/gc_state.h"

#include <QtTest>

using Dec = DeviceWordDecoder;

// Rotary-axis state, axis speed shares and the constant-acceleration ramps.
class TestRotaryRamp : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and before each data row, so a row cannot
    // inherit the axis state left by the one before it.
    void init();

    void setRotateModeLoadsAxisGroup();
    // Qt Test pairs a slot ending in _data with the slot of the same name without the suffix;
    // rename both together or the rows are no longer found.
    void subSpeedIsAxisShareOfSpeed_data();
    void subSpeedIsAxisShareOfSpeed();
    void accelerationRampRisesToTarget_data();
    void accelerationRampRisesToTarget();
    void decelerationRampFallsToStartSpeed();
    void noRampAtOrBelowStartSpeed();
    void rotaryContourIsFramedByRamps();
    void flatContourWritesNoAxisWords();
};

void TestRotaryRamp::init()
{
    GenFixtures::resetDevice();
    auto &p = CommonApi::GlobaDevParam;
    p["$M301"] = 0; // bit 1 clear: the axis follows device Y
    p["$M307"] = 5;
    p["$M308"] = 50;
    p["$M309"] = 80;
    p["$M310"] = 1000;
    p["$M316"] = 30;
    // Assigning a fresh gc_state also clears the moving flag and any axis group loaded by an
    // earlier test.
    gc_state::shared() = gc_state();
}

void TestRotaryRamp::setRotateModeLoadsAxisGroup()
{
    GCode::setRotateMode(0, 1, 12.5, 100);
    const gc_state &s = gc_state::shared();
    QCOMPARE(s.rAxis, quint8(1));
    QCOMPARE(s.rStartSpeed, 5.0f);
    QCOMPARE(s.rDefSpeed, 50.0f);
    QCOMPARE(s.rMaxSpeed, 80.0f);
    QCOMPARE(s.rAcc, 1000.0f);
    QCOMPARE(s.gc_rDelay, 30.0);
    QCOMPARE(s.rDiameter, 12.5);
    QCOMPARE(s.speed_r, 80.0f); // capped at the maximum
    // A requested speed of 0 selects the default from $M308, where the call above with 100 was cut
    // to the 80 of $M309.
    GCode::setRotateMode(0, 1, 0, 0);
    QCOMPARE(gc_state::shared().speed_r, 50.0f); // default speed
    // Bit 1 is now set, which selects axis 0. The flat call must not pick that up, so rAxis is
    // still 1 after it and turns 0 with the next rotary call.
    CommonApi::GlobaDevParam["$M301"] = 2;
    GCode::setRotateMode(0, 0, 0, 20); // flat mode leaves the state alone
    QCOMPARE(gc_state::shared().rAxis, quint8(1));
    GCode::setRotateMode(0, 1, 0, 20);
    QCOMPARE(gc_state::shared().rAxis, quint8(0));
}

void TestRotaryRamp::subSpeedIsAxisShareOfSpeed_data()
{
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<uint>("flag");
    QTest::addColumn<double>("share");
    // The move (300, 400) is 500 long, so at speed 10 the y share is 10 * 400 / 500 = 8 and the x
    // share 10 * 300 / 500 = 6. A move of length 0 has no direction and must give 0.
    QTest::newRow("y share") << QPointF(300, 400) << 1u << 8.0;
    QTest::newRow("x share") << QPointF(300, 400) << 0u << 6.0;
    QTest::newRow("no move") << QPointF(0, 0) << 1u << 0.0;
}

void TestRotaryRamp::subSpeedIsAxisShareOfSpeed()
{
    QFETCH(QPointF, to);
    QFETCH(uint, flag);
    QFETCH(double, share);
    QCOMPARE(GCode::calSubSpeed(0, 0, to.x(), to.y(), 10, flag), share);
}

void TestRotaryRamp::accelerationRampRisesToTarget_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("forward") << 0;
    QTest::newRow("backward") << 1;
}

void TestRotaryRamp::accelerationRampRisesToTarget()
{
    QFETCH(int, direction);
    // The 60 becomes speed_r, the axis speed written before and after the ramp; the ramp itself
    // climbs from the start speed 5 to the 55 passed below.
    GCode::setRotateMode(0, 1, 0, 60);
    DataGeneration gen;
    gen.setMaxAreaMetric(100);
    const QList<Dec::Entry> e = Dec::decode(gen.RotateAccInterpolation(30000, 30000, 55, quint8(direction)));
    // 5 -> 55 mm/s at 1000 mm/s^2: 50 ms, 1.5 mm
    QCOMPARE(e.first().kind, Dec::Kind::AxisSpeed);
    QCOMPARE(e.first().payload, DeviceWords::speedCount(60));
    QCOMPARE(e[1].kind, Dec::Kind::Jump);
    QCOMPARE(QPoint(e[1].x, e[1].y), QPoint(30000, 30000));
    QCOMPARE(e.last().payload, DeviceWords::speedCount(60));
    // Three entries are not steps: the leading axis speed, the jump and the closing axis speed.
    // The rest are pairs of speed and mark, starting at index 2.
    const int steps = int(e.size() - 3) / 2;
    QVERIFY(steps > 1);
    quint64 lastSpeed = DeviceWords::speedCount(5);
    int lastY = 30000;
    for (int i = 0; i < steps; ++i) {
        const Dec::Entry &speed = e[2 + 2 * i];
        const Dec::Entry &mark = e[3 + 2 * i];
        QCOMPARE(speed.kind, Dec::Kind::AxisSpeed);
        QCOMPARE(mark.kind, Dec::Kind::Mark);
        QCOMPARE(mark.x, 30000);
        // Strictly greater also for the first step, so the ramp may not begin by repeating the
        // start speed.
        QVERIFY(speed.payload > lastSpeed);
        QVERIFY(direction == 0 ? mark.y > lastY : mark.y < lastY);
        lastSpeed = speed.payload;
        lastY = mark.y;
    }
    QCOMPARE(lastSpeed, DeviceWords::speedCount(55));
    // The field of 100 mm spans 65535 counts, so 1.5 mm is about 983 counts; the last mark may
    // miss that by one count through rounding.
    const double travel = 1.5 * 65535 / 100;
    QVERIFY(std::fabs(std::abs(lastY - 30000) - travel) <= 1);
}

void TestRotaryRamp::decelerationRampFallsToStartSpeed()
{
    GCode::setRotateMode(0, 1, 0, 60);
    DataGeneration gen;
    gen.setMaxAreaMetric(100);
    const QList<Dec::Entry> e = Dec::decode(gen.RotateDecInterpolation(30000, 30000, 55, 0));
    QCOMPARE(e.last().kind, Dec::Kind::Jump);
    QCOMPARE(QPoint(e.last().x, e.last().y), QPoint(30000, 30000));
    QCOMPARE(e[e.size() - 2].payload, DeviceWords::speedCount(60));
    quint64 lastSpeed = DeviceWords::speedCount(55);
    int lastY = 30000;
    // Here the pairs start at index 0, and the loop stops before the last two entries, the
    // restored axis speed and the jump back to the start point.
    for (qsizetype i = 0; i + 2 < e.size(); i += 2) {
        QVERIFY(e[i].payload < lastSpeed);
        QVERIFY(e[i + 1].y > lastY);
        lastSpeed = e[i].payload;
        lastY = e[i + 1].y;
    }
    QCOMPARE(lastSpeed, DeviceWords::speedCount(5));
    QVERIFY(std::fabs((lastY - 30000) - 1.5 * 65535 / 100) <= 1);
}

void TestRotaryRamp::noRampAtOrBelowStartSpeed()
{
    GCode::setRotateMode(0, 1, 0, 60);
    DataGeneration gen;
    // A target equal to the start speed leaves nothing to climb: the result is the single axis
    // speed word, with no jump.
    QCOMPARE(gen.RotateAccInterpolation(1, 2, 5, 0), QList<quint64>{DeviceWords::speedWord(DeviceWords::AxisSpeed, 60)});
    CommonApi::GlobaDevParam["$M310"] = 0; // no acceleration: no ramp either
    GCode::setRotateMode(0, 1, 0, 60);
    QCOMPARE(gen.RotateAccInterpolation(1, 2, 50, 0).size(), 1);
}

void TestRotaryRamp::rotaryContourIsFramedByRamps()
{
    DataGeneration gen;
    gen.loadCorrectionPair(1);
    gen.setMode(1);
    gen.setMaxAreaMetric(100);
    GCode::setRotateMode(0, 1, 0, 60);
    ShapeSnapshot s;
    s.pos = GenFixtures::sceneAt(500, 500);
    QList<quint64> words;
    QPointF cur, prev(0, 0);
    double t = 0;
    unsigned corner = 0;
    gen.genContourData({QPointF(0, 0), QPointF(0, 500)}, s, 1, 59, cur, prev, false, false, words, t, corner);
    const QList<Dec::Entry> e = Dec::decode(words);
    // jump, start delay, acceleration ramp, mark, deceleration ramp, start delay
    QCOMPARE(e[0].kind, Dec::Kind::Jump);
    QCOMPARE(e[1].kind, Dec::Kind::Delay);
    QCOMPARE(e[1].delayCount, quint64(59));
    QCOMPARE(e[2].kind, Dec::Kind::AxisSpeed);
    QCOMPARE(e.last().kind, Dec::Kind::Delay);
    QCOMPARE(e[e.size() - 2].kind, Dec::Kind::Jump);
    // The ramps' fixed words account for three axis speeds, two around the acceleration and one
    // after the deceleration, so more than four needs actual ramp steps.
    QVERIFY(Dec::ofKind(e, Dec::Kind::AxisSpeed).size() > 4);
    QCOMPARE(gc_state::shared().moving, quint8(0));
}

void TestRotaryRamp::flatContourWritesNoAxisWords()
{
    DataGeneration gen;
    gen.loadCorrectionPair(1);
    gen.setMaxAreaMetric(100);
    // A marker value: flat output must leave moving as it was, while the rotary contour ends with
    // it at 0.
    gc_state::shared().moving = 1;
    ShapeSnapshot s;
    s.pos = GenFixtures::sceneAt(500, 500);
    QList<quint64> words;
    QPointF cur, prev(32767.5, 32767.5);
    double t = 0;
    unsigned corner = 0;
    gen.genContourData({QPointF(0, 0), QPointF(0, 500), QPointF(500, 500)}, s, 1, 59, cur, prev, false, false,
                       words, t, corner);
    QVERIFY(Dec::ofKind(Dec::decode(words), Dec::Kind::AxisSpeed).isEmpty());
    QCOMPARE(gc_state::shared().moving, quint8(1));
    // A polyline of one point is its jump and start delay only.
    words.clear();
    gen.genContourData({QPointF(100, 100)}, s, 1, 59, cur, prev, false, false, words, t, corner);
    QCOMPARE(words.size(), 2);
}

// The class with Q_OBJECT is defined in this source file, so the moc output has to be included
// after it.
VARNEX_TEST_MAIN(TestRotaryRamp)
#include "tst_rotaryramp.moc"
