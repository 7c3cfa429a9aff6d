/*
 * Tests the grid ordering and the log-based quality reports of NinePointsCorrection on synthetic
 * point grids. turnedGrid builds a row-major grid that serves as the expected answer, shuffled
 * scrambles it, and the sort functions must restore it both for QPointF lists and for Circle
 * vectors. The reports are judged by the Chinese text they log, which LogCapture gathers in
 * g_lines, so rewording those messages breaks the tests. One engine instance, created in
 * initTestCase, is shared by the whole class.
 */
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

#include "TestEnvironment.h"
#include "gridcorrection/NinePointsCorrection.h"

namespace {

QStringList g_lines;
void captureMessages(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_lines.append(message);
}

// Swaps in the collecting handler and puts the old one back on scope exit, including the early
// return of a failed check. Construction empties g_lines, so a test sees only lines logged after
// its own capture began.
struct LogCapture
{
    LogCapture()
    {
        g_lines.clear();
        previous = qInstallMessageHandler(captureMessages);
    }
    ~LogCapture() { qInstallMessageHandler(previous); }
    QtMessageHandler previous;
};

// Row-major n×n grid turned by `angle` degrees about its first point, pitch apart.
QList<QPointF> turnedGrid(int n, double pitch, double angle)
{
    // Standard rotation with y pointing down. For pitch 100 and 5 degrees, the second point of the
    // first row is about (199.6, 88.7) and the first point of the second row about (91.3, 179.6).
    const double a = angle * M_PI / 180;
    QList<QPointF> grid;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            grid.append(QPointF(100 + c * pitch * std::cos(a) - r * pitch * std::sin(a),
                                80 + c * pitch * std::sin(a) + r * pitch * std::cos(a)));
    return grid;
}

// Works on its own copy, so the caller's grid stays intact as the reference. The fixed seed makes
// the order repeatable from run to run with the same standard library.
QList<QPointF> shuffled(QList<QPointF> points, unsigned seed)
{
    std::mt19937 rng(seed);
    std::shuffle(points.begin(), points.end(), rng);
    return points;
}

// Needed after a trip through Circle, whose centres are float: coordinates of several hundred
// pixels lose up to about 3e-5, within the 1e-4 the callers allow.
bool sameWithin(const QList<QPointF> &a, const QList<QPointF> &b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (QLineF(a[i], b[i]).length() > tolerance)
            return false;
    return true;
}

} // namespace

class TestGridOrdering : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void shuffledGridComesOutRowMajor_data();
    void shuffledGridComesOutRowMajor();
    void wrongCountsLeaveTheListAlone_data();
    void wrongCountsLeaveTheListAlone();
    void nanCoordinatesSortLastAndStayInTheList();
    void nanCentresAreLeftOutOfTheConversion();
    void readingOrderUsesATenPixelRowBand_data();
    void readingOrderUsesATenPixelRowBand();
    void errorReportGradesByMeanDisplacement_data();
    void errorReportGradesByMeanDisplacement();
    void errorReportStopsOnMismatchedCounts();
    void linearityErrorIsTheMeanAbsoluteDeviation();
    void uniformityOfAShortListReportsCompleteRowsOnly();
    void regularGridHasNoSpacingOrStraightnessError();

private:
    std::unique_ptr<NinePointsCorrection> m_engine;
};

// Qt Test runs this slot once before the other tests, so m_engine is set in all of them.
void TestGridOrdering::initTestCase()
{
    // The orderings and reports need no stored correction; the engine then works in memory.
    m_engine = std::make_unique<NinePointsCorrection>();
}

// The angles keep the rows separable by y. The 8x8 grid drifts 700 * sin 3° ≈ 36.6 px along a row,
// while rows lie about 99.9 px apart, so the highest row always ends before the next one begins.
void TestGridOrdering::shuffledGridComesOutRowMajor_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("angle");
    QTest::newRow("3x3 square") << 3 << 0.0;
    QTest::newRow("3x3 turned 5 degrees") << 3 << 5.0;
    QTest::newRow("5x5 turned -4 degrees") << 5 << -4.0;
    QTest::newRow("8x8 turned 3 degrees") << 8 << 3.0;
    QTest::newRow("9x9 turned 2 degrees") << 9 << 2.0;
}

