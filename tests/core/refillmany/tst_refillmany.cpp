#include "TestEnvironment.h"

#include "drawEllipseObj/GraphicsBaseEllipseShape.h"
#include "drawRectObj/GraphicsBaseRectShape.h"
#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/ShapeRefill.h"
#include "vector/GraphicsPLTShape.h"

#include <QGraphicsScene>
#include <QtTest>

namespace {

fillParam hatchEntry()
{
    fillParam p = fillParam::newShapeDefault();
    p.enableFill = true;
    p.dist = 2.5f;
    p.angle = 45;
    return p;
}

// count shapes of three kinds (a vector square, a rectangle, an ellipse) laid out in rows, with a
// 2 x 2 array each when asked, all in one group when asked.
QList<GraphicsBaseShape *> makeShapes(QGraphicsScene &scene, int count, bool grouped, bool arrays)
{
    QList<GraphicsBaseShape *> shapes;
    QPainterPath square;
    square.addRect(0, 0, 40, 40);
    for (int k = 0; k < count; ++k) {
        GraphicsBaseShape *shape = nullptr;
        if (k % 3 == 0) {
            shape = new GraphicsPLTShape(QString(), true, square);
        } else if (k % 3 == 1) {
            auto *rect = new GraphicsBaseRectShape(true);
            rect->setWidthHeght(60 + 10 * (k % 5), 45);
            shape = rect;
        } else {
            shape = new GraphicsBaseEllipseShape(true);
        }
        if (arrays) {
            shape->setArrayGrid(2, 2, 30, 20, k % 2);
            shape->genItemByParam();
        }
        shape->setPos(150 * (k % 40), 150 * (k / 40));
        scene.addItem(shape);
        shapes.append(shape);
    }
    if (grouped) {
        auto *group = new GraphicsItemGroup;
        scene.addItem(group);
        for (GraphicsBaseShape *shape : std::as_const(shapes))
            group->addMember(shape);
    }
    return shapes;
}

} // namespace

class TestRefillMany : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { TestEnvironment::threadedPool(); }
    void manyShapesComeOutAsOneAtATime_data();
    void manyShapesComeOutAsOneAtATime();
    void refillIsTheWholeMaking_data();
    void refillIsTheWholeMaking();
};

void TestRefillMany::manyShapesComeOutAsOneAtATime_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("arrays");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<bool>("inTurns");
    QTest::newRow("a few, on this thread") << 9 << false << false << false << false << false;
    QTest::newRow("many, on the pool") << 300 << false << false << false << false << false;
    QTest::newRow("many in a group") << 300 << true << false << false << false << false;
    QTest::newRow("many with arrays") << 150 << false << true << false << false << false;
    QTest::newRow("boxes grow") << 300 << false << false << false << true << false;
    QTest::newRow("boxes grow in an indexed scene") << 300 << false << false << true << true << false;
    QTest::newRow("boxes grow in a group of an indexed scene") << 300 << true << false << true << true << false;
    QTest::newRow("many, in turns") << 3000 << false << false << false << false << true;
    QTest::newRow("many in a group, in turns") << 3000 << true << false << false << false << true;
    QTest::newRow("many with arrays, in turns") << 1500 << false << true << false << false << true;
    QTest::newRow("boxes grow, in turns") << 3000 << false << false << false << true << true;
    QTest::newRow("boxes grow in an indexed scene, at once") << 300 << false << false << true << true << true;
}

// The same shapes made again one at a time and all together (on the pool where there are many)
// come out alike, each with its own edit; where the edit grows a shape's box, the scene finds the
// shape in its new box.
void TestRefillMany::manyShapesComeOutAsOneAtATime()
{
    QFETCH(int, count);
    QFETCH(bool, grouped);
    QFETCH(bool, arrays);
    QFETCH(bool, indexed);
    QFETCH(bool, grow);
    QFETCH(bool, inTurns);
    QGraphicsScene scene;
    scene.setItemIndexMethod(indexed ? QGraphicsScene::BspTreeIndex : QGraphicsScene::NoIndex);
    const QList<GraphicsBaseShape *> single = makeShapes(scene, count, grouped, arrays);
    const QList<GraphicsBaseShape *> together = makeShapes(scene, count, grouped, arrays);
    // Read the index once, so that it holds every shape's old box.
    QVERIFY(!scene.items(scene.itemsBoundingRect()).isEmpty());
    const fillParam entry = hatchEntry();
    // Every fourth shape becomes a row of three copies when asked to grow.
    const auto change = [&](GraphicsBaseShape *shape, int k) {
        shape->setFillEntry(0, entry);
        if (grow && k % 4 == 0)
            shape->setArrayGrid(3, 1, 200, 0, 0);
    };

    for (int k = 0; k < count; ++k) {
        change(single.at(k), k);
        single.at(k)->genItemByParam();
    }
    const QList<QGraphicsItem *> items(together.cbegin(), together.cend());
    const auto edit = [&](GraphicsBaseShape *shape) {
        change(shape, int(together.indexOf(shape)));
        shape->setUseLayer(true);
    };
    if (!inTurns) {
        GraphicsBaseShape::genItemsByParam(items, edit);
    } else {
        // A part a thread a turn; every shape has its edit from the first. An indexed scene's
        // batch is made whole at once.
        ShapeRefill refill(items, edit, true);
        for (qsizetype k = 0; k < count; ++k)
            QVERIFY(together.at(k)->useLayer());
        int turns = 1;
        while (!refill.runUntil(QDeadlineTimer(0)))
            ++turns;
        QCOMPARE(turns > 1, !indexed);
    }

    for (int k = 0; k < count; ++k) {
        const GraphicsBaseShape *a = single.at(k);
        const GraphicsBaseShape *b = together.at(k);
        QVERIFY2(!a->fillPoints().isEmpty(), qPrintable(QString::number(k)));
        QCOMPARE(b->fillPoints(), a->fillPoints());
        QCOMPARE(b->getListPolygon(), a->getListPolygon());
        QCOMPARE(b->boundingRect(), a->boundingRect());
        QCOMPARE(b->sceneBoundingRect(), a->sceneBoundingRect());
        QVERIFY(b->getFillParams().at(0).enableFill);
        QVERIFY(b->useLayer());
        QVERIFY(!a->useLayer());
        if (grow && k % 4 == 0) {
            // The far end of the row, outside the old box: found there only if the scene heard.
            const QRectF box = b->sceneBoundingRect();
            const QRectF farEnd(box.right() - 20, box.center().y() - 1, 2, 2);
            QVERIFY2(scene.items(farEnd, Qt::IntersectsItemBoundingRect).contains(const_cast<GraphicsBaseShape *>(b)),
                     qPrintable(QString::number(k)));
        }
    }
    if (grouped)
        QCOMPARE(together.first()->parentItem()->boundingRect(), single.first()->parentItem()->boundingRect());
    // The declared property is the one the project file and undo read.
    QCOMPARE(together.first()->property("useLayer"), QVariant(true));
}

