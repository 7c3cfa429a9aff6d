#include "TestEnvironment.h"

#include "drawobj/GraphicsItemGroup.h"
#include "drawobj/SceneStructure.h"
#include "drawscene/DrawScene.h"
#include "drawview/DrawView.h"
#include "drawview/SlicedItemPainter.h"
#include "editing/DrawSceneModule.h"
#include "editing/ItemState.h"
#include "services/CommonApi.h"
#include "vector/GraphicsPLTShape.h"

#include <algorithm>
#include <memory>
#include <QPainterPath>
#include <QSignalSpy>
#include <QPointer>
#include <QtTest>

namespace {
GraphicsPLTShape *hatchedShape(int i)
{
    QPainterPath p;
    if (i % 2)
        p.addEllipse(QRectF(0, 0, 70, 50));
    else
        p.addRect(QRectF(0, 0, 80, 60));
    auto *s = new GraphicsPLTShape(QString(), true, p);
    QList<fillParam> fills = s->getFillParams();
    fills[0].enableFill = true;
    fills[0].dist = 8.0f;
    fills[0].angle = (i * 30) % 180;
    s->setFillParams(fills);
    s->setIndexlayer(QString::number(1 + i % 3));
    s->genItemByParam();
    return s;
}

// The largest difference of one colour channel between two pictures of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            worst = std::max({worst, std::abs(qRed(p[col]) - qRed(q[col])), std::abs(qGreen(p[col]) - qGreen(q[col])),
                              std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return worst;
}

// The scene's top level, bottom first, as its own region query gives it.
QList<QGraphicsItem *> queriedTopLevel(QGraphicsScene *scene)
{
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : ItemState::stackingOrder(scene))
        if (!item->parentItem())
            out.append(item);
    return out;
}

struct Canvas
{
    DrawScene scene;
    DrawView *view = nullptr;
    QList<GraphicsPLTShape *> shapes;

    explicit Canvas(int count)
    {
        scene.setSceneRect(0, 0, 2000, 2000);
        scene.setItemIndexMethod(QGraphicsScene::NoIndex);
        for (int i = 0; i < count; ++i) {
            GraphicsPLTShape *s = hatchedShape(i);
            s->setPos(40 + (i % 8) * 70, 40 + (i / 8) * 60); // neighbours overlap
            scene.addItem(s);
            shapes.append(s);
        }
        view = new DrawView(&scene);
        view->setAttribute(Qt::WA_DeleteOnClose, false);
        view->setRenderHint(QPainter::Antialiasing);
        view->resize(700, 500);
        view->resetTransform();
        view->centerOn(320, 200);
        view->show();
    }
    ~Canvas() { delete view; }

    // The viewport as the view paints it itself.
    QImage ownPainting()
    {
        view->itemPainter()->setThreshold(1 << 30);
        return view->viewport()->grab().toImage();
    }
    // Asks for a sliced picture that paints a few shapes a slice: it is still under way after.
    SlicedItemPainter *startSlowPicture()
    {
        SlicedItemPainter *p = view->itemPainter();
        p->setThreshold(1);
        p->setSliceBudget(0);
        view->viewport()->grab();
        return p;
    }
    // The viewport once a sliced picture of the scene as it is now is finished.
    QImage slicedPainting()
    {
        SlicedItemPainter *p = view->itemPainter();
        p->setThreshold(1);
        QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
        QCoreApplication::processEvents(); // the scene tells of its changes from the event loop
        view->viewport()->grab();          // asks for a picture
        while (p->isPainting())
            if (!finished.wait(10000))
                return QImage();
        return view->viewport()->grab().toImage();
    }
};
} // namespace

class TestSlicedPaint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void pictureIsTheViewsOwn();
    void slicesLetTheEventLoopRun();
    void deletedItemsAreSkipped();
    void leavingShapesAreRepainted();
    void smallScenesAreLeftToTheView();
    void keptStackingOrderIsTheScenes();
    void walkThatMeetsEveryItemKnowsTheWholeLevel_data();
    void walkThatMeetsEveryItemKnowsTheWholeLevel();
    void dissolvedGatheringKeepsTheOrderKnown_data();
    void dissolvedGatheringKeepsTheOrderKnown();
    void wholeLevelGatheringReadsTheBoxWithItsChecks();
    void groupDissolvingOverTurnsIsPaintedAsItEnds();
};