void TestGridOrdering::shuffledGridComesOutRowMajor()
{
    QFETCH(int, n);
    QFETCH(double, angle);
    const QList<QPointF> grid = turnedGrid(n, 100, angle);
    const QList<QPointF> input = shuffled(grid, 3);

    QList<QPointF> points = input;
    m_engine->sortNxNGrid(points, n);
    // The point form should only permute the list, so no tolerance is granted here.
    QCOMPARE(points, grid);

    // Circle form: every radius stays with its centre.
    std::vector<Circle> circles = m_engine->convertPointsToCircles(input, 0);
    // Makes the radius a fingerprint of its centre: (200, 80) gets 82. If the sort moved centres
    // without their radii, recomputing the value afterwards would no longer match.
    for (size_t i = 0; i < circles.size(); ++i)
        circles[i].radius = float(circles[i].center.x * 0.01 + circles[i].center.y);
    m_engine->sortNxNGridCircles(circles, n);
    for (const Circle &c : circles)
        QCOMPARE(c.radius, float(c.center.x * 0.01 + c.center.y));
    QVERIFY(sameWithin(m_engine->convertCirclesToQVector(circles), grid, 1e-4));

    // The 3x3 functions come in two forms, one returning a sorted list and one sorting the vector
    // in place; both must agree with the general sort.
    if (n == 3) {
        QCOMPARE(m_engine->sort3x3GridCircles(input), grid);
        std::vector<Circle> nine = m_engine->convertPointsToCircles(input, 1);
        m_engine->sort3x3GridCircles(nine);
        QVERIFY(sameWithin(m_engine->convertCirclesToQVector(nine), grid, 1e-4));
    }
}

void TestGridOrdering::wrongCountsLeaveTheListAlone_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("n");
    QTest::newRow("8 for 3x3") << 8 << 3;
    QTest::newRow("10 for 3x3") << 10 << 3;
    // Here (-3) * (-3) is 9, so a check of the count against n * n alone would let this row
    // through; the sign of the side has to be checked as well.
    QTest::newRow("9 for a negative side") << 9 << -3;
    QTest::newRow("63 for 8x8") << 63 << 8;
}

void TestGridOrdering::wrongCountsLeaveTheListAlone()
{
    QFETCH(int, count);
    QFETCH(int, n);
    // Cutting from a 10x10 grid gives 100 points to choose from, enough for the largest count of
    // 63.
    const QList<QPointF> input = shuffled(turnedGrid(10, 50, 1).mid(0, count), 5);
    LogCapture capture;
    QList<QPointF> points = input;
    m_engine->sortNxNGrid(points, n);
    QCOMPARE(points, input);
    std::vector<Circle> circles = m_engine->convertPointsToCircles(input, 1);
    m_engine->sortNxNGridCircles(circles, n);
    QVERIFY(sameWithin(m_engine->convertCirclesToQVector(circles), input, 1e-4));
    if (n == 3) {
        // The two 3x3 forms refuse differently: the returning form yields an empty list, whereas
        // the in-place form leaves the vector as it was.
        QVERIFY(m_engine->sort3x3GridCircles(input).isEmpty());
        std::vector<Circle> nine = m_engine->convertPointsToCircles(input, 1);
        m_engine->sort3x3GridCircles(nine);
        QVERIFY(sameWithin(m_engine->convertCirclesToQVector(nine), input, 1e-4));
        QVERIFY(!g_lines.filter(QString("实际得到 %1 个点").arg(count)).isEmpty());
    }
    QVERIFY(!g_lines.filter(QString("grid, got")).isEmpty());
}

