/*
 * Generates pointer-light previews from hand-made shape snapshots and checks the decoded words for
 * their count, order and position. square builds a shape and preview sends a list through the
 * generator, either bare or as a project that also fills a list of segments. The decoder gives one
 * entry per 64-bit word, so indices into its result are word positions, while the segments count
 * in bytes, eight to a word. The expected sizes are sums of header, path and closing words.
 */
#include "GenerationFixtures.h"
#include "TestEnvironment.h"

#include "generation/DataGeneration.h"

#include <QtTest>

using Dec = DeviceWordDecoder;

// Pointer-light previews, bare and as a project with segments, read back through the decoder.
class TestPreviewJob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    // Runs before every test function and every data row, whereas initTestCase runs once. The
    // rotary test writes to the global device parameters, so it must not be left out.
    void init() { GenFixtures::resetDevice(); }

    void emptyListYieldsOnlyClosingWordsInOutlineMode();
    void emptyListYieldsNothingInBoxOrRotaryMode_data();
    void emptyListYieldsNothingInBoxOrRotaryMode();
    void boxWithoutQualifyingShapeTracesNothing();
    void outlineModeTracesEveryPolygonOnce();
    void boxModeTracesShapeBoxTenTimes();
    void rotaryModeTracesStartEdgeAndClosesOnAxis();
    void codeModulesBecomeSpots();
};

namespace {

ShapeSnapshot square(double xMm, double yMm, double sideMm)
{
    ShapeSnapshot s;
    s.isShape = true;
    s.kind = 14;
    s.pos = GenFixtures::sceneAt(xMm, yMm);
    // Scene units are 50 to the millimetre, so half a side is 25 per millimetre: a 10 mm square
    // runs from -250 to 250 around its position. The polygon made from a rectangle has five
    // points, the last equal to the first, which gives one jump and four marks.
    const double h = sideMm * 25;
    s.width = s.height = sideMm * 50;
    s.polygons = {QPolygonF(QRectF(-h, -h, 2 * h, 2 * h))};
    return s;
}

QList<quint64> preview(const QList<ShapeSnapshot> &shapes, bool box, int mode = 0, QJsonArray *segments = nullptr)
{
    DataGeneration gen;
    gen.setMode(mode);
    // The choice rests on the pointer, not on the content: an empty array still asks for a
    // project.
    return segments ? gen.genRedLightProject(shapes, *segments, 1, box) : gen.genRedLightDate(shapes, 1, box);
}

const QList<quint64> kClosing{0x0800000000000000ULL, 0x1800004000008000ULL};

} // namespace

void TestPreviewJob::emptyListYieldsOnlyClosingWordsInOutlineMode()
{
    QCOMPARE(preview({}, false), kClosing);
    QJsonArray segments;
    QCOMPARE(preview({}, false, 0, &segments), kClosing);
    // The two closing words take 2 * 8 = 16 bytes and form a segment of their own, run once.
    QCOMPARE(segments, QJsonArray({QJsonObject({{"start", 0}, {"len", 16}, {"times", 1}})}));
}

void TestPreviewJob::emptyListYieldsNothingInBoxOrRotaryMode_data()
{
    QTest::addColumn<bool>("box");
    QTest::addColumn<int>("mode");
    QTest::newRow("box") << true << 0;
    QTest::newRow("rotary outline request") << false << 1;
}

void TestPreviewJob::emptyListYieldsNothingInBoxOrRotaryMode()
{
    QFETCH(bool, box);
    QFETCH(int, mode);
    QVERIFY(preview({}, box, mode).isEmpty());
    // Filled beforehand to show that a preview without words leaves the caller's array as it was,
    // neither cleared nor extended.
    QJsonArray segments{QJsonObject{{"start", 0}}};
    QVERIFY(preview({}, box, mode, &segments).isEmpty());
    QCOMPARE(segments.size(), 1);
}

void TestPreviewJob::boxWithoutQualifyingShapeTracesNothing()
{
    ShapeSnapshot hidden = square(500, 500, 10);
    hidden.print = false;
    ShapeSnapshot pause;
    pause.isShape = true;
    pause.kind = 15;
    // Unlike an empty list, which gives no words in box mode, a list whose shapes are all passed
    // over still gives the closing words.
    const QList<quint64> words = preview({hidden, pause}, true);
    QCOMPARE(words, kClosing);
    QJsonArray segments;
    QCOMPARE(preview({hidden, pause}, true, 0, &segments), kClosing);
    QCOMPARE(segments.size(), 1);
}

void TestPreviewJob::outlineModeTracesEveryPolygonOnce()
{
    ShapeSnapshot group; // a non-shape entry contributes nothing, not even header words
    const QList<ShapeSnapshot> shapes{square(490, 500, 10), group, square(520, 500, 10)};
    const QList<Dec::Entry> e = Dec::decode(preview(shapes, false));
    // Each square takes five header words, a jump and four marks, so the second one starts at
    // entry 10; the two closing words follow at 20 and 21.
    QCOMPARE(e.size(), 2 * (5 + 5) + 2);
    for (int base : {0, 10}) {
        QCOMPARE(e[base].kind, Dec::Kind::LightSource);
        QCOMPARE(e[base + 3].kind, Dec::Kind::AxisSpeed);
        QCOMPARE(e[base + 4].kind, Dec::Kind::MarkSpeed);
        QCOMPARE(e[base + 5].kind, Dec::Kind::Jump);
        QCOMPARE(e[base + 5].power, 1);
        for (int m = 6; m < 10; ++m)
            QCOMPARE(e[base + m].kind, Dec::Kind::Mark);
    }
    const QPointF first = Dec::toMillimetres(QPointF(e[5].x, e[5].y), GenFixtures::geometry());
    // A 10 mm square centred on 490, 500 starts at its corner 485, 495. The tolerance of 0.002 mm
    // leaves room for rounding to whole device steps.
    QVERIFY(QLineF(first, QPointF(485, 495)).length() < 0.002);

    QJsonArray segments;
    const QList<Dec::Entry> p = Dec::decode(preview(shapes, false, 0, &segments));
    QCOMPARE(p.size(), e.size());
    QCOMPARE(p[3].kind, Dec::Kind::MarkSpeed); // the project puts the mark speed first
    QCOMPARE(p[4].kind, Dec::Kind::AxisSpeed);
    // One segment per square and one for the closing words. Ten words make 80 bytes, which is
    // where the second segment starts.
    QCOMPARE(segments.size(), 3);
    QCOMPARE(segments[0].toObject()["len"].toInt(), 80);
    QCOMPARE(segments[1].toObject()["start"].toInt(), 80);
    QCOMPARE(Dec::checkCoverage(segments, int(p.size())), QString());
}

