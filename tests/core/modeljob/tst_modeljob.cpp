/*
 * Builds small layered 3D shapes, runs them through DataGeneration and checks the decoded device
 * words. Most tests go through the generate helpers, which snapshot a shape, call gen3DModelData
 * and decode the result into a Run; the last test takes the whole mark job through genLaserDate
 * instead. The checks cover layer order, Z step counts, the closing return word, dropped duplicate
 * points, progress and segment coverage.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "draw3DObj/Graphics3DShape.h"
#include "generation/DataGeneration.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using Dec = DeviceWordDecoder;
using Groups = Graphics3DShape::Groups;

// 3D-model shapes as point layers with Z steps, read back through the independent word decoder.
class TestModelJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void init() { GenFixtures::resetDevice(); }

    void layersRunLastFirstWithUniformSteps();
    void zStepsFollowSpacingList_data();
    void zStepsFollowSpacingList();
    void coincidentPointsGiveOneDot();
    void progressPerLayer();
    void markJobMarksModelShapes();
};

namespace {

// Layer i: one contour of two points at x = 10 + i mm, y = 0 and 5 mm from the field centre.
Groups columns(int count)
{
    Groups g;
    for (int i = 0; i < count; ++i)
        g.append({{GenFixtures::sceneAt(10 + i, 0), GenFixtures::sceneAt(10 + i, 5)}});
    return g;
}

// A shape whose item origin sits on the field centre (450 mm from the scene edge, 50 mm in).
std::unique_ptr<Graphics3DShape> model(const Groups &layers, int stepDeep, double refractive,
                                       const QList<double> &spaces = {})
{
    auto shape = std::make_unique<Graphics3DShape>(layers, stepDeep, 0.1f, true, nullptr, spaces);
    shape->setPos(GenFixtures::sceneAt(500, 500));
    // The parameters are edited in a local copy, so the new refractive value reaches the shape
    // only through setM_3DParam. The tests rely on it as a factor on Z steps: 10 with 1.5 gives a
    // count of 15.
    s_image3DParam p = shape->getM_3DParam();
    p.refractive = refractive;
    shape->setM_3DParam(p);
    return shape;
}

struct Run
{
    QList<Dec::Entry> entries;
    QJsonArray segments;
    double time = 0;
};

// Takes the generator from the caller so that a test can attach a signal spy to it before the job
// runs.
Run generate(const Graphics3DShape &shape, DataGeneration &gen)
{
    Run run;
    QList<quint64> words;
    // The head starts at the middle of the 0 to 65535 device range, and afresh on each call, so
    // one run can't shift the next.
    QPointF head(32767.5, 32767.5);
    gen.gen3DModelData(ShapeSnapshot::fromItem(&shape), words, run.segments, head, 65535, 100, true, false,
                       false, run.time);
    run.entries = Dec::decode(words);
    return run;
}

Run generate(const Graphics3DShape &shape)
{
    DataGeneration gen;
    return generate(shape, gen);
}

// The step count fills the low 31 bits. Bit 31 is the return flag and must stay masked out, or a
// return word would read as a huge count.
qint64 count(const Dec::Entry &e)
{
    return qint64(e.payload & 0x7FFFFFFF);
}

// Z words carry the power where point words do.
int zPower(const Dec::Entry &e)
{
    return int((e.payload >> 46) & 0x1FFF);
}

bool isReturn(const Dec::Entry &e)
{
    return (e.payload >> 31) & 1;
}

QList<Dec::Entry> zWords(const Run &run)
{
    return Dec::ofKind(run.entries, Dec::Kind::ZStep);
}

} // namespace

void TestModelJob::layersRunLastFirstWithUniformSteps()
{
    const auto shape = model(columns(3), 10, 1.5);
    const Run run = generate(*shape);

    // Dots between the Z words, by the layer their x names.
    QList<QList<int>> layersSeen{{}};
    // The list starts with one empty group, so dots that come before the first Z word have a place
    // to go. Each Z word then opens a new group.
    for (const Dec::Entry &e : run.entries) {
        if (e.kind == Dec::Kind::ZStep) {
            layersSeen.append(QList<int>());
        } else if (e.kind == Dec::Kind::Dot) {
            // Undoes the placement of columns: a dot at x = 512 mm gives 512 - 500 - 10 = 2, its
            // layer index.
            const QPointF mm = Dec::toMillimetres(QPointF(e.x, e.y), GenFixtures::geometry());
            layersSeen.last().append(qRound(mm.x() - 500 - 10));
        }
    }
    // The last group is empty because the return word comes after the final layer and no dot
    // follows it.
    QCOMPARE(layersSeen, (QList<QList<int>>{{2, 2}, {1, 1}, {0, 0}, {}}));

    const QList<Dec::Entry> z = zWords(run);
    QCOMPARE(z.size(), 3);
    QCOMPARE(count(z[0]), 15);
    QCOMPARE(count(z[1]), 15);
    QVERIFY(!isReturn(z[0]) && !isReturn(z[1]));
    // The return undoes both steps in one move, 15 + 15 = 30, and carries no power, unlike the
    // steps between layers.
    QCOMPARE(count(z[2]), 30);
    QVERIFY(isReturn(z[2]));
    QCOMPARE(zPower(z[2]), 0);
    QCOMPARE(zPower(z[0]), Dec::ofKind(run.entries, Dec::Kind::Dot).first().power);

    // Each dot sits where the jump before it went.
    for (int i = 0; i < run.entries.size(); ++i) {
        if (run.entries[i].kind != Dec::Kind::Dot)
            continue;
        QVERIFY(i > 0);
        QCOMPARE(run.entries[i - 1].kind, Dec::Kind::Jump);
        QCOMPARE(run.entries[i - 1].x, run.entries[i].x);
        QCOMPARE(run.entries[i - 1].y, run.entries[i].y);
    }
    QCOMPARE(Dec::checkCoverage(run.segments, run.entries.size()), QString());
}

void TestModelJob::zStepsFollowSpacingList_data()
{
    QTest::addColumn<int>("layers");
    QTest::addColumn<QList<double>>("spaces");
    QTest::addColumn<int>("stepDeep");
    QTest::addColumn<QList<qint64>>("steps");
    QTest::addColumn<qint64>("back");

    // Each spacing is multiplied by 1.5 and rounded: 200.4 gives 300.6, hence 301, where
    // truncation would give 300. The return is 150 + 301 = 451.
    QTest::newRow("spacing list") << 3 << QList<double>{100, 200.4} << 10 << QList<qint64>{150, 301} << qint64(451);
    // Regression: a list shorter than the steps read past its end.
    QTest::newRow("short list takes the uniform step") << 3 << QList<double>{100} << 10 << QList<qint64>{150, 15}
                                                       << qint64(165);
    // A back value of -1 means that no return word was seen. It can't clash with a real count,
    // which is masked to 31 bits and so never negative.
    QTest::newRow("single layer has no step") << 1 << QList<double>{} << 10 << QList<qint64>{} << qint64(-1);
    QTest::newRow("no layers") << 0 << QList<double>{} << 10 << QList<qint64>{} << qint64(-1);
}

void TestModelJob::zStepsFollowSpacingList()
{
    QFETCH(int, layers);
    QFETCH(QList<double>, spaces);
    QFETCH(int, stepDeep);
    QFETCH(QList<qint64>, steps);
    QFETCH(qint64, back);

    const auto shape = model(columns(layers), stepDeep, 1.5, spaces);
    const Run run = generate(*shape);
    QList<qint64> seen;
    qint64 seenBack = -1;
    for (const Dec::Entry &e : zWords(run)) {
        if (isReturn(e))
            seenBack = count(e);
        else
            seen.append(count(e));
    }
    QCOMPARE(seen, steps);
    QCOMPARE(seenBack, back);
    QCOMPARE(run.segments.size(), 1);
    // A shape without layers still yields one segment, with length 0.
    if (layers == 0)
        QCOMPARE(run.segments.first().toObject().value("len").toInt(), 0);
    else
        QCOMPARE(Dec::checkCoverage(run.segments, run.entries.size()), QString());
}

void TestModelJob::coincidentPointsGiveOneDot()
{
    // Two points 1/1000 of a device unit apart, then one a full millimetre away.
    const double unitMm = 100.0 / 65535;
    // One device unit is about 0.0015 mm here, so the first two points fall together while the
    // third lies some 655 units away. The duplicate must lose its jump as well as its dot.
    Groups g{{{GenFixtures::sceneAt(1, 1), GenFixtures::sceneAt(1 + unitMm / 1000, 1), GenFixtures::sceneAt(2, 1)}}};
    const auto shape = model(g, 10, 1.0);
    const Run run = generate(*shape);
    QCOMPARE(Dec::ofKind(run.entries, Dec::Kind::Dot).size(), 2);
    QCOMPARE(Dec::ofKind(run.entries, Dec::Kind::Jump).size(), 2);
}

void TestModelJob::progressPerLayer()
{
    const auto shape = model(columns(4), 10, 1.0);
    DataGeneration gen;
    QSignalSpy spy(&gen, &DataGeneration::updateProgress);
    generate(*shape, gen);
    QList<int> seen;
    for (const QList<QVariant> &args : spy)
        seen.append(args.at(0).toInt());
    // Progress is reported as finished layers out of four, so it begins at 0 and ends at 75; no
    // 100 is expected from this call.
    QCOMPARE(seen, (QList<int>{0, 25, 50, 75}));
}

void TestModelJob::markJobMarksModelShapes()
{
    // Regression: the mark job skipped 3D-model shapes, so a model job marked nothing.
    auto shape = model(columns(2), 10, 1.0);
    MARK_PARAM mp = shape->getBaseParam();
    mp.light = 1;
    mp.powerMin = 40;
    shape->setBaseParam(mp);
    s_image3DParam p = shape->getM_3DParam();
    p.estimate_time = 7.5;
    shape->setM_3DParam(p);

    DataGeneration gen;
    gen.setMode(0);
    QJsonArray segments;
    // The job gets a plain pointer, and the shape stays owned by the unique_ptr, which outlives
    // the call.
    const QList<quint64> words = gen.genLaserDate({shape.get()}, segments, 1);
    const QList<Dec::Entry> entries = Dec::decode(words);
    const QList<Dec::Entry> dots = Dec::ofKind(entries, Dec::Kind::Dot);
    QCOMPARE(dots.size(), 4);
    // The dots carry the encoded power the shape's parameter words put in force.
    QVERIFY(dots.first().power != 0);
    QCOMPARE(zPower(Dec::ofKind(entries, Dec::Kind::ZStep).first()), dots.first().power);
    // Two layers need one step between them and one return.
    QCOMPARE(Dec::ofKind(entries, Dec::Kind::ZStep).size(), 2);
    QCOMPARE(entries.last().kind, Dec::Kind::End);
    QCOMPARE(Dec::checkCoverage(segments, entries.size()), QString());
    QVERIFY(gen.getNeedtime() >= 7.5);
}

// The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestModelJob)
#include "tst_modeljob.moc"
