#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "records/MarkLimits.h"

#include <QtTest>

#include <limits>

// Word values, encodings and generator settings of the device word format.
class TestDeviceWords : public QObject
{
    Q_OBJECT
private slots:
    void init() { GenFixtures::resetDevice(); }

    void pinnedWords_data();
    void pinnedWords();
    void coordinatesRoundHalfAwayFromZero_data();
    void coordinatesRoundHalfAwayFromZero();
    void encodedPowerUsesPrescaledDuty();
    void powerMappingIsPiecewiseLinear_data();
    void powerMappingIsPiecewiseLinear();
    void openDelayCountsOnlyNegativeValues();
    void dutyStaysBelowPrescalerBits_data();
    void dutyStaysBelowPrescalerBits();
    void powerAboveFullStaysInDutyBits();
    void zeroFrequencyUsesLongestPeriod();
    void encodedFrequencyNeverPassesItsBound_data();
    void encodedFrequencyNeverPassesItsBound();
    void tooLowFrequencyIsClampedBelowKindBits();
    void oversizedSpeedSaturatesInsteadOfWrapping_data();
    void oversizedSpeedSaturatesInsteadOfWrapping();
    void emptyJobIsEndWordAtHome();
};

namespace {
QList<quint64> previewOf(const QList<ShapeSnapshot> &shapes, bool box = false)
{
    DataGeneration gen;
    return gen.genRedLightDate(shapes, 1, box);
}

ShapeSnapshot centreSegment()
{
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 7;
    s.pos = GenFixtures::sceneAt(500, 500);
    // The centre cannot come first: it is where the pointer starts, so it would not be emitted.
    s.polygons = {QPolygonF({QPointF(200, 200), QPointF(300, 200)}), QPolygonF({QPointF(0, 0), QPointF(100, 0)})};
    return s;
}
}

void TestDeviceWords::pinnedWords_data()
{
    QTest::addColumn<quint64>("actual");
    QTest::addColumn<quint64>("expected");
    GenFixtures::resetDevice();

    QTest::newRow("period 20 kHz") << DeviceWords::periodWord(20) << quint64(0x4000000000001387ULL);
    QTest::newRow("10 ms wait") << DeviceWords::kWait10ms << quint64(0x2000000000004E1FULL);
    {
        const QList<quint64> w = previewOf({});
        QTest::newRow("empty preview jump") << w.value(0) << quint64(0x0800000000000000ULL);
        QTest::newRow("empty preview end") << w.value(1) << quint64(0x1800004000008000ULL);
    }
    {
        CommonApi::GlobaDevParam["$L300"] = 100;
        CommonApi::GlobaDevParam["$L303"] = 20;
        CommonApi::GlobaDevParam["$L302"] = 50;
        CommonApi::GlobaDevParam["$FRTY"] = 2;
        const QList<quint64> w = previewOf({centreSegment()});
        QTest::newRow("light mode FRTY 2") << w.value(0) << quint64(0x4800000000000002ULL);
        QTest::newRow("pointer") << w.value(1) << quint64(0x2800000000000003ULL);
        QTest::newRow("preview period") << w.value(2) << quint64(0x4000000000001387ULL);
        QTest::newRow("axis speed flat") << w.value(3) << quint64(0x600000000003254BULL);
        QTest::newRow("mark speed L300 100") << w.value(4) << quint64(0x3800000000086373ULL);
        QTest::newRow("outline jump at centre") << w.value(7) << quint64(0x0800404000008000ULL);
        // PWM 0xD38 (prescaler 0xC00, duty 312) in the mark word's power field.
        QTest::newRow("mark carries PWM") << (w.value(8) >> 46) << quint64(0x10ULL << 10 | 0xD38);
        GenFixtures::resetDevice();
    }
    CommonApi::max_area_size = 110;
    QTest::newRow("speed count 1000 mm/s, 110 mm")
        << DeviceWords::speedCount(1000) << quint64(65535.0 / 110 / 1000000 * 1000 * 10485760);
    CommonApi::max_area_size = 100;
    QTest::newRow("dot delay") << DeviceWords::word(DeviceWords::DotDelay, 240) << quint64(0x50000000000000F0ULL);
    QTest::newRow("timed delay 250 ms") << DeviceWords::delayWord(0, 499999) << quint64(0x200000000007A11FULL);
    QTest::newRow("distance delay type") << DeviceWords::delayWord(1, 5) << quint64(0x2000000080000005ULL);
}

void TestDeviceWords::pinnedWords()
{
    QFETCH(quint64, actual);
    QFETCH(quint64, expected);
    QCOMPARE(QString::number(actual, 16), QString::number(expected, 16));
}

