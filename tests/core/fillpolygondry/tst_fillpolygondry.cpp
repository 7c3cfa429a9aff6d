/*
 * Tests the hatch generator and the merging of rectangles into outlines against independent
 * references: Clipper for point membership and areas, and brute-force greedy walks for the
 * nearest-neighbour order. Many tests go through hatch(), which returns a flat list of points
 * where entries 2k and 2k + 1 are the two ends of a stroke; segmentsOf() turns it into pairs.
 * Positions are judged along and across the hatch direction, the first line lying 0.001 in from
 * the lowest extent unless the outline flag is set. Tests that resize the global thread pool
 * themselves put it back, since the whole process shares it.
 */
#include "BusyPool.h"
#include "PolygonFixtures.h"
#include "TestEnvironment.h"

#include "fill/EndpointRows.h"
#include "fill/FillPolygonDry.h"
#include "fill/ScanLineHatcher.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <QtMath>
#include <QtTest>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <limits>
#include <random>

using namespace PolygonFixtures;

namespace {

constexpr double kScale = 1e6; // Clipper oracle grid: a micro scene unit

// Rounds to the nearest grid point, so a coordinate is off by at most half a micro unit; 0.001,
// the start offset of a hatch, becomes 1000 steps.
ClipperLib::Path toPath(const QPolygonF &polygon)
{
    ClipperLib::Path path;
    for (const QPointF &p : polygon)
        path.emplace_back(std::llround(p.x() * kScale), std::llround(p.y() * kScale));
    return path;
}

ClipperLib::Paths toPaths(const QList<QPolygonF> &polygons)
{
    ClipperLib::Paths paths;
    for (const QPolygonF &polygon : polygons)
        paths.push_back(toPath(polygon));
    return paths;
}

// Even-odd membership by Clipper: strictly inside an odd number of polygons, on no boundary.
bool insideEvenOdd(const QPointF &p, const QList<QPolygonF> &polygons)
{
    const ClipperLib::IntPoint ip(std::llround(p.x() * kScale), std::llround(p.y() * kScale));
    int count = 0;
    for (const QPolygonF &polygon : polygons) {
        // Clipper answers 0 for outside, 1 for inside and -1 for on the edge, so the results can
        // be summed. A point in the hole of a letter O lies in two polygons and counts as outside,
        // one in the stroke lies in one and counts as inside.
        const int r = ClipperLib::PointInPolygon(ip, toPath(polygon));
        if (r < 0)
            return false;
        count += r;
    }
    return count % 2 == 1;
}

// Projects p on the line through a and b and clamps to the segment. For a (0, 0), b (10, 0): p (3,
// 4) has t 0.3 and distance 4, p (-3, 4) has t -0.3, clamped to 0, and distance 5. A segment of no
// length is treated as the point a, which avoids dividing by zero.
double distanceToSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    double t = len2 > 0 ? QPointF::dotProduct(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * ab;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Takes each polygon as closed: the modulo adds the edge from the last point to the first. In a
// polygon that repeats its first point, that edge has no length and changes nothing. Without
// polygons the result is the largest double, so closeness checks fail.
double distanceToBoundary(const QPointF &p, const QList<QPolygonF> &polygons)
{
    double best = std::numeric_limits<double>::max();
    for (const QPolygonF &polygon : polygons)
        for (qsizetype i = 0; i < polygon.size(); ++i)
            best = std::min(best, distanceToSegment(p, polygon[i], polygon[(i + 1) % polygon.size()]));
    return best;
}

// Area covered under the given rule, in scene units. Clipper returns holes wound the other way, so
// their signed areas subtract in the sum; both coordinates were scaled, hence the division by
// kScale twice.
double unionArea(const ClipperLib::Paths &paths, ClipperLib::PolyFillType rule)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    ClipperLib::Paths solution;
    clipper.Execute(ClipperLib::ctUnion, solution, rule, rule);
    double area = 0;
    for (const auto &path : solution)
        area += ClipperLib::Area(path);
    return std::abs(area) / (kScale * kScale);
}

struct Segment
{
    QPointF a, b;
};

// Strokes come from consecutive pairs and don't share points, hence the step of 2. An odd last
// point would be ignored, which is why hatchLinesStayInsideTheRegion() checks the size for
// evenness itself.
QList<Segment> segmentsOf(const QList<QPointF> &points)
{
    QList<Segment> segments;
    for (qsizetype i = 0; i + 1 < points.size(); i += 2)
        segments << Segment{points[i], points[i + 1]};
    return segments;
}

double cross(const QPointF &u, const QPointF &v)
{
    return u.x() * v.y() - u.y() * v.x();
}

// The cross product grows with the length of the stroke, so the tolerance does too; a fixed one
// would reject long strokes for rounding alone.
bool alongHatch(const Segment &s, const QPointF &dir)
{
    const QPointF d = s.b - s.a;
    return std::abs(cross(d, dir)) <= 1e-7 * (1 + std::hypot(d.x(), d.y()));
}

// Position of a hatch line measured across the hatch direction.
double across(const QPointF &p, const QPointF &dir)
{
    return cross(dir, p);
}

// Looking at the corners is enough, since a linear measure over a polygon is smallest at one of
// them. An empty list gives the largest double.
double minAcross(const QList<QPolygonF> &polygons, const QPointF &dir)
{
    double m = std::numeric_limits<double>::max();
    for (const QPolygonF &polygon : polygons)
        for (const QPointF &p : polygon)
            m = std::min(m, across(p, dir));
    return m;
}

double maxAcross(const QList<QPolygonF> &polygons, const QPointF &dir)
{
    double m = std::numeric_limits<double>::lowest();
    for (const QPolygonF &polygon : polygons)
        for (const QPointF &p : polygon)
            m = std::max(m, across(p, dir));
    return m;
}

// Shorthand for one hatch with a new filler. The spacing is narrowed to float, so comparisons on
// positions have to allow for the narrowed value. The inset outlines and the return value are
// dropped: a refused hatch shows here as an empty list.
QList<QPointF> hatch(const QList<QPolygonF> &polygons, double spacing, int angle, int pattern,
                     bool outline = false, double indent = 0)
{
    FillPolygonDry filler(indent);
    QList<QPointF> points;
    QList<QPolygonF> offsets;
    filler.listScanLineGetPoints(polygons, points, offsets, float(spacing), angle, pattern, outline);
    return points;
}

// Segment key independent of direction, for comparing the sets of different patterns.
QString key(const Segment &s)
{
    // Orders the two ends by x, then y, so (10, 0) to (0, 0) and its reverse give the same text.
    // Six decimals absorb the rounding of the last digits.
    QPointF a = s.a, b = s.b;
    if (b.x() < a.x() || (b.x() == a.x() && b.y() < a.y()))
        std::swap(a, b);
    return QString::asprintf("%.6f,%.6f,%.6f,%.6f", a.x(), a.y(), b.x(), b.y());
}

// Brute-force statement of the nearest-neighbour rule, to check the tree-based walk against.
QList<Segment> greedyReference(const QList<Segment> &segments)
{
    QList<Segment> order;
    QVector<bool> used(segments.size(), false);
    // The pen starts on the first segment's start, so that segment has distance 0 and is taken
    // first, forwards.
    QPointF pen = segments.isEmpty() ? QPointF() : segments.first().a;
    for (qsizetype n = 0; n < segments.size(); ++n) {
        double best = std::numeric_limits<double>::max();
        qsizetype bestIndex = -1;
        bool fromEnd = false;
        for (qsizetype i = 0; i < segments.size(); ++i) {
            if (used[i])
                continue;
            for (int e = 0; e < 2; ++e) {
                const QPointF q = e ? segments[i].b : segments[i].a;
                const double dx = q.x() - pen.x(), dy = q.y() - pen.y();
                const double d = dx * dx + dy * dy;
                // Strictly less, so among equal distances the earlier find stays: the lower index,
                // and the start of a segment before its end.
                if (d < best) {
                    best = d;
                    bestIndex = i;
                    fromEnd = e;
                }
            }
        }
        used[bestIndex] = true;
        const Segment s = segments[bestIndex];
        // Entered at its end, a segment is run backwards and the pen stops at its start.
        order << (fromEnd ? Segment{s.b, s.a} : s);
        pen = order.last().b;
    }
    return order;
}

} // namespace

