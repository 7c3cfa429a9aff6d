/*
 * Generates mark jobs from known shapes and reads the resulting 64-bit device words back to see
 * what would be marked. Shapes, or hand-built ShapeSnapshot values, go through
 * DataGeneration::genLaserDate, which returns the words and fills a table of word ranges; the
 * decoder turns the words into entries and strokes, which are compared with positions in
 * millimetres or with expected counts. Other tests cover the snapshot copy, the merging of ranges,
 * refused and stopped jobs, and the ordering functions. Tests change the global GlobaDevParam map
 * and asembly_line.ini, so init() calls the fixture's reset first.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "drawdelayobj/GraphicsDelayShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "generation/DataGeneration.h"
#include "generation/DeviceWords.h"
#include "generation/ShapeSnapshot.h"
#include "records/DrawShape.h"
#include "records/MarkLimits.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

using Dec = DeviceWordDecoder;

// Mark jobs of known shapes read back through the independent word decoder.
class TestMarkJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    // Qt Test calls this before each test function and again before each data row, so device
    // values changed by one run are not what the next one starts from.
    void init() { GenFixtures::resetDevice(); }

    void squareOutlineLandsOnShape();
    void hatchLinesFollowSpacingAndAngle_data();
    void hatchLinesFollowSpacingAndAngle();
    void cornerDelayFollowsTurnAngle_data();
    void cornerDelayFollowsTurnAngle();
    void arrayCopiesLandAtPitch();
    void fillEntryParametersSwitchAtRuns();
    void customEntryOfNextShapeIsEmittedAgain();
    void shapePowerIsNotOverwritten();
    void delayShapesWriteTheirCounts();
    void longDelayGoesWhole_data();
    void longDelayGoesWhole();
    void mixedListTakesEachClassesOwnFields();
    void copyInPartsIsTheCopyAtOnce_data();
    void copyInPartsIsTheCopyAtOnce();
    void zeroConveyorSettingsGiveZeroCount();
    void hatchOnlyShapeRangeSharesSeamWithNext();
    void mergedRangesRunTheSameWords_data();
    void mergedRangesRunTheSameWords();
    void nonFiniteCoordinateRefusesJob_data();
    void nonFiniteCoordinateRefusesJob();
    void unhatchableFillRefusesJobNamingShape();
    void stopCheckEndsGenerationAtCheckpoint();
    void markJobKeepsFieldScaleToItself();
    void unprintableAndNonShapeItemsAreSkipped();
    void glyphsFollowLeftToRightUnlessOnArc();
    void missingSpeedsKeepEstimateFinite();
    void deviceValuesAreReadAgainForEachJob();
    void markOrderMatchesExchangeSort_data();
    void markOrderMatchesExchangeSort();
    void previewOrderKeepsTiesInListOrder();
};

namespace {

// One generated job with its words already decoded. The generator's error text is not kept: a
// refused job shows as an empty word list.
struct Job
{
    QList<quint64> words;
    // Ranges of the word list with start and len in bytes, eight to a word, and a repeat count in
    // times.
    QJsonArray segments;
    QList<Dec::Entry> entries;
    // In seconds: a 250 ms delay shape adds 0.25.
    double time = 0;
};

// Uses a new generator for each call, so nothing carries over between jobs except the global
// device values and the settings file. The area metric of 100 matches the 100 mm that
// devicePerMm() assumes.
Job generate(const QList<QGraphicsItem *> &items)
{
    Job job;
    DataGeneration gen;
    gen.setMode(0);
    gen.setMaxAreaMetric(100);
    job.words = gen.genLaserDate(items, job.segments, 1);
    job.entries = Dec::decode(job.words);
    job.time = gen.getNeedtime();
    return job;
}

// Checks what a complete job has in common: a closing entry at the middle of the field and a range
// table that covers the words. A failed check returns from this helper only; Qt Test marks the
// test as failed while its body goes on.
void verifyFrame(const Job &job)
{
    QVERIFY(!job.entries.isEmpty());
    QCOMPARE(job.entries.last().kind, Dec::Kind::End);
    QCOMPARE(job.entries.last().x, 32768);
    QCOMPARE(job.entries.last().y, 32768);
    // checkCoverage() answers with an empty string when it finds nothing wrong, so a failure
    // prints its message.
    QCOMPARE(Dec::checkCoverage(job.segments, int(job.words.size())), QString());
}

double devicePerMm()
{
    // 655.35 device units to a millimetre, so a 10 mm radius is 6553.5 units.
    return 65535.0 / 100.0;
}

// Strokes of a job that lie along a direction (0: horizontal, 1: vertical) within a device unit.
QList<Dec::Stroke> strokesAlong(const QList<Dec::Stroke> &all, int axis)
{
    QList<Dec::Stroke> out;
    for (const Dec::Stroke &s : all) {
        const QPointF d = s.to - s.from;
        // The extent along the axis must exceed one unit, so a stroke that has shrunk to a point
        // counts for neither direction.
        if (axis == 0 ? std::fabs(d.y()) <= 1 && std::fabs(d.x()) > 1 : std::fabs(d.x()) <= 1 && std::fabs(d.y()) > 1)
            out.append(s);
    }
    return out;
}

} // namespace

void TestMarkJob::squareOutlineLandsOnShape()
{
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(20));
    square->setPos(GenFixtures::sceneAt(500, 500));
    const Job job = generate({square.get()});
    verifyFrame(job);

    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QCOMPARE(strokes.size(), 4);
    const QList<QPointF> corners = {{490, 490}, {510, 490}, {510, 510}, {490, 510}};
    // One device unit is about 0.0015 mm, which is the rounding a corner may suffer on its way to
    // whole device coordinates.
    const double tol = 1.0 / devicePerMm() + 1e-9;
    for (const Dec::Stroke &s : strokes) {
        for (const QPointF &end : {s.from, s.to}) {
            const QPointF mm = Dec::toMillimetres(end, GenFixtures::geometry());
            const bool onCorner = std::any_of(corners.begin(), corners.end(), [&](const QPointF &c) {
                return std::fabs(c.x() - mm.x()) <= tol && std::fabs(c.y() - mm.y()) <= tol;
            });
            QVERIFY2(onCorner, qPrintable(QStringLiteral("(%1, %2)").arg(mm.x()).arg(mm.y())));
        }
    }
    // The four strokes cover a closed outline: area through the rasterised marks.
    const QImage img = Dec::rasterise(strokes, GenFixtures::geometry(), QRectF(480, 480, 40, 40), 10);
    QCOMPARE(img.pixelColor(100, 100).value(), 255);  // corner at (490, 490)
    QCOMPARE(img.pixelColor(200, 200).value(), 0);    // centre is not marked
}

void TestMarkJob::hatchLinesFollowSpacingAndAngle_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("axis");
    QTest::newRow("0 degrees") << 0.0 << 0;
    QTest::newRow("90 degrees") << 90.0 << 1;
}

void TestMarkJob::hatchLinesFollowSpacingAndAngle()
{
    QFETCH(double, angle);
    QFETCH(int, axis);
    auto circle = GenFixtures::pathShape(GenFixtures::circlePath(10));
    GenFixtures::setFillEntry(*circle, 0, GenFixtures::hatch(0.5, angle));
    // With the outline off, the strokes left are hatch lines only.
    GenFixtures::setOutline(*circle, false);
    circle->setPos(GenFixtures::sceneAt(500, 500));
    const Job job = generate({circle.get()});
    verifyFrame(job);

    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    // A 20 mm circle at 0.5 mm spacing takes about 40 lines; 35 leaves room for those lost near
    // the rim.
    QVERIFY(strokes.size() >= 35);
    // The first line lies just inside the rim, where a circle's chord can round to one device unit.
    const qsizetype tangents = std::count_if(strokes.begin(), strokes.end(), [](const Dec::Stroke &s) {
        return QLineF(s.from, s.to).length() <= 1.5;
    });
    QVERIFY(tangents <= 2);
    QCOMPARE(strokesAlong(strokes, axis).size(), strokes.size() - tangents);

    QList<double> lines;
    const QPointF centre(32767.5, 32767.5);
    for (const Dec::Stroke &s : strokes) {
        lines.append(axis == 0 ? s.from.y() : s.from.x());
        for (const QPointF &end : {s.from, s.to})
            QVERIFY(QLineF(centre, end).length() <= 10 * devicePerMm() * 1.0005 + 1); // Bezier circle bulges 0.03 %
    }
    // Strokes on the same hatch line are merged before the spacing is measured. The pitch should
    // be 0.5 * 655.35 = 327.7 units, and rounding both lines to whole units moves it by up to one.
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end(), [](double a, double b) { return std::fabs(a - b) <= 1; }),
                lines.end());
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(std::fabs(lines[i] - lines[i - 1] - 0.5 * devicePerMm()) <= 1.5,
                 qPrintable(QString::number(lines[i] - lines[i - 1])));
}

void TestMarkJob::cornerDelayFollowsTurnAngle_data()
{
    // The path runs from (0, 0) to (100, 0) and then to this point. A turn of 90 degrees takes the
    // full delay, one of 45 degrees about half, going straight none, and a full reversal no more
    // than the right angle does.
    QTest::addColumn<QPointF>("third");
    QTest::addColumn<int>("delay");
    // "$L108" = 100 us: full corner delay 200 half microseconds.
    QTest::newRow("right angle") << QPointF(100, 100) << 200;
    QTest::newRow("135 degrees") << QPointF(200, 100) << 99;
    QTest::newRow("straight") << QPointF(200, 0) << 0;
    QTest::newRow("reversal") << QPointF(50, 0) << 200;
}

void TestMarkJob::cornerDelayFollowsTurnAngle()
{
    QFETCH(QPointF, third);
    QFETCH(int, delay);
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 8;
    s.pos = GenFixtures::sceneAt(500, 500);
    // Three points make an open path of two marks with a single corner, so only one corner delay
    // matters.
    s.polygons = {QPolygonF({QPointF(0, 0), QPointF(100, 0), third})};
    DataGeneration gen;
    QJsonArray segments;
    const QList<Dec::Entry> entries = Dec::decode(gen.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1));

    const QList<Dec::Entry> marks = Dec::ofKind(entries, Dec::Kind::Mark);
    QCOMPARE(marks.size(), 2);
    // A corner delay stays in force until another one is written. The last one seen up to the word
    // just after the first mark therefore applies at the corner; 0 stands if there was none.
    quint64 inForce = 0;
    for (const Dec::Entry &e : entries) {
        if (e.index > marks[0].index + 1)
            break;
        if (e.kind == Dec::Kind::CornerDelay)
            inForce = e.payload;
    }
    QVERIFY2(std::abs(int(inForce) - delay) <= 1, qPrintable(QString::number(inForce)));
}

void TestMarkJob::arrayCopiesLandAtPitch()
{
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(5));
    // Three columns by two rows. There are 50 scene units to a millimetre, so a pitch of 400 is 8
    // mm.
    GenFixtures::setArray(*square, 3, 2, 400, 400);
    square->setPos(GenFixtures::sceneAt(500, 500));
    const Job job = generate({square.get()});
    verifyFrame(job);

    // Contour starts: a jump followed by the start-delay word.
    QList<QPointF> starts;
    for (qsizetype i = 0; i + 1 < job.entries.size(); ++i) {
        if (job.entries[i].kind == Dec::Kind::Jump && job.entries[i + 1].kind == Dec::Kind::Delay)
            starts.append(Dec::toMillimetres(QPointF(job.entries[i].x, job.entries[i].y), GenFixtures::geometry()));
    }
    QCOMPARE(starts.size(), 6);
    QList<double> xs, ys;
    for (const QPointF &p : starts) {
        // Rounding to 0.01 mm hides the device rounding of about 0.0015 mm, so the exact
        // comparison in std::unique can merge equal columns and rows.
        xs.append(std::round(p.x() * 100) / 100);
        ys.append(std::round(p.y() * 100) / 100);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    QCOMPARE(xs.size(), 3);
    QCOMPARE(ys.size(), 2);
    QVERIFY(std::fabs(xs[1] - xs[0] - 8) < 0.01 && std::fabs(xs[2] - xs[1] - 8) < 0.01);
    QVERIFY(std::fabs(ys[1] - ys[0] - 8) < 0.01);
    // Six copies of a square with four sides each.
    QCOMPARE(Dec::strokes(job.entries).size(), 24);
}

void TestMarkJob::fillEntryParametersSwitchAtRuns()
{
    CommonApi::GlobaDevParam["$LATY"] = 0;
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(10));
    // This is a copy; the changes count only once setBaseParam() hands it back.
    MARK_PARAM p = square->getBaseParam();
    p.light = 0;
    p.speed = 1000;
    p.freq = 30;
    p.powerMin = 60;
    square->setBaseParam(p);
    GenFixtures::setFillEntry(*square, 0, GenFixtures::hatch(1, 0));
    fillParam custom = GenFixtures::hatch(1, 90);
    // Without useCustom the entry would not be expected to differ from the shape's own speed,
    // frequency and power.
    custom.useCustom = true;
    custom.speed = 500;
    custom.freq = 50;
    custom.power = 80;
    GenFixtures::setFillEntry(*square, 2, custom);
    square->setPos(GenFixtures::sceneAt(500, 500));
    const Job job = generate({square.get()});
    verifyFrame(job);

    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    const quint64 normalSpeed = DeviceWords::speedCount(1000);
    const quint64 customSpeed = DeviceWords::speedCount(500);
    // Hatch runs: entry 0 horizontal, entry 2 vertical, then the outline at the shape's values.
    int horizontal = 0, vertical = 0;
    for (qsizetype i = 0; i < strokes.size(); ++i) {
        const Dec::Stroke &s = strokes[i];
        const bool isVertical = std::fabs(s.to.x() - s.from.x()) <= 1;
        // The outline is marked last and has four sides. Two of them are vertical and would
        // otherwise be taken for lines of entry 2.
        const bool isOutline = i >= strokes.size() - 4;
        if (isVertical && !isOutline) {
            ++vertical;
            QCOMPARE(s.speed, customSpeed);
            // Periods are counted in steps of 10 ns, less one: 50 kHz is 20 µs or 2000 steps,
            // giving 1999. The shape's 30 kHz is 33.33 µs, which gives 3332 below.
            QCOMPARE(s.period, quint64(1999));
            QCOMPARE(s.power, 0x400 | 800);
        } else {
            horizontal += isOutline ? 0 : 1;
            QCOMPARE(s.speed, normalSpeed);
            QCOMPARE(s.period, quint64(3332));
            QCOMPARE(s.power, 0x800 | 499);
        }
    }
    // A 10 mm square at 1 mm spacing has about ten lines; one may fall on the edge and be lost.
    QVERIFY(horizontal >= 9);
    QVERIFY(vertical >= 9);
    // Runs are contiguous: every vertical stroke comes after every horizontal hatch stroke.
    int lastHorizontal = -1, firstVertical = INT_MAX;
    for (qsizetype i = 0; i + 4 < strokes.size(); ++i) {
        if (std::fabs(strokes[i].to.x() - strokes[i].from.x()) <= 1)
            firstVertical = qMin(firstVertical, int(i));
        else
            lastHorizontal = int(i);
    }
    QVERIFY(lastHorizontal < firstVertical);
}

void TestMarkJob::customEntryOfNextShapeIsEmittedAgain()
{
    QList<GraphicsPLTShape *> shapes;
    for (double speed : {500.0, 700.0}) {
        // Ownership passes to the list here, and qDeleteAll() at the end frees the shapes.
        auto *s = GenFixtures::pathShape(GenFixtures::squarePath(5)).release();
        fillParam custom = GenFixtures::hatch(1, 90);
        custom.useCustom = true;
        custom.speed = speed;
        GenFixtures::setFillEntry(*s, 0, fillParam::newShapeDefault());
        // Both shapes put their custom values in entry 2 but with different speeds. A generator
        // that only noticed a change of entry number would mark the second shape at 500.
        GenFixtures::setFillEntry(*s, 2, custom);
        GenFixtures::setOutline(*s, false);
        s->setPos(GenFixtures::sceneAt(speed == 500 ? 480 : 520, 500));
        shapes.append(s);
    }
    const Job job = generate({shapes[0], shapes[1]});
    verifyFrame(job);
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QVERIFY(!strokes.isEmpty());
    for (const Dec::Stroke &s : strokes) {
        // The shapes sit at 480 and 520 mm, so the 500 mm line tells which of them a stroke
        // belongs to.
        const bool second = Dec::toMillimetres(s.from, GenFixtures::geometry()).x() > 500;
        QCOMPARE(s.speed, DeviceWords::speedCount(second ? 700 : 500));
    }
    qDeleteAll(shapes);
}

void TestMarkJob::shapePowerIsNotOverwritten()
{
    CommonApi::GlobaDevParam["$LATY"] = 0;
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(10));
    square->setPos(GenFixtures::sceneAt(500, 500));
    MARK_PARAM p = square->getBaseParam();
    p.light = 0;
    // The 42 is there to be recognised afterwards. The word checked below equals the one
    // fillEntryParametersSwitchAtRuns gets from a powerMin of 60 at 30 kHz, so this field does not
    // decide it.
    p.power = 42;
    square->setBaseParam(p);
    const Job job = generate({square.get()});
    QCOMPARE(square->getBaseParam().power, 42.0);
    const QList<Dec::Stroke> strokes = Dec::strokes(job.entries);
    QCOMPARE(strokes.size(), 4);
    QCOMPARE(strokes.first().power, 0x800 | 499); // 30 kHz, 60 % of the second source
}

void TestMarkJob::delayShapesWriteTheirCounts()
{
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(10));
    square->setPos(GenFixtures::sceneAt(500, 500));
    // The same square without the pause gives the time that the later estimate is measured
    // against.
    const Job plain = generate({square.get()});

    GraphicsDelayShape pause(250, true);
    pause.setType(0);
    const Job job = generate({square.get(), &pause});
    verifyFrame(job);
    const QList<Dec::Entry> delays = Dec::ofKind(job.entries, Dec::Kind::Delay);
    // The square's contours write delay words too, so the pause is looked up by its count: 250 ms
    // is 500,000 half microseconds, and the word holds one less.
    const auto timed = std::find_if(delays.begin(), delays.end(),
                                    [](const Dec::Entry &e) { return e.delayCount == 499999; });
    QVERIFY(timed != delays.end());
    QCOMPARE(timed->delayType, quint64(0));
    // The jump before it parks at the previous point, truncated.
    QCOMPARE(job.entries[timed->index - 1].kind, Dec::Kind::Jump);
    QVERIFY(job.time - plain.time > 0.25 - 1e-6);

    ConfigSettings ini(QStringLiteral("asembly_line.ini"));
    ini.Set(QStringLiteral("line"), QStringLiteral("LineSpeed"), 60.0); // 1 mm/s
    // For type 1 the count follows the conveyor: at this line speed a value of 10 is written as
    // 10240, with no one taken off.
    pause.setType(1);
    pause.setDelayTime(10);
    const Job distance = generate({&pause});
    const QList<Dec::Entry> d = Dec::ofKind(distance.entries, Dec::Kind::Delay);
    QCOMPARE(d.size(), 1);
    QCOMPARE(d[0].delayType, quint64(1));
    QCOMPARE(d[0].delayCount, quint64(10240));
}

void TestMarkJob::longDelayGoesWhole_data()
{
    QTest::addColumn<int>("ms");
    // 1,073,741 ms is 2,147,482,000 half microseconds, just under the 2,147,483,648 that one word
    // can express. One millisecond more makes 2,147,484,000 and needs a second word.
    QTest::newRow("one word") << 1073741;
    QTest::newRow("just past one word") << 1073742;
    // Went out as 1,073,741 ms (17 min 54 s).
    QTest::newRow("an hour") << 3600000;
    QTest::newRow("a day") << MarkLimits::kMaxDelayShape;
}

// A word takes 31 bits of half microseconds; a longer wait is several words that add up to it.
void TestMarkJob::longDelayGoesWhole()
{
    QFETCH(int, ms);
    GraphicsDelayShape pause(ms, true);
    pause.setType(0);
    const Job job = generate({&pause});
    verifyFrame(job);
    qint64 halves = 0;
    for (const Dec::Entry &e : Dec::ofKind(job.entries, Dec::Kind::Delay)) {
        QCOMPARE(e.delayType, quint64(0));
        // Each word holds its own wait less one, so the one is added back per word and not once
        // for the sum.
        halves += qint64(e.delayCount) + 1;
    }
    // An hour is already 7,200,000,000 half microseconds, beyond 32 bits, hence the 64-bit sum.
    QCOMPARE(halves, qint64(ms) * 2000);
}

// A job's copy knows each shape's class once per class: in any order of the list, a delay keeps
// its time and type, and a path shape or a bare rectangle never takes a delay's.
void TestMarkJob::mixedListTakesEachClassesOwnFields()
{
    auto a = GenFixtures::pathShape(GenFixtures::squarePath(10));
    auto b = GenFixtures::pathShape(GenFixtures::squarePath(20));
    GraphicsDelayShape first(250, true);
    first.setType(1);
    GraphicsDelayShape second(40, true);
    QGraphicsRectItem plain(0, 0, 10, 10);
    // The same delay stands first and last, with path shapes, a null and a bare rectangle between,
    // so the class changes from one item to the next. Null and the rectangle keep their places in
    // the result, so index i means the same item in both lists.
    const QList<QGraphicsItem *> items{&first, a.get(), nullptr, &second, &plain, b.get(), &first};
    const QList<ShapeSnapshot> taken = ShapeSnapshot::fromItems(items);
    QCOMPARE(taken.size(), items.size());
    const QList<bool> isShape{true, true, false, true, false, true, true};
    const QList<int> times{250, 0, 0, 40, 0, 0, 250};
    // The second delay never had its type set, so it is compared with whatever the shape itself
    // reports.
    const QList<int> types{1, 0, 0, second.getType(), 0, 0, 1};
    for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(taken[i].isShape, isShape[i]);
        QCOMPARE(taken[i].delayTime, times[i]);
        QCOMPARE(taken[i].delayType, types[i]);
        QCOMPARE(taken[i].polygons, ShapeSnapshot::fromItem(items[i]).polygons);
    }
    QCOMPARE(taken[1].polygons, a->getListPolygon());
    QCOMPARE(taken[5].fillPoints, b->fillPoints());
}

void TestMarkJob::copyInPartsIsTheCopyAtOnce_data()
{
    // Says who updates the groups' transforms first: partsFromItems() itself, or the caller, who
    // then passes true.
    QTest::addColumn<bool>("groupsUpdated");
    QTest::newRow("groups brought up to date by the copy") << false;
    QTest::newRow("groups brought up to date by the caller") << true;
}

// The copy made in parts on the pool, joined, is the copy made at once on this thread: shapes in
// a group turned and moved after they joined (their scene transforms out of date until asked),
// loose shapes with arrays and fills, a delay, a bare rectangle and a null among them.
void TestMarkJob::copyInPartsIsTheCopyAtOnce()
{
    QFETCH(bool, groupsUpdated);
    QGraphicsScene scene;
    auto *group = new GraphicsItemGroup;
    scene.addItem(group);
    QList<QGraphicsItem *> items;
    // There are enough shapes for the copy to be split into more than one part, which is checked
    // below. Every fifth gets a fill, every 97th an array and every third joins the group.
    for (int k = 0; k < 1500; ++k) {
        auto shape = GenFixtures::pathShape(GenFixtures::squarePath(2 + k % 7));
        if (k % 5 == 0)
            GenFixtures::setFillEntry(*shape, 0, GenFixtures::hatch(0.5, 15 * (k % 4)));
        if (k % 97 == 0) {
            shape->setArrayGrid(2, 3, 40, 30, 0);
            shape->genItemByParam();
        }
        shape->setPos(GenFixtures::sceneAt(100 + k % 50 * 8, 100 + k / 50 * 8));
        // The scene owns each item once it is added, so the smart pointer must let go of it.
        QGraphicsItem *item = shape.release();
        scene.addItem(item);
        if (k % 3 == 0)
            group->addMember(item);
        items.append(item);
    }
    auto *pause = new GraphicsDelayShape(120, true);
    scene.addItem(pause);
    auto *plain = new QGraphicsRectItem(0, 0, 10, 10);
    scene.addItem(plain);
    // The odd items go into the middle of the list, where a part that dropped one would shift all
    // later places.
    items.insert(700, pause);
    items.insert(900, plain);
    items.insert(1100, nullptr);
    // The group moves only after its members have joined, so their places in the scene change
    // without a call on the members themselves.
    group->setRotation(30);
    group->setPos(group->pos() + QPointF(55, -20));

    QList<QList<ShapeSnapshot>> parts;
    if (groupsUpdated) {
        const QGraphicsItem *checked = nullptr;
        // This runs before the copy in parts because the true passed below promises that no group
        // still needs updating. The pointer is carried through the whole loop.
        for (const QGraphicsItem *item : std::as_const(items))
            ShapeSnapshot::updateGroupsOf(item, checked);
    }
    parts = ShapeSnapshot::partsFromItems(items, groupsUpdated);
    QVERIFY(parts.size() > 1);
    const QList<ShapeSnapshot> joined = ShapeSnapshot::joined(parts);
    // joined() leaves the list of parts empty.
    QVERIFY(parts.isEmpty());
    // The single copy is made after the parts on purpose. Made first, it would already have
    // brought the transforms up to date, and the row in which the copy must do so itself would
    // test nothing.
    const QList<ShapeSnapshot> once = ShapeSnapshot::fromItems(items);
    QCOMPARE(joined.size(), once.size());
    for (qsizetype i = 0; i < once.size(); ++i) {
        const ShapeSnapshot &a = joined.at(i);
        const ShapeSnapshot &b = once.at(i);
        QCOMPARE(a.isShape, b.isShape);
        QCOMPARE(a.pos, b.pos);
        QCOMPARE(a.width, b.width);
        QCOMPARE(a.polygons, b.polygons);
        QCOMPARE(a.fillPoints, b.fillPoints);
        QCOMPARE(a.arrayBounds, b.arrayBounds);
        QCOMPARE(a.delayTime, b.delayTime);
    }
    // Members are placed by their turned group.
    QCOMPARE(once.first().pos, items.first()->sceneTransform().map(QPointF()));
    QVERIFY(once.first().pos != items.first()->pos());
}

void TestMarkJob::zeroConveyorSettingsGiveZeroCount()
{
    GraphicsDelayShape pause(10, true);
    pause.setType(1);
    ConfigSettings ini(QStringLiteral("asembly_line.ini"));
    // No line speed is set here. With the encoder setting off and then on, the pause must still
    // write exactly one delay word, with count 0, in a complete job.
    for (bool encoder : {false, true}) {
        ini.Set(QStringLiteral("line"), QStringLiteral("UseEncode"), encoder);
        const Job job = generate({&pause});
        verifyFrame(job);
        const QList<Dec::Entry> d = Dec::ofKind(job.entries, Dec::Kind::Delay);
        QCOMPARE(d.size(), 1);
        QCOMPARE(d[0].delayCount, quint64(0));
    }
}

void TestMarkJob::hatchOnlyShapeRangeSharesSeamWithNext()
{
    auto first = GenFixtures::pathShape(GenFixtures::squarePath(5));
    GenFixtures::setFillEntry(*first, 0, GenFixtures::hatch(1, 0));
    GenFixtures::setOutline(*first, false);
    first->setPos(GenFixtures::sceneAt(490, 500));
    auto second = GenFixtures::pathShape(GenFixtures::squarePath(5));
    second->setPos(GenFixtures::sceneAt(510, 500));
    const Job job = generate({first.get(), second.get()});
    verifyFrame(job);
    // params A, geometry A, params B, geometry B, final
    QCOMPARE(job.segments.size(), 5);
    const QJsonObject geoA = job.segments[1].toObject();
    const QJsonObject paramsB = job.segments[2].toObject();
    // Offsets are in bytes. An end beyond the start of the next range means that the two overlap,
    // and the shared words are run once for each range.
    const qint64 geoEnd = geoA["start"].toInteger() + geoA["len"].toInteger();
    QVERIFY(geoEnd > paramsB["start"].toInteger());
    // B's light-source word opens its range and sits inside A's geometry range.
    QCOMPARE(job.entries[paramsB["start"].toInteger() / 8].kind, Dec::Kind::LightSource);
    QCOMPARE(job.entries[geoEnd / 8 - 1].kind, Dec::Kind::Jump);
}

namespace {

// The words the board runs for a segment table: each range in turn, as often as it repeats.
QList<quint64> executed(const QJsonArray &segments, const QList<quint64> &words)
{
    QList<quint64> out;
    for (const QJsonValue &v : segments) {
        const QJsonObject o = v.toObject();
        // Byte offsets become word indexes, eight bytes to a word. Words shared by overlapping
        // ranges appear once for each range, as they would be run.
        const qsizetype first = o["start"].toInteger() / 8;
        const qsizetype count = o["len"].toInteger() / 8;
        for (int t = 0; t < int(o["times"].toDouble()); ++t)
            out.append(words.mid(first, count));
    }
    return out;
}

ShapeSnapshot squareSnapshot(double xMm, double sideMm = 4)
{
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 14;
    s.pos = GenFixtures::sceneAt(xMm, 500);
    // Half the side at 50 scene units to a millimetre: 4 mm gives 100, a square from -100 to 100
    // around the position.
    const double h = sideMm * 25;
    s.polygons = {QPolygonF(QRectF(-h, -h, 2 * h, 2 * h))};
    return s;
}

} // namespace

void TestMarkJob::mergedRangesRunTheSameWords_data()
{
    // Both lists hold one value per shape and must be equally long. Each row must contain ranges
    // that can be joined, since the test demands a shorter table.
    QTest::addColumn<QList<bool>>("hatchOnly");
    QTest::addColumn<QList<double>>("repeats");
    QTest::newRow("hatch-only then outline") << QList<bool>{true, false} << QList<double>{1, 1};
    QTest::newRow("outline, hatch-only, outline") << QList<bool>{false, true, false} << QList<double>{1, 1, 1};
    QTest::newRow("two hatch-only") << QList<bool>{true, true} << QList<double>{1, 1};
    QTest::newRow("repeated hatch-only first") << QList<bool>{true, false} << QList<double>{2, 1};
    QTest::newRow("repeated after hatch-only") << QList<bool>{true, false, true} << QList<double>{1, 3, 1};
}

// A merged range that overlapped the next range was stretched over that range's words.
void TestMarkJob::mergedRangesRunTheSameWords()
{
    QFETCH(QList<bool>, hatchOnly);
    QFETCH(QList<double>, repeats);
    // This list owns the shapes; items only points at them and is valid as long as it lives.
    std::vector<std::unique_ptr<GraphicsPLTShape>> shapes;
    QList<QGraphicsItem *> items;
    for (qsizetype i = 0; i < hatchOnly.size(); ++i) {
        auto shape = GenFixtures::pathShape(GenFixtures::squarePath(4));
        if (hatchOnly[i]) {
            GenFixtures::setFillEntry(*shape, 0, GenFixtures::hatch(1, 0));
            GenFixtures::setOutline(*shape, false);
        }
        MARK_PARAM p = shape->getBaseParam();
        // A shape with repeat above 1 has a range that runs several times. Joining it with a
        // neighbour would repeat the neighbour's words as well, which the comparison of executed
        // words would show.
        p.repeat = repeats[i];
        shape->setBaseParam(p);
        shape->setPos(GenFixtures::sceneAt(480 + 10 * i, 500));
        items.append(shape.get());
        shapes.push_back(std::move(shape));
    }
    const Job job = generate(items);
    verifyFrame(job);
    const QJsonArray merged = DataGeneration::mergeSingleRuns(job.segments);
    QCOMPARE(Dec::checkCoverage(merged, int(job.words.size())), QString());
    QVERIFY(merged.size() < job.segments.size());
    // Merging may change how the ranges are cut but not the sequence of words that is run.
    QCOMPARE(executed(merged, job.words), executed(job.segments, job.words));

    // The table handed out as plain ranges joins into the very same entries, and the words stay.
    DataGeneration gen;
    gen.setMode(0);
    gen.setMaxAreaMetric(100);
    QList<DataGeneration::Range> ranges;
    // With a sink set, the ranges go into this list and the JSON array passed to the call stays
    // empty. The generator is given a pointer, so the list must still exist when the job is made.
    gen.setRangeSink(&ranges);
    QJsonArray unused;
    QCOMPARE(gen.genLaserDate(items, unused, 1), job.words);
    QVERIFY(unused.isEmpty());
    QCOMPARE(ranges.size(), job.segments.size());
    QCOMPARE(DataGeneration::mergeSingleRuns(ranges), merged);
}

void TestMarkJob::nonFiniteCoordinateRefusesJob_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<double>("value");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // field: 0 outline point, 1 position, 2 hatch point, 3 glyph outline, 4 size
    QTest::newRow("NaN outline point") << 0 << nan;
    QTest::newRow("infinite outline point") << 0 << -inf;
    QTest::newRow("NaN position") << 1 << nan;
    QTest::newRow("NaN hatch point") << 2 << nan;
    QTest::newRow("infinite glyph point") << 3 << inf;
    QTest::newRow("NaN width") << 4 << nan;
}

// One NaN point was sent as coordinate 0: marks ran to the field edge and the estimate read "nan s".
void TestMarkJob::nonFiniteCoordinateRefusesJob()
{
    QFETCH(int, field);
    QFETCH(double, value);
    ShapeSnapshot bad = squareSnapshot(510);
    // Each case spoils one value and leaves the rest of the snapshot usable, so the refusal can
    // come from that value only.
    switch (field) {
    case 0: bad.polygons[0][1].setY(value); break;
    case 1: bad.pos.setX(value); break;
    case 2: bad.fillPoints = {QPointF(0, 0), QPointF(value, 10)}; break;
    case 3:
        bad.kind = int(DrawShape::text);
        bad.glyphwise = true;
        bad.glyphPolygons = {{QPolygonF({QPointF(0, 0), QPointF(10, value)})}};
        bad.glyphPoints = {{}};
        bad.glyphTexts = {{}};
        break;
    default: bad.width = value; break;
    }
    // The good shape goes first, so the message has to name object 2, counted from 1.
    const QList<ShapeSnapshot> shapes{squareSnapshot(490), bad};

    DataGeneration gen;
    QJsonArray segments;
    QVERIFY(gen.genLaserDate(shapes, segments, 1).isEmpty());
    QVERIFY(segments.isEmpty());
    QVERIFY2(gen.error().startsWith(QStringLiteral("第2个对象（")), qPrintable(gen.error()));
    QVERIFY(gen.error().contains(QStringLiteral("坐标不是有限的数值")));

    DataGeneration preview;
    QVERIFY(preview.genRedLightDate(shapes, 1, false).isEmpty());
    QCOMPARE(preview.error(), gen.error());

    // A correction value that is not a number makes every point non-finite on the way to the board.
    const QList<ShapeSnapshot> good{squareSnapshot(490)};
    // The generator that has just refused a job is used again: a good job must succeed and clear
    // the earlier error.
    QVERIFY(!gen.genLaserDate(good, segments, 1).isEmpty());
    QVERIFY(gen.error().isEmpty());
    // The shape stays finite from here on and only the device values are spoiled, so the refusal
    // comes from the converted coordinates and carries a different message.
    for (const char *k : {"$CF08", "$CF10", "$CF12"})
        CommonApi::GlobaDevParam[QLatin1String(k)] = value;
    QVERIFY(gen.genLaserDate(good, segments, 1).isEmpty());
    QVERIFY2(gen.error().contains(QStringLiteral("设备坐标不是有限的数值")), qPrintable(gen.error()));
}

// A hatch needing more lines than the limit was dropped and the shape marked without its fill.
void TestMarkJob::unhatchableFillRefusesJobNamingShape()
{
    auto fine = GenFixtures::pathShape(GenFixtures::squarePath(4));
    fine->setPos(GenFixtures::sceneAt(490, 500));
    auto dense = GenFixtures::pathShape(GenFixtures::squarePath(10));
    // A spacing of 0.0000001 mm across 10 mm would take 100 million lines. The shape then holds no
    // hatch points and keeps the reason in fillError().
    GenFixtures::setFillEntry(*dense, 0, GenFixtures::hatch(1e-7, 0));
    dense->setPos(GenFixtures::sceneAt(510, 500));
    QVERIFY(dense->fillPoints().isEmpty());
    QVERIFY(!dense->fillError().isEmpty());

    DataGeneration gen;
    QJsonArray segments;
    QVERIFY(gen.genLaserDate(QList<QGraphicsItem *>{fine.get(), dense.get()}, segments, 1).isEmpty());
    // At the place its position fields show (10 mm right of the work area's centre), not the canvas'.
    QVERIFY2(gen.error().startsWith(QStringLiteral("第2个对象（矢量路径，位于 10.00, 0.00 mm）的填充1（间距 ")),
             qPrintable(gen.error()));

    // The pointer preview traces outlines only: it still runs.
    DataGeneration preview;
    QVERIFY(!preview.genRedLightDate(QList<QGraphicsItem *>{fine.get(), dense.get()}, 1, false).isEmpty());
    QVERIFY(preview.error().isEmpty());

    // A usable spacing clears the refusal.
    GenFixtures::setFillEntry(*dense, 0, GenFixtures::hatch(1, 0));
    QVERIFY(dense->fillError().isEmpty());
    QVERIFY(!gen.genLaserDate(QList<QGraphicsItem *>{fine.get(), dense.get()}, segments, 1).isEmpty());
}

void TestMarkJob::stopCheckEndsGenerationAtCheckpoint()
{
    // Between shapes.
    const QList<ShapeSnapshot> many(50, squareSnapshot(500));
    int asked = 0;
    DataGeneration gen;
    // Answers true from the third question on. At most one more question is allowed after that, so
    // generation has to stop soon and not run through all 50 shapes.
    gen.setStopCheck([&asked] { return ++asked > 2; });
    QJsonArray segments;
    QVERIFY(gen.genLaserDate(many, segments, 1).isEmpty());
    QVERIFY(segments.isEmpty());
    // A stop gives no words, as a refusal does, but it leaves the error text empty; that tells the
    // two apart.
    QVERIFY(gen.error().isEmpty());
    QVERIFY2(asked <= 4, qPrintable(QString::number(asked)));

    // Inside one long hatch: 20000 separate runs.
    ShapeSnapshot hatched = squareSnapshot(500);
    for (int i = 0; i < 20000; ++i)
        hatched.fillPoints << QPointF(-50, i * 0.005 - 50) << QPointF(50, i * 0.005 - 50);
    asked = 0;
    // The condition is never true, so this run goes to the end and only counts the questions. With
    // a single shape, four or more show that the check is also asked inside the hatch.
    gen.setStopCheck([&asked] { return ++asked < 0; });
    QVERIFY(gen.genLaserDate(QList<ShapeSnapshot>{hatched}, segments, 1).size() > 40000);
    QVERIFY2(asked >= 4, qPrintable(QString::number(asked)));
    asked = 0;
    // Stops at the second question, which the count above shows is reached.
    gen.setStopCheck([&asked] { return ++asked > 1; });
    QVERIFY(gen.genLaserDate(QList<ShapeSnapshot>{hatched}, segments, 1).isEmpty());
}

// The mark job wrote the library's field scale from the worker thread.
void TestMarkJob::markJobKeepsFieldScaleToItself()
{
    CommonApi::GlobaDevParam["$CF07"] = 2.0;
    // The global ratio is set to a value other than the device's, so a write from the generator
    // would show.
    CommonApi::scene_width_rotia = 1.0;
    ShapeSnapshot s = squareSnapshot(500);
    s.param.speed = 800;
    DataGeneration gen;
    QJsonArray segments;
    const QList<Dec::Entry> entries = Dec::decode(gen.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1));
    QCOMPARE(CommonApi::scene_width_rotia, 1.0);
    QCOMPARE(gen.sceneWidthRatio(), 2.0);
    const QList<Dec::Entry> speeds = Dec::ofKind(entries, Dec::Kind::MarkSpeed);
    QVERIFY(!speeds.isEmpty());
    QCOMPARE(speeds.first().payload, DeviceWords::speedCount(800, 2.0));
    // A ratio of 2 doubles the speed count, so the word above cannot match by accident if the
    // ratio is ignored.
    QCOMPARE(DeviceWords::speedCount(800, 2.0), 2 * DeviceWords::speedCount(800, 1.0));
}

void TestMarkJob::unprintableAndNonShapeItemsAreSkipped()
{
    auto hidden = GenFixtures::pathShape(GenFixtures::squarePath(5));
    hidden->setPrint(false);
    QGraphicsRectItem plain(0, 0, 10, 10);
    const Job job = generate({nullptr, hidden.get(), &plain});
    // Nothing is left to mark, and the job is the closing word alone. An empty list would mean a
    // refused or stopped job.
    QCOMPARE(job.words, QList<quint64>{0x1800004000008000ULL});
}

void TestMarkJob::glyphsFollowLeftToRightUnlessOnArc()
{
    ShapeSnapshot text;
    text.isShape = true;
    text.kind = 9;
    text.glyphwise = true;
    text.pos = GenFixtures::sceneAt(500, 500);
    // Text order: a glyph at the right, then one at the left.
    text.glyphPolygons = {{QPolygonF({QPointF(200, 0), QPointF(250, 0)})}, {QPolygonF({QPointF(-200, 0), QPointF(-150, 0)})}};
    // The three glyph lists run in parallel, with one entry per glyph, so empty entries stand in
    // for the hatch points and texts of both glyphs.
    text.glyphPoints = {{}, {}};
    text.glyphTexts = {{}, {}};
    ConfigSettings(QStringLiteral("asembly_line.ini")).Set(QStringLiteral("line"), QStringLiteral("LtoR"), 1);

    auto firstJumpX = [](const ShapeSnapshot &s) {
        DataGeneration gen;
        QJsonArray segments;
        const QList<Dec::Entry> e = Dec::decode(gen.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1));
        const QList<Dec::Entry> jumps = Dec::ofKind(e, Dec::Kind::Jump);
        return Dec::toMillimetres(QPointF(jumps.first().x, jumps.first().y), GenFixtures::geometry()).x();
    };
    // Offsets of -200 and 200 units are 4 mm each way from 500. The left glyph at 496 comes first
    // although it is second in the text; on an arc the text order stays and 504 comes first.
    QVERIFY(std::fabs(firstJumpX(text) - 496) < 0.01);
    text.arcText = true;
    QVERIFY(std::fabs(firstJumpX(text) - 504) < 0.01);
}

void TestMarkJob::missingSpeedsKeepEstimateFinite()
{
    // The key is taken out of the map altogether, so the generator finds no value for it. The
    // estimate must still be a finite, positive number.
    CommonApi::GlobaDevParam.remove(QStringLiteral("$L101"));
    auto square = GenFixtures::pathShape(GenFixtures::squarePath(10));
    square->setPos(GenFixtures::sceneAt(500, 500));
    const Job job = generate({square.get()});
    QVERIFY(std::isfinite(job.time));
    QVERIFY(job.time > 0);
    // A mark speed of 0 never reaches the estimate: the job is refused.
    MARK_PARAM p = square->getBaseParam();
    p.speed = 0;
    square->setBaseParam(p);
    QVERIFY(generate({square.get()}).words.isEmpty());
}

void TestMarkJob::deviceValuesAreReadAgainForEachJob()
{
    // One generator, two jobs: the second sees the device values changed in between, as a
    // generator made for it does.
    const ShapeSnapshot s = squareSnapshot(500);
    DataGeneration reused;
    QJsonArray segments;
    const QList<quint64> before = reused.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1);
    // The change falls between the two jobs of the first generator and before the second generator
    // is made.
    for (const char *key : {"$L105", "$L205"})
        CommonApi::GlobaDevParam[QLatin1String(key)] = 5000;
    for (const char *key : {"$OF00", "$OF02", "$OF04"})
        CommonApi::GlobaDevParam[QLatin1String(key)] = 3.0;
    DataGeneration fresh;
    QJsonArray freshSegments;
    const QList<quint64> expected = fresh.genLaserDate(QList<ShapeSnapshot>{s}, freshSegments, 1);
    // The range table is emptied so that the second job does not start from the first one's
    // entries.
    segments = QJsonArray();
    const QList<quint64> after = reused.genLaserDate(QList<ShapeSnapshot>{s}, segments, 1);
    // Shows that the changed values do alter the words; otherwise the comparison below would pass
    // even with old values.
    QVERIFY(after != before);
    QCOMPARE(after, expected);
}

void TestMarkJob::markOrderMatchesExchangeSort_data()
{
    QTest::addColumn<int>("ltor");
    QTest::newRow("left to right") << 1;
    QTest::newRow("right to left") << 2;
}

void TestMarkJob::markOrderMatchesExchangeSort()
{
    QFETCH(int, ltor);
    // Pinned tie order: equal keys end last-first->
    QCOMPARE(DataGeneration::markOrder({1.0, 1.0}, ltor), (QList<int>{1, 0}));
    // The result lists the original indexes in marking order: both keys of 1.0 come first, as 3
    // and 1, then both of 2.0, as 2 and 0.
    QCOMPARE(DataGeneration::markOrder({2.0, 1.0, 2.0, 1.0}, 1), (QList<int>{3, 1, 2, 0}));

    // The fixed seed repeats the same 200 lists on every run. Up to eleven keys are drawn from
    // only four values, so ties are frequent.
    QRandomGenerator rng(7);
    for (int round = 0; round < 200; ++round) {
        const int n = rng.bounded(1, 12);
        QList<double> keys;
        for (int i = 0; i < n; ++i)
            keys.append(rng.bounded(4));
        // The pairwise exchange the order is defined by.
        QList<int> expected(n);
        std::iota(expected.begin(), expected.end(), 0);
        QList<double> k = keys;
        for (int i = 0; i + 1 < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                // Equal keys are exchanged too, and this is what fixes the order of ties. A strict
                // comparison would give another order.
                if (ltor == 1 ? k[j] <= k[i] : k[j] >= k[i]) {
                    std::swap(k[i], k[j]);
                    std::swap(expected[i], expected[j]);
                }
            }
        }
        QCOMPARE(DataGeneration::markOrder(keys, ltor), expected);
    }
    // A direction of 0 leaves the list order alone.
    QCOMPARE(DataGeneration::markOrder({3.0, 1.0, 2.0}, 0), (QList<int>{0, 1, 2}));
}

void TestMarkJob::previewOrderKeepsTiesInListOrder()
{
    // Here ties stay in list order: 2, 0, 1, where markOrder's exchange would give 2, 1, 0.
    // Direction 2 sorts from high to low, and 5 changes nothing.
    QCOMPARE(DataGeneration::previewOrder({1.0, 1.0, 0.0}, 1), (QList<int>{2, 0, 1}));
    QCOMPARE(DataGeneration::previewOrder({1.0, 3.0, 3.0}, 2), (QList<int>{1, 2, 0}));
    QCOMPARE(DataGeneration::previewOrder({3.0, 1.0}, 5), (QList<int>{0, 1}));
}

VARNEX_TEST_MAIN(TestMarkJob)
#include "tst_markjob.moc"