void TestDeviceWords::coordinatesRoundHalfAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<quint64>("field");
    QTest::newRow("-0.4") << -0.4 << quint64(0);
    QTest::newRow("-0.6") << -0.6 << quint64(0x7FFFFF);
    QTest::newRow("65535.5") << 65535.5 << quint64(65536);
    QTest::newRow("32767.5") << 32767.5 << quint64(32768);
    QTest::newRow("huge clamps") << 1e12 << quint64(0x7FFFFF);
}

void TestDeviceWords::coordinatesRoundHalfAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(quint64, field);
    QCOMPARE(DeviceWords::coordinateField(value), field);
    const quint64 w = DeviceWords::pointWord(DeviceWords::Mark, value, value, 100);
    QCOMPARE(w >> 56, quint64(0x10));
    QCOMPARE(w & 0x7FFFFF, field);
    QCOMPARE((w >> 23) & 0x7FFFFF, field);
}

void TestDeviceWords::encodedPowerUsesPrescaledDuty()
{
    CommonApi::GlobaDevParam["$LATY"] = 0;
    // 20 kHz: period 5000 prescaled by 3 to 625 with code 0xC00; 50 % gives duty 312.
    QCOMPARE(DataGeneration::encodePower(20, 0, 50, 7), 3384.0);
    CommonApi::GlobaDevParam["$LATY"] = 1; // fibre first source: an 8-bit level
    QCOMPARE(DataGeneration::encodePower(20, 1, 50, 7), 127.5);
    CommonApi::GlobaDevParam["$LATY"] = 4; // UV first source: duty count like the second source
    QCOMPARE(DataGeneration::encodePower(20, 1, 50, 7), 3384.0);
    CommonApi::GlobaDevParam["$LATY"] = 0x200; // only second-source bits: stored value stays
    QCOMPARE(DataGeneration::encodePower(20, 1, 50, 7), 7.0);
}

void TestDeviceWords::powerMappingIsPiecewiseLinear_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("mapped");
    QTest::newRow("below first key") << 5 << 20.0;
    QTest::newRow("first key") << 10 << 20.0;
    QTest::newRow("between") << 30 << 40.0;
    QTest::newRow("last key") << 90 << 80.0;
    QTest::newRow("above") << 100 << 80.0;
}

void TestDeviceWords::powerMappingIsPiecewiseLinear()
{
    QFETCH(int, value);
    QFETCH(double, mapped);
    CommonApi::GlobalSource1PM = {{10, 20.0}, {50, 60.0}, {90, 80.0}};
    QCOMPARE(DataGeneration::PowerMapping(1, value), mapped);
    QCOMPARE(DataGeneration::PowerMapping(0, value), double(value)); // empty second map
}

void TestDeviceWords::openDelayCountsOnlyNegativeValues()
{
    DataGeneration gen;
    gen.setOpenDelay(-20);
    QCOMPARE(gen.getOpenDelay(), 0.00002);
    gen.setOpenDelay(20);
    QCOMPARE(gen.getOpenDelay(), 0.0);
    gen.setCloseDelay(150);
    QCOMPARE(gen.getCloseDelay(), 0.00015);
}

void TestDeviceWords::dutyStaysBelowPrescalerBits_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("percent");
    QTest::newRow("1023 full") << 1023 << 100.0;
    for (int bits = 10; bits <= 17; ++bits) {
        const int edge = 1 << bits;
        for (int period : {edge - 1, edge, edge + 1}) {
            for (double percent : {100.0, 50.0, 150.0})
                QTest::addRow("%d at %g %%", period, percent) << period << percent;
        }
    }
}

// A duty above full power spilled into the prescaler bits at every power-of-two period.
void TestDeviceWords::dutyStaysBelowPrescalerBits()
{
    QFETCH(int, period);
    QFETCH(double, percent);
    const quint64 pwm = DeviceWords::pwmField(period, percent);
    QVERIFY(pwm <= DeviceWords::kPowerMask);
    const int prescaler = int(pwm >> 10);
    const int duty = int(pwm & 0x3FF);
    // The prescaler is the smallest shift (at least 1 from 1024 on, at most 7) that brings the
    // period into the ten duty bits; beyond that the count is held at the top.
    int expected = 0;
    while (expected < 7 && (period >> expected) > 1023)
        ++expected;
    QCOMPARE(prescaler, expected);
    const int top = qMin(period >> prescaler, 1023);
    QCOMPARE(duty, int(qMin(percent, 100.0) * top / 100.0));
    // Decoded as the board does, the duty never exceeds the period.
    QVERIFY(qint64(duty) << prescaler <= period);
}

