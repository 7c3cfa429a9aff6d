/*
 * Tests how a shape turns its list of fill entries into hatch points, run labels and contour
 * rings. An entry with index 5 replaces the shape's polygons by inset rings; the other indexes
 * used here append scan-line points and record in a map where their run ends and under which name.
 * Entries are handled in list order, so a later scan entry hatches the rings an earlier one made.
 * Expected values come from plain arithmetic, from calling FillPolygonDry directly, or from
 * Clipper's own offsetting. getCustomLayer is tested separately, as the step that turns a point
 * position and the run labels back into a layer.
 */
#include "PolygonFixtures.h"
#include "TestEnvironment.h"
#include "TestShapeFixture.h"

#include "drawobj/GraphicsBaseShape.h"
#include "fill/ContourRings.h"
#include "fill/FillPolygonDry.h"
#include "services/CommonApi.h"

#include <QtTest>

#include <polyclipping/clipper.hpp>

#include <cmath>

using namespace PolygonFixtures;

namespace {

// Used where the outline has to come from a real painter path and be rebuilt by the shape itself,
// unlike FillProbe, whose polygons are handed in.
class FilledTestShape : public TestShape
{
public:
    using TestShape::TestShape;
    void setFills(const QList<fillParam> &fills)
    {
        // The entries must be stored before rebuild runs, since the rebuild is what hatches the
        // outline with them.
        m_fillParams = fills;
        rebuild();
    }
};

// A bare common shape whose fill inputs are set directly.
class FillProbe : public GraphicsBaseShape
{
public:
    FillProbe() : GraphicsBaseShape(nullptr) {}
    // The setters only store their value. A test sets polygons, entries and, if needed, the layer
    // first and then calls fillPolygon itself.
    void setPolygons(const QList<QPolygonF> &polygons) { m_listPolygon = polygons; }
    void setFills(const QList<fillParam> &fills) { m_fillParams = fills; }
    void setLayer(const QString &layer) { m_indexlayer = layer; }
    QList<QPointF> points() const { return m_listPoints; }
    // The key is the number of points in the list when a run ended, the value the name of that
    // run.
    QMap<int, QString> pointsMap() const { return m_pointsMap; }
    QList<QPolygonF> indentOutlines() const { return m_listFillPolygon; }
};

// Builds an enabled entry with its own outline switched off. The index picks the kind of fill: 5
// makes contour rings, while 0, 1 and 2 serve as scan-line fills in these tests.
fillParam scanEntry(float dist, double angle = 0, int index = 0)
{
    fillParam p = fillParam::newShapeDefault();
    p.enableFill = true;
    p.enableOutline = false;
    p.dist = dist;
    p.angle = angle;
    p.index = index;
    return p;
}

// An untouched default entry that holds a place in the list. The tests expect no run from it,
// which matters because custom codes depend on an entry's position.
fillParam off()
{
    return fillParam::newShapeDefault();
}

// Area covered under the even-odd rule, whatever the direction of the input polygons. The union
// returns holes with the opposite orientation to their outer paths, so the signed areas subtract:
// a 10 by 10 square with a 4 by 4 hole gives 100 - 16 = 84.
double evenOddArea(const QList<QPolygonF> &polygons)
{
    ClipperLib::Paths paths;
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        for (const QPointF &p : polygon)
            path.emplace_back(std::llround(p.x()), std::llround(p.y()));
        // Coordinates are rounded to Clipper's integer grid, so parts of a unit are lost before
        // the area is taken.
        paths.push_back(path);
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd);
    double area = 0;
    for (const auto &path : solution)
        area += ClipperLib::Area(path);
    return std::abs(area);
}