// Qt Test runs the private slots in order of declaration; a slot ending in _data fills the table
// whose rows the slot of the same name without it reads with QFETCH.
class TestFillPolygonDry : public QObject
{
    Q_OBJECT
private slots:
    void hatchLinesStayInsideTheRegion_data();
    void hatchLinesStayInsideTheRegion();
    void patternsCoverTheSameSegments_data();
    void patternsCoverTheSameSegments();
    void alternatingPatternReversesOddLines();
    void bowJoinsNeighbouringLinesOnly();
    void nearestNeighbourOrderFollowsGreedyRule();
    void nearestNeighbourTiesGoToLowerIndex();
    void endpointRowsTakeEndsOutOfOrder_data();
    void endpointRowsTakeEndsOutOfOrder();
    void outlineFlagStartsOneSpacingIn();
    void indentInsetsBeforeScanning();
    void indentInsetsPartsOfEitherWinding();
    void smallIndentLeavesOffsetOutlinesAlone();
    void degenerateInputGivesNoHatch_data();
    void degenerateInputGivesNoHatch();
    void droppedSegmentsLeaveNoGaps_data();
    void droppedSegmentsLeaveNoGaps();
    void chunkedScanMatchesSingleThread_data();
    void chunkedScanMatchesSingleThread();
    void hatchOnABusyPoolNeedsNoOtherThread();
    void qrVariantAppends();
    void imageScanStaysInsideBothBounds();
    void mergedRectanglesCoverTheirUnion_data();
    void mergedRectanglesCoverTheirUnion();
    void mergedStripsAreSortedByTop();
};

void TestFillPolygonDry::hatchLinesStayInsideTheRegion_data()
{
    QTest::addColumn<QList<QPolygonF>>("polygons");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("everyLineHits"); // every line across the extent meets the region

    const QList<QPolygonF> square{rect(-50, -40, 100, 100)};
    const QList<QPolygonF> ring = squareRing(10, 20, 200, 80);
    const QList<QPolygonF> letter = letterO(0, 0, 300, 420, 50);
    const QList<QPolygonF> concave{comb(0, 0, 400, 300, 7)};
    const QList<QPolygonF> spiky{star(0, 0, 300, 120, 9)};
    // Includes a negative angle and one past a full turn; 400 degrees must act like 40.
    for (int angle : {0, 45, 90, 137, -30, 400}) {
        const QByteArray a = QByteArray::number(angle);
        QTest::newRow("square " + a) << square << 3.3 << angle << true;
        QTest::newRow("ring " + a) << ring << 7.1 << angle << true;
        QTest::newRow("letter O " + a) << letter << 9.7 << angle << true;
        QTest::newRow("comb " + a) << concave << 4.9 << angle << true;
        QTest::newRow("star " + a) << spiky << 2.3 << angle << false;
    }
}