void TestDeviceWords::powerAboveFullStaysInDutyBits()
{
    CommonApi::GlobaDevParam["$LATY"] = 0;
    CommonApi::GlobalSource2PM = {{0, 0.0}, {100, 120.0}};
    const double freq = 100000.0 / 4096; // period 4096: prescaler 3, 512 counts
    QCOMPARE(DeviceWords::periodCount(freq), 4096);
    QCOMPARE(DataGeneration::encodePower(freq, 0, 100, 0), double(0xC00 | 512));

    // The pointer preview's duty is held the same way; a guide power past 100 % from the board
    // is refused before.
    CommonApi::GlobaDevParam["$FRTY"] = 2;
    CommonApi::GlobaDevParam["$L303"] = freq;
    CommonApi::GlobaDevParam["$L302"] = 150;
    CommonApi::GlobaDevParam["$L300"] = 100;
    QVERIFY(previewOf({centreSegment()}).isEmpty());
    CommonApi::GlobaDevParam["$L302"] = 100;
    const QList<quint64> w = previewOf({centreSegment()});
    const QList<DeviceWordDecoder::Entry> marks =
        DeviceWordDecoder::ofKind(DeviceWordDecoder::decode(w), DeviceWordDecoder::Kind::Mark);
    QVERIFY(!marks.isEmpty());
    QCOMPARE(marks.first().power, 0xC00 | 512);
}

void TestDeviceWords::encodedFrequencyNeverPassesItsBound_data()
{
    QTest::addColumn<double>("freq");
    QTest::addColumn<int>("period");
    // 10230 kHz went out as 9 counts: 11,111 kHz.
    QTest::newRow("at the bound") << MarkLimits::kMaxFreq << 10;
    QTest::newRow("just below 10 counts") << 10001.0 << 10;
    QTest::newRow("10 counts") << 10000.0 << 10;
    QTest::newRow("30 kHz rounds up as before") << 30.0 << 3333;
}

void TestDeviceWords::encodedFrequencyNeverPassesItsBound()
{
    QFETCH(double, freq);
    QFETCH(int, period);
    QCOMPARE(DeviceWords::periodCount(freq), period);
    QVERIFY(100000.0 / DeviceWords::periodCount(freq) <= MarkLimits::kMaxFreq);
}

void TestDeviceWords::zeroFrequencyUsesLongestPeriod()
{
    QCOMPARE(DeviceWords::periodWord(0), DeviceWords::word(DeviceWords::PulsePeriod, 99999));
    QCOMPARE(DeviceWords::periodCount(0), 100000);
    CommonApi::GlobaDevParam["$LATY"] = 0;
    // period 100000 -> shift 7, code 0x1C00, 781 counts; 50 % gives 390
    QCOMPARE(DataGeneration::encodePower(0, 0, 50, 0), double(0x1C00 | 390));
}

void TestDeviceWords::tooLowFrequencyIsClampedBelowKindBits()
{
    CommonApi::GlobaDevParam["$LATY"] = 0;
    const double power = DataGeneration::encodePower(0.5, 0, 100, 0);
    QVERIFY(power < 0x2000);
    const quint64 w = DeviceWords::pointWord(DeviceWords::Mark, 0, 0, power);
    QCOMPARE(w >> 59, quint64(0x10 >> 3));
    QCOMPARE(DeviceWords::periodWord(0.5), DeviceWords::word(DeviceWords::PulsePeriod, 131070));
}

void TestDeviceWords::oversizedSpeedSaturatesInsteadOfWrapping_data()
{
    QTest::addColumn<double>("speed");
    // About 6,872 counts per mm/s on a 100 mm field: 8.4e13 mm/s reach the 59-bit payload.
    QTest::newRow("just past the payload") << 1e14;
    QTest::newRow("1e30 mm/s") << 1e30;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

// The saturation was the double nearest the payload's top, 2^59, which the mask turned into 0:
// an oversized speed was sent as speed 0.
void TestDeviceWords::oversizedSpeedSaturatesInsteadOfWrapping()
{
    QFETCH(double, speed);
    QCOMPARE(DeviceWords::speedCount(speed), DeviceWords::kPayloadMask);
    const quint64 w = DeviceWords::speedWord(DeviceWords::MarkSpeed, speed);
    QCOMPARE(w >> 59, quint64(DeviceWords::MarkSpeed) >> 3);
    QCOMPARE(w & DeviceWords::kPayloadMask, DeviceWords::kPayloadMask);
    QVERIFY(DeviceWords::speedCount(8e13) < DeviceWords::kPayloadMask);
}

void TestDeviceWords::emptyJobIsEndWordAtHome()
{
    CommonApi::GlobaDevParam["$130"] = 0;
    DataGeneration gen;
    QJsonArray segments;
    const QList<quint64> words = gen.genLaserDate(QList<ShapeSnapshot>{}, segments, 1);
    QCOMPARE(gen.maxAreaMetric(), 110);
    QCOMPARE(words, QList<quint64>{0x1800004000008000ULL});
    QCOMPARE(segments.size(), 1);
    QCOMPARE(segments[0].toObject(),
             QJsonObject({{"start", 0}, {"len", 8}, {"times", 1}}));
}

VARNEX_TEST_MAIN(TestDeviceWords)
#include "tst_devicewords.moc"
