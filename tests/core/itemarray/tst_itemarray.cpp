/*
 * Checks how a shape repeats one copy over a grid: the order and place of the copies, the size of
 * the whole array, and the fill points and labels that go with them. Most tests set a grid, hand
 * over a single copy, call genArray and read the result back from the shape. The grouped test
 * passes its own lists to genArray, which rewrites them in place. The last one builds a filled
 * array with genItemByParam and compares label lookups with a linear scan.
 */
#include "TestEnvironment.h"
#include "TestShapeFixture.h"

#include "generation/DataGeneration.h"
#include "vector/GraphicsPLTShape.h"

#include <QtTest>

namespace {
// A small square at the origin, so each copy's first point is its offset.
QPolygonF unitSquare()
{
    return QPolygonF({QPointF(0, 0), QPointF(10, 0), QPointF(10, 10), QPointF(0, 10), QPointF(0, 0)});
}

QList<QPointF> copyOrigins(const QList<QPolygonF> &polys, const QPolygonF &single)
{
    QList<QPointF> result;
    for (const QPolygonF &p : polys)
        result.append(p.first() - single.first());
    return result;
}
}

class TestItemArray : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the slot ending in _data first, then calls its partner once per row; the QFETCH
    // names and types must match the columns added there.
    void copiesRunSerpentine_data();
    void copiesRunSerpentine();
    void offsetTableMovesOnePlacedCopy_data();
    void offsetTableMovesOnePlacedCopy();
    void pointTextsRepeatPerCopy();
    void fillPointsOnlyGiveExtentFromPoints();
    void emptyCopyKeepsOwnOutline();
    void shortOffsetTableReadsZero();
    void groupedFormLaysOutGroupsAndMaps();
    void filledArrayRunsFindTheirLabels();
};

void TestItemArray::copiesRunSerpentine_data()
{
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QPointF>>("origins");
    // Copies fill one column before the next, and each column runs opposite to the one before: x =
    // 0 goes down through 0, 50, 100, then x = 100 comes back up.
    QTest::newRow("2x3 left to right") << 2 << 3 << 0
                                       << QList<QPointF>{{0, 0}, {0, 50}, {0, 100}, {100, 100}, {100, 50}, {100, 0}};
    QTest::newRow("2x3 right to left") << 2 << 3 << 1
                                       << QList<QPointF>{{100, 0}, {100, 50}, {100, 100}, {0, 100}, {0, 50}, {0, 0}};
    QTest::newRow("3x1") << 3 << 1 << 0 << QList<QPointF>{{0, 0}, {100, 0}, {200, 0}};
    QTest::newRow("1x1") << 1 << 1 << 0 << QList<QPointF>{{0, 0}};
    QTest::newRow("3x2") << 3 << 2 << 0
                         << QList<QPointF>{{0, 0}, {0, 50}, {100, 50}, {100, 0}, {200, 0}, {200, 50}};
}

void TestItemArray::copiesRunSerpentine()
{
    QFETCH(int, cols);
    QFETCH(int, rows);
    QFETCH(int, mode);
    QFETCH(QList<QPointF>, origins);
    TestShape shape(polygonPath(unitSquare()));
    const QPolygonF single = shape.getListPolygon().first();
    shape.setArrayGrid(cols, rows, 100, 50, mode);
    shape.setSingleCopy({single}, {}, {});
    shape.genArray();
    const QList<QPolygonF> polys = shape.getListPolygon();
    QCOMPARE(polys.size(), cols * rows);
    QCOMPARE(copyOrigins(polys, single), origins);
    // Moved back by its offset, each copy must equal the single one point for point: an upward
    // column changes the order of copies, not of the points within them.
    for (const QPolygonF &p : polys)
        QCOMPARE(p.translated(-(p.first() - single.first())), single);
    // The 100 and 50 are steps from copy to copy, not gaps. For 2x3 the width is 100 * 1 + 10 =
    // 110 and the height 50 * 2 + 10 = 110.
    QCOMPARE(shape.arrayWidth(), 100.0 * (cols - 1) + 10);
    QCOMPARE(shape.arrayHeight(), 50.0 * (rows - 1) + 10);
}