// Clipper's own inward offset of an outline on the unit grid.
QList<QPolygonF> clipperInset(const QList<QPolygonF> &polygons, double delta)
{
    ClipperLib::Paths paths;
    for (const QPolygonF &polygon : polygons) {
        ClipperLib::Path path;
        for (const QPointF &p : polygon)
            path.emplace_back(ClipperLib::cInt(p.x()), ClipperLib::cInt(p.y()));
        paths.push_back(path);
    }
    // Has to run before the offset: it resolves overlaps by the even-odd rule and gives holes the
    // opposite orientation. The offset relies on that to shrink outer paths and widen holes with
    // the same negative delta.
    ClipperLib::SimplifyPolygons(paths, ClipperLib::pftEvenOdd);
    // The first argument is the miter limit, which has no effect on the round joins used here; the
    // second is the arc tolerance, how far a rounded corner may stray from a true arc.
    ClipperLib::ClipperOffset offset(2.0, 0.25);
    offset.AddPaths(paths, ClipperLib::jtRound, ClipperLib::etClosedPolygon);
    ClipperLib::Paths result;
    // Clipper grows closed paths for a positive delta, hence the minus sign. A delta of 0 gives
    // back the simplified outline.
    offset.Execute(result, -delta);
    QList<QPolygonF> out;
    for (const auto &path : result) {
        QPolygonF polygon;
        for (const auto &p : path)
            polygon << QPointF(p.X, p.Y);
        out << polygon;
    }
    return out;
}

// Rings of exactly level r: those the first r + 1 levels add to the first r.
QList<QPolygonF> ringLevel(const QList<QPolygonF> &outline, float dist, int r)
{
    // Relies on build returning the same rings for the shared levels whatever the level count. For
    // r = 0 nothing is removed, so the result is the first level. removeOne takes out a single
    // match, so two equal rings in a level are not both lost to one.
    QList<QPolygonF> upTo = ContourRings::build(outline, dist, r + 1);
    for (const QPolygonF &polygon : ContourRings::build(outline, dist, r))
        upTo.removeOne(polygon);
    return upTo;
}

} // namespace

class TestShapeFill : public QObject
{
    Q_OBJECT
private slots:
    // ringCountStopsAtFieldWidth lowers this global to 2, which would cut the rings of the tests
    // that follow, so it is set again before each test function and data row.
    void init() { CommonApi::scene_area_width = 5000; }

    void emptyFillListLeavesOutlineAlone();
    void runsAreLabelledInFillOrder();
    void customCodesFollowEntryPosition_data();
    void customCodesFollowEntryPosition();
    void disabledEntriesAddNothing();
    void equalRunEndsKeepTheLaterName();
    void indentOutlinesAreCollected();
    void angleIsTruncatedTowardZero_data();
    void angleIsTruncatedTowardZero();
    void contourRingsOfSquare_data();
    void contourRingsOfSquare();
    void eachRingIsAnOffsetOfThePrevious_data();
    void eachRingIsAnOffsetOfThePrevious();
    void ringCountStopsAtFieldWidth();
    void contourRingEntryDropsEarlierRuns();
    void contourRingWithoutSpacingIsSkipped();
    void degenerateSpacingGivesEmptyRuns();
    void refreshedShapeHatchesItsOutline();
    void runLayerIsNamedByFirstLimitAbove_data();
    void runLayerIsNamedByFirstLimitAbove();
    void customCodeWithoutEntryFallsBack();
};

// With no entries fillPolygon must not touch the polygons, although it may replace them when an
// entry asks for rings.
void TestShapeFill::emptyFillListLeavesOutlineAlone()
{
    FillProbe shape;
    const QList<QPolygonF> outline{rect(0, 0, 100, 100)};
    shape.setPolygons(outline);
    shape.setFills({});
    shape.fillPolygon();
    QVERIFY(shape.points().isEmpty());
    QVERIFY(shape.pointsMap().isEmpty());
    QVERIFY(shape.indentOutlines().isEmpty());
    QCOMPARE(shape.getListPolygon(), outline);
}

void TestShapeFill::runsAreLabelledInFillOrder()
{
    // Height 100: spacing 40 lays 3 lines (6 points), spacing 60 lays 2 (4 points).
    FillProbe shape;
    shape.setLayer("4");
    shape.setPolygons({rect(0, 0, 100, 100)});
    fillParam second = scanEntry(60);
    second.useCustom = true;
    shape.setFills({scanEntry(40), second, off()});
    shape.fillPolygon();
    QCOMPARE(shape.points().size(), 10);
    // Keys are running totals, not run lengths: the first run ends at 6, the second at 6 + 4 = 10.
    // The plain entry takes the shape's layer "4", the custom one the code of the second position.
    QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{6, "4"}, {10, "100010"}}));
}

