/*
 * Checks where contour labels go: font size from the visible area, the first position inside a
 * path, and the repulsion that spreads crowded labels. Small cases compare one pass with results
 * worked out by hand. The large case runs ContourLabelLayout::repel and the slow local loop on
 * equal copies of the same positions, in the same order.
 */
#include "TestEnvironment.h"
#include "TopCommonWindows/ContourLabelLayout.h"

#include <QLineF>
#include <QRandomGenerator>
#include <QtTest>

namespace {

QPainterPath rect(double x, double y, double w, double h)
{
    QPainterPath p;
    p.addRect(x, y, w, h);
    return p;
}

QPainterPath ring(double outer, double border)
{
    // Odd-even filling puts a point that lies in both rectangles outside the path, so the inner
    // one is a hole. ring(100, 25) is empty from 25 to 75.
    QPainterPath p = rect(0, 0, outer, outer);
    p.addRect(border, border, outer - 2 * border, outer - 2 * border);
    p.setFillRule(Qt::OddEvenFill);
    return p;
}

// The repulsion as a plain all-pairs loop: the reference the neighbour grid must match exactly.
void repelAllPairs(const std::vector<QPainterPath> &paths, const QList<int> &order, std::vector<QPointF> &pos)
{
    // Positions change in place, so a label later in the order already sees the moves made earlier
    // in the same pass. Collecting all moves first would give other results.
    for (int pass = 0; pass < ContourLabelLayout::kRepulsionPasses; ++pass) {
        bool moved = false;
        for (int i = 0; i < order.size(); ++i) {
            QPointF f(0, 0);
            for (int j = 0; j < order.size(); ++j) {
                if (j == i)
                    continue;
                // The lower bound keeps coinciding labels from dividing by zero; at the upper one
                // the force has fallen to 0. At distance 60 the push is 6 * 15 / 60 = 1.5.
                const double d = QLineF(pos[i], pos[j]).length();
                if (d > 1 && d < 75)
                    f += (pos[i] - pos[j]) / d * (6 * (75 - d) / d);
            }
            if (std::abs(f.x()) + std::abs(f.y()) < 0.5)
                continue;
            const QPointF p = pos[i];
            // Tries the full push, then its x part, then its y part, and takes the first target
            // inside the label's own contour; if none fits, the label stays. pos is indexed by
            // place in the order, paths by the contour number stored there.
            for (const QPointF &to : {p + f, QPointF(p.x() + f.x(), p.y()), QPointF(p.x(), p.y() + f.y())})
                if (paths[size_t(order[i])].contains(to)) {
                    pos[i] = to;
                    moved = true;
                    break;
                }
        }
        // A pass without a move would repeat itself unchanged, so stopping here loses nothing.
        if (!moved)
            break;
    }
}

} // namespace

class TestContourLabelLayout : public QObject
{
    Q_OBJECT
private slots:
    void fontSizeFollowsTheVisibleArea_data();
    void fontSizeFollowsTheVisibleArea();
    void labelSitsInsideItsContour_data();
    void labelSitsInsideItsContour();
    void nearLabelsPushEachOtherApart_data();
    void nearLabelsPushEachOtherApart();
    void pushThatLeavesTheContourMovesAlongXOnly();
    void neighbourGridGivesTheAllPairsResult();
};

void TestContourLabelLayout::fontSizeFollowsTheVisibleArea_data()
{
    QTest::addColumn<QSizeF>("visible");
    QTest::addColumn<int>("size");
    QTest::newRow("500 x 300") << QSizeF(500, 300) << 15;
    QTest::newRow("huge") << QSizeF(20000, 20000) << 400;
    QTest::newRow("tiny") << QSizeF(10, 10) << 1;
    QTest::newRow("empty") << QSizeF(0, 300) << 0;
}

void TestContourLabelLayout::fontSizeFollowsTheVisibleArea()
{
    QFETCH(QSizeF, visible);
    QFETCH(int, size);
    QCOMPARE(ContourLabelLayout::fontSize(visible), size);
}