void TestItemArray::offsetTableMovesOnePlacedCopy_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("mode 0") << 0;
    QTest::newRow("mode 1") << 1;
}

void TestItemArray::offsetTableMovesOnePlacedCopy()
{
    QFETCH(int, mode);
    TestShape shape(polygonPath(unitSquare()));
    const QPolygonF single = shape.getListPolygon().first();
    shape.setArrayGrid(2, 3, 100, 50, mode);
    // The offset is addressed by column 1 and row 2, not by the turn in which the copy is laid:
    // that copy comes fourth in mode 0 and third in mode 1, yet the same one moves in both.
    shape.setArrayOffset(1, 2, 7, 0);
    shape.setSingleCopy({single}, {}, {});
    shape.genArray();
    const QList<QPointF> origins = copyOrigins(shape.getListPolygon(), single);
    QCOMPARE(origins.count(QPointF(107, 100)), 1);
    QCOMPARE(origins.count(QPointF(100, 100)), 0);
    QCOMPARE(origins.count(QPointF(0, 100)), 1);
}

void TestItemArray::pointTextsRepeatPerCopy()
{
    TestShape shape(polygonPath(unitSquare()));
    shape.setArrayGrid(3, 1, 100, 50, 0);
    const QList<QPointF> points{{0, 1}, {10, 1}, {0, 2}, {10, 2}};
    // Labels are keyed by index into the point list, so each further copy shifts its keys by the 4
    // points of one copy: key 2 becomes 6, then 10.
    shape.setSingleCopy(shape.getListPolygon(), points, {{0, "1"}, {2, "100009"}});
    shape.genArray();
    QCOMPARE(shape.fillPoints().size(), 12);
    QCOMPARE(shape.fillPoints().at(4), QPointF(100, 1));
    const QMap<int, QString> want{{0, "1"}, {2, "100009"}, {4, "1"}, {6, "100009"}, {8, "1"}, {10, "100009"}};
    QCOMPARE(shape.getPointsMap(), want);
}

void TestItemArray::fillPointsOnlyGiveExtentFromPoints()
{
    TestShape shape(polygonPath(unitSquare()));
    shape.setArrayGrid(2, 2, 100, 50, 0);
    // With no polygons the points set the extent: (4, 3) in the last copy lands on (104, 53).
    shape.setSingleCopy({}, {{0, 0}, {4, 3}}, {});
    shape.genArray();
    QCOMPARE(shape.arrayPath().boundingRect(), QRectF(0, 0, 104, 53));
    QCOMPARE(shape.arrayWidth(), 104.0);
    QCOMPARE(shape.arrayHeight(), 53.0);
}

void TestItemArray::emptyCopyKeepsOwnOutline()
{
    TestShape shape(polygonPath(unitSquare()));
    shape.setArrayGrid(2, 2, 100, 50, 0);
    // There is nothing to repeat, so path and size fall back to the shape's own outline although
    // the grid is 2x2.
    shape.setSingleCopy({}, {}, {});
    shape.genArray();
    QCOMPARE(shape.arrayPath(), shape.outlinePath());
    QCOMPARE(shape.arrayWidth(), shape.width());
    QCOMPARE(shape.arrayHeight(), shape.height());
}

void TestItemArray::shortOffsetTableReadsZero()
{
    // Columns raised without rebuilding the offset table: the new copies get no extra offset.
    class Raw : public TestShape
    {
    public:
        using TestShape::TestShape;
        // Changes only the column count, so the offset table stays as the 1x1 grid left it.
        void raiseColumns() { m_array_cols = 3; }
    } shape(polygonPath(unitSquare()));
    const QPolygonF single = shape.getListPolygon().first();
    shape.setArrayGrid(1, 1, 100, 50, 0);
    shape.raiseColumns();
    shape.setSingleCopy({single}, {}, {});
    shape.genArray();
    QCOMPARE(copyOrigins(shape.getListPolygon(), single), (QList<QPointF>{{0, 0}, {100, 0}, {200, 0}}));
}