void TestFillPolygonDry::hatchLinesStayInsideTheRegion()
{
    QFETCH(QList<QPolygonF>, polygons);
    QFETCH(double, spacing);
    QFETCH(int, angle);
    QFETCH(bool, everyLineHits);
    spacing = double(float(spacing)); // the filler's spacing is single precision

    const QList<QPointF> points = hatch(polygons, spacing, angle, 0);
    QVERIFY(points.size() % 2 == 0);
    QVERIFY(!points.isEmpty());
    const QPointF dir = ScanLineHatcher::direction(angle);
    // y grows downwards in the scene, hence the minus: 90 degrees points to (0, -1), upwards on
    // screen.
    QCOMPARE(dir, QPointF(std::cos(angle * M_PI / 180), -std::sin(angle * M_PI / 180)));

    const double base = minAcross(polygons, dir) + 0.001;
    QSet<qint64> lines;
    for (const Segment &s : segmentsOf(points)) {
        QVERIFY(alongHatch(s, dir));
        QVERIFY2(QPointF::dotProduct(s.b - s.a, dir) > 0, "pattern 0 runs every line one way");
        // The middle is tested because the ends lie on the boundary, where insideEvenOdd() says
        // no.
        const QPointF mid = (s.a + s.b) / 2;
        QVERIFY2(insideEvenOdd(mid, polygons), qPrintable(QString("midpoint %1,%2 outside").arg(mid.x()).arg(mid.y())));
        QVERIFY(distanceToBoundary(s.a, polygons) < 1e-6);
        QVERIFY(distanceToBoundary(s.b, polygons) < 1e-6);
        // Lines sit a whole number of spacings from the first one.
        const double k = (across(mid, dir) - base) / spacing;
        QVERIFY2(std::abs(k - std::round(k)) < 1e-6, qPrintable(QString::number(k)));
        lines.insert(std::llround(k));
    }
    if (everyLineHits) {
        const double extent = maxAcross(polygons, dir) - minAcross(polygons, dir) - 0.001;
        // For the square at angle 0 and spacing 3.3 the extent is 99.999 and 99.999 / 3.3 = 30.3,
        // so 31 lines numbered 0 to 30. The right count together with the right highest number
        // leaves no room for a skipped line.
        const qint64 expected = qint64(std::ceil(extent / spacing));
        QCOMPARE(qint64(lines.size()), expected);
        QCOMPARE(*std::max_element(lines.begin(), lines.end()), expected - 1);
    }
}

void TestFillPolygonDry::patternsCoverTheSameSegments_data()
{
    QTest::addColumn<QList<QPolygonF>>("polygons");
    QTest::addColumn<int>("angle");
    QTest::newRow("letter O 0") << letterO(0, 0, 300, 420, 50) << 0;
    QTest::newRow("comb 137") << QList<QPolygonF>{comb(0, 0, 400, 300, 7)} << 137;
    QTest::newRow("star 45") << QList<QPolygonF>{star(0, 0, 300, 120, 9)} << 45;
}

void TestFillPolygonDry::patternsCoverTheSameSegments()
{
    QFETCH(QList<QPolygonF>, polygons);
    QFETCH(int, angle);
    const double spacing = 6.1;
    const QPointF dir = ScanLineHatcher::direction(angle);

    QMap<QString, int> reference;
    // Counted, not just collected, so that a pattern which emits a stroke twice or once too few is
    // noticed.
    for (const Segment &s : segmentsOf(hatch(polygons, spacing, angle, 0)))
        ++reference[key(s)];

    for (int pattern : {1, 2, 3, 4, 5}) {
        QMap<QString, int> remaining = reference;
        for (const Segment &s : segmentsOf(hatch(polygons, spacing, angle, pattern))) {
            // A match uses up one of the reference strokes; what is left over at the end was
            // missed by the pattern.
            const auto it = remaining.find(key(s));
            if (it != remaining.end() && it.value() > 0) {
                --it.value();
                continue;
            }
            // Otherwise a join of the bow patterns: shorter than two spacings.
            QVERIFY(pattern == 2 || pattern == 4);
            QVERIFY(std::hypot(s.b.x() - s.a.x(), s.b.y() - s.a.y()) < 2 * spacing);
            // Pattern 2 joins one line to the next, so its joins cross the hatch direction;
            // pattern 4 may also join strokes on the same line.
            if (pattern == 2)
                QVERIFY(!alongHatch(s, dir));
        }
        for (int left : remaining)
            QCOMPARE(left, 0);
    }
}

void TestFillPolygonDry::alternatingPatternReversesOddLines()
{
    const QList<QPolygonF> polygons = letterO(0, 0, 300, 420, 50);
    for (int angle : {0, 137}) {
        const QPointF dir = ScanLineHatcher::direction(angle);
        const double base = minAcross(polygons, dir) + 0.001;
        double lastAcross = -std::numeric_limits<double>::max();
        for (const Segment &s : segmentsOf(hatch(polygons, 5, angle, 1))) {
            const qint64 line = std::llround((across(s.a, dir) - base) / 5);
            const bool forward = QPointF::dotProduct(s.b - s.a, dir) > 0;
            QCOMPARE(forward, line % 2 == 0);
            QVERIFY(across(s.a, dir) >= lastAcross - 1e-9); // lines in order
            lastAcross = across(s.a, dir);
        }
    }
}

void TestFillPolygonDry::bowJoinsNeighbouringLinesOnly()
{
    // Ring: lines through the hole have two segments, the join only links line ends.
    const QList<QPolygonF> polygons = squareRing(0, 0, 100, 40);
    const double spacing = 4;
    const QList<Segment> alternating = segmentsOf(hatch(polygons, spacing, 0, 1));
    const QList<Segment> bow = segmentsOf(hatch(polygons, spacing, 0, 2));
    const QPointF dir = ScanLineHatcher::direction(0);

    QList<Segment> expected;
    for (qsizetype i = 0; i < alternating.size(); ++i) {
        if (i > 0) {
            const Segment &prev = alternating[i - 1];
            const Segment &cur = alternating[i];
            // Two strokes on the same line, on either side of the hole, have equal positions
            // across and get no join.
            const bool newLine = std::abs(across(prev.a, dir) - across(cur.a, dir)) > 1e-9;
            // Measured from where the pen stops to where it goes down again. At a straight side
            // the two points are one spacing apart, 4, below the limit of 8.
            const double gap = std::hypot(cur.a.x() - prev.b.x(), cur.a.y() - prev.b.y());
            if (newLine && gap < 2 * spacing)
                expected << Segment{prev.b, cur.a};
        }
        expected << alternating[i];
    }
    QCOMPARE(bow.size(), expected.size());
    for (qsizetype i = 0; i < bow.size(); ++i) {
        QCOMPARE(bow[i].a, expected[i].a);
        QCOMPARE(bow[i].b, expected[i].b);
    }
}