void TestShapeFill::customCodesFollowEntryPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::newRow("first") << 0 << "100009";
    QTest::newRow("second") << 1 << "100010";
    QTest::newRow("third") << 2 << "100011";
    QTest::newRow("fourth") << 3 << "";
}

void TestShapeFill::customCodesFollowEntryPosition()
{
    QFETCH(int, position);
    QFETCH(QString, code);
    FillProbe shape;
    shape.setPolygons({rect(0, 0, 100, 100)});
    QList<fillParam> fills{off(), off(), off(), off()};
    // Exactly one position is enabled at a time, so the code found can come from nowhere but that
    // position, and the run always ends at 6 points.
    fills[position] = scanEntry(40);
    fills[position].useCustom = true;
    fills[position].fillLayer = "7";
    shape.setFills(fills);
    shape.fillPolygon();
    QCOMPARE(shape.pointsMap().size(), 1);
    // The default "missing" tells an absent key from a name that was stored.
    QCOMPARE(shape.pointsMap().value(6, "missing"), code);
    // Point 3 lies below the limit 6, so the run's code is looked up, and 100009 leads to the
    // layer of entry 0. That entry carries "7" in this row alone.
    if (position == 0)
        QCOMPARE(GraphicsBaseShape::getCustomLayer({6}, {code}, 3, "1", fills), QString("7"));
}

void TestShapeFill::disabledEntriesAddNothing()
{
    FillProbe shape;
    shape.setPolygons({rect(0, 0, 100, 100)});
    fillParam disabled = scanEntry(10);
    disabled.enableFill = false;
    // Asks for the inset outline on an entry that is switched off: enableFill must win, so no
    // outline is collected and no points are added.
    disabled.enbaleindentOutline = true;
    shape.setFills({disabled, scanEntry(60), disabled});
    shape.fillPolygon();
    // Only the entry with spacing 60 counts: 2 lines, 4 points. No layer was set on the probe, so
    // the label is its initial layer "1".
    QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{4, "1"}}));
    QVERIFY(shape.indentOutlines().isEmpty());
}

void TestShapeFill::equalRunEndsKeepTheLaterName()
{
    FillProbe shape;
    // Without polygons both runs end at 0 points and share the key 0. A QMap holds one value per
    // key, so the second run's code replaces the first run's layer.
    shape.setPolygons({});
    fillParam custom = scanEntry(10);
    custom.useCustom = true;
    shape.setFills({scanEntry(10), custom, off()});
    shape.fillPolygon();
    QVERIFY(shape.points().isEmpty());
    QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{0, "100010"}}));
}

void TestShapeFill::indentOutlinesAreCollected()
{
    FillProbe shape;
    const QList<QPolygonF> outline{rect(0, 0, 100, 100)};
    shape.setPolygons(outline);
    fillParam inset = scanEntry(10);
    inset.indent = 5;
    inset.enbaleindentOutline = true;
    fillParam plain = scanEntry(10);
    plain.enbaleindentOutline = true;
    shape.setFills({inset, plain, off()});
    shape.fillPolygon();
    const QList<QPolygonF> outlines = shape.indentOutlines();
    QCOMPARE(outlines.size(), 2);
    // An indent of 5 moves each side inward: 100 - 2 * 5 = 90 wide, starting at (5, 5). The entry
    // without indent contributes the outline unchanged.
    QCOMPARE(outlines[0].boundingRect(), QRectF(5, 5, 90, 90));
    QCOMPARE(outlines[1], outline[0]);
    // The inset run lies inside the inset square.
    const QList<QPointF> points = shape.points();
    // The map is sorted by key, so firstKey is the end of the first run. Points after it belong to
    // the entry without indent and may reach the outer square. The rectangle is widened by 0.001
    // per side for floating-point error.
    for (qsizetype i = 0; i < shape.pointsMap().firstKey(); ++i)
        QVERIFY(QRectF(4.999, 4.999, 90.002, 90.002).contains(points[i]));
}