void TestItemArray::groupedFormLaysOutGroupsAndMaps()
{
    TestShape shape(polygonPath(unitSquare()));
    shape.setArrayGrid(2, 1, 100, 50, 1);
    const QPolygonF a = unitSquare();
    const QPolygonF b = unitSquare().translated(20, 0);
    QList<QList<QPolygonF>> groups{{a}, {b}};
    QList<QList<QPointF>> pointGroups{{{0, 0}, {1, 0}}, {{20, 0}, {21, 0}}};
    QList<QMap<int, QString>> maps{{{0, "1"}}, {{2, "100010"}}};
    shape.genArray(groups, pointGroups, maps);

    QCOMPARE(groups.size(), 4);
    // Mode 1: right column first, groups visited last to first.
    QCOMPARE(groups[0].first(), b.translated(100, 0));
    QCOMPARE(groups[1].first(), a.translated(100, 0));
    QCOMPARE(groups[2].first(), b);
    QCOMPARE(pointGroups.size(), 4);
    // Unlike the polygon groups, the point groups keep their order within a copy: this is the
    // first group's (0, 0) moved by 100, where the second group would give (120, 0).
    QCOMPARE(pointGroups[0].first(), QPointF(100, 0));
    QCOMPARE(shape.fillPoints().size(), 8);
    QCOMPARE(shape.getListPolygon().size(), 4);
    QCOMPARE(maps.size(), 4);
    // The maps keep the group order too, and their keys rise by 2 from the first copy to the
    // second: 0 becomes 2, and 2 becomes 4.
    QCOMPARE(maps[2], (QMap<int, QString>{{2, "1"}}));
    QCOMPARE(maps[3], (QMap<int, QString>{{4, "100010"}}));
    QCOMPARE(shape.arrayWidth(), 130.0);
}

// Every hatch run of every copy once scanned all the copies' labels: looked up by bisection now,
// the answer must stay the linear scan's.
void TestItemArray::filledArrayRunsFindTheirLabels()
{
    GraphicsPLTShape shape(QString(), true, polygonPath(unitSquare()));
    fillParam plain = fillParam::newShapeDefault();
    plain.enableFill = true;
    plain.dist = 2;
    plain.angle = 0;
    fillParam custom = plain;
    custom.useCustom = true;
    custom.angle = 90;
    // The first two fills are enabled and give each copy two labels, hence the 2 * 30 * 20 below.
    shape.setFillParams({plain, custom, fillParam::newShapeDefault()});
    shape.setIndexlayer(QStringLiteral("4"));
    shape.setArrayGrid(30, 20, 15, 15, 0);
    shape.genItemByParam();

    const QMap<int, QString> labels = shape.getPointsMap();
    QCOMPARE(labels.size(), 2 * 30 * 20);
    QCOMPARE(labels.lastKey(), int(shape.fillPoints().size()));
    const QList<int> limits = labels.keys();
    const QList<QString> names = labels.values();
    const QList<fillParam> fills = shape.getFillParams();
    // Runs from -1, which still falls to the first run, to one past the last limit, where no run
    // is left and the fallback must come back.
    for (int k = -1; k <= limits.last() + 1; ++k) {
        QString linear = QStringLiteral("fallback");
        for (qsizetype i = 0; i < limits.size(); ++i) {
            // A limit is the index just past its run. With limits 4 and 10, index 3 belongs to the
            // first run, 4 to the second and 10 to none.
            if (limits[i] > k) {
                linear = names[i];
                break;
            }
        }
        QCOMPARE(DataGeneration::getCustomLayer(limits, names, k, QStringLiteral("fallback")), linear);
        // The GraphicsBaseShape lookup replaces the label 100010 by the second fill's layer; the
        // DataGeneration one returns the label as it stands.
        const QString resolved = linear == QStringLiteral("100010") ? fills[1].fillLayer : linear;
        QCOMPARE(GraphicsBaseShape::getCustomLayer(limits, names, k, QStringLiteral("fallback"), fills), resolved);
    }
    QCOMPARE(names.first(), QStringLiteral("4"));
    QCOMPARE(names.last(), QStringLiteral("100010"));
}

VARNEX_TEST_MAIN(TestItemArray)
#include "tst_itemarray.moc"