void TestFillPolygonDry::nearestNeighbourOrderFollowsGreedyRule()
{
    // Equal squares far apart: lines without ends between them, and ends exactly as far from the
    // pen on several lines at once.
    QList<QPolygonF> squares;
    for (int i = 0; i < 12; ++i)
        squares << rect((i % 4) * 90.0, (i / 4) * 110.0, 40, 40);
    for (const QList<QPolygonF> &polygons :
         {QList<QPolygonF>{comb(0, 0, 400, 300, 7)}, letterO(0, 0, 300, 420, 50),
          QList<QPolygonF>{star(0, 0, 300, 120, 9)}, squares}) {
        for (int angle : {0, 45, 90, 137}) {
            const double spacing = 7.3;
            // The reference gets the strokes in the order of pattern 0, so its index for breaking
            // ties is the order of the plain scan.
            const QList<Segment> expected = greedyReference(segmentsOf(hatch(polygons, spacing, angle, 0)));
            const QList<Segment> optimised = segmentsOf(hatch(polygons, spacing, angle, 3));
            QCOMPARE(optimised.size(), expected.size());
            for (qsizetype i = 0; i < expected.size(); ++i) {
                QCOMPARE(optimised[i].a, expected[i].a);
                QCOMPARE(optimised[i].b, expected[i].b);
            }
            // Pattern 4: the same walk, with a join wherever the pen moves less than two spacings.
            QList<Segment> withJoins;
            for (qsizetype i = 0; i < expected.size(); ++i) {
                if (i > 0) {
                    const QPointF gap = expected[i].a - expected[i - 1].b;
                    const double len = std::hypot(gap.x(), gap.y());
                    // Ends that coincide need no join; without the second test the list would hold
                    // a stroke of no length.
                    if (len < 2 * spacing && len > 0)
                        withJoins << Segment{expected[i - 1].b, expected[i].a};
                }
                withJoins << expected[i];
            }
            const QList<Segment> bow = segmentsOf(hatch(polygons, spacing, angle, 4));
            QCOMPARE(bow.size(), withJoins.size());
            for (qsizetype i = 0; i < bow.size(); ++i) {
                QCOMPARE(bow[i].a, withJoins[i].a);
                QCOMPARE(bow[i].b, withJoins[i].b);
            }
        }
    }
}

void TestFillPolygonDry::nearestNeighbourTiesGoToLowerIndex()
{
    // Line 0 holds bar 0 (x 0..10); line 1 holds bar 1 (x 2..6) and bar 2 (x 14..18). After bar 0
    // the pen is at x 10: bar 1's end and bar 2's start are exactly as far. The lower index wins,
    // run from its nearer end; bar 2 follows from its start.
    const QList<QPolygonF> bars{rect(0, 0, 10, 1), rect(2, 1.5, 4, 1), rect(14, 1.5, 4, 1)};
    // With spacing 2 the lines lie at 0.001 and 2.001, so each bar is crossed once. From (10,
    // 0.001) both (6, 2.001) and (14, 2.001) are 4 along and 2 across, a squared distance of 20
    // each.
    for (int pattern : {3, 4}) {
        const QList<Segment> order = segmentsOf(hatch(bars, 2, 0, pattern));
        QCOMPARE(order.size(), 3);
        QCOMPARE(order[0].a, QPointF(0, 0.001));
        QCOMPARE(order[0].b, QPointF(10, 0.001));
        QCOMPARE(order[1].a, QPointF(6, 2.001));
        QCOMPARE(order[1].b, QPointF(2, 2.001));
        QCOMPARE(order[2].a, QPointF(14, 2.001));
        QCOMPARE(order[2].b, QPointF(18, 2.001));
    }
}

void TestFillPolygonDry::endpointRowsTakeEndsOutOfOrder_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("minGap"); // between segments along a line: 0 lets them touch
    QTest::addColumn<double>("angle"); // of the lines in the scene, in degrees
    QTest::newRow("coarse") << 40 << 60 << 7 << 2 << 0.0;
    QTest::newRow("touching") << 40 << 60 << 5 << 0 << 0.0;
    // Rows of hundreds of ends, and many short rows: the searches that pass whole words of ends
    // and that go far out over emptied rows.
    QTest::newRow("long rows") << 24 << 900 << 11 << 2 << 0.0;
    QTest::newRow("many lines") << 400 << 24 << 3 << 2 << 0.0;
    // Turned lines: ties on the grid become near ties in the scene, a few units in the last place
    // apart, which must still go to the nearer end.
    QTest::newRow("turned coarse") << 40 << 60 << 7 << 2 << 37.0;
    QTest::newRow("turned touching") << 60 << 200 << 9 << 0 << 123.0;
}