void TestShapeFill::angleIsTruncatedTowardZero_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("whole");
    QTest::newRow("45.9") << 45.9 << 45;
    // Truncation gives -30 where rounding down would give -31. In the next row 405.9 becomes 405
    // and, less a full turn, 45; NaN has to end as 0.
    QTest::newRow("-30.5") << -30.5 << -30;
    QTest::newRow("405.9") << 405.9 << 45;
    QTest::newRow("nan") << std::nan("") << 0;
}

void TestShapeFill::angleIsTruncatedTowardZero()
{
    QFETCH(double, angle);
    QFETCH(int, whole);
    const QList<QPolygonF> outline = letterO(0, 0, 300, 400, 40);
    FillProbe shape;
    shape.setPolygons(outline);
    shape.setFills({scanEntry(7, angle, 1)});
    shape.fillPolygon();

    FillPolygonDry filler;
    QList<QPointF> expected;
    QList<QPolygonF> offsets;
    // The reference run gets the whole-number angle directly, with the same spacing and index, so
    // equal points prove that the fraction was dropped before hatching.
    filler.listScanLineGetPoints(outline, expected, offsets, 7, whole, 1, false);
    QCOMPARE(shape.points(), expected);
}

void TestShapeFill::contourRingsOfSquare_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<float>("dist");
    QTest::newRow("10 by 2") << 10.0 << 2.0f;
    QTest::newRow("8 by 2") << 8.0 << 2.0f;
    QTest::newRow("100 by 3") << 100.0 << 3.0f;
    QTest::newRow("100 by 7.5") << 100.0 << 7.5f;
    QTest::newRow("64 by 1") << 64.0 << 1.0f;
}

void TestShapeFill::contourRingsOfSquare()
{
    QFETCH(double, side);
    QFETCH(float, dist);
    FillProbe shape;
    shape.setPolygons({rect(0, 0, side, side)});
    shape.setFills({scanEntry(dist, 0, 5)});
    shape.fillPolygon();

    const QList<QPolygonF> rings = shape.getListPolygon();
    // The outline is ring 0 and each further ring is 2 * dist narrower, as long as some width is
    // left. Side 10 with spacing 2 gives ceil(2.5) = 3 rings; side 8 gives 2, of widths 8 and 4,
    // because a third would have width 0.
    QCOMPARE(rings.size(), int(std::ceil(side / (2 * dist))));
    for (int r = 0; r < rings.size(); ++r) {
        QVERIFY(rings[r].isClosed());
        // The unit grid rounds the inset of a fractional spacing down to whole units.
        QVERIFY(std::abs(rings[r].boundingRect().width() - (side - 2 * r * dist)) <= 1.0);
    }
    // Rings take the place of the shape's polygons and are not hatch points, so there is neither a
    // run nor a label.
    QVERIFY(shape.points().isEmpty());
    QVERIFY(shape.pointsMap().isEmpty());
    if (side == 10.0 && dist == 2.0f) {
        QCOMPARE(rings[0].boundingRect().width(), 10.0);
        QCOMPARE(rings[1].boundingRect().width(), 6.0);
        QCOMPARE(rings[2].boundingRect().width(), 2.0);
    }
}

void TestShapeFill::eachRingIsAnOffsetOfThePrevious_data()
{
    QTest::addColumn<QList<QPolygonF>>("outline");
    QTest::newRow("ring") << squareRing(0, 0, 400, 120);
    QTest::newRow("letter O") << letterO(0, 0, 300, 420, 80);
    QTest::newRow("comb") << QList<QPolygonF>{comb(0, 0, 600, 400, 5)};
}