void TestSlicedPaint::initTestCase()
{
    TestEnvironment::threadedPool();
    CommonApi::GlobalItemColor = {Qt::black, Qt::red, Qt::darkGreen, Qt::blue};
}

// Stacking (z above insertion), hidden shapes, half-transparent shapes and a selected group with
// its frame and handles look as the view paints them.
void TestSlicedPaint::pictureIsTheViewsOwn()
{
    Canvas c(40);
    c.shapes.at(3)->setZValue(5);
    c.shapes.at(9)->setVisible(false);
    c.shapes.at(12)->setOpacity(0.4);
    GraphicsItemGroup *group = c.scene.createGroup({c.shapes.at(20), c.shapes.at(21), c.shapes.at(28)});
    group->setSelected(true);
    c.shapes.at(30)->setSelected(true);

    const QImage own = c.ownPainting();
    const QImage sliced = c.slicedPainting();
    QCOMPARE(sliced.size(), own.size());
    QVERIFY2(largestDifference(own, sliced) <= 2, "the sliced picture differs from the view's own");

    // A move shows in the next picture.
    group->moveBy(15, 25);
    QVERIFY(largestDifference(c.ownPainting(), c.slicedPainting()) <= 2);
}

// With no time to spare, each slice paints a few shapes and the event loop runs between them:
// what was posted meanwhile is delivered before the picture is finished.
void TestSlicedPaint::slicesLetTheEventLoopRun()
{
    Canvas c(200);
    SlicedItemPainter *p = c.startSlowPicture();
    QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
    QVERIFY(p->isPainting());
    bool delivered = false;
    QTimer::singleShot(0, [&] { delivered = p->isPainting(); });
    QVERIFY(finished.wait(10000));
    QVERIFY(delivered);
    p->setSliceBudget(12);
    QVERIFY(largestDifference(c.ownPainting(), c.slicedPainting()) <= 2);
}

// Shapes deleted while a picture is painted are not touched (AddressSanitizer would tell); the
// picture after the change shows the scene without them.
void TestSlicedPaint::deletedItemsAreSkipped()
{
    Canvas c(120);
    SlicedItemPainter *p = c.startSlowPicture();
    QVERIFY(p->isPainting());
    QTimer::singleShot(0, [&] {
        for (int i = 60; i < 120; ++i)
            delete c.shapes.at(i);
        c.shapes.resize(60);
    });
    QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
    while (finished.isEmpty() || p->isPainting())
        QVERIFY(finished.wait(10000));
    p->setSliceBudget(12);
    QVERIFY(largestDifference(c.ownPainting(), c.slicedPainting()) <= 2);
}

// Qt repaints where a leaving item was last painted, which a sliced picture never told it: shapes
// taken out or deleted while nothing is painted still bring a new picture about by themselves.
void TestSlicedPaint::leavingShapesAreRepainted()
{
    Canvas c(60);
    SlicedItemPainter *p = c.view->itemPainter();
    const QImage before = c.slicedPainting();
    const int pictures = p->picturesFinished();
    QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
    c.scene.removeItem(c.shapes.at(5));
    delete c.shapes.at(5);
    delete c.shapes.at(6);
    while (p->picturesFinished() == pictures || p->isPainting())
        QVERIFY(finished.wait(10000));
    const QImage after = c.view->viewport()->grab().toImage();
    QVERIFY(largestDifference(before, after) > 100);
    QVERIFY(largestDifference(c.ownPainting(), after) <= 2);
}

// Below the threshold the view paints; a scene that grows large again shows no picture of before.
void TestSlicedPaint::smallScenesAreLeftToTheView()
{
    Canvas c(10);
    SlicedItemPainter *p = c.view->itemPainter();
    p->setThreshold(c.scene.items().size() + 1);
    QVERIFY(!p->takesOver());
    c.view->viewport()->grab();
    QVERIFY(!p->isPainting());
    QCOMPARE(p->picturesFinished(), 0);

    p->setThreshold(1);
    const QImage large = c.slicedPainting();
    p->setThreshold(c.scene.items().size() + 1);
    c.shapes.at(0)->moveBy(200, 150);
    QVERIFY(largestDifference(c.view->viewport()->grab().toImage(), large) > 100);
    p->setThreshold(1);
    QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
    QCoreApplication::processEvents();
    // Large again, the first paint shows no items rather than the picture of before.
    const QImage first = c.view->viewport()->grab().toImage();
    QVERIFY(largestDifference(first, large) > 100);
    QVERIFY(finished.wait(10000));
    QVERIFY(largestDifference(c.ownPainting(), c.slicedPainting()) <= 2);
}