void TestFillPolygonDry::endpointRowsTakeEndsOutOfOrder()
{
    // Rows whose ends come in any order along the line (segments run either way, in shuffled
    // order), on lines with gaps between them, on a coarse grid so that ties are common: the walk
    // must still take the nearest alive end, the lowest id among equals.
    QFETCH(int, lines);
    QFETCH(int, width);
    QFETCH(int, seed);
    QFETCH(int, minGap);
    QFETCH(double, angle);
    // The spacing of 2.0 here has to match the 2.0 * line used for the scene points below.
    EndpointRows::Lines frame{2.0};
    frame.c = std::cos(qDegreesToRadians(angle));
    frame.s = std::sin(qDegreesToRadians(angle));
    // Scene coordinates as the walk works them out.
    const auto scenePoint = [&frame](double x, double y) {
        return QPointF(x * frame.c + y * frame.s, -x * frame.s + y * frame.c);
    };
    // A fixed seed keeps the sequence of numbers the same in each run, so a failing row can be
    // repeated.
    std::mt19937 random(seed);
    // The same segments twice: shuffled, and each row in order along its line.
    std::vector<EndpointRows::Slot> ends, sortedEnds;
    std::vector<QPointF> scene, sortedScene;
    QVector<EndpointRows::Row> rows;
    // Steps of 1 to 3 leave up to two hatch lines without a row between neighbours.
    for (qint64 line = 0; line < lines; line += 1 + qint64(random() % 3)) {
        QList<std::pair<double, double>> segments;
        // With minGap 0 a step of 0 can come up, and a segment then begins where the one before
        // ended, giving two ends at one point.
        for (double x = double(random() % 3); x < width; x += minGap + double(random() % 4)) {
            const double length = 1 + double(random() % 3);
            segments.append(random() % 2 ? std::pair{x, x + length} : std::pair{x + length, x});
            x += length;
        }
        for (const auto &[a, b] : segments) {
            sortedEnds.push_back({std::min(a, b)});
            sortedEnds.push_back({std::max(a, b)});
            sortedScene.push_back(scenePoint(std::min(a, b), 2.0 * double(line)));
            sortedScene.push_back(scenePoint(std::max(a, b), 2.0 * double(line)));
        }
        std::shuffle(segments.begin(), segments.end(), random);
        for (const auto &[a, b] : segments) {
            // The ends of a segment go in together, so they get ids 2k and 2k + 1 and id ^ 1 is
            // the partner: 6 and 7 belong together. The walk and the reference both rely on this.
            ends.push_back({a});
            ends.push_back({b});
            scene.push_back(scenePoint(a, 2.0 * double(line)));
            scene.push_back(scenePoint(b, 2.0 * double(line)));
        }
        // Rows follow in the order of their ends, and each counts two ends per segment, so the
        // counts add up to the whole list.
        rows.append({line, qsizetype(2 * segments.size())});
    }
    // The greedy walk by brute force: the ids of the ends taken, in turn.
    const auto greedy = [](const std::vector<QPointF> &points) {
        std::vector<bool> alive(points.size(), true);
        std::vector<int> taken;
        // The pen begins on end 0, which is itself alive at distance 0 and so is taken first. One
        // id is recorded per segment, hence the stop at half the number of ends.
        for (int pen = 0; taken.size() < points.size() / 2;) {
            int expected = -1;
            double best = std::numeric_limits<double>::infinity();
            for (int id = 0; id < int(points.size()); ++id) {
                const QPointF d = points[size_t(id)] - points[size_t(pen)];
                const double dx = d.x(), dy = d.y();
                if (alive[size_t(id)] && dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    expected = id;
                }
            }
            taken.push_back(expected);
            // Both ends go at once, and the pen moves to the far one, as the segment has been run.
            alive[size_t(expected)] = alive[size_t(expected ^ 1)] = false;
            pen = expected ^ 1;
        }
        return taken;
    };
    const std::vector<int> expected = greedy(scene);

    // Step by step.
    EndpointRows walk(std::vector<EndpointRows::Slot>(ends), rows, frame);
    // Same start as the reference: end 0 in row 0.
    EndpointRows::End at{0, 0};
    for (const int id : expected) {
        const EndpointRows::End next = walk.nearest(at);
        QCOMPARE(next.id, id);
        QCOMPARE(walk.point(next), scene[size_t(id)]);
        walk.removeSegment(next);
        // A segment lies in one row, so crossing to its other end changes the id but not the row.
        at = {id ^ 1, next.row};
    }
    QCOMPARE(walk.aliveCount(), 0);
    // Nothing alive is reported as id -1.
    QCOMPARE(walk.nearest(at).id, -1);

    // All at once, the rows as they came and in order along their lines.
    const auto takeAll = [&rows, &frame](std::vector<EndpointRows::Slot> input) {
        EndpointRows all(std::move(input), rows, frame);
        std::vector<QPointF> out;
        all.takeAll([&out](const QPointF &from, const QPointF &to) {
            out.push_back(from);
            out.push_back(to);
        });
        return out;
    };
    // Turns the ids taken into the from and to points takeAll() reports: the end reached first,
    // then its partner.
    const auto run = [](const std::vector<int> &ids, const std::vector<QPointF> &points) {
        std::vector<QPointF> out;
        for (const int id : ids) {
            out.push_back(points[size_t(id)]);
            out.push_back(points[size_t(id ^ 1)]);
        }
        return out;
    };
    QVERIFY(takeAll(ends) == run(expected, scene));
    // Sorting changes the ids and so the winner of a tie, which is why this input needs its own
    // reference walk.
    QVERIFY(takeAll(sortedEnds) == run(greedy(sortedScene), sortedScene));
}

void TestFillPolygonDry::outlineFlagStartsOneSpacingIn()
{
    const QList<QPolygonF> square{rect(0, 0, 100, 100)};
    const QList<QPointF> plain = hatch(square, 10, 0, 0, false);
    const QList<QPointF> outlined = hatch(square, 10, 0, 0, true);
    // Lines at 0.001, 10.001 up to 90.001 make 10 strokes or 20 points; leaving out the first
    // makes 9 strokes or 18 points.
    QCOMPARE(plain.first().y(), 0.001);
    QCOMPARE(outlined.first().y(), 10.001);
    QCOMPARE(plain.size(), 20);
    QCOMPARE(outlined.size(), 18);
}