void TestShapeFill::eachRingIsAnOffsetOfThePrevious()
{
    QFETCH(QList<QPolygonF>, outline);
    const float dist = 9;
    QList<QPolygonF> previous = ringLevel(outline, dist, 0);
    // Level 0 is the outline itself, merely simplified, so it has to match the zero offset without
    // the grid tolerance allowed further down.
    QVERIFY(std::abs(evenOddArea(previous) - evenOddArea(clipperInset(outline, 0))) < 1e-9);
    for (int r = 1;; ++r) {
        const QList<QPolygonF> level = ringLevel(outline, dist, r);
        const QList<QPolygonF> expected = clipperInset(previous, dist);
        // When no ring is left, Clipper's inset of the last level must have vanished too;
        // otherwise the rings stopped too early.
        if (level.isEmpty()) {
            QVERIFY(evenOddArea(expected) < 1e-9 || expected.isEmpty());
            break;
        }
        const double a = evenOddArea(level), b = evenOddArea(expected);
        // Both sit on the unit grid: they may differ by about one unit along the perimeter.
        double perimeter = 0;
        // The modulo adds the edge from the last point to the first. If a ring already repeats its
        // first point, that edge has length 0 and does no harm.
        for (const QPolygonF &p : level)
            for (qsizetype i = 0; i < p.size(); ++i)
                perimeter += QLineF(p[i], p[(i + 1) % p.size()]).length();
        QVERIFY2(std::abs(a - b) <= perimeter, qPrintable(QString("level %1: %2 vs %3").arg(r).arg(a).arg(b)));
        previous = level;
        // Stops the otherwise endless loop should the rings never run out.
        QVERIFY(r < 100);
    }
}

void TestShapeFill::ringCountStopsAtFieldWidth()
{
    // The square would have room for ceil(100 / 4) = 25 rings at spacing 2; the count must stop at
    // this value instead.
    CommonApi::scene_area_width = 2;
    FillProbe shape;
    shape.setPolygons({rect(0, 0, 100, 100)});
    shape.setFills({scanEntry(2, 0, 5)});
    shape.fillPolygon();
    QCOMPARE(shape.getListPolygon().size(), 2);
}

void TestShapeFill::contourRingEntryDropsEarlierRuns()
{
    // Scan, rings, scan: the first run is erased with its label; the third entry hatches the rings
    // and counts its run from the first point again.
    FillProbe shape;
    shape.setPolygons({rect(0, 0, 100, 100)});
    fillParam last = scanEntry(30);
    last.useCustom = true;
    shape.setFills({scanEntry(10), scanEntry(20, 0, 5), last});
    shape.fillPolygon();

    const QList<QPolygonF> rings = shape.getListPolygon();
    // Spacing 20 narrows the square by 40 per ring: widths 100, 60 and 20, so three rings.
    QCOMPARE(rings.size(), 3);
    FillPolygonDry filler;
    QList<QPointF> expected;
    QList<QPolygonF> offsets;
    filler.listScanLineGetPoints(rings, expected, offsets, 30, 0, 0, false);
    QCOMPARE(shape.points(), expected);
    // The key is the third entry's own point count, without the 20 points of the erased first run.
    // Its code is still that of the third position, as codes go by place in the list.
    QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{int(expected.size()), "100011"}}));
    // A label left over from the erased run could name a position beyond the end of the point
    // list.
    for (int key : shape.pointsMap().keys())
        QVERIFY(key <= shape.points().size());
}

void TestShapeFill::contourRingWithoutSpacingIsSkipped()
{
    const QList<QPolygonF> outline{rect(0, 0, 100, 100)};
    // NaN needs its own case because comparisons such as dist <= 0 are false for it.
    for (float dist : {0.0f, -2.0f, std::nanf("")}) {
        FillProbe shape;
        shape.setPolygons(outline);
        shape.setFills({scanEntry(10), scanEntry(dist, 0, 5)});
        shape.fillPolygon();
        QCOMPARE(shape.getListPolygon(), outline);
        // The scan run before the skipped entry survives: spacing 10 over height 100 lays 10
        // lines, 20 points.
        QCOMPARE(shape.points().size(), 20);
        QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{20, "1"}}));
    }
}

void TestShapeFill::degenerateSpacingGivesEmptyRuns()
{
    FillProbe shape;
    shape.setPolygons({rect(0, 0, 100, 100)});
    shape.setFills({scanEntry(0), scanEntry(-1), scanEntry(std::nanf(""))});
    shape.fillPolygon();
    QVERIFY(shape.points().isEmpty());
    // The three runs add no points, so they write the same key 0 with the same name, and one entry
    // remains.
    QCOMPARE(shape.pointsMap(), (QMap<int, QString>{{0, "1"}}));
}