// Comparisons with NaN are false, so sorting by a plain less-than would break the strict weak
// ordering that std::sort requires. The sort has to place NaN rows explicitly, after the good
// ones.
void TestGridOrdering::nanCoordinatesSortLastAndStayInTheList()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QList<QPointF> points = turnedGrid(3, 100, 0);
    points[2] = QPointF(nan, nan);
    // Only y is NaN here, which must be enough to send the point to the end despite its valid x.
    points[4] = QPointF(150, nan);
    QList<QPointF> sorted = points;
    m_engine->sortNxNGrid(sorted, 3);
    QCOMPARE(sorted.size(), 9);
    // Good points fill the first rows; the NaN rows end up in the last run, none is lost or duplicated.
    int nanRows = 0;
    for (int i = 0; i < 9; ++i) {
        if (std::isnan(sorted[i].y())) {
            // Seven good points remain: six fill the first two rows, and the seventh shares the
            // last run with the two NaN points.
            QVERIFY(i >= 6);
            ++nanRows;
        }
    }
    QCOMPARE(nanRows, 2);
    // Indices 2 and 4 are left out because a NaN point never equals itself, so count() could not
    // find them; nanRows accounts for them instead.
    for (int i : {0, 1, 3, 5, 6, 7, 8})
        QCOMPARE(sorted.count(points[i]), 1);
}

void TestGridOrdering::nanCentresAreLeftOutOfTheConversion()
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Circle> circles {{1, {1, 2}}, {1, {nan, 5}}, {1, {3, 4}}};
    LogCapture capture;
    // The extra parentheses keep the commas of the braced list from splitting the macro arguments.
    // Order is preserved around the dropped centre.
    QCOMPARE(m_engine->convertCirclesToQVector(circles), (QList<QPointF> {{1, 2}, {3, 4}}));
    QCOMPARE(g_lines.filter("的坐标包含NaN").size(), 1);
    // The warning names the circle by its zero-based index; one NaN coordinate is enough to drop
    // it.
    QVERIFY(g_lines.filter("的坐标包含NaN").first().contains(" 1 "));
    QVERIFY(m_engine->convertCirclesToQVector({}).isEmpty());
}

// Centres whose y differs by at most 10 count as one row and are ordered by x; otherwise y
// decides. The first two rows are the same pair swapped, so they pin both answers at the edge, and
// 110.5 is exact in float.
void TestGridOrdering::readingOrderUsesATenPixelRowBand_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("before");
    QTest::newRow("same row by x") << QPointF(50, 100) << QPointF(10, 110) << false;
    QTest::newRow("band edge 10 included") << QPointF(10, 110) << QPointF(50, 100) << true;
    QTest::newRow("10.5 apart orders by y") << QPointF(50, 100) << QPointF(10, 110.5) << true;
}

void TestGridOrdering::readingOrderUsesATenPixelRowBand()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, before);
    const Circle ca {1, cv::Point2f(float(a.x()), float(a.y()))};
    const Circle cb {1, cv::Point2f(float(b.x()), float(b.y()))};
    QCOMPARE(NinePointsCorrection::compareGridCircles(ca, cb), before);
}

// The expected grades read excellent, good, acceptable and needs recalibration. The rows sample
// one shift per grade.
void TestGridOrdering::errorReportGradesByMeanDisplacement_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<QString>("grade");
    QTest::newRow("0 px") << 0.0 << "优秀";
    QTest::newRow("1 px") << 1.0 << "良好";
    QTest::newRow("3 px") << 3.0 << "合格";
    QTest::newRow("5 px") << 5.0 << "需要重新标定";
}