void TestFillPolygonDry::indentInsetsBeforeScanning()
{
    const QList<QPolygonF> ring = squareRing(0, 0, 200, 80);
    const double indent = 12.5;
    FillPolygonDry filler(indent);
    QList<QPointF> points;
    // Filled beforehand, so the size of 2 below also shows that the old content is replaced.
    QList<QPolygonF> offsets{rect(0, 0, 1, 1)};
    filler.listScanLineGetPoints(ring, points, offsets, 5.0f, 45, 1, false);
    QVERIFY(!points.isEmpty());
    QCOMPARE(offsets.size(), 2);
    // Inset area: (200 - 25)^2 - (80 + 25)^2, with rounded corners on the hole's outside.
    const double area = unionArea(toPaths(offsets), ClipperLib::pftEvenOdd);
    // Growing the square hole rounds its four corners, which together lose a square of side 25
    // less a circle of radius 12.5: 0.858 * 156.25 = 134.1. The expected area is 30625 - (11025 -
    // 134.1) = 19734.1.
    const double roundLoss = (4 - M_PI) * indent * indent;
    QVERIFY(std::abs(area - (175.0 * 175.0 - (105.0 * 105.0 - roundLoss))) < 1.0);
    for (const Segment &s : segmentsOf(points)) {
        QVERIFY(insideEvenOdd((s.a + s.b) / 2, offsets));
        QVERIFY(distanceToBoundary(s.a, offsets) < 1e-6);
        // A looser bound than the one above, because the rounded corners are made of short
        // straight edges.
        QVERIFY(std::abs(distanceToBoundary(s.a, ring) - indent) < 0.01);
    }
}

void TestFillPolygonDry::indentInsetsPartsOfEitherWinding()
{
    // Regression: two separate squares wound opposite ways; both must shrink, none may grow.
    const QList<QPolygonF> parts{rect(0, 0, 100, 100), rectReversed(200, 0, 100, 100)};
    FillPolygonDry filler(10);
    QList<QPointF> points;
    QList<QPolygonF> offsets;
    filler.listScanLineGetPoints(parts, points, offsets, 5.0f, 0, 0, false);
    QCOMPARE(offsets.size(), 2);
    for (const QPolygonF &polygon : offsets) {
        const QRectF box = polygon.boundingRect();
        // 10 off on each side of 100 leaves 80; an outline that grew would measure 120.
        QVERIFY(std::abs(box.width() - 80) < 1e-3);
        QVERIFY(std::abs(box.height() - 80) < 1e-3);
    }
}

void TestFillPolygonDry::smallIndentLeavesOffsetOutlinesAlone()
{
    const QList<QPolygonF> square{rect(0, 0, 50, 50)};
    const QList<QPolygonF> sentinel{rect(7, 7, 1, 1)};
    // None of these insets the shape: the outlines passed in stay as they were and the hatch has
    // 50 / 5 = 10 strokes, 20 points.
    for (double indent : {0.0, 0.004, -3.0}) {
        FillPolygonDry filler(indent);
        QList<QPointF> points;
        QList<QPolygonF> offsets = sentinel;
        filler.listScanLineGetPoints(square, points, offsets, 5.0f, 0, 0, false);
        QCOMPARE(offsets, sentinel);
        QCOMPARE(points.size(), 20);
    }
    // An inset that consumes the shape leaves no outline and no hatch.
    FillPolygonDry filler(30);
    // 30 from each side is more than the 50 available. Unlike the cases above, the list passed in
    // is emptied here.
    QList<QPointF> points;
    QList<QPolygonF> offsets = sentinel;
    filler.listScanLineGetPoints(square, points, offsets, 5.0f, 0, 0, false);
    QVERIFY(offsets.isEmpty());
    QVERIFY(points.isEmpty());
}

void TestFillPolygonDry::degenerateInputGivesNoHatch_data()
{
    QTest::addColumn<QList<QPolygonF>>("polygons");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<double>("indent");
    QTest::addColumn<bool>("refused"); // told to the caller, who must not mark the shape unfilled
    const QList<QPolygonF> square{rect(0, 0, 50, 50)};
    QPolygonF bad = rect(0, 0, 50, 50);
    bad[2].setX(std::numeric_limits<double>::quiet_NaN());
    QPolygonF infinite = rect(0, 0, 50, 50);
    infinite[1].setY(std::numeric_limits<double>::infinity());
    QTest::newRow("zero spacing") << square << 0.0 << 0.0 << false;
    QTest::newRow("negative spacing") << square << -2.0 << 0.0 << false;
    QTest::newRow("nan spacing") << square << std::numeric_limits<double>::quiet_NaN() << 0.0 << false;
    // At 45 degrees the square measures 50 * 1.414 = 70.7 across, so this spacing would ask for
    // about 7e10 lines.
    QTest::newRow("spacing too fine for the field") << square << 1e-9 << 0.0 << true;
    QTest::newRow("empty list") << QList<QPolygonF>{} << 2.0 << 0.0 << false;
    QTest::newRow("empty polygons") << QList<QPolygonF>{QPolygonF(), QPolygonF()} << 2.0 << 0.0 << false;
    QTest::newRow("flat polygon") << QList<QPolygonF>{QPolygonF({QPointF(0, 0), QPointF(10, 10)})} << 2.0 << 0.0 << false;
    QTest::newRow("nan coordinate") << QList<QPolygonF>{bad} << 2.0 << 0.0 << true;
    QTest::newRow("infinite coordinate") << QList<QPolygonF>{infinite} << 2.0 << 0.0 << true;
    // With an indent the broken polygon yields an empty result that isn't reported as refused.
    QTest::newRow("nan coordinate, indent") << QList<QPolygonF>{bad} << 2.0 << 1.0 << false;
    QTest::newRow("far away") << QList<QPolygonF>{rect(7e8, 0, 50, 50)} << 2.0 << 0.0 << false;
}

void TestFillPolygonDry::degenerateInputGivesNoHatch()
{
    QFETCH(QList<QPolygonF>, polygons);
    QFETCH(double, spacing);
    QFETCH(double, indent);
    QFETCH(bool, refused);
    for (int pattern = 0; pattern <= 5; ++pattern)
        QVERIFY(hatch(polygons, spacing, 45, pattern, false, indent).isEmpty());
    {
        FillPolygonDry filler(indent);
        QList<QPointF> points;
        QList<QPolygonF> offsets;
        // The return value is false for a refused hatch; an empty result alone doesn't tell the
        // caller why.
        QCOMPARE(!filler.listScanLineGetPoints(polygons, points, offsets, float(spacing), 45, 0, false), refused);
    }
    if (QByteArray(QTest::currentDataTag()) == "far away")
        return; // the image hatch keeps far segments
    FillPolygonDry filler;
    QList<QPointF> image;
    filler.ImageScanLineGetPoints(polygons, image, float(spacing), 30, 0, 1);
    QVERIFY(image.isEmpty());
}