void TestShapeFill::refreshedShapeHatchesItsOutline()
{
    // A real shape: each refresh rebuilds the outline through the frame and hatches it.
    QPainterPath path;
    path.addEllipse(QRectF(0, 0, 400, 300));
    path.addEllipse(QRectF(100, 75, 200, 150));
    FilledTestShape shape(path);
    shape.setFills({scanEntry(6, 30, 2), off(), off()});
    for (double rotation : {0.0, 33.0}) {
        shape.setRotate(rotation);
        const QList<QPolygonF> outline = shape.getListPolygon();
        const QList<QPointF> points = shape.fillPoints();
        // Makes sure there is something to examine, as the share checked below would also hold for
        // an empty list.
        QVERIFY(points.size() > 40);
        QCOMPARE(shape.getPointsMap(), (QMap<int, QString>{{int(points.size()), "1"}}));
        int inside = 0;
        for (qsizetype i = 0; i + 1 < points.size(); i += 2) {
            // Two consecutive points form a segment, judged by its midpoint. Inside both ellipses
            // it counts 2 crossings, which is even and so lies in the hole; inside the outer one
            // alone it counts 1.
            const QPointF mid = (points[i] + points[i + 1]) / 2;
            int crossings = 0;
            for (const QPolygonF &polygon : outline)
                crossings += polygon.containsPoint(mid, Qt::OddEvenFill) ? 1 : 0;
            inside += crossings % 2;
        }
        // Bow joins may cut across a corner; the hatch lines themselves are all inside.
        QVERIFY(inside >= points.size() / 2 * 9 / 10);
    }
}

void TestShapeFill::runLayerIsNamedByFirstLimitAbove_data()
{
    QTest::addColumn<QList<int>>("limits");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");

    const QList<int> limits{4, 10};
    const QStringList names{"1", "100010"};
    QTest::newRow("before first limit") << limits << names << 0 << "1";
    QTest::newRow("just below first") << limits << names << 3 << "1";
    // A limit is the first position after its run, so the comparison is strict: 4 is not below 4,
    // the limit 10 applies, and its code 100010 leads to the second entry's layer "3".
    QTest::newRow("equal to a limit takes the next") << limits << names << 4 << "3";
    QTest::newRow("inside second run") << limits << names << 9 << "3";
    QTest::newRow("at last limit") << limits << names << 10 << "fallback";
    QTest::newRow("beyond") << limits << names << 100 << "fallback";
    QTest::newRow("no limits") << QList<int>{} << QStringList{} << 0 << "fallback";
    QTest::newRow("first code") << QList<int>{2} << QStringList{"100009"} << 0 << "2";
    QTest::newRow("third code") << QList<int>{2} << QStringList{"100011"} << 1 << "5";
    QTest::newRow("other number unchanged") << QList<int>{2} << QStringList{"100012"} << 1 << "100012";
    // For 5 the first limit above is 8 at index 1, but there is a name for index 0 only, so the
    // fallback is used.
    QTest::newRow("names shorter than limits") << QList<int>{2, 8} << QStringList{"1"} << 5 << "fallback";
    QTest::newRow("negative value") << limits << names << -3 << "1";
}

void TestShapeFill::runLayerIsNamedByFirstLimitAbove()
{
    QFETCH(QList<int>, limits);
    QFETCH(QStringList, names);
    QFETCH(int, value);
    QFETCH(QString, expected);
    // The three entries get different layers, so a code resolved to the wrong entry shows up in
    // the result.
    QList<fillParam> fills{off(), off(), off()};
    fills[0].fillLayer = "2";
    fills[1].fillLayer = "3";
    fills[2].fillLayer = "5";
    QCOMPARE(GraphicsBaseShape::getCustomLayer(limits, names, value, "fallback", fills), expected);
}

void TestShapeFill::customCodeWithoutEntryFallsBack()
{
    for (const QString &code : {QString("100009"), QString("100010"), QString("100011")})
        QCOMPARE(GraphicsBaseShape::getCustomLayer({4}, {code}, 0, "6", {}), QString("6"));
    // The code 100011 needs a third entry. With two in the list the fallback must be returned, not
    // an element past the end.
    QCOMPARE(GraphicsBaseShape::getCustomLayer({4}, {"100011"}, 0, "6", {off(), off()}), QString("6"));
}

VARNEX_TEST_MAIN(TestShapeFill)
#include "tst_shapefill.moc"