void TestSlicedPaint::walkThatMeetsEveryItemKnowsTheWholeLevel_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("hideOne");
    QTest::addColumn<bool>("twoZ");
    QTest::addColumn<bool>("whole");
    QTest::newRow("empty scene") << 0 << false << false << true;
    QTest::newRow("shapes of one Z value") << 40 << false << false << true;
    QTest::newRow("one hidden: not met") << 40 << true << false << false;
    QTest::newRow("two Z values") << 40 << false << true << false;
}

// A walk of the scene (nothing told it the order: shapes added one by one, or the scene emptied
// by an edit) that meets every top-level item knows the whole level of one Z value, as items
// joining an empty scene tell it: what takes the whole level over turns can then do so.
void TestSlicedPaint::walkThatMeetsEveryItemKnowsTheWholeLevel()
{
    QFETCH(int, count);
    QFETCH(bool, hideOne);
    QFETCH(bool, twoZ);
    QFETCH(bool, whole);
    DrawScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    for (int i = 0; i < count; ++i) {
        GraphicsPLTShape *s = hatchedShape(i);
        s->setVisible(!(hideOne && i == 7));
        s->setZValue(twoZ && i % 3 == 0 ? 1 : 0);
        scene.addItem(s);
    }
    const QList<QGraphicsItem *> order = SceneStructure::topLevelItems(&scene);
    QCOMPARE(order, queriedTopLevel(&scene));
    QCOMPARE(SceneStructure::isWholeLevelOfOneZ(&scene, order), whole);
}

// The top-level order kept between walks, and the one told by items joining an empty scene, is
// the order a region query of the scene gives, through Z values, restacking, deaths and joins.
void TestSlicedPaint::keptStackingOrderIsTheScenes()
{
    DrawScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    const auto queried = [&] { return queriedTopLevel(&scene); };
    QList<QGraphicsItem *> joined;
    for (int i = 0; i < 30; ++i) {
        GraphicsPLTShape *s = hatchedShape(i);
        s->setZValue(i % 7 == 3 ? 2 : (i % 5 == 1 ? -1 : 0));
        scene.addItem(s);
        joined.append(s);
    }
    SceneStructure::joinedInOrder(&scene, joined);
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());

    joined.at(4)->setZValue(9);
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    GraphicsItemGroup *group = scene.createGroup({joined.at(10), joined.at(2), joined.at(20)});
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    scene.destroyGroup(group);
    delete group;
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    delete joined.at(7);
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());

    // Others in the scene already: the joined ones alone do not tell the order.
    GraphicsPLTShape *late = hatchedShape(99);
    scene.addItem(late);
    SceneStructure::joinedInOrder(&scene, {late});
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());

    // A hidden shape among those joining is left out, as the scene's own query leaves it out.
    scene.clear();
    joined.clear();
    for (int i = 0; i < 4; ++i) {
        joined.append(hatchedShape(i));
        joined.last()->setVisible(i != 2);
        scene.addItem(joined.last());
    }
    SceneStructure::joinedInOrder(&scene, joined);
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    QCOMPARE(SceneStructure::topLevelItems(&scene).size(), 3);

    // Enough to be read in stretches on the pool: Z values mixed throughout, then a hidden shape
    // far from the first stretch.
    for (bool hide : {false, true}) {
        scene.clear();
        joined.clear();
        for (int i = 0; i < 7000; ++i) {
            joined.append(hatchedShape(i));
            joined.last()->setZValue(i % 11 == 5 ? 1 : 0);
            scene.addItem(joined.last());
        }
        if (hide)
            joined.at(6500)->setVisible(false);
        SceneStructure::joinedInOrder(&scene, joined);
        QCOMPARE(SceneStructure::isKept(&scene), !hide);
        QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    }
}