void TestPreviewJob::boxModeTracesShapeBoxTenTimes()
{
    const QList<Dec::Entry> e = Dec::decode(preview({square(500, 500, 20)}, true));
    // header, box jump, 4 marks, nine more passes of 4 marks (their start equals the last corner), closing
    QCOMPARE(e.size(), 5 + 1 + 40 + 2);
    QCOMPARE(e[3].kind, Dec::Kind::PulsePeriod); // box mode: axis speed before the period
    QCOMPARE(e[2].kind, Dec::Kind::AxisSpeed);
    // Uniting all strokes shows that none of the ten passes leaves the box: 20 mm around 500 gives
    // 490 to 510 on both axes.
    QRectF traced;
    for (const Dec::Stroke &s : Dec::strokes(e))
        traced |= QRectF(Dec::toMillimetres(s.from, GenFixtures::geometry()),
                         Dec::toMillimetres(s.to, GenFixtures::geometry())).normalized();
    QVERIFY(std::fabs(traced.left() - 490) < 0.002 && std::fabs(traced.right() - 510) < 0.002);
    QVERIFY(std::fabs(traced.top() - 490) < 0.002 && std::fabs(traced.bottom() - 510) < 0.002);

    QJsonArray segments;
    const QList<quint64> words = preview({square(480, 500, 5), square(520, 500, 5)}, true, 0, &segments);
    // Both squares share one box, so there is a single repeated segment and the 16 closing bytes,
    // with only one header in the words.
    QCOMPARE(segments.size(), 2);
    QCOMPARE(segments[0].toObject()["times"].toInt(), 100000);
    QCOMPARE(segments[1].toObject()["len"].toInt(), 16);
    QCOMPARE(Dec::checkCoverage(segments, int(words.size())), QString());
    QCOMPARE(Dec::ofKind(Dec::decode(words), Dec::Kind::LightSource).size(), 1);
}

void TestPreviewJob::rotaryModeTracesStartEdgeAndClosesOnAxis()
{
    CommonApi::GlobaDevParam["$M301"] = 0; // axis follows device Y
    CommonApi::GlobaDevParam["$M308"] = 30;
    const QList<Dec::Entry> e = Dec::decode(preview({square(500, 500, 20)}, false, 1));
    // 32767 is the centre of the field in device steps; the last two entries both bring the
    // pointer back to it.
    QCOMPARE(e.at(e.size() - 2).x, 32767);
    QCOMPARE(e.at(e.size() - 2).y, 32767);
    QCOMPARE(e.last().kind, Dec::Kind::End);
    QCOMPARE(e.last().x, 32767);
    // The leading edge sits on the field's centre line along Y.
    const QList<Dec::Entry> marks = Dec::ofKind(e, Dec::Kind::Mark);
    QVERIFY(!marks.isEmpty());
    int minY = INT_MAX;
    for (const Dec::Entry &m : marks)
        minY = qMin(minY, m.y);
    QCOMPARE(minY, 32767);
    QCOMPARE(Dec::ofKind(e, Dec::Kind::Jump).size(), 2);
}

void TestPreviewJob::codeModulesBecomeSpots()
{
    ShapeSnapshot code = square(500, 500, 10);
    code.kind = 10;
    code.fill.type = 0;
    // Only the first two polygons count as modules and become a jump with power 0 and a dot. The
    // third is traced as an outline, a jump with power 1 and four marks, so the total is 5 + 4 + 5
    // + 2 = 16.
    code.qrcodeLen = 2;
    code.polygons = {QPolygonF(QRectF(5, 5, 10, 10)), QPolygonF(QRectF(20, 5, 10, 10)),
                     QPolygonF(QRectF(-100, 50, 200, 20))};
    const QList<Dec::Entry> e = Dec::decode(preview({code}, false));
    QCOMPARE(e[5].kind, Dec::Kind::Jump);
    QCOMPARE(e[5].power, 0);
    QCOMPARE(e[6].kind, Dec::Kind::Dot);
    QCOMPARE(e[7].kind, Dec::Kind::Jump);
    QCOMPARE(e[8].kind, Dec::Kind::Dot);
    QCOMPARE(e[9].kind, Dec::Kind::Jump);
    QCOMPARE(e[9].power, 1);
    QCOMPARE(e.size(), 5 + 4 + 5 + 2);

    // A module whose first vertex is where the pointer already is yields no word at all.
    code.polygons.prepend(QPolygonF(QRectF(0, 0, 10, 10)));
    // Raised along with the added polygon, so that the two earlier modules still become dots and
    // the long one is still traced.
    code.qrcodeLen = 3;
    QCOMPARE(Dec::decode(preview({code}, false)).size(), e.size());
}

VARNEX_TEST_MAIN(TestPreviewJob)
#include "tst_previewjob.moc"