void TestFillPolygonDry::droppedSegmentsLeaveNoGaps_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("threads");
    QTest::newRow("one way, one thread") << 0 << 1;
    QTest::newRow("one way, pool") << 0 << 4;
    QTest::newRow("alternating, pool") << 1 << 4;
}

void TestFillPolygonDry::droppedSegmentsLeaveNoGaps()
{
    // Room is made for every crossing before the scan; segments beyond the far limit are dropped
    // after that. The output must be the full hatch without them, closed up, after what the list
    // held before.
    QFETCH(int, pattern);
    QFETCH(int, threads);
    // The scan takes its threads from the global pool, so the size is changed there and restored
    // afterwards.
    QThreadPool *pool = QThreadPool::globalInstance();
    const int saved = pool->maxThreadCount();
    pool->setMaxThreadCount(threads);
    const QList<QPolygonF> letter = letterO(0, 0, 3000, 4000, 400);
    ScanLineHatcher::Settings settings;
    settings.spacing = 0.3;
    settings.angle = 137;
    settings.pattern = pattern;
    QList<QPointF> full;
    QVERIFY(ScanLineHatcher::hatch(letter, settings, full));
    settings.farLimit = 1700;
    QList<QPointF> cut{QPointF(-1, -1)};
    QVERIFY(ScanLineHatcher::hatch(letter, settings, cut));
    pool->setMaxThreadCount(saved);

    const auto beyond = [](const QPointF &p) { return std::abs(p.x()) > 1700 || std::abs(p.y()) > 1700; };
    QList<QPointF> expected{QPointF(-1, -1)};
    // One end beyond the limit is enough to drop the stroke; it isn't clipped.
    for (qsizetype k = 0; k + 1 < full.size(); k += 2)
        if (!beyond(full[k]) && !beyond(full[k + 1]))
            expected << full[k] << full[k + 1];
    // Keeps the comparison meaningful: at least 5000 strokes stay and more than a tenth is
    // dropped.
    QVERIFY(expected.size() > 10000);
    QVERIFY(expected.size() < full.size() * 9 / 10);
    QCOMPARE(cut, expected);
}

void TestFillPolygonDry::chunkedScanMatchesSingleThread_data()
{
    QTest::addColumn<QList<QPolygonF>>("polygons");
    QTest::addColumn<double>("spacing");
    QTest::newRow("one large letter") << letterO(0, 0, 3000, 4000, 400) << 0.3;
    // Many edges: on the pool each chunk sorts those that start in its lines.
    QTest::newRow("600 letters") << glyphGrid(30, 20, 100) << 2.0;
}

void TestFillPolygonDry::chunkedScanMatchesSingleThread()
{
    // Enough lines for several chunks on the pool; the result must not depend on the split.
    QFETCH(QList<QPolygonF>, polygons);
    QFETCH(double, spacing);
    QThreadPool *pool = QThreadPool::globalInstance();
    const int saved = pool->maxThreadCount();
    for (int pattern : {0, 2, 4}) {
        pool->setMaxThreadCount(1);
        const QList<QPointF> single = hatch(polygons, spacing, 137, pattern);
        // At least 4 threads even where the machine offers fewer, so the scan can be split into
        // chunks.
        pool->setMaxThreadCount(std::max(4, saved));
        const QList<QPointF> pooled = hatch(polygons, spacing, 137, pattern);
        QVERIFY(single.size() > 20000);
        QCOMPARE(pooled, single);
    }
    pool->setMaxThreadCount(saved);
}

void TestFillPolygonDry::hatchOnABusyPoolNeedsNoOtherThread()
{
    // Generation hatches inside a pool task. With every other pool thread busy the hatch must still
    // finish, and the same as with the pool to itself.
    const QList<QPolygonF> letter = letterO(0, 0, 3000, 4000, 400);
    QList<QPointF> threaded;
    {
        BusyPool pool(4, 4);
        threaded = hatch(letter, 0.3, 137, 0);
    }
    QFuture<QList<QPointF>> task;
    {
        BusyPool pool(4, 1);
        task = QtConcurrent::run(QThreadPool::globalInstance(), [&letter] { return hatch(letter, 0.3, 137, 0); });
        QFutureWatcher<QList<QPointF>> watcher;
        QSignalSpy finished(&watcher, &QFutureWatcherBase::finished);
        watcher.setFuture(task);
        // The task may be done before the watcher reports it, so its state is asked first;
        // otherwise the wait runs the event loop that delivers the signal.
        QVERIFY(task.isFinished() || finished.wait(60000));
    }
    QVERIFY(threaded.size() > 20000);
    QCOMPARE(task.result(), threaded);
}

void TestFillPolygonDry::qrVariantAppends()
{
    const QList<QPolygonF> square{rect(0, 0, 50, 50)};
    FillPolygonDry filler;
    QList<QPointF> out{QPointF(1, 2), QPointF(3, 4)};
    filler.listScanLineGetPointsQR(square, out, 5.0f, 90, 5, false);
    // Two points from before and 50 / 5 = 10 strokes of two points. The new part equals pattern 5
    // of the ordinary call.
    QCOMPARE(out.size(), 2 + 20);
    QCOMPARE(out[0], QPointF(1, 2));
    QCOMPARE(out.mid(2), hatch(square, 5, 90, 5));
}