void TestContourLabelLayout::labelSitsInsideItsContour_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QPointF>("label");
    // One contour: the top candidate, 0.325 of the height above the centre.
    QTest::newRow("square") << rect(0, 0, 100, 100) << QPointF(50, 17.5);
    // Centre in the hole: a candidate on the ring is taken.
    QTest::newRow("ring") << ring(100, 25) << QPointF(50, 17.5);
    // All seven points in the hole: the bounding-box centre after all.
    QTest::newRow("thin ring") << ring(100, 2) << QPointF(50, 50);
}

void TestContourLabelLayout::labelSitsInsideItsContour()
{
    QFETCH(QPainterPath, path);
    QFETCH(QPointF, label);
    const QMap<int, QPointF> placed = ContourLabelLayout::layout({path}, {0});
    QCOMPARE(placed.value(0), label);
}

void TestContourLabelLayout::nearLabelsPushEachOtherApart_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<double>("first");  // x of each after one pass
    QTest::addColumn<double>("second");
    // The first label moves by 1.5 to 98.5. The second then sees a distance of 61.5, not 60, and
    // moves by about 1.32.
    QTest::newRow("60 apart") << 60.0 << 98.5 << 160.0 + 6 * 13.5 / 61.5;
    // The force is 6 * 5 / 70, about 0.43, and pushes under 0.5 are dropped.
    QTest::newRow("70 apart: below the threshold") << 70.0 << 100.0 << 170.0;
    QTest::newRow("75 apart: out of range") << 75.0 << 100.0 << 175.0;
    QTest::newRow("1 apart: no force") << 1.0 << 100.0 << 101.0;
}

void TestContourLabelLayout::nearLabelsPushEachOtherApart()
{
    QFETCH(double, gap);
    QFETCH(double, first);
    QFETCH(double, second);
    const std::vector<QPainterPath> paths{rect(0, 0, 400, 200), rect(0, 0, 400, 200)};
    std::vector<QPointF> positions{QPointF(100, 100), QPointF(100 + gap, 100)};
    ContourLabelLayout::repel(paths, {0, 1}, positions, 1);
    QCOMPARE(positions[0], QPointF(first, 100));
    QCOMPARE(positions[1], QPointF(second, 100));
}

void TestContourLabelLayout::pushThatLeavesTheContourMovesAlongXOnly()
{
    // A band 40 high: the push on the lower label would cross its bottom edge.
    const std::vector<QPainterPath> paths{rect(0, 80, 300, 40), rect(0, 80, 300, 40)};
    // The distance is about 21.5 and the push about (-7, -13.2). The full move would end at y
    // 67.8, outside the band that starts at 80, so only x changes, to about 93.
    std::vector<QPointF> positions{QPointF(100, 81), QPointF(110, 100)};
    ContourLabelLayout::repel(paths, {0, 1}, positions, 1);
    QCOMPARE(positions[0].y(), 81.0);
    QVERIFY(positions[0].x() < 95);
}

void TestContourLabelLayout::neighbourGridGivesTheAllPairsResult()
{
    QRandomGenerator random(7);
    std::vector<QPainterPath> paths;
    QList<int> order;
    std::vector<QPointF> positions;
    for (int i = 0; i < 400; ++i) {
        // Overlapping contours in rows, as a crowded image gives.
        const double x = random.bounded(2000.0);
        const double y = (i % 20) * 60 + random.bounded(30.0);
        // Rows are 60 apart but contours 100 high, so neighbouring rows overlap. A label starts
        // less than 10 from its contour's centre on each axis, hence inside it.
        paths.push_back(rect(x - 80, y - 50, 160, 100));
        order << i;
        positions.emplace_back(x + random.bounded(10.0), y + random.bounded(10.0));
    }
    const std::vector<QPointF> start = positions;
    std::vector<QPointF> reference = positions;
    repelAllPairs(paths, order, reference);
    ContourLabelLayout::repel(paths, order, positions);
    for (size_t i = 0; i < positions.size(); ++i)
        QCOMPARE(positions[i], reference[i]);
    QVERIFY(reference != start); // labels did move
}

VARNEX_TEST_MAIN(TestContourLabelLayout)
#include "tst_contourlabellayout.moc"