void TestRefillMany::refillIsTheWholeMaking_data()
{
    QTest::addColumn<int>("before"); // the fill pattern made last (-1: none)
    QTest::addColumn<int>("after");  // the pattern the edit sets
    QTest::addColumn<QString>("meanwhile"); // what happened to the shape since it was made
    // The outline stands, and is kept:
    QTest::newRow("lines after lines") << 0 << 2 << QString();
    QTest::newRow("lines after no fill") << -1 << 0 << QString();
    QTest::newRow("lines after a contour") << 5 << 0 << QString();
    QTest::newRow("a contour after lines") << 0 << 5 << QString();
    // It does not, and is made again:
    QTest::newRow("an array laid out") << 0 << 2 << QStringLiteral("array");
    QTest::newRow("stretched by a handle, not made yet") << 0 << 2 << QStringLiteral("stretch");
    QTest::newRow("outline replaced by a new path") << 0 << 2 << QStringLiteral("path");
}

// A refill after an edit of the fill leaves the shape exactly as making it whole does, whether
// it keeps the outline (as made from the same source and frame) or has to make it again.
void TestRefillMany::refillIsTheWholeMaking()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(QString, meanwhile);
    QPainterPath ring;
    ring.addRect(0, 0, 120, 80);
    ring.addEllipse(30, 20, 40, 30);
    QGraphicsScene scene;
    const auto make = [&] {
        auto *shape = new GraphicsPLTShape(QString(), true, ring);
        scene.addItem(shape);
        if (before >= 0) {
            fillParam entry = hatchEntry();
            entry.index = before;
            shape->setFillEntry(0, entry);
        }
        shape->genItemByParam();
        if (meanwhile == QLatin1String("array"))
            shape->setArrayGrid(2, 1, 40, 0, 0);
        else if (meanwhile == QLatin1String("stretch"))
            shape->stretch(3, 1.5, 1.2, QPointF());
        else if (meanwhile == QLatin1String("path"))
            shape->createItem(QPainterPath(QPointF(0, 0)) + ring.translated(10, 5));
        return shape;
    };
    GraphicsBaseShape *refilled = make();
    GraphicsBaseShape *whole = make();
    fillParam entry = hatchEntry();
    entry.index = after;
    entry.dist = 3.5f;
    for (GraphicsBaseShape *shape : {refilled, whole})
        shape->setFillEntry(0, entry);
    refilled->refill();
    whole->genItemByParam();

    // A contour fill is rings of the outline, in the polygon list, and no lines.
    QVERIFY(after == 5 ? whole->getListPolygon().size() > 2 : !whole->fillPoints().isEmpty());
    QCOMPARE(refilled->fillPoints(), whole->fillPoints());
    QCOMPARE(refilled->getPointsMap(), whole->getPointsMap());
    QCOMPARE(refilled->getListPolygon(), whole->getListPolygon());
    QCOMPARE(refilled->outlinePath(), whole->outlinePath());
    QCOMPARE(refilled->displayPath(), whole->displayPath());
    QCOMPARE(refilled->currentFrame(), whole->currentFrame());
    QCOMPARE(refilled->boundingRect(), whole->boundingRect());
    // Once more from the refilled state: a second edit still comes out alike.
    entry.index = 0;
    entry.angle = 30;
    for (GraphicsBaseShape *shape : {refilled, whole})
        shape->setFillEntry(0, entry);
    refilled->refill();
    whole->genItemByParam();
    QCOMPARE(refilled->fillPoints(), whole->fillPoints());
    QCOMPARE(refilled->getListPolygon(), whole->getListPolygon());
}

VARNEX_TEST_MAIN(TestRefillMany)
#include "tst_refillmany.moc"