void TestSlicedPaint::dissolvedGatheringKeepsTheOrderKnown_data()
{
    QTest::addColumn<QList<int>>("gathered"); // indexes into the shapes, bottom first
    QTest::addColumn<QList<int>>("zValues");  // Z value of each shape (one value: all of them)
    QTest::addColumn<int>("hidden");          // a shape hidden while gathered, or -1
    QTest::addColumn<bool>("kept");           // whether the order is still known afterwards
    QTest::addColumn<bool>("oneSize");        // all shapes alike: they join the group in place
    QTest::addColumn<int>("deleted");         // a shape deleted while gathered, or -1
    QTest::addColumn<int>("preselected");     // a shape selected before, or -1

    const QList<int> all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const QList<int> zero{0};
    QTest::newRow("everything") << all << zero << -1 << true << false << -1 << -1;
    QTest::newRow("everything, top first") << QList<int>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << zero << -1 << true << false << -1 << -1;
    QTest::newRow("everything, one size") << all << zero << -1 << true << true << -1 << -1;
    QTest::newRow("one size, one deleted") << all << zero << -1 << true << true << 5 << -1;
    QTest::newRow("one size, first selected") << all << zero << -1 << true << true << -1 << 0;
    QTest::newRow("one size, one inside selected") << all << zero << -1 << true << true << -1 << 6;
    QTest::newRow("from the middle") << QList<int>{3, 4, 6} << zero << -1 << false << true << -1 << -1; // restacked
    QTest::newRow("mixed Z") << all << QList<int>{0, 2, 0, -1, 0, 2, 1, 0, 0, 0} << -1 << true << false << -1 << -1;
    QTest::newRow("mixed Z, one size") << all << QList<int>{0, 2, 0, -1, 0, 2, 1, 0, 0, 0} << -1 << true << true << -1 << -1;
    QTest::newRow("a member hidden") << all << zero << 4 << false << false << -1 << -1;
}

// The object list's Ctrl+A reads each item once, for its checks, the group's order and the
// selected group's box: that box must be the one measured afresh.
void TestSlicedPaint::wholeLevelGatheringReadsTheBoxWithItsChecks()
{
    DrawScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    DrawSceneModule module(&scene);
    // Shapes alone, as an opened project's canvas has them.
    std::vector<std::unique_ptr<QGraphicsItem>> others;
    for (QGraphicsItem *item : scene.items()) {
        scene.removeItem(item);
        others.emplace_back(item);
    }
    for (int i = 0; i < 10; ++i) {
        GraphicsPLTShape *s = hatchedShape(i);
        s->setPos(i * 30 - 100, i * 7 - 20);
        scene.addItem(s);
    }
    SceneStructure::topLevelItems(&scene);
    QList<QGraphicsItem *> items = ItemState::topLevelStacking(&scene);
    std::reverse(items.begin(), items.end()); // top first, as the list gives them
    module.selectAndGather(items);
    QCOMPARE(scene.selectedItems().size(), 1);
    auto *group = static_cast<GraphicsItemGroup *>(scene.selectedItems().value(0));
    QCOMPARE(ItemState::members(group).size(), items.size());
    const QRectF box = group->boundingRect();
    QVERIFY(!box.isEmpty());
    group->invalidateBox();
    QCOMPARE(group->boundingRect(), box);
}