void TestFillPolygonDry::imageScanStaysInsideBothBounds()
{
    // Height 10 at spacing 1: lines at 0.001 .. 9.001; 9.999 is the last allowed position.
    const QList<QPolygonF> square{rect(0, 0, 20, 10)};
    FillPolygonDry filler;
    QList<QPointF> oneWay, both;
    filler.ImageScanLineGetPoints(square, oneWay, 1.0f, 0, 123, 0);
    filler.ImageScanLineGetPoints(square, both, 1.0f, 0, 123, 1);
    QCOMPARE(oneWay.size(), 20);
    QCOMPARE(oneWay.first(), QPointF(0, 0.001));
    for (qsizetype i = 0; i < both.size(); i += 2) {
        // With 1 as the last argument, strokes 1, 3, 5 and so on run backwards over the same
        // positions.
        const bool odd = (i / 2) % 2;
        QCOMPARE(both[i], odd ? oneWay[i + 1] : oneWay[i]);
        QCOMPARE(both[i + 1], odd ? oneWay[i] : oneWay[i + 1]);
    }
    // Exactly one spacing short of the top: the last line would sit 0.001 below it, so it stays.
    QList<QPointF> exact;
    filler.ImageScanLineGetPoints({rect(0, 0, 20, 10.002)}, exact, 1.0f, 0, 0, 0);
    QCOMPARE(exact.size(), 22);
    // The limit is 0.001 below the top. For a height of 10.002 that is 10.001, just reached by the
    // eleventh line; for 10.0015 it is 10.0005, so ten lines remain.
    QList<QPointF> shy;
    filler.ImageScanLineGetPoints({rect(0, 0, 20, 10.0015)}, shy, 1.0f, 0, 0, 0);
    QCOMPARE(shy.size(), 20);
}

void TestFillPolygonDry::mergedRectanglesCoverTheirUnion_data()
{
    QTest::addColumn<QList<QList<QPointF>>>("rectangles");
    auto corners = [](double x, double y, double w, double h) {
        return QList<QPointF>{QPointF(x, y), QPointF(x + w, y), QPointF(x + w, y + h), QPointF(x, y + h)};
    };
    QList<QList<QPointF>> bars; // barcode: bars of mixed widths, some touching
    double x = 0;
    const int widths[] = {1, 2, 1, 3, 1, 1, 2, 4, 1, 2};
    for (int i = 0; i < 10; ++i) {
        // Slots 2, 5 and 8 stay empty. Bars 0 (x 0..1) and 1 (x 1..3) touch and have to merge, and
        // the gap at 3..4 separates them from the next.
        if (i % 3 != 2)
            bars << corners(x, 0, widths[i], 30);
        x += widths[i];
    }
    QTest::newRow("bars") << bars;

    QList<QList<QPointF>> modules; // 2-D code: pseudo-random modules, diagonal contacts included
    quint32 seed = 12345;
    for (int r = 0; r < 21; ++r)
        for (int c = 0; c < 21; ++c) {
            // Unsigned arithmetic wraps modulo 2^32, so the modules are the same in each run. Bit
            // 16 is used because the low bits of such a generator repeat after a few steps.
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) & 1)
                modules << corners(c, r, 1, 1);
        }
    QTest::newRow("modules") << modules;
    QTest::newRow("stacked rows with T-joints")
        << QList<QList<QPointF>>{corners(0, 0, 4, 1), corners(1, 1, 2, 1), corners(2, 2, 5, 1),
                                 corners(6, 1, 1, 1)};
    QTest::newRow("empty") << QList<QList<QPointF>>{};
}

void TestFillPolygonDry::mergedRectanglesCoverTheirUnion()
{
    QFETCH(QList<QList<QPointF>>, rectangles);
    FillPolygonDry filler;
    QPainterPath out;
    filler.mergeMorePolygon(rectangles, out);

    ClipperLib::Paths rects;
    for (const QList<QPointF> &r : rectangles)
        rects.push_back(toPath(QPolygonF(r)));
    // Non-zero counts overlapping rectangles once. The merged outline is read as even-odd instead,
    // so a gap enclosed by modules has to come out as an outline of its own.
    const double expected = unionArea(rects, ClipperLib::pftNonZero);
    const QList<QPolygonF> outlines = out.toSubpathPolygons();
    QCOMPARE(unionArea(toPaths(outlines), ClipperLib::pftEvenOdd), expected);
    for (const QPolygonF &polygon : outlines) {
        QVERIFY(polygon.isClosed());
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) // rectilinear edges only
            QVERIFY(polygon[i].x() == polygon[i + 1].x() || polygon[i].y() == polygon[i + 1].y());
    }
}

void TestFillPolygonDry::mergedStripsAreSortedByTop()
{
    // Three separate strips given by their corners, in scrambled order.
    const QList<QPointF> vertices{QPointF(0, 5), QPointF(1, 5), QPointF(1, 7), QPointF(0, 7),
                                  QPointF(0, 0), QPointF(1, 0), QPointF(1, 2), QPointF(0, 2),
                                  QPointF(0, 10), QPointF(1, 10), QPointF(1, 13), QPointF(0, 13)};
    FillPolygonDry filler;
    QList<QPainterPath> up, down;
    // true sorts by rising top edge, 0, 5, 10, and false the other way round.
    filler.mergeMorePolygon(vertices, up, true);
    filler.mergeMorePolygon(vertices, down, false);
    QCOMPARE(up.size(), 3);
    QCOMPARE(up[0].boundingRect(), QRectF(0, 0, 1, 2));
    QCOMPARE(up[1].boundingRect(), QRectF(0, 5, 1, 2));
    QCOMPARE(up[2].boundingRect(), QRectF(0, 10, 1, 3));
    QCOMPARE(down[0].boundingRect(), up[2].boundingRect());
    QCOMPARE(down[2].boundingRect(), up[0].boundingRect());

    QPainterPath single;
    filler.mergeMorePolygon(vertices, single);
    // The form that fills one path keeps the strips as three separate outlines in it.
    QCOMPARE(single.toSubpathPolygons().size(), 3);
    // A broken outline (a corner without partner) is dropped, not looped on.
    QPainterPath broken;
    filler.mergeMorePolygon(QList<QPointF>{QPointF(0, 0), QPointF(1, 0), QPointF(1, 1)}, broken);
    QVERIFY(broken.isEmpty());
}

VARNEX_TEST_MAIN(TestFillPolygonDry)
#include "tst_fillpolygondry.moc"
