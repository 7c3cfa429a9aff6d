#include "TestEnvironment.h"

#include "drawEllipseObj/GraphicsBaseEllipseShape.h"
#include "drawRectObj/GraphicsBaseRectShape.h"
#include "drawobj/GraphicsItemGroup.h"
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
    void manyShapesComeOutAsOneAtATime_data();
    void manyShapesComeOutAsOneAtATime();
};

void TestRefillMany::manyShapesComeOutAsOneAtATime_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("arrays");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<bool>("grow");
    QTest::newRow("a few, on this thread") << 9 << false << false << false << false;
    QTest::newRow("many, on the pool") << 300 << false << false << false << false;
    QTest::newRow("many in a group") << 300 << true << false << false << false;
    QTest::newRow("many with arrays") << 150 << false << true << false << false;
    QTest::newRow("boxes grow") << 300 << false << false << false << true;
    QTest::newRow("boxes grow in an indexed scene") << 300 << false << false << true << true;
    QTest::newRow("boxes grow in a group of an indexed scene") << 300 << true << false << true << true;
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
    GraphicsBaseShape::genItemsByParam(items, [&](GraphicsBaseShape *shape) {
        change(shape, int(together.indexOf(shape)));
        shape->setUseLayer(true);
    });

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

VARNEX_TEST_MAIN(TestRefillMany)
#include "tst_refillmany.moc"