// Gathering and dissolving a temporary group hand on the known top-level order: it must be the
// order the scene's own query gives, or not be kept at all.
void TestSlicedPaint::dissolvedGatheringKeepsTheOrderKnown()
{
    QFETCH(QList<int>, gathered);
    QFETCH(QList<int>, zValues);
    QFETCH(int, hidden);
    QFETCH(bool, kept);
    QFETCH(bool, oneSize);
    QFETCH(int, deleted);
    QFETCH(int, preselected);

    DrawScene scene;
    scene.setItemIndexMethod(QGraphicsScene::NoIndex);
    DrawSceneModule module(&scene);
    QList<QGraphicsItem *> shapes;
    for (int i = 0; i < 10; ++i) {
        GraphicsPLTShape *s = hatchedShape(oneSize ? 0 : i);
        s->setZValue(zValues.value(i, zValues.first()));
        s->setPos(i * 30, 0);
        scene.addItem(s);
        shapes.append(s);
    }
    QList<QGraphicsItem *> items;
    for (int i : gathered)
        items.append(shapes.at(i));
    const QList<QGraphicsItem *> bottomFirst = ItemState::stackingOrder(&scene);

    const auto queried = [&] { return queriedTopLevel(&scene); };
    SceneStructure::topLevelItems(&scene);
    if (preselected >= 0)
        shapes.at(preselected)->setSelected(true);
    module.selectAndGather(items);
    QCOMPARE(scene.selectedItems().size(), 1);
    QVERIFY(ItemState::isTemporaryGroup(scene.selectedItems().value(0)));
    QCOMPARE(ItemState::members(scene.selectedItems().value(0)).size(), items.size());
    // The group's kept order of its children is Qt's.
    auto *group = static_cast<GraphicsItemGroup *>(scene.selectedItems().value(0));
    QCOMPARE(group->stackedChildren(), group->childItems());
    // The box read with the checks before the members joined is the one measured after.
    const QRectF box = group->boundingRect();
    group->invalidateBox();
    QCOMPARE(group->boundingRect(), box);
    QVERIFY(SceneStructure::isKept(&scene));
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    if (hidden >= 0)
        shapes.at(hidden)->setVisible(false);
    QList<QGraphicsItem *> expected = bottomFirst;
    if (deleted >= 0) {
        expected.removeOne(shapes.at(deleted));
        delete shapes.at(deleted);
    }
    SceneStructure::topLevelItems(&scene); // as a picture asks
    QVERIFY(SceneStructure::isKept(&scene));
    const QPointer<GraphicsItemGroup> dissolved(group);
    module.dissolveTemporaryGroups();

    QCOMPARE(SceneStructure::isKept(&scene), kept);
    // The group dies later, out of the scene: that changes nothing there.
    QTRY_VERIFY(dissolved.isNull());
    QCOMPARE(SceneStructure::isKept(&scene), kept);
    QCOMPARE(SceneStructure::topLevelItems(&scene), queried());
    // And the members are back where they were.
    if (hidden >= 0)
        expected.removeOne(shapes.at(hidden));
    QCOMPARE(queried(), expected);
}

// A whole selection cleared, its group dissolving over turns: a picture painted meanwhile, some
// members left and others not, shows every member once, without the group's frame or handles, as
// the view paints the canvas once the dissolve has ended.
void TestSlicedPaint::groupDissolvingOverTurnsIsPaintedAsItEnds()
{
    Canvas c(640);
    DrawSceneModule module(&c.scene);
    const QList<QGraphicsItem *> items(c.shapes.cbegin(), c.shapes.cend());
    SceneStructure::joinedInOrder(&c.scene, items);
    module.selectAndGather(items);
    QCOMPARE(c.scene.selectedItems().size(), 1);
    const qsizetype from = std::exchange(ItemState::slicedRestoreFrom, 20);
    const int sliceMs = std::exchange(ItemState::restoreSliceMs, 0);
    const auto restore = qScopeGuard([from, sliceMs] {
        ItemState::slicedRestoreFrom = from;
        ItemState::restoreSliceMs = sliceMs;
    });
    SlicedItemPainter *p = c.view->itemPainter();
    p->setThreshold(1);
    c.scene.clearSelection();
    module.groupSelected(false);
    c.view->viewport()->grab(); // asks for a picture
    QVERIFY(SceneStructure::working());
    QSignalSpy finished(p, &SlicedItemPainter::pictureFinished);
    int midway = 0;
    QImage picture;
    while (SceneStructure::working()) {
        QVERIFY(finished.wait(10000));
        if (SceneStructure::working()) {
            ++midway;
            picture = c.view->viewport()->grab().toImage();
        }
    }
    QVERIFY2(midway > 0, "no picture was finished while the group dissolved");
    QVERIFY(c.scene.selectedItems().isEmpty());
    QVERIFY(std::all_of(items.cbegin(), items.cend(), [](QGraphicsItem *item) { return !item->parentItem(); }));
    QVERIFY2(largestDifference(c.ownPainting(), picture) <= 2, "the picture midway is not the canvas as it ends");
}

VARNEX_TEST_MAIN(TestSlicedPaint)
#include "tst_slicedpaint.moc"