void TestGridOrdering::errorReportGradesByMeanDisplacement()
{
    QFETCH(double, shift);
    QFETCH(QString, grade);
    const QList<QPointF> raw = turnedGrid(3, 100, 0);
    QList<QPointF> moved;
    // Moving all points by the same amount makes the mean displacement equal to shift, so the
    // grade depends on that value alone.
    for (const QPointF &p : raw)
        moved.append(p + QPointF(shift, 0));
    LogCapture capture;
    m_engine->generateErrorReport(raw, moved, 3);
    const QStringList graded = g_lines.filter("标定等级");
    QCOMPARE(graded.size(), 1);
    QVERIFY2(graded.first().contains(grade), qPrintable(graded.first()));
    // Equal displacements everywhere: the first point carries the maximum.
    QVERIFY(!g_lines.filter(QRegularExpression("最大位移: .*点  0 ")).isEmpty());
}

void TestGridOrdering::errorReportStopsOnMismatchedCounts()
{
    const QList<QPointF> raw = turnedGrid(3, 100, 0);
    LogCapture capture;
    m_engine->generateErrorReport(raw, raw.mid(0, 8), 3);
    QVERIFY(!g_lines.filter("点数量不匹配").isEmpty());
    // The report must return before grading, since the missing ninth point leaves nothing to pair
    // with.
    QVERIFY(g_lines.filter("标定等级").isEmpty());
}

void TestGridOrdering::linearityErrorIsTheMeanAbsoluteDeviation()
{
    const QList<QPointF> points {{0, 0}, {1, 2}, {2, 4}};
    // The flag selects the axis: true measures y, false x. The mean y is 2 with deviations 2, 0,
    // 2, giving 4/3; the mean x is 1 with deviations 1, 0, 1, giving 2/3. A perfect slanted line
    // therefore still has an error.
    QCOMPARE(m_engine->calculateLinearityError(points, true), 4.0 / 3.0);
    QCOMPARE(m_engine->calculateLinearityError(points, false), 2.0 / 3.0);
    QCOMPARE(m_engine->calculateLinearityError({{5, 5}}, true), 0.0);
}

void TestGridOrdering::uniformityOfAShortListReportsCompleteRowsOnly()
{
    const QList<QPointF> grid = turnedGrid(4, 50, 0);
    LogCapture capture;
    m_engine->analyzeGridUniformity(grid.mid(0, 9), 4);
    // Nine points of a 4x4 grid fill two rows and start a third. A column needs its bottom point,
    // index 12 or higher, so no column is reported.
    QCOMPARE(g_lines.filter(QRegularExpression("第 \\d 行: ")).size(), 2);
    QCOMPARE(g_lines.filter(QRegularExpression("第 \\d 列: ")).size(), 0);
    QVERIFY(!g_lines.filter("网格均匀性分析结束").isEmpty());
    // Fourteen of sixteen: three rows, and the two columns whose bottom points are there.
    g_lines.clear();
    // Indices 0 to 13 are present, so 12 and 13 complete the first two columns. Clearing the log
    // beforehand keeps the lines of the first analysis out of these counts.
    m_engine->analyzeGridUniformity(grid.mid(0, 14), 4);
    QCOMPARE(g_lines.filter(QRegularExpression("第 \\d 行: ")).size(), 3);
    QCOMPARE(g_lines.filter(QRegularExpression("第 \\d 列: ")).size(), 2);
}

void TestGridOrdering::regularGridHasNoSpacingOrStraightnessError()
{
    LogCapture capture;
    // With angle 0 the sine is 0 and the cosine 1, so spacings are exactly 40 and the printed
    // error can be compared as text.
    m_engine->analyzeGridUniformity(turnedGrid(5, 40, 0), 5);
    const QStringList rows = g_lines.filter(QRegularExpression("第 \\d [行列]: "));
    // Five row lines plus five column lines.
    QCOMPARE(rows.size(), 10);
    for (const QString &line : rows)
        QVERIFY2(line.contains("平均间距 = 40, 平均误差 = 0"), qPrintable(line));
    QVERIFY(!g_lines.filter(QRegularExpression("平均直线度误差:\\s+0")).isEmpty());
}

VARNEX_TEST_MAIN(TestGridOrdering)
#include "tst_gridordering.moc"
